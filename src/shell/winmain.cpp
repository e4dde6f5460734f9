// The process entry, the window, the start-up sequence, the frame loop and the shut-down.
#include "shell/winmain.h"

#include "core/final_battle.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/mouse_joutai.h"
#include "core/ongaku_settei.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "flow/mouse_dispatch.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "gfx/movie_slide.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "platform/random.h"
#include "platform/surface.h"
#include "shell/frame_dispatch.h"
#include "shell/service_calls.h"
#include "shell/sys_data_check.h"
#include "sound/ongaku.h"
#include "sound/sound_player.h"
#include "ui/keyboard_timing.h"

namespace {

constexpr const char* kWindowTitle = "覇道連環Ⅳ";
constexpr const char* kBoxTitle = "覇道連環IV";
// The exit status of a start-up that failed, so a calling script sees the failure.
constexpr int kSysStartFailed = 1;

}  // namespace

constexpr sys_init_step_list sys_init_steps_start = {
    .device_init = Gamen_Device_Init,
    .data_check = Sys_Data_Check,
    .map_tables_load = Map_Dccf_Load,
    .sound_construct = Sound_Player_Construct,
    .sound_init = Sound_Player_Init,
    .effects_load = EffectSound_All_Load,
    .scene_init = Sys_Scene_Init,
    .font_enum = Font_List_Enum,
    .font_list_save = Font_List_Save,
    .fonts_create = Font_All_Create,
};

constexpr sys_input_call_list sys_input_calls_start = {
    .lbutton_down = Mouse_LButtonDown,
    .lbutton_up = Mouse_LButtonUp,
    .rbutton_down = Mouse_RButtonDown,
    .mouse_move = Mouse_Move,
    .key_down = Sys_Key_Down,
    .bgm_select = Ongaku_Bgm_Select,
    .bgm_stop = Ongaku_Bgm_Stop,
    .effect_play = EffectSound_Play,
};

constexpr sys_exit_step_list sys_exit_steps_start = {
    .slides_free = Movie_Slide_Free,
    .effects_free = EffectSound_All_Free,
    .sound_close = Sound_Player_Close,
    .font_delete = Font_Delete,
};

uint8_t sys_ongaku_device = 0;
sys_init_step_list sys_init_steps = sys_init_steps_start;
sys_input_call_list sys_input_calls = sys_input_calls_start;
sys_exit_step_list sys_exit_steps = sys_exit_steps_start;

int WinMain(uint32_t instance, uint32_t /*prev_instance*/, const char* /*command_line*/, int show_mode) {
    Service_Calls_Install();
    // Another copy of the game runs: leave at once, showing nothing.
    if (!plat::single_instance_acquire()) {
        return 0;
    }
    if (Sys_Window_Create(instance, show_mode) == 0) {
        return kSysStartFailed;
    }
    if (Sys_Init() == 0) {
        // Some start-up failures keep the window; it is destroyed here so the shut-down still
        // releases what was brought up (the sound worker must be joined before the process ends).
        if (plat::window_exists()) {
            plat::destroy_window(0);
        }
        return kSysStartFailed;
    }
    sys_joutai.show_mode = show_mode;
    gamen_desktop_bpp = Gamen_Desktop_Bpp_Get();
    sys_ongaku_device = 1;
    Ongaku_WaveDevice_Check();
    const int code = Sys_Message_Loop();
    // The loop also ends on a quit that did not come from destroying the window (the headless
    // frame limit); the shut-down runs all the same.
    if (plat::window_exists()) {
        plat::destroy_window(code);
    }
    return code;
}

int Sys_Message_Loop() {
    const bool had_window = plat::window_exists();
    for (;;) {
        if (auto_mode_flag != 0) {
            sys_joutai.active = 1;
        }
        if (plat::peek_event()) {
            plat::Event event;
            if (!plat::get_event(event)) {
                continue;
            }
            if (event.kind == plat::EventKind::Quit) {
                return event.value;
            }
            // Once the window is destroyed what was queued for it before its quit message is
            // dropped, as destroying a window flushes its messages: an Escape pressed with Ctrl-C
            // must not ask the quit question of a game that has already shut down.
            if (!had_window || plat::window_exists()) {
                Sys_WndProc(event);
            }
            continue;
        }
        if (sys_joutai.active != 0) {
            const uint32_t stamp = plat::ms_now();
            Sys_Scene_Frame();
            plat::frame_wait_until(stamp + kSysFrameMs);
        } else {
            Sys_Inactive_Wait();
        }
    }
}

void Sys_Inactive_Wait() {
    // No frames while the window is away. A button held when the focus went is released, and the
    // music stops until the window is brought back.
    plat::wait_event();
    mouse_joutai.x = 0;
    mouse_joutai.y = 0;
    sys_input_calls.lbutton_up(0);
    sys_input_calls.bgm_stop();
}

bool Sys_FullScreen_Check() {
    const plat::Size desktop = plat::desktop_size();
    gamen_settei.saved_mode = desktop;
    return desktop.w == plat::kScreenWidth && desktop.h == plat::kScreenHeight;
}

int Sys_Window_Create(uint32_t instance, int show_mode) {
    sys_joutai.instance = instance;
    gamen_settei.battle_variant = 5;
    const plat::Size desktop = plat::desktop_size();
    const int x = desktop.w / 2 - plat::kScreenWidth / 2;
    const int y = desktop.h / 2 - plat::kScreenHeight / 2;
    gamen_full_screen = Sys_FullScreen_Check();
    if (!plat::create_window(kWindowTitle, gamen_full_screen, x, y, Sys_WndProc)) {
        plat::message_box("Windowsの作成に失敗しました", kBoxTitle, plat::Buttons::Ok, plat::Icon::None,
                          false);
        return 0;
    }
    sys_joutai.window = kSysWindowId;
    (void)show_mode;  // the window is always shown normally
    plat::text_input_off();
    plat::show_window();
    plat::cursor_show(false);
    return 1;
}

