// The computer houses' choices in a siege: the besiegers' action, their answer to a relief army,
// the surrendered generals the winner takes in and the general left in a captured castle. Side 1
// is the besieging force, side 0 the castle's side.
#pragma once

#include <cstdint>

// The besiegers' action of the turn into kassen.koujousen_koudou; for the retreat the outcome
// code 9 too.
void Koujousen_Sikou();
// The action step of an unwatched siege, run with the sides exchanged (the besiegers on side 1):
// the choice, carried out; sub-state 'B' after it. The choice and the action read the record's
// houses and castles as the siege screen has them when the computer attacks (the attacking house,
// the besieged castle), so they are put back where the launch set them meanwhile.
void Koujousen_SikouKoudou_Run();
// 1 when an assault looks worth it over the given turns (1 or 4).
int Koujousen_Kyousyuu_Yosoku(uint8_t turns);
// 1 when encirclement looks worth it (the action is set to 2 on the way).
int Koujousen_Houi_Yosoku();
// The same weighed on the attacking house's purse (which it may raise) and the castle side's.
int Koujousen_HouiHiyou_Yosoku();
// 1 when the besiegers are fit to assault.
int Koujousen_Kyousyuu_Kanou();
// 1 for a stratagem, 0 for encirclement.
int Koujousen_Keiryaku_Hantei();
// The besiegers' answer to the relief army the player set up (side 0): 1 they meet it in the
// field, 0 they withdraw.
int Kassen_Butai_Saikeisan();
// Marks whether the winning house may take each surrendered general in (1) or not (2).
void Koujousen_Kousan_Kanou_Set();
// After a capture from an army slot next to enemies: the best unit's general of the side stays
// in the castle.
void Kassen_Kasei_Check(uint8_t side);
// 1 when a road neighbour of the castle belongs to an enemy of the house.
int Kassen_TekiRinsetu_Check(int8_t house, int16_t castle);
// The best unit's general of the side, when he serves the attacking house, is stationed in the
// castle of the battle.
void Kassen_SenryouSiro_Tyuuryuu(uint8_t side);
