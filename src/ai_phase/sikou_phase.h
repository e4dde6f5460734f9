// The computer houses' turns of the diplomacy and armaments phases, and the upkeep the turn loop
// asks of them (the politics turn, which forms the army groups first, stands with the planning:
// ai_plan/sikou_senryaku.h).
#pragma once

#include <cstdint>

// One frame of a computer house's diplomacy turn; 1 when the turn is done.
uint8_t Sikou_Gaikou_Main(int8_t house);
// A computer house's whole armaments turn, in one call.
void Sikou_Gunbi_Main(int8_t house);
// Compacts the house's army list.
void Daimyouk_Gun_Seiri(int8_t house);
// Clamps every general's guns to the share of his soldiers the year allows.
void Busyo_Teppou_Clamp();
// Every local clan whose leader has fewer than nine attached generals attaches the clan's free
// captains to him.
void Sikou_BushoG_Yoriki_Haibi();
// The same, with the receiving general chosen among the clan's generals.
void Sikou_BushoG_Yoriki_Haibi2();
