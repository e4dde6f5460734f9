// The final great battle's calendar: the split date the silent years run to, the progress of that
// run, and the per-turn work cleared before it.
#pragma once

#include <cstdint>

// Fills the set-up record (both houses, their heads' names, the start date, X's head) and sets the
// split date and the new time limit, twenty years after the split.
void Kessen_Kigen_Set(int8_t house_x, int8_t house_y);
// The split date from the age of the house's head: 5 years and a tenth of what his age lacks to
// 100, at least one year away; the turn drawn.
void Kessen_Hiduke_Keisan(int8_t house, uint16_t* year, uint8_t* turn);
// The silent run's progress in percent, 0 to 100.
uint8_t Kessen_Sinkou_Get();
// True once the calendar has reached or passed the split date.
bool Kessen_Bunretu_Toutatu();
// The per-turn work fields of provinces, castles, generals, groups, houses and the system record
// cleared.
void Kessen_Work_Clear();
// The counters of one silent turn (the calendar already moved): harvest marks and rates, the
// generals' and groups' waits, marriages ripening, ruined marks and betrayal work running down.
void Kessen_TurnCount_Kousin();
