// The interim behaviour the game keeps playing on until the battle scripts are re-pointed at the
// computer's real routines; the seam tables' game defaults point here meanwhile.
#pragma once

#include <cstdint>

// The computer side of a watched field battle places nothing, forms no temporary unit and hands
// its order phase over at once.
void Yasen_Sikou_Haichi_Kari(uint8_t mode);
void Kassen_RinjiButai_SikouHensei_Kari();
void Yasen_Sikou_Turn_Kari();
// The defenders sally with no army (battle kind 1).
void Kassen_Syutugeki_Hantei_Kari(int8_t house, int8_t slot, int16_t castle);
void Kassen_SyutugekiList_Hantei_Kari(int16_t record, int16_t castle);
// The computer besieger retreats at once.
void Koujousen_Sikou_Kari();
// No relief army comes.
int Kassen_Engun_Kettei_Kari(int16_t house);
// Nobody stays in a captured castle.
void Kassen_Kasei_Check_Kari(uint8_t side);
// The surrendered generals' marks as the siege has played so far.
void Koujousen_Kousan_Kanou_Set_Kari();
