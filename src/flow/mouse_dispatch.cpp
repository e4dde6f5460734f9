// The mouse dispatch.
#include "flow/mouse_dispatch.h"

#include <cstring>

#include "battle/yasen_mouse.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "flow/gamen_button.h"
#include "flow/gamen_menu.h"
#include "flow/history_screen.h"
#include "flow/house_choice.h"
#include "flow/save_slot_screen.h"
#include "flow/system_popup_input.h"
#include "flow/title.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/naisei_gamen.h"
#include "siege/koujousen_mouse.h"
#include "ui/keyboard_timing.h"
#include "ui/mes_mouse.h"

namespace {

constexpr int8_t kSceneOpening = 2;
constexpr int8_t kSceneTitle = 3;
constexpr int8_t kSceneGame = 4;
constexpr int8_t kSceneEnding = 5;

constexpr int8_t kTitleMenu = 0;
constexpr int8_t kTitleSlot = 1;
constexpr int8_t kTitleNewGame = 2;
constexpr int8_t kTitleOption = 3;

constexpr int8_t kStateKousin = 4;
constexpr int8_t kStateNaisei = 5;
constexpr int8_t kStateGaikou = 6;
constexpr int8_t kStateGunbi = 7;
constexpr int8_t kStateSenryaku = 8;
constexpr int8_t kStateYasen = 9;
constexpr int8_t kStateKassenGunslot = 11;
constexpr int8_t kStateKoujousen = 12;
constexpr int8_t kStateKessen = 15;
constexpr int8_t kStateSyuuryou = 105;

// The title menu's screen change of the options' right button.
constexpr int8_t kKirikaeTitle = 6;
// The prompt numbers of the information lists and the system pop-up; the information list's
// second level.
constexpr int8_t kMeireiItiran = 90;
constexpr int8_t kMeireiSystem = 110;
constexpr int8_t kItiranStep2 = 2;
// The right button's map area: rows 92 to 576.
constexpr int kBackY0 = 92;
constexpr int kBackY1 = 576;
// The bar-button and item bytes the right button resets (the sixteenth item byte is left).
constexpr size_t kBackMenuBytes = 24;
constexpr int8_t kGreyed = 2;

bool Pending() {
    return gamen_kirikae.pending != 0;
}

void Position_Set(uint32_t position) {
    mouse_joutai.x = static_cast<int16_t>(position & 0xFFFF);
    mouse_joutai.y = static_cast<int16_t>(position >> 16);
}

// The right button on the main screen with no dialog open: off the province map's marked row or
// back to the whole country, then the menus close.
void Map_Menu_Back() {
    if (map_gamen.view_kind == 0 && mouse_joutai.y >= kBackY0 && mouse_joutai.y <= kBackY1) {
        if (jikoku_list.page == 0) {
            map_gamen.view_kind = 1;
            jikoku_list.pointed_castle = -1;
        } else {
            jikoku_list.page = 0;
            const int count = siji_sagyou.busyo_kazu;
            const int marks = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
            std::memset(siji_sagyou.gyou_sentaku, 0,
                        static_cast<size_t>(count < 0       ? 0
                                            : count < marks ? count
                                                            : marks));
        }
    }
    // Kind 0 stands for no menu here, so this runs with no menu open as well; the next release
    // sets the kind back to none.
    if (siji_sentaku.open_menu != 0) {
        auto* bytes = reinterpret_cast<int8_t*>(&siji_sentaku);
        for (size_t i = 0; i < kBackMenuBytes; ++i) {
            if (bytes[i] != kGreyed)
                bytes[i] = 0;
        }
        sys_joutai.meirei_bangou = 0;
        siji_sentaku.dialog_open = 0;
        siji_sagyou.siji_step = 0;
        siji_sentaku.open_menu = 0;
    }
}

bool Title_Valid(int8_t state) {
    return state >= kTitleMenu && state <= kTitleOption;
}

}  // namespace

