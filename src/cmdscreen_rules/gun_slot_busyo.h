// The questions the strategy lists ask about the player's generals: whether a general already
// stands in one of the player's armies, and whether he may lead one.
#pragma once

#include <cstdint>

// 1 when the general is a member (among the first member-count entries) of any of the player's
// house's slots 0 to 63 in use, else 0.
int Gun_Slot_BusyoFind(int16_t general);
// 1 when the general may lead an army of the player's house: he is its head, in its heir list,
// carries the army-leader flag, or leads a group of state 2; else 0.
int Busyo_Soudaisyou_Check(int16_t general);
