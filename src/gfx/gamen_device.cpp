// The display device, the work surfaces, the screen blits and the presentation.
#include "gfx/gamen_device.h"

#include <string>

#include "core/ayumi_joutai.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "platform/process.h"
#include "platform/window.h"

std::unique_ptr<plat::Surface> gamen_surface[kGamenSurfaceCount];
bool gamen_full_screen = false;
int gamen_desktop_bpp = 16;

namespace {

constexpr const char* kTitle = "覇道連環IV";
// The Yes and No buttons among the field battle's screen buttons.
constexpr int kKassenButtonYes = 21;
constexpr int kKassenButtonNo = 22;

// Shows a set-up failure in a box owned by the window, then destroys the window: the shut-down
// runs and the set-up returns 0.
int Gamen_Init_Fail(const char* text) {
    plat::message_box(text, kTitle, plat::Buttons::Ok, plat::Icon::None, true);
    plat::destroy_window();
    return 0;
}

// The message of a display set-up failure, or null for the failures that end start-up quietly.
const char* Gamen_Init_Message(plat::DisplayInit result, bool full_screen) {
    switch (result) {
        case plat::DisplayInit::NoDevice:
            return "DirectDrawOBJの初期化に失敗";
        case plat::DisplayInit::DisplayMode:
            if (full_screen) {
                return "SetDispalModeの初期化に失敗";
            }
            // A window has no display mode of its own: taken as a failure to bind the window.
            [[fallthrough]];
        case plat::DisplayInit::CooperativeLevel:
            return full_screen ? "SetCooperativeLevelの初期化に失敗" : "WindowModeの初期化に失敗";
        case plat::DisplayInit::Primary:
            return "Primaryの初期化に失敗";
        case plat::DisplayInit::Spare:
            return "Backbufferの初期化に失敗";
        case plat::DisplayInit::BackBuffer:
        case plat::DisplayInit::Ok:
            break;
    }
    return nullptr;
}

// The hover and press looks of the screen's buttons, cleared when the pointer has left the
// window: no release or movement will come to clear them.
void Gamen_HoverMarks_Clear() {
    if (siji_sentaku.dialog_open == 0) {
        siji_sentaku.pressed_button = 0;
        // The siege darkens only the lit ones of its first five groups and keeps the other
        // states it set.
        const bool siege = sys_joutai.game_state == GAME_STATE_KOUJOUSEN;
        for (int group = 0; group < 9; ++group) {
            if (!siege || (group < 5 && siji_sentaku.bar_open[group] == 1)) {
                siji_sentaku.bar_open[group] = 0;
            }
        }
    } else {
        siji_sentaku.pressed_button = -1;
    }
    if (gamen_work.slider_held == 1) {
        gamen_work.slider_held = 0;
    }
    for (int slot = 0; slot < 2; ++slot) {
        gamen_work.up_pressed[slot] = 0;
        gamen_work.down_pressed[slot] = 0;
    }
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    siji_sentaku.button_held = -1;
    siji_sentaku.button_code = -1;
    if (sys_joutai.game_state == GAME_STATE_YASEN) {
        // The six command buttons of the field battle and the pointed marks of its Yes and No.
        for (int i = 0; i < 6; ++i) {
            if (kassen.gamen_button[i].state == 1) {
                kassen.gamen_button[i].state = 0;
            }
        }
        kassen.gamen_button[kKassenButtonYes].pressed = 0;
        kassen.gamen_button[kKassenButtonNo].pressed = 0;
    }
}

// The mode the game runs in.
constexpr int kModeBits = 16;

}  // namespace

int Gamen_Mode_Enum(const plat::DisplayMode* mode, void* context) {
    auto* c = static_cast<gamen_enum_context*>(context);
    if (mode->width == plat::kScreenWidth && mode->height == plat::kScreenHeight && mode->rgb &&
        mode->bits == kModeBits) {
        c->found = true;
        return 0;
    }
    return 1;
}

