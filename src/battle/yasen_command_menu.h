// The mouse over the command menus of the field-battle screen.
#pragma once

#include <cstdint>

// Highlights the open menu's available entry under the pointer.
void Yasen_CommandMenu_Hover(int16_t x, int16_t y);
// A press or release on the open menu: 1 when the menu took it, else 0.
int Yasen_CommandMenu_Click(int16_t x, int16_t y);
