// The computer houses' choices in a siege: the attacker's action, a relief army, a neighbour's
// help, the temporary units and the surrendered generals.
#pragma once

#include <cstdint>

// The computer attacker's action of the turn into kassen.koujousen_koudou (0 none yet); for the
// retreat the outcome code 9 too.
void Koujousen_Sikou();
// 1 when the house sends a relief army (its generals then in the work list), else 0; pays
// nothing. 0 for -1.
int Kassen_Engun_Kettei(int16_t house);
// For a battle of an army slot: an allied castle next to the besieged castle may join the side.
void Kassen_Kasei_Check(uint8_t side);
// The computer side merges its captains into a temporary unit.
void Kassen_RinjiButai_SikouHensei();
// Marks whether the winning house may take each surrendered general in (1) or not (2).
void Koujousen_Kousan_Kanou_Set();
// Keeps in the surrendered list only the generals of the work list, with their marks.
void Koujousen_KousanList_Seiri();