int Gamen_Device_Enum(int id, const char* /*description*/, const char* /*driver*/, void* context) {
    auto* c = static_cast<gamen_enum_context*>(context);
    c->trying = id;
    c->found = false;
    plat::display_mode_enum(
        id, [](const plat::DisplayMode& mode, void* ctx) { return Gamen_Mode_Enum(&mode, ctx) != 0; },
        context);
    if (!c->found) {
        return 1;
    }
    c->chosen = id;
    return 0;
}

int Gamen_Device_Choose() {
    constexpr int kDefaultDisplay = 0;
    gamen_enum_context context;
    const bool listed =
        plat::display_enum([](int id, const char* description, const char* driver,
                              void* ctx) { return Gamen_Device_Enum(id, description, driver, ctx) != 0; },
                           &context);
    // A failed enumeration, or no display with the game's mode: the default display, reported.
    const bool matched = listed && context.chosen >= 0;
    const int chosen = matched ? context.chosen : kDefaultDisplay;
    if (!matched)
        Debug_Trace_Out("Gamen_Device_Choose", chosen, listed ? 1 : 0);
    plat::display_choose(chosen);
    return chosen;
}

int Gamen_Device_Init() {
    plat::display_release();
    return gamen_full_screen ? Gamen_FullScreen_Init() : Gamen_Window_Init();
}

int Gamen_Window_Init() {
    Gamen_Device_Choose();
    const plat::DisplayInit result = plat::display_init(false);
    if (result != plat::DisplayInit::Ok) {
        const char* text = Gamen_Init_Message(result, false);
        return text != nullptr ? Gamen_Init_Fail(text) : 0;
    }
    if (plat::back_buffer().format().bits < 16) {
        // The window stays: start-up simply fails after the message.
        plat::message_box("このゲームの起動はハイカラーでお願い致します", kTitle, plat::Buttons::Ok,
                          plat::Icon::None, true);
        return 0;
    }
    return 1;
}

int Gamen_FullScreen_Init() {
    Gamen_Device_Choose();
    const plat::DisplayInit result = plat::display_init(true);
    if (result != plat::DisplayInit::Ok) {
        const char* text = Gamen_Init_Message(result, true);
        return text != nullptr ? Gamen_Init_Fail(text) : 0;
    }
    return plat::back_buffer().format().bits >= 16 ? 1 : 0;
}

std::unique_ptr<plat::Surface> Gamen_Surface_Create(uint32_t /*window*/, int width, int height, uint32_t key,
                                                    int /*video_memory*/) {
    std::unique_ptr<plat::Surface> surface = plat::create_surface(width, height);
    if (!surface) {
        plat::message_box("画面外サーフェスの作成の初期化に失敗", kTitle, plat::Buttons::Ok, plat::Icon::None,
                          false);
        plat::destroy_window();
        return nullptr;
    }
    surface->set_colour_key(key, key);
    return surface;
}

int Gamen_WorkSurface_Create() {
    for (auto& surface : gamen_surface) {
        if (surface) {
            continue;
        }
        surface = Gamen_Surface_Create(sys_joutai.window, plat::kScreenWidth, plat::kScreenHeight, 0, 0);
        if (!surface) {
            return 0;
        }
        surface->set_colour_key(0, 0);
        surface->set_name("surface" + std::to_string(&surface - gamen_surface));
    }
    return 1;
}

void Gamen_WorkSurface_Release() {
    for (auto& surface : gamen_surface) {
        surface.reset();
    }
}

plat::Surface* Gamen_Surface_Get(int index) {
    if (index < 0 || index >= kGamenSurfaceCount) {
        return nullptr;
    }
    return gamen_surface[index].get();
}

int Gamen_Surface_Blt(int x, int y, int index, int left, int top, int right, int bottom, int keyed) {
    return Gamen_Surface_BltTo(plat::back_buffer(), x, y, index, left, top, right, bottom, keyed);
}