int Sys_Init() {
    const sys_init_step_list& s = sys_init_steps;
    if (s.device_init() == 0) {
        return 0;
    }
    // Before the map tables and the font-choice file: a folder without the game's data is left
    // as it was found.
    if (s.data_check() == 0) {
        return 0;
    }
    if (s.map_tables_load() == 0) {
        return 0;
    }
    ongaku_settei.sound_on = 1;
    s.sound_construct();
    s.sound_init(sys_joutai.window);  // a player without a device fails the effects below
    if (s.effects_load() == 0) {
        ongaku_settei.sound_on = 0;
    }
    if (s.scene_init() == 0) {
        return 0;
    }
    // The faces are enumerated on the window's drawing context, held in the record meanwhile.
    sys_joutai.device_context = sys_joutai.window;
    s.font_enum();
    sys_joutai.device_context = 0;
    s.font_list_save();
    sys_joutai.final_battle_mode = 0;
    return s.fonts_create() != 0 ? 1 : 0;
}

int Sys_Scene_Init() {
    // The calendar seed is the one in force; the timer seed before it is kept for its draw order.
    plat::rand_seed(plat::ms_now());
    plat::rand_seed(static_cast<uint32_t>(plat::calendar_seconds()));
    plat::raise_window();
    if (Gamen_WorkSurface_Create() == 0) {
        return 0;
    }
    sys_joutai.scene = SCENE_OPENING;
    sys_joutai.game_state = OPENING_SLIDE;
    Movie_Slide_Free();
    Movie_Slide_Start(0, nullptr, ongaku_settei.sound_on == 1 ? 1 : 0);
    plat::cursor_show(false);

    Table_Registry_StartFields_Set();
    return 1;
}

void Sys_WndProc(const plat::Event& event) {
    switch (event.kind) {
        case plat::EventKind::Close:
            // Nothing may interrupt the opening; elsewhere the player is asked first.
            if (sys_joutai.scene != SCENE_OPENING) {
                Sys_Quit_Ask();
            }
            break;
        case plat::EventKind::Create:
            mouse_joutai = {};
            mouse_joutai.x = static_cast<int16_t>(event.x);
            mouse_joutai.y = static_cast<int16_t>(event.y);
            break;
        case plat::EventKind::Destroy:
            Sys_Exit_Release();
            plat::post_quit(event.value);
            break;
        case plat::EventKind::Activate:
            sys_joutai.active = event.value != 0 ? 1 : 0;
            break;
        case plat::EventKind::PositionChanging:
            // Coming back (or moving) restarts the music the inactive loop stopped.
            ongaku_settei.current_track = -1;
            sys_input_calls.bgm_select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
            break;
        case plat::EventKind::KeyDown:
            sys_input_calls.key_down(event.value);
            break;
        case plat::EventKind::MouseMove:
            sys_input_calls.mouse_move(Sys_Position_Pack(event.x, event.y));
            break;
        case plat::EventKind::LDown:
            click_oto_flag = 0;
            sys_input_calls.lbutton_down(Sys_Position_Pack(event.x, event.y));
            if (gamen_kirikae.pending != 1 && click_oto_flag == 1) {
                sys_input_calls.effect_play(1, 20);
                click_oto_flag = 0;
            }
            break;
        case plat::EventKind::LUp:
            sys_input_calls.lbutton_up(Sys_Position_Pack(event.x, event.y));
            siji_sentaku.button_held = 0;
            click_oto_flag = 0;
            break;
        case plat::EventKind::LDouble:
            // The second press of a double-click is not a press; its release still comes.
            break;
        case plat::EventKind::RDown:
            sys_input_calls.rbutton_down();
            break;
        case plat::EventKind::Wheel:
            // One notch away from the user scrolls a list three rows up.
            wheel_joutai.step = static_cast<int16_t>(event.value / 120 * -3);
            wheel_joutai.pending = 1;
            break;
        case plat::EventKind::Stop:
            // Ctrl-C or kill: the user asked from outside, in any scene, the opening included. No
            // question; the normal shut-down runs.
            plat::destroy_window(0);
            break;
        case plat::EventKind::Quit:
            break;
    }
}

void Sys_Exit_Release() {
    const sys_exit_step_list& s = sys_exit_steps;
    s.slides_free();
    s.effects_free();
    s.sound_close();
    for (int i = kUiFontCount - 1; i >= 0; --i) {
        if (sys_joutai.font[i] != 0) {
            s.font_delete(sys_joutai.font[i]);
            sys_joutai.font[i] = 0;
        }
    }
    Gamen_WorkSurface_Release();
    plat::display_release();
}

void Douga_End() {
    // The opening's selector is the game-state byte; no path opens the opening movie, so it has
    // no window to close here.
    if (sys_joutai.game_state == OPENING_SLIDE) {
        Movie_Slide_Free();
        Movie_Kirikae_Request(KIRIKAE_TAITORU);
        plat::cursor_show(true);
    } else if (sys_joutai.game_state == OPENING_DOUGA) {
        sys_joutai.game_state = OPENING_SLIDE;
    }
}

void Douga_Click_Skip() {
    Douga_End();
}