void Mouse_LButtonDown(uint32_t position) {
    mouse_joutai.prev_x = mouse_joutai.x;
    mouse_joutai.prev_y = mouse_joutai.y;
    Position_Set(position);
    if (Pending())
        return;
    const int8_t state = sys_joutai.game_state;
    switch (sys_joutai.scene) {
        case kSceneOpening:
            mouse_scene_calls.douga_click_skip();
            break;
        case kSceneTitle:
            if (!Title_Valid(state))
                break;
            siji_sentaku.pressed_button = 1;
            if (state == kTitleMenu)
                Taitoru_Menu_LButtonDown();
            else if (state == kTitleSlot)
                Taitoru_Slot_LButtonDown();
            else if (state == kTitleNewGame)
                Taitoru_NewGame_Move();
            else
                Taitoru_Option_LButtonDown();
            break;
        case kSceneGame:
            switch (state) {
                case kStateKousin:
                    siji_sentaku.button_held = 1;
                    Mes_LButtonDown();
                    break;
                case kStateYasen:
                    siji_sentaku.button_held = 1;
                    Yasen_Mouse_Click();
                    break;
                case kStateKoujousen:
                    Koujousen_Mouse_Down();
                    break;
                case kStateKessen:
                    Mes_YesNo_LButtonDown();
                    break;
                case kStateSyuuryou:
                    siji_sentaku.button_held = 1;
                    Syuuryou_Button_Down();
                    break;
                default:
                    siji_sentaku.button_held = 1;
                    if (siji_sentaku.dialog_open == 1)
                        Siji_Gamen_Click();
                    else
                        Gamen_Menu_LButtonDown();
                    break;
            }
            break;
        case kSceneEnding:
            Ayumi_LButtonDown(mouse_joutai.x, mouse_joutai.y);
            break;
        default:
            break;
    }
}

void Mouse_LButtonUp(uint32_t position) {
    Position_Set(position);
    if (!Pending()) {
        const int8_t state = sys_joutai.game_state;
        switch (sys_joutai.scene) {
            case kSceneTitle:
                if (state == kTitleMenu)
                    Taitoru_Menu_LButtonUp();
                else if (state == kTitleSlot)
                    Taitoru_Slot_LButtonUp();
                else if (state == kTitleNewGame)
                    Taitoru_NewGame_LButtonUp();
                else if (state == kTitleOption)
                    Taitoru_Option_LButtonUp();
                break;
            case kSceneGame:
                switch (state) {
                    case kStateKousin:
                        Mes_LButtonUp();
                        siji_sentaku.button_held = 0;
                        break;
                    case kStateYasen:
                        siji_sentaku.button_held = -1;
                        Yasen_Mouse_Click();
                        break;
                    case kStateKoujousen:
                        Koujousen_Mouse_Click(mouse_joutai.x, mouse_joutai.y);
                        break;
                    case kStateKessen:
                        Mes_YesNo_LButtonUp();
                        break;
                    case kStateSyuuryou:
                        if (kakunin_flag == 1)
                            Syuuryou_Button_Up();
                        break;
                    default:
                        siji_sentaku.button_held = 0;
                        if (siji_sentaku.dialog_open == 1)
                            Siji_Gamen_Click();
                        else
                            Gamen_Menu_LButtonUp();
                        break;
                }
                break;
            case kSceneEnding:
                Ayumi_LButtonUp(mouse_joutai.x, mouse_joutai.y);
                break;
            default:
                break;
        }
    }
    // The end of every release, whatever it reached.
    siji_sentaku.pressed_button = siji_sentaku.dialog_open == 1 ? -1 : 0;
    if (gamen_work.slider_held == 1)
        gamen_work.slider_held = 0;
    siji_sentaku.button_held = -1;
    siji_sentaku.button_code = -1;
    for (int slot = 0; slot < 2; ++slot) {
        gamen_work.up_pressed[slot] = 0;
        gamen_work.down_pressed[slot] = 0;
    }
}