int Gamen_Surface_BltTo(plat::Surface& target, int x, int y, int index, int left, int top, int right,
                        int bottom, int keyed) {
    if (index < 0 || index >= kGamenSurfaceCount) {
        Debug_Mes_Out("Gamen_Surface_Blt: 画面外サーフェス番号が不正です");
        return 0;
    }
    // The hidden parts of the source are skipped, so the visible part lands where it belongs.
    if (x < 0) {
        left -= x;
        x = 0;
    }
    if (x + (right - left) > plat::kScreenWidth) {
        right -= x + right - left - plat::kScreenWidth;
    }
    if (y < 0) {
        top -= y;
        y = 0;
    }
    if (y + (bottom - top) > plat::kScreenHeight) {
        bottom -= y + bottom - top - plat::kScreenHeight;
    }
    const plat::Surface* source = gamen_surface[index].get();
    if (source == nullptr || !plat::display_ready() || right <= left || bottom <= top) {
        return 1;
    }
    plat::blit(target, x, y, *source, plat::Rect{left, top, right, bottom}, keyed != 0);
    return 1;
}

// Until the shell installs its own: nothing to reload, each reload done.
constexpr gamen_reload_call_list gamen_reload_calls_start = {
    .slides = [] { return 1; },
    .title_menu = [] { return 1; },
    .slot_screen = [] { return 1; },
    .house_choice = [] { return 1; },
    .options = [] {},
    .field_battle = [] { return 1; },
    .siege = [] { return 1; },
    .update = [] { return 1; },
    .history = [] { return 1; },
    .bgm_select = [](int, int, int) {},
};
gamen_reload_call_list gamen_reload_calls = gamen_reload_calls_start;

namespace {

// The source offset that corresponds to `cut` destination pixels at an integer scale. A
// destination smaller than its source has scale 0; it is then cut in proportion instead of
// dividing by zero.
int Gamen_Stretch_Cut(int cut, int scale, int src_size, int dst_size) {
    if (scale != 0) {
        return cut / scale;
    }
    return static_cast<int>(static_cast<int64_t>(cut) * src_size / dst_size);
}

}  // namespace

int Gamen_Rect_Blt(int x, int y, int index, gazou_rect r, int keyed) {
    return Gamen_Surface_Blt(x, y, index, r.left, r.top, r.right, r.bottom, keyed);
}

int Gamen_Ryouiki_Blt(int x, int y, int index, gazou_ryouiki_id id, int look, int keyed) {
    return Gamen_Rect_Blt(x, y, index, Gazou_Ryouiki(id, look), keyed);
}

int Gamen_Surface_StretchBlt(int dst_left, int dst_top, int dst_right, int dst_bottom, int index, int left,
                             int top, int right, int bottom, int keyed) {
    // A zero height is treated as a zero width: there is nothing to scale.
    if (right <= left || dst_right <= dst_left || bottom <= top || dst_bottom <= dst_top) {
        return 0;
    }
    if (index < 0 || index >= kGamenSurfaceCount) {
        Debug_Mes_Out("Gamen_Surface_StretchBlt: 画面外サーフェス番号が不正です");
        return 0;
    }
    const int src_w = right - left;
    const int src_h = bottom - top;
    const int dst_w = dst_right - dst_left;
    const int dst_h = dst_bottom - dst_top;
    const int sx = dst_w / src_w;
    const int sy = dst_h / src_h;
    if (dst_left < 0) {
        left += Gamen_Stretch_Cut(-dst_left, sx, src_w, dst_w);
        dst_left = 0;
    }
    if (dst_right > plat::kScreenWidth) {
        right -= Gamen_Stretch_Cut(dst_right - plat::kScreenWidth, sx, src_w, dst_w);
        dst_right = plat::kScreenWidth;
    }
    if (dst_top < 0) {
        top += Gamen_Stretch_Cut(-dst_top, sy, src_h, dst_h);
        dst_top = 0;
    }
    if (dst_bottom > plat::kScreenHeight) {
        bottom -= Gamen_Stretch_Cut(dst_bottom - plat::kScreenHeight, sy, src_h, dst_h);
        dst_bottom = plat::kScreenHeight;
    }
    const plat::Surface* source = gamen_surface[index].get();
    if (source != nullptr && plat::display_ready()) {
        plat::stretch(plat::back_buffer(), plat::Rect{dst_left, dst_top, dst_right, dst_bottom}, *source,
                      plat::Rect{left, top, right, bottom}, keyed != 0);
    }
    return 1;
}

