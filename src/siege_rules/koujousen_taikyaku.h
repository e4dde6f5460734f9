// After a castle opens or falls: the disposition of its generals.
#pragma once

#include <cstdint>

// The first pass over an opened castle's generals (surrender or retreat); 0.
int Koujousen_Taikyaku_Run(uint8_t s);
// The retreat of both sides' remaining generals.
void Koujousen_Taikyaku_Ryougun(uint8_t s);
