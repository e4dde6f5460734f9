// The interim behaviour the battle seams keep until the battle scripts are re-pointed at the
// computer's real routines: the computer side of a watched field battle places nothing, forms no
// temporary unit and hands its order phase over at once.
#pragma once

#include <cstdint>

void Yasen_Sikou_Haichi_Kari(uint8_t mode);
void Kassen_RinjiButai_SikouHensei_Kari();
void Yasen_Sikou_Turn_Kari();
