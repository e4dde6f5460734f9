// The system pop-up's Yes and No.
#include "flow/system_popup_input.h"

#include <cstring>

#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/ongaku_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "platform/window.h"
#include "sound/ongaku.h"
#include "ui/hit_rect.h"

namespace {

// The row of the Yes and No pair in the bottom bar. Both buttons share it, and a release or press
// outside it is never taken as either button.
constexpr int kButtonY0 = 576;
constexpr int kButtonY1 = 598;
constexpr int kYesX0 = 742;
constexpr int kYesX1 = 768;
constexpr int kNoX0 = 772;
constexpr int kNoX1 = 798;
// These are the values of siji_sentaku.button_code that System_Popup_Click keeps: -1 means nothing
// is lit, 100 means Yes is pressed and 101 means No is pressed.
constexpr int8_t kCodeNone = -1;
constexpr int8_t kCodeYes = 100;
constexpr int8_t kCodeNo = 101;

// The two submenus of the pop-up and their entries.
constexpr uint8_t kKindGame = 1;
constexpr uint8_t kKindSettei = 2;
constexpr uint8_t kGameLoad = 2;
constexpr uint8_t kGameSave = 3;
constexpr uint8_t kGameTitle = 4;
constexpr uint8_t kGameQuit = 5;
constexpr uint8_t kSetteiSound = 1;
constexpr uint8_t kSetteiKassen = 2;
// The 24 bar-button and item bytes the Yes clears (the sixteenth item byte is left).
constexpr size_t kYesClearBytes = 24;

// Shared by Yes, after its entry has run, and by No. It clears the open, kind, spare and chosen
// fields of the pop-up.
void Popup_Close() {
    system_popup.open = 0;
    system_popup.kind = 0;
    system_popup.spare = 0;
    system_popup.chosen = 0;
}

// Entries 1 and 4 make the same title request, and entries 2 and 3 ask for the load and save
// screens. Any other chosen value does nothing.
void Game_Entry() {
    switch (system_popup.chosen) {
        case 1:
        case kGameTitle:
            Gamen_Kirikae_Request(KIRIKAE_TAITORU);
            break;
        case kGameLoad:
            Gamen_Kirikae_Request(KIRIKAE_SAVE_LOADGAMEN);
            break;
        case kGameSave:
            Gamen_Kirikae_Request(KIRIKAE_SAVE_SAVEGAMEN);
            break;
        case kGameQuit:
            // No further question: the window goes, and the shut-down follows.
            plat::destroy_window();
            break;
        default:
            break;
    }
}

// After an entry the screen returns to where it was (the save screen comes back here).
void Entry_Done() {
    // The return point is copied from the current scene, state, sub-state and order number before
    // anything below changes them.
    sys_joutai.return_scene = sys_joutai.scene;
    sys_joutai.return_state = sys_joutai.game_state;
    sys_joutai.return_sub_state = sys_joutai.sub_state;
    sys_joutai.return_step = sys_joutai.meirei_bangou;
    gamen_work.yes_pressed = 0;
    gamen_work.no_pressed = 0;
    system_popup.open = 0;
    system_popup.chosen = 0;
    system_popup.kind = 0;
    siji_sentaku.dialog_open = 0;
    siji_sagyou.siji_step = 0;
    gamen_work.dialog_phase = 0;
}

}  // namespace

// A release is ignored while a drag or a held button is still on, or outside the pair's row. A Yes
// with a kind other than 1 or 2 runs no entry and skips Entry_Done, but it still closes the pop-up
// and clears the menus.
void System_Popup_Hit() {
    if (siji_sentaku.drag_flag == 1 || siji_sentaku.button_held == 1)
        return;
    if (!In_Range(mouse_joutai.y, kButtonY0, kButtonY1))
        return;
    if (In_Range(mouse_joutai.x, kYesX0, kYesX1)) {
        if (system_popup.kind == kKindGame)
            Game_Entry();
        else if (system_popup.kind == kKindSettei)
            System_Sound_Toggle();
        if (system_popup.kind == kKindGame || system_popup.kind == kKindSettei)
            Entry_Done();
        // This clears the first 24 bytes of siji_sentaku, so it depends on that struct keeping the
        // bar-button and item bytes first in its layout.
        std::memset(&siji_sentaku, 0, kYesClearBytes);
        Popup_Close();
        siji_sentaku.open_menu = 0;
        siji_sentaku.meirei_bangou_jikkou = 0;
    } else if (In_Range(mouse_joutai.x, kNoX0, kNoX1)) {
        Popup_Close();
        siji_sentaku.meirei_bangou_jikkou = 0;
        siji_sentaku.dialog_open = 0;
    }
}

// Example: pressing over Yes with code -1 sets 100 and asks for the click sound once. Moving onto
// No while the code is 100 falls to the reset to -1, and the next call sets 101 with a new click.
void System_Popup_Click() {
    if (siji_sentaku.button_held != 1)
        return;
    int8_t& code = siji_sentaku.button_code;
    const bool row = In_Range(mouse_joutai.y, kButtonY0, kButtonY1);
    // Yes ends at 768: the pair of every screen, so No (from 772) never lights Yes as well.
    if (row && In_Range(mouse_joutai.x, kYesX0, kYesX1) && (code == kCodeNone || code == kCodeYes)) {
        if (code == kCodeNone) {
            code = kCodeYes;
            click_oto_flag = 1;
        }
    } else if (row && In_Range(mouse_joutai.x, kNoX0, kNoX1) && (code == kCodeNone || code == kCodeNo)) {
        if (code == kCodeNone) {
            code = kCodeNo;
            click_oto_flag = 1;
        }
    } else {
        code = kCodeNone;
    }
}

void System_Sound_Toggle() {
    if (system_popup.chosen == kSetteiSound) {
        if (ongaku_settei.sound_on == 1) {
            ongaku_settei.sound_on = 0;
            ongaku_calls.bgm_stop();
        } else {
            ongaku_settei.sound_on = 1;
            // The current track is set to -1 before the music is picked again from the scene,
            // state and player house.
            ongaku_settei.current_track = -1;
            Ongaku_Bgm_Select(sys_joutai.scene, sys_joutai.game_state, sys_joutai.player_house);
        }
    } else if (system_popup.chosen == kSetteiKassen) {
        // A value of 0 becomes 1, and any other value becomes 0.
        kassen_skip_flag = kassen_skip_flag == 0 ? 1 : 0;
    }
}
