// The mouse dispatch.
#include "flow/mouse_dispatch.h"

#include <cstring>

#include "battle/yasen_mouse.h"
#include "cmdscreen/siji_menu.h"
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
#include "flow/mes_mouse.h"
#include "flow/save_slot_screen.h"
#include "flow/system_popup_input.h"
#include "flow/title.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/naisei_gamen.h"
#include "siege/koujousen_mouse.h"
#include "ui/keyboard_timing.h"

namespace {

// The information list's second level.
constexpr int8_t kItiranStep2 = 2;
// The right button's map area: rows 92 to 576.
constexpr int kBackY0 = 92;
constexpr int kBackY1 = 576;
// The bar-button and item bytes the right button resets (the sixteenth item byte is left).
constexpr size_t kBackMenuBytes = 24;
constexpr int8_t kGreyed = 2;

// True while a screen change requested through gamen_kirikae is still waiting. Every handler
// checks it before routing, so during a switch a click or move reaches neither the old screen nor
// the new one.
bool Pending() {
    return gamen_kirikae.pending != 0;
}

// The low 16 bits become x and the high 16 bits become y, each as a signed 16-bit value. For
// example, 0xFFFF0010 gives x = 16 and y = -1.
void Position_Set(uint32_t position) {
    mouse_joutai.x = static_cast<int16_t>(position & 0xFFFF);
    mouse_joutai.y = static_cast<int16_t>(position >> 16);
}

// The right button on the main screen with no dialog open: off the province map's marked row or
// back to the whole country, then the menus close.
void Map_Menu_Back() {
    // Only the province view, with the pointer within the map's rows, changes the map. Anywhere
    // else the view stays and only the menus below are closed.
    if (map_gamen.view_kind == MAP_VIEW_KUNI && mouse_joutai.y >= kBackY0 && mouse_joutai.y <= kBackY1) {
        // On the first page the view returns to the whole country and the pointed castle is
        // dropped. On a later page it goes back to page 0 and the row marks are cleared instead.
        if (jikoku_list.page == 0) {
            map_gamen.view_kind = MAP_VIEW_ZENKOKU;
            jikoku_list.pointed_castle = -1;
        } else {
            jikoku_list.page = 0;
            const int count = siji_sagyou.busyo_kazu;
            const int marks = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
            // The clear is clamped to the array. A negative general count clears nothing, and a
            // count larger than the array clears just the array.
            std::memset(siji_sagyou.gyou_sentaku, 0,
                        static_cast<size_t>(count < 0       ? 0
                                            : count < marks ? count
                                                            : marks));
        }
    }
    // Kind 0 stands for no menu here, so this runs with no menu open as well; the next release
    // sets the kind back to none.
    if (siji_sentaku.open_menu != 0) {
        // Reads the start of siji_sentaku as raw bytes, so this depends on the bar buttons and
        // items being its first 24 bytes. Any byte equal to kGreyed keeps its value.
        auto* bytes = reinterpret_cast<int8_t*>(&siji_sentaku);
        for (size_t i = 0; i < kBackMenuBytes; ++i) {
            if (bytes[i] != kGreyed)
                bytes[i] = 0;
        }
        // The command number, dialog flag and step are reset along with the menu. With dialog_open
        // at 0, the next left click routes to Gamen_Menu_LButtonDown rather than Siji_Gamen_Click.
        sys_joutai.meirei_bangou = 0;
        siji_sentaku.dialog_open = 0;
        siji_sagyou.siji_step = 0;
        siji_sentaku.open_menu = 0;
    }
}

// Relies on the title states from TAITORU_MENU to TAITORU_OPTION forming one contiguous range. A
// press in any other title state is ignored, and pressed_button is left as it was.
bool Title_Valid(int8_t state) {
    return state >= TAITORU_MENU && state <= TAITORU_OPTION;
}

}  // namespace

// The click skip here is an empty lambda, so calling it through the table is always valid even
// before the shell installs its own.
constexpr mouse_scene_call_list mouse_scene_calls_start = {
    .douga_click_skip = [] {},
};
// A modifiable copy of the quiet start, which the shell overwrites at start-up.
mouse_scene_call_list mouse_scene_calls = mouse_scene_calls_start;

