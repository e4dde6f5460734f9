// The command-selection record: the menu bar and its open panel, the chosen command's execution
// number and the shared press, drag and release state of the left button. Saved whole with a game.
#pragma once

#include <cstddef>
#include <cstdint>

struct siji_sentaku_rec {
    int8_t bar_open[9];           // per menu group: 1 while its button is held or its panel open
    int8_t item_state[16];        // rows of the open menu: 0 normal, 1 lit, 2 greyed;
                                  // items 10 to 15 are the rows of an open submenu
    int8_t open_menu;             // 9 + group of the open panel, the group while pressed, -1 none
    int8_t title_yes_look;        // title screens: pressed look of Yes (OK on the options screen)
    int8_t title_no_look;         // title screens: pressed look of No
    int8_t dialog_open;           // 1 while a command dialog, an information list or the pop-up is open
    int8_t meirei_bangou_jikkou;  // execution number of the chosen command (0 or -1 none)
    int8_t button_held;           // 1 held, 0 while a release is dispatched, -1 at rest
    int8_t pressed_button;        // the bar button pressed; on the title screens the press mark
                                  // (1 Yes, 2 No, -1 none)
    int8_t drag_flag;             // 1 only while a movement with the button held is dispatched
    int8_t button_code;           // bottom-right button under a press: 100 Yes, 101 No, 127 end of
                                  // phase, 1 and 2 the battle prompt's buttons, -1 none
    int8_t menu_tick;             // frame tick of the menu-opening animation
    int8_t menu_opening;          // rows of the rising panel drawn so far
    int8_t item_count;            // top-level rows of the open menu
};

static_assert(sizeof(siji_sentaku_rec) == 37);
static_assert(offsetof(siji_sentaku_rec, bar_open) == 0);
static_assert(offsetof(siji_sentaku_rec, item_state) == 9);
static_assert(offsetof(siji_sentaku_rec, open_menu) == 25);
static_assert(offsetof(siji_sentaku_rec, title_yes_look) == 26);
static_assert(offsetof(siji_sentaku_rec, title_no_look) == 27);
static_assert(offsetof(siji_sentaku_rec, dialog_open) == 28);
static_assert(offsetof(siji_sentaku_rec, meirei_bangou_jikkou) == 29);
static_assert(offsetof(siji_sentaku_rec, button_held) == 30);
static_assert(offsetof(siji_sentaku_rec, pressed_button) == 31);
static_assert(offsetof(siji_sentaku_rec, drag_flag) == 32);
static_assert(offsetof(siji_sentaku_rec, button_code) == 33);
static_assert(offsetof(siji_sentaku_rec, menu_tick) == 34);
static_assert(offsetof(siji_sentaku_rec, menu_opening) == 35);
static_assert(offsetof(siji_sentaku_rec, item_count) == 36);

// The command-selection record; written by the menus, the mouse dispatch and the dialogs.
extern siji_sentaku_rec siji_sentaku;
