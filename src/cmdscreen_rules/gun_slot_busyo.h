// The questions the strategy lists and the battles ask about the player's generals: whether a
// general already stands in one of the player's armies, whether another house lent him, and
// whether he (or anyone of a list) may lead an army.
#pragma once

#include <cstdint>

// 1 when the general is a member (among the first member-count entries) of any of the player's
// house's slots 0 to 63 in use, else 0.
int Gun_Slot_BusyoFind(int16_t general);
// 1 when the general may lead an army of the player's house: he is its head, in its heir list,
// carries the army-leader flag, or leads a group of state 2; else 0.
int Busyo_Soudaisyou_Check(int16_t general);
// 1 when the general is among the first count generals of the player's house's reinforcement
// record (a general another house lent the player), else 0.
int Engun_Busyo_Check(int16_t general);
// 1 when a list holds a general who may lead an army of the player's house (Busyo_Soudaisyou_Check),
// else 0. Kinds 0, 2 and 4: every row of the work general list; 10 and 11: the generals of side
// 0's battle units; 12: the marked rows of the general list that are not lent generals; any other
// kind: the marked rows of the general list.
int Busyo_SoudaisyouList_Check(int kind);