void Mouse_LButtonDown(uint32_t position) {
    // The previous position is saved before the new one is stored. It is whatever the last press,
    // release or move left, and this happens even when the press is then dropped as pending.
    mouse_joutai.prev_x = mouse_joutai.x;
    mouse_joutai.prev_y = mouse_joutai.y;
    Position_Set(position);
    if (Pending())
        return;
    const int8_t state = sys_joutai.game_state;
    switch (sys_joutai.scene) {
        case SCENE_OPENING:
            mouse_scene_calls.douga_click_skip();
            break;
        case SCENE_TAITORU:
            if (!Title_Valid(state))
                break;
            siji_sentaku.pressed_button = 1;
            // On the new-game screen the press only reruns the move handler. That screen's own
            // release handler is reached from Mouse_LButtonUp.
            if (state == TAITORU_MENU)
                Taitoru_Menu_LButtonDown();
            else if (state == TAITORU_SLOT)
                Taitoru_Slot_LButtonDown();
            else if (state == TAITORU_NEWGAME)
                Taitoru_NewGame_Move();
            else
                Taitoru_Option_LButtonDown();
            break;
        case SCENE_GAME:
            switch (state) {
                case GAME_STATE_KOUSIN:
                    // Setting button_held to 1 lets Mouse_Move raise drag_flag. The siege and
                    // decision-battle states never set it, so moves there are never reported as
                    // drags.
                    siji_sentaku.button_held = 1;
                    Mes_LButtonDown();
                    break;
                case GAME_STATE_YASEN:
                    siji_sentaku.button_held = 1;
                    Yasen_Mouse_Click();
                    break;
                case GAME_STATE_KOUJOUSEN:
                    Koujousen_Mouse_Down();
                    break;
                case GAME_STATE_KESSEN:
                    Mes_YesNo_LButtonDown();
                    break;
                case GAME_STATE_SYUURYOU:
                    siji_sentaku.button_held = 1;
                    Syuuryou_Button_Down();
                    break;
                default:
                    siji_sentaku.button_held = 1;
                    // An open command dialog takes the press through Siji_Gamen_Click. That
                    // function gives the system pop-up priority over the phase's dialog.
                    if (siji_sentaku.dialog_open == 1)
                        Siji_Gamen_Click();
                    else
                        Gamen_Menu_LButtonDown();
                    break;
            }
            break;
        case SCENE_ENDING:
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
            case SCENE_TAITORU:
                if (state == TAITORU_MENU)
                    Taitoru_Menu_LButtonUp();
                else if (state == TAITORU_SLOT)
                    Taitoru_Slot_LButtonUp();
                else if (state == TAITORU_NEWGAME)
                    Taitoru_NewGame_LButtonUp();
                else if (state == TAITORU_OPTION)
                    Taitoru_Option_LButtonUp();
                break;
            case SCENE_GAME:
                switch (state) {
                    case GAME_STATE_KOUSIN:
                        Mes_LButtonUp();
                        siji_sentaku.button_held = 0;
                        break;
                    case GAME_STATE_YASEN:
                        // This is the same call the press makes. The only difference is
                        // button_held: 1 on the press and -1 here.
                        siji_sentaku.button_held = -1;
                        Yasen_Mouse_Click();
                        break;
                    case GAME_STATE_KOUJOUSEN:
                        Koujousen_Mouse_Click(mouse_joutai.x, mouse_joutai.y);
                        break;
                    case GAME_STATE_KESSEN:
                        Mes_YesNo_LButtonUp();
                        break;
                    case GAME_STATE_SYUURYOU:
                        // The end screen acts on a release only while kakunin_flag is 1.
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
            case SCENE_ENDING:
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
    // A list's thumb is held only while the button is: the release ends a drag wherever it
    // happens, the release the window makes itself when it loses the focus included. A flag left
    // over would make the next screen's clicks take the thumb for held (the field battle ignores
    // every click on its map, lists and buttons while one is).
    for (int slot = 0; slot < 2; ++slot) {
        gamen_work.up_pressed[slot] = 0;
        gamen_work.down_pressed[slot] = 0;
        gamen_work.drag[slot] = 0;
    }
}

// Takes no position and uses the last one stored by a press, release or move.
void Mouse_RButtonDown() {
    if (Pending())
        return;
    const int8_t state = sys_joutai.game_state;
    switch (sys_joutai.scene) {
        case SCENE_TAITORU:
            // On the title screens the right button behaves differently per state. On the main
            // menu it asks whether to quit. On the slot and new-game screens it goes to a shared
            // handler. On the options screen it requests a switch back to the title.
            if (state == TAITORU_MENU)
                Sys_Quit_Ask();
            else if (state == TAITORU_SLOT || state == TAITORU_NEWGAME)
                Taitoru_RButtonDown();
            else if (state == TAITORU_OPTION)
                Gamen_Kirikae_Request(KIRIKAE_TAITORU);
            break;
        case SCENE_GAME:
            switch (state) {
                case GAME_STATE_KOUSIN:
                    Mes_RButtonDown();
                    break;
                case GAME_STATE_YASEN:
                    Yasen_Sentaku_Clear();
                    break;
                // These four states ignore the right button entirely.
                case GAME_STATE_KASSEN_GUNSLOT:
                case GAME_STATE_KOUJOUSEN:
                case GAME_STATE_KESSEN:
                case GAME_STATE_SYUURYOU:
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

// drag_flag is 1 only while this move is being routed, and only with the button held. It is
// cleared at the end whatever was reached, so no other event ever sees it set.
void Mouse_Move(uint32_t position) {
    Position_Set(position);
    if (siji_sentaku.button_held == 1)
        siji_sentaku.drag_flag = 1;
    if (!Pending()) {
        const int8_t state = sys_joutai.game_state;
        switch (sys_joutai.scene) {
            case SCENE_TAITORU:
                if (state == TAITORU_MENU)
                    Taitoru_Menu_Move();
                else if (state == TAITORU_SLOT)
                    Taitoru_Slot_Move();
                else if (state == TAITORU_NEWGAME)
                    Taitoru_NewGame_Move();
                else if (state == TAITORU_OPTION)
                    Taitoru_Option_Move();
                break;
            case SCENE_GAME:
                switch (state) {
                    case GAME_STATE_KOUSIN:
                        Mes_MouseMove();
                        break;
                    case GAME_STATE_YASEN:
                        Yasen_Mouse_Move();
                        break;
                    case GAME_STATE_KOUJOUSEN:
                        Koujousen_Mouse_Move();
                        break;
                    case GAME_STATE_KESSEN:
                        Mes_YesNo_MouseMove();
                        break;
                    case GAME_STATE_SYUURYOU:
                        // The end screen's move runs its press handler, with no check that the
                        // button is held.
                        Syuuryou_Button_Down();
                        break;
                    default:
                        Gamen_Menu_Move();
                        break;
                }
                break;
            case SCENE_ENDING:
                Ayumi_MouseMove(mouse_joutai.x, mouse_joutai.y);
                break;
            default:
                break;
        }
    }
    siji_sentaku.drag_flag = 0;
}

void Siji_Gamen_Click() {
    // While the pop-up is open it takes every click. Its hit test runs before its click handling,
    // and the phase's dialog gets nothing.
    if (system_popup.open == 1) {
        System_Popup_Hit();
        System_Popup_Click();
        return;
    }
    // A dialog open in any other game state ignores the click.
    switch (sys_joutai.game_state) {
        case GAME_STATE_NAISEI:
            Naisei_Gamen_Click();
            break;
        case GAME_STATE_GAIKOU:
            Gaikou_Gamen_Click();
            break;
        case GAME_STATE_GUNBI:
            Gunbi_Gamen_Click();
            break;
        case GAME_STATE_SENRYAKU:
            Senryaku_Gamen_Click();
            break;
        default:
            break;
    }
}

void Siji_Step_Back() {
    const int8_t meirei = sys_joutai.meirei_bangou;
    // The information list and the system command are handled here rather than by a phase.
    if (meirei == SIJI_MEIREI_ITIRAN || meirei == SIJI_MEIREI_SYSTEM) {
        // From the list's second level, one step back returns to level 1 and the province view,
        // and the dialog stays open.
        if (meirei == SIJI_MEIREI_ITIRAN && siji_sagyou.siji_step == kItiranStep2) {
            siji_sagyou.siji_step = 1;
            map_gamen.view_kind = MAP_VIEW_KUNI;
            return;
        }
        // Otherwise the dialog closes completely: the pop-up is zeroed, the map goes back to the
        // whole country, and the command number returns to 0.
        std::memset(&system_popup, 0, sizeof system_popup);
        siji_sentaku.dialog_open = 0;
        map_gamen.view_kind = MAP_VIEW_ZENKOKU;
        sys_joutai.meirei_bangou = 0;
        return;
    }
    // The current step is read once and passed on together with the dialog phase. The strategy
    // phase's step back takes only the step.
    const int8_t step = siji_sagyou.siji_step;
    switch (sys_joutai.game_state) {
        case GAME_STATE_NAISEI:
            Naisei_Step_Back(step, gamen_work.dialog_phase);
            break;
        case GAME_STATE_GAIKOU:
            Gaikou_Step_Back(step, gamen_work.dialog_phase);
            break;
        case GAME_STATE_GUNBI:
            Gunbi_Step_Back(step, gamen_work.dialog_phase);
            break;
        case GAME_STATE_SENRYAKU:
            Senryaku_Step_Back(step);
            break;
        default:
            break;
    }
}
