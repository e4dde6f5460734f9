// The chrome of the command screen and of the dialogs drawn over it: the right-hand panel frame
// with its title band, the shorter list frame, the lit phase tab of the top bar and the bottom
// bar with its buttons.
#pragma once

#include <cstdint>

// The right-hand panel frame: top band, the title band of the kind (1, 2, 3, 4, 5, 6, 10, 12 or
// 15; any other kind has none), 28 row bands and the bottom band.
void Gamen_Waku_Draw(uint8_t kind);
// The same frame with 24 row bands; title bands of kinds 1, 2, 3 and 99.
void List_Waku_Draw(uint8_t kind);
// The frame without a title band, shortened to a list that stands lower on the screen: its top
// band at `top`, `rows` row bands under it and the bottom band just under the last row.
void Gamen_Waku_Short_Draw(int top, int rows);
// The tab of the current phase on the top bar (none in a state without one).
void Siji_PhaseTab_Draw();
// The bottom bar: the command bar with the menu buttons and the open menu while the player's
// house acts with no dialog open outside the update phase, else the passive bar with the
// question buttons and their covers.
void Siji_SitaPanel_Draw();
