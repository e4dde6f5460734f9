// The command menus of the four command phases and the numbers a chosen entry becomes: the
// prompt number (sys_joutai.meirei_bangou) and the execution number (siji_sentaku).
#pragma once

#include <cstdint>

// A menu's kind is 9 plus its group (the bar button's index).
constexpr int8_t SIJI_MENU_KIND_FIRST = 9;
constexpr int SIJI_BAR_MAX = 9;
// The prompt numbers of the information lists and of the system pop-up.
constexpr int8_t SIJI_MEIREI_ITIRAN = 90;
constexpr int8_t SIJI_MEIREI_SYSTEM = 110;

// The bar of a command phase: how many buttons, the top-level rows of each button's menu, and
// which groups are the information and system menus.
struct siji_bar_row {
    uint8_t bar_count;
    uint8_t item_count[SIJI_BAR_MAX];
    int8_t itiran_group;
    int8_t system_group;
};
// The bar of game states 5 to 8; nullptr for any other state.
const siji_bar_row* Siji_Bar_Get(int game_state);

// Turns the chosen group and item of the current phase into the command's numbers, opens its
// dialog at step 0 and builds its first list; nothing while the open menu is still rising.
void Siji_Menu_Select(int8_t group, int8_t item);
// 1 when a click on a top-level row of the open menu may choose it, 0 while an armaments menu's
// submenu is unfolded.
int Siji_MenuJoutai_Check();
// Sets the sixteen item states to normal (the menus whose rows are never greyed).
void Siji_MenuFlag_Clear();
