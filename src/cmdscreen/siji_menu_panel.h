// The menu bar of the command phases and the menu panel that rises out of it, one row a frame,
// with the submenus of its lit rows; drawn every frame from siji_sentaku.
#pragma once

#include <cstdint>
#include <span>

#include "core/gazou_ryouiki.h"

// A cell of the kit's menu items in their normal look (the region of the menu cells gives the lit
// and greyed looks' rows): item cells are 84 by 16; group buttons are 80 by 20 on the row of the
// group buttons' region.
struct siji_menu_cell {
    int16_t sx;
    int16_t sy;
};
constexpr int16_t kSijiItemW = 84;
constexpr int16_t kSijiItemH = 16;
constexpr int16_t kSijiButtonW = 80;

// The group buttons of a command phase, by group.
struct siji_button_def {
    int8_t game_state;
    uint8_t count;
    int16_t sx[9];
};
// A menu panel: the phase, its open kind (9 + group) and its rows' cells, row 0 first.
struct siji_menu_def {
    int8_t game_state;
    int8_t kind;
    uint8_t rows;
    siji_menu_cell cell[10];
};
// A submenu shown beside its parent row while that row is lit. Its rows k run from k_first to
// k_end - 1 and take the item state byte 10 + k. When `rising` is set its y values count from the
// panel's first row (566 - 16 x rows risen), else from the top of the screen.
struct siji_submenu_def {
    int8_t game_state;
    int8_t kind;
    int8_t parent;
    int8_t kanou_code;  // the availability the armaments submenus refresh each frame, -1 none
    int16_t cap_x;
    int16_t row_x;
    bool rising;
    int16_t top_cap_y;
    int16_t row0_y;
    int16_t bottom_cap_y;
    uint8_t k_first;
    uint8_t k_end;
    siji_menu_cell cell[6];
};

// The kit rectangle of a menu item's look (0 normal, 1 lit, 2 greyed), and of a group button's
// (0 normal, 1 pressed) from its left edge.
gazou_rect Siji_MenuCell_Rect(siji_menu_cell c, int look);
gazou_rect Siji_GroupButton_Rect(int16_t sx, int look);

std::span<const siji_button_def> Siji_Button_Defs();
std::span<const siji_menu_def> Siji_Menu_Defs();
std::span<const siji_submenu_def> Siji_Submenu_Defs();

// The group buttons of game states 5 to 8 (pressed while their open flag is set), then the panel.
void Siji_MenuButton_Draw();
// Raises the open menu by one row a frame until all its rows are shown, then draws its panel
// (game states 5 to 8) with the submenu of each lit row that has one.
void Siji_MenuPanel_Draw();
