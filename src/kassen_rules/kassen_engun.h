// The relief army of a siege: the player's relief candidates with their strength and cost, and the
// sides put aside while a relief army takes the field.
#pragma once

#include <cstdint>

// Mode 0 (the player attacks or watches): side 0's soldiers into the second total, the first 0.
// Mode 1 (a computer attacks the player's castle): the player's free generals at the castle, then
// his generals at his neighbouring castles, into the work list; emptied when none may lead or the
// house cannot pay; the second total their estimate, the first side 1's soldiers.
void Kassen_EngunKouho_List(uint8_t mode);
// The sides' moves of Kassen_GozumeButai_Set: mode 0 side 1 put aside and refilled with the work
// list's generals (the relief battle flag set); mode 1 side 0 put aside and emptied.
void Kassen_GozumeButai_Taihi(uint8_t mode);
