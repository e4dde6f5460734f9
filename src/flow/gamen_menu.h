// The main game screen's input while no command dialog is open: the menu bar, the menus rising
// from it with their submenus and hover lighting, then the buttons at the bottom right, the
// battle prompt, the map and the right-hand panel. The mouse dispatch calls these for every game
// state without a screen handler of its own.
#pragma once

#include <cstdint>

void Gamen_Menu_LButtonDown();
void Gamen_Menu_LButtonUp();
void Gamen_Menu_Move();
// 0 keeps the diplomacy target house, the CP cost and the money amount of the dialog records;
// 1 puts them back. The houses menu's availability overwrites them in between.
void Gamen_Sentaku_Hozon(int restore);
