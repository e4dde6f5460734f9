// After a castle is taken: the winning side's units thinned to those who may enter it, the next
// targets from it, and the recruit list of the generals who gave themselves up.
#pragma once

#include <cstdint>

// The attacking side's units (side 0 for s 0, side 1 for s 1) sorted by their generals' ability
// totals, highest first and equals in array order, keeping only the units that may enter the castle.
void Koujousen_SyouriButai_Seiri(uint8_t s);
// 1 when the general is not one of the acting house's reinforcements (also with none), else 0.
int Kassen_EngunBusyo_Check(int16_t general);
// The castles the player may attack next from the captured castle into kassen.kouho_siro.
void Koujousen_KouhoSiro_Make(int16_t castle);
// The recruit list from the surrendered generals of the work list: a general listed twice drops
// out; each kept one gets a grade 1 to 5.
void Koujousen_KousanList_Make();
