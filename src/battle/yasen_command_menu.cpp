/*
 * Handles the mouse over the field battle's two command menus: the field menu and the lane menu
 * used for a selected unit at map_x 0. Hover lights the available entries under the pointer, and a
 * click takes only an entry already lit, so hover must have run before the click is read. A press
 * marks the entry; the release carries out the command and closes the menu.
 */
#include "battle/yasen_command_menu.h"

#include "battle_rules/yasen_command.h"
#include "core/kassen.h"
#include "core/mouse_joutai.h"
#include "core/siji_sentaku.h"
#include "kassen_rules/kassen_butai.h"

namespace {

// The hover box is wider but lower than the click box, so the two areas differ at an entry's
// edges.
constexpr int16_t kHoverHaba = 84;  // an entry lights over 84 by 16 pixels
constexpr int16_t kHoverTakasa = 16;
constexpr int16_t kClickHaba = 74;  // and takes a click over 74 by 20
constexpr int16_t kClickTakasa = 20;

kassen_button& Button(int entry) {
    return kassen.gamen_button[entry];
}

void Hover(int first, int last, int16_t mx, int16_t my) {
    for (int i = first; i <= last; ++i) {
        kassen_button& e = Button(i);
        if (e.state == 0)
            continue;
        // The bounds are strict: a pointer exactly on an edge lights nothing.
        const bool on = e.x < mx && mx < e.x + kHoverHaba && e.y < my && my < e.y + kHoverTakasa;
        e.state = on ? 2 : 1;
    }
}

bool Release() {
    return siji_sentaku.button_held == -1;
}

// The entry taken by a click on the open menu, or -1; `swallow` is set when the release lands on
// an unavailable entry of the field menu.
int Click_Entry(int frame, int first, int last, int16_t mx, int16_t my, bool& swallow) {
    swallow = false;
    const kassen_button& top = Button(first);
    // Every entry is tested horizontally against the first entry's x.
    if (mx < top.x || mx > top.x + kClickHaba)
        return -1;
    // Nothing is taken unless the menu's frame button is pressed, that is, the menu is open.
    for (int i = first; i <= last && Button(frame).pressed == 1; ++i) {
        const kassen_button& e = Button(i);
        if (my < e.y || my > e.y + kClickTakasa)
            continue;
        if (e.state == 2)
            return i;
        if (e.state == 0 && frame == YASEN_BTN_MENU && Release()) {
            swallow = true;
            return -1;
        }
    }
    return -1;
}

}  // namespace

void Yasen_CommandMenu_Hover(int16_t x, int16_t y) {
    if (Button(YASEN_BTN_MENU).pressed == 1)
        Hover(YASEN_BTN_KOUGEKI, YASEN_BTN_KIJIN, x, y);
    else if (Button(YASEN_BTN_LANE_MENU).pressed == 1)
        Hover(YASEN_BTN_LANE_KOUGEKI, YASEN_BTN_LANE_KIJIN, x, y);
}

int Yasen_CommandMenu_Click(int16_t x, int16_t y) {
    const kassen_butai* s = Kassen_Butai_Get(0, kassen.sentaku_butai);
    // A missing selected unit falls back to the field menu.
    const bool lane = s != nullptr && s->map_x == 0;
    const int frame = lane ? YASEN_BTN_LANE_MENU : YASEN_BTN_MENU;
    bool swallow = false;
    const int entry = lane ? Click_Entry(frame, YASEN_BTN_LANE_KOUGEKI, YASEN_BTN_LANE_KIJIN, x, y, swallow)
                           : Click_Entry(frame, YASEN_BTN_KOUGEKI, YASEN_BTN_KIJIN, x, y, swallow);
    if (swallow)
        return 1;
    if (entry == -1)
        return 0;
    Button(entry).pressed = 1;
    // On a press alone, the entry is marked and the command waits for the release; button_held 1
    // also asks for the click sound.
    if (!Release()) {
        if (siji_sentaku.button_held == 1)
            click_oto_flag = 1;
        return 1;
    }
    Yasen_CommandMenu_Select(static_cast<uint8_t>(entry));
    // A lane command also drops the selected unit.
    if (lane)
        kassen.sentaku_butai = kKassenNasi;
    Button(frame).state = 0;
    Button(frame).pressed = 0;
    return 1;
}
