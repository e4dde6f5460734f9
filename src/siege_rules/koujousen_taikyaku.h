// After a castle opens or falls: the disposition of its generals, the winners' units and the
// follow-up lists.
#pragma once

#include <cstdint>

// The first pass over an opened castle's generals (surrender or retreat); 0.
int Koujousen_Taikyaku_Run(uint8_t s);
// The retreat of both sides' remaining generals.
void Koujousen_Taikyaku_Ryougun(uint8_t s);
// The winning side's units sorted and thinned to those who may enter the castle.
void Koujousen_SyouriButai_Seiri(uint8_t s);
// The next targets from the captured castle into kassen.kouho_siro.
void Koujousen_KouhoSiro_Make(int16_t castle);
// The recruit list built from the surrendered generals of the work list.
void Koujousen_KousanList_Make();