void Gamen_BackBuffer_Present() {
    if (!plat::display_ready()) {
        return;
    }
    if (gamen_full_screen) {
        // A lost device is restored and the screen's pictures reloaded; a presentation that keeps
        // failing skips this frame rather than hanging the game.
        for (int attempt = 0; attempt < kGamenPresentTries; ++attempt) {
            const plat::PresentResult result = plat::present();
            if (result == plat::PresentResult::Ok) {
                return;
            }
            if (result == plat::PresentResult::Lost && Gamen_Surface_Restore() == 0) {
                plat::destroy_window();
                return;
            }
        }
        return;
    }
    // In a window the pointer may leave the client area while a button shows its hover or press
    // look; that look would stay, as no message comes from outside. Clear it.
    const plat::Point p = plat::cursor_client_pos();
    if (p.x < 0 || p.x > plat::kScreenWidth) {
        Gamen_HoverMarks_Clear();
    }
    if (p.y < 0 || p.y > plat::kScreenHeight) {
        Gamen_HoverMarks_Clear();
    }
    // The screen's pictures are not reloaded in a window: every surface lives in memory. Only the
    // presentation target a lost device took is made again, so the window does not stay black.
    if (plat::present() == plat::PresentResult::Lost && plat::restore_display()) {
        plat::present();
    }
}

int Gamen_Surface_Restore() {
    if (!plat::restore_display()) {
        return 0;
    }
    const gamen_reload_call_list& r = gamen_reload_calls;
    switch (sys_joutai.scene) {
        case SCENE_OPENING:
            if (r.slides() == 0) {
                return 0;
            }
            break;
        case SCENE_TAITORU:
            switch (sys_joutai.game_state) {
                case TAITORU_MENU:
                    if (r.title_menu() == 0) {
                        return 0;
                    }
                    break;
                case TAITORU_SLOT:
                    if (r.slot_screen() == 0) {
                        return 0;
                    }
                    break;
                case TAITORU_NEWGAME:
                    if (r.house_choice() == 0) {
                        return 0;
                    }
                    break;
                case TAITORU_OPTION:
                    r.options();
                    break;
                default:
                    break;
            }
            break;
        case SCENE_GAME:
            switch (sys_joutai.game_state) {
                case GAME_STATE_YASEN:
                    if (r.field_battle() == 0) {
                        return 0;
                    }
                    break;
                case GAME_STATE_KOUJOUSEN:
                    r.siege();
                    break;
                case GAME_STATE_KESSEN:
                    if (r.slides() == 0 || r.update() == 0) {
                        return 0;
                    }
                    break;
                default:
                    if (r.update() == 0) {
                        return 0;
                    }
                    break;
            }
            break;
        case SCENE_ENDING:
            if (ayumi_joutai.ending_slides == 0) {
                r.history();
            } else if (r.slides() == 0) {
                return 0;
            }
            break;
        default:
            break;
    }
    r.bgm_select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
    return 1;
}

void Gamen_ClientRect_Get(uint32_t /*window*/, plat::Rect* rect) {
    // The platform presents into the client area itself; the rectangle is the client area at
    // its own origin.
    *rect = plat::Rect{0, 0, plat::kScreenWidth, plat::kScreenHeight};
}

int Gamen_Desktop_Bpp_Get() {
    return plat::desktop_bpp();
}
