// A field battle played on its screen by a script, for the tests: the computer side scripted
// through the battle calls, and a player who answers the deployment at once and then signals the
// retreat.
#pragma once

#include <cstdint>

// The scripted computer side: it places its units on formation 1's slots mirrored for side 1
// (columns 11 - the player's), and in its phase each unit on the field that has not acted attacks
// the side 0 unit straight ahead, if any, else advances; one order a frame through sub-state 36,
// then the hand-over. Put in kassen_calls (Call_Tables_Reset takes it out).
void Yasen_Script_Sikou_Set();
// Formation 1's slot i for side 1 (row, column).
void Yasen_Script_Sikou_Waku(int slot, uint8_t& row, uint8_t& column);

// Before a frame of a watched field battle: takes the formation offered, places the generals in
// unit order on its slots and refuses the detached force and the ambush, and in side 0's first order phase
// signals the retreat. True when it answered something.
bool Yasen_Script_Taikyaku();
