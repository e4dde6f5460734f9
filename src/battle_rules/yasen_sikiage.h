// The morale events between two turns of a field battle: rest, fighting spirit, outside vassals
// leaving the field, the rumour of a fallen commander and collusion with the enemy. The events the
// player should learn of are written as morale lines into the battle record.
#pragma once

#include <cstdint>

// The events of one turn; then sub-state 43 (the lines shown) when a line was written, else 26.
void Yasen_Sikiage_Run();
// Writes the next morale line for the event (0 to 7, 15) naming the general of the side's unit
// (events 2 and 7 name side 0's and side 1's commander); nothing once 96 lines are written.
void Yasen_Sikiage_Message_Add(int event, int side, int unit);
// 1 for an outside general: neither head nor heir of his house, neither leader nor member of his
// group, nor the commander of either side; 0 for the garrison and for no general.
int Yasen_Tozama_Check(int16_t general);
// 0 when the unit is the origin unit of its side's split unit (it takes no part in the events),
// else 1.
int Yasen_BunkatuMoto_Check(int side, int unit);