void Mouse_RButtonDown() {
    if (Pending())
        return;
    const int8_t state = sys_joutai.game_state;
    switch (sys_joutai.scene) {
        case kSceneTitle:
            if (state == kTitleMenu)
                Sys_Quit_Ask();
            else if (state == kTitleSlot || state == kTitleNewGame)
                Taitoru_RButtonDown();
            else if (state == kTitleOption)
                Gamen_Kirikae_Request(kKirikaeTitle);
            break;
        case kSceneGame:
            switch (state) {
                case kStateKousin:
                    Mes_RButtonDown();
                    break;
                case kStateYasen:
                    Yasen_Sentaku_Clear();
                    break;
                case kStateKassenGunslot:
                case kStateKoujousen:
                case kStateKessen:
                case kStateSyuuryou:
                    break;
                default:
                    if (siji_sentaku.dialog_open == 1)
                        Siji_Step_Back();
                    else
                        Map_Menu_Back();
                    break;
            }
            break;
        default:
            break;
    }
}

void Mouse_Move(uint32_t position) {
    Position_Set(position);
    if (siji_sentaku.button_held == 1)
        siji_sentaku.drag_flag = 1;
    if (!Pending()) {
        const int8_t state = sys_joutai.game_state;
        switch (sys_joutai.scene) {
            case kSceneTitle:
                if (state == kTitleMenu)
                    Taitoru_Menu_Move();
                else if (state == kTitleSlot)
                    Taitoru_Slot_Move();
                else if (state == kTitleNewGame)
                    Taitoru_NewGame_Move();
                else if (state == kTitleOption)
                    Taitoru_Option_Move();
                break;
            case kSceneGame:
                switch (state) {
                    case kStateKousin:
                        Mes_MouseMove();
                        break;
                    case kStateYasen:
                        Yasen_Mouse_Move();
                        break;
                    case kStateKoujousen:
                        Koujousen_Mouse_Move();
                        break;
                    case kStateKessen:
                        Mes_YesNo_MouseMove();
                        break;
                    case kStateSyuuryou:
                        Syuuryou_Button_Down();
                        break;
                    default:
                        Gamen_Menu_Move();
                        break;
                }
                break;
            case kSceneEnding:
                Ayumi_MouseMove(mouse_joutai.x, mouse_joutai.y);
                break;
            default:
                break;
        }
    }
    siji_sentaku.drag_flag = 0;
}

void Siji_Gamen_Click() {
    if (system_popup.open == 1) {
        System_Popup_Hit();
        System_Popup_Click();
        return;
    }
    switch (sys_joutai.game_state) {
        case kStateNaisei:
            Naisei_Gamen_Click();
            break;
        case kStateGaikou:
            Gaikou_Gamen_Click();
            break;
        case kStateGunbi:
            Gunbi_Gamen_Click();
            break;
        case kStateSenryaku:
            Senryaku_Gamen_Click();
            break;
        default:
            break;
    }
}

void Siji_Step_Back() {
    const int8_t meirei = sys_joutai.meirei_bangou;
    if (meirei == kMeireiItiran || meirei == kMeireiSystem) {
        if (meirei == kMeireiItiran && siji_sagyou.siji_step == kItiranStep2) {
            siji_sagyou.siji_step = 1;
            map_gamen.view_kind = 0;
            return;
        }
        std::memset(&system_popup, 0, sizeof system_popup);
        siji_sentaku.dialog_open = 0;
        map_gamen.view_kind = 1;
        sys_joutai.meirei_bangou = 0;
        return;
    }
    const int8_t step = siji_sagyou.siji_step;
    switch (sys_joutai.game_state) {
        case kStateNaisei:
            Naisei_Step_Back(step, gamen_work.dialog_phase);
            break;
        case kStateGaikou:
            Gaikou_Step_Back(step, gamen_work.dialog_phase);
            break;
        case kStateGunbi:
            Gunbi_Step_Back(step, gamen_work.dialog_phase);
            break;
        case kStateSenryaku:
            Senryaku_Step_Back(step);
            break;
        default:
            break;
    }
}
