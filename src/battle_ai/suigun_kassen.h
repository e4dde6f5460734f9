// The naval battles of the sea areas: who gathers on an area, who fights whom with which ships,
// the ships lost and who may use the area afterwards. The work lives in the naval records
// (core/suigun_sagyou.h) and the command work record, whose first 24 province cells hold the
// visiting order and whose castle, general and second general lists hold an area's results (area,
// winner, loser).
#pragma once

#include <cstdint>

// Draws the order in which the 24 areas are visited.
void Suigun_KaiikiJun_Set();
// Gathers the castles with ships on the area or its linked areas, and their houses.
void Suigun_Kaiiki_List(uint8_t position, uint8_t area);
// Fills the hostility table; true when any house of the area is hostile to another.
bool Suigun_Tekitai_Set(uint8_t position);
// Fights every battle of the area, recording each result.
void Suigun_Kaiiki_Kassen(uint8_t position, uint8_t area);
// The slot's standing opponents: open or held slots it is hostile to.
int Suigun_TekiKazu_Get(uint8_t position, int slot);
// A defender house drawn among the open or held houses the house is hostile to; 255 none.
uint8_t Suigun_Aite_Select(uint8_t position, uint8_t house);
// Forms fleet 0 (attacker) or 1 (defender) from the house's ten weakest castles of the area.
void Suigun_Kantai_Hensei(uint8_t position, uint8_t house, uint8_t fleet);
// One naval battle of the two formed fleets; true when the attacker won. Ships lost leave their
// castles.
bool Suigun_Kassen_Exec(uint8_t position);
// No house may use any area.
void Suigun_Seikai_Clear();
// Every house of the position's area may use it.
void Suigun_Seikai_SetAll(uint8_t position);
// The held houses of the position's area may use it.
void Suigun_Seikai_SetHoji(uint8_t position);
// Empties the result lists and rewinds the message index.
void Suigun_Kekka_Clear();
