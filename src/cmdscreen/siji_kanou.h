// The availability of the armaments and strategy menus.
#pragma once

// Writes the item states (0 open, 2 greyed) of the armaments or strategy menu, or submenu, being
// opened: codes 0 to 2 the menus, 11 to 14 the submenus. The third argument is not read.
void Siji_CommandKanou_Set(int game_state, int code, int unused);
