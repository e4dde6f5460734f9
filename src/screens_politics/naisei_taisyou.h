// The target steps of the politics dialog's second pass: the province-or-castle question of the
// commands that act on a whole province or on one castle, a whole province chosen on the map, and
// the target castle (or the two ends of a road) on the target province's map.
#pragma once

#include <cstdint>

// Step 11 (開墾, 楽市楽座, 兵農分離, 矢銭, 棟別銭): Yes answers the province unit, No the castle
// unit, each only where the answer rule allows it.
void Naisei_KuniSiro_Click();
// Step 16 of those five and step 1 of 太守任命: the province is chosen already at the press; a
// release on Yes carries the command out (or confirms it, for 太守任命).
void Naisei_TaisyouKuni_Click();
// Step 1 of the second pass (1 to 10 but 11): the one target castle, or both ends of 道普請's road.
void Naisei_TaisyouSiro_Click();

// The chosen province alone as the target: the first 65 marks cleared, the province the only
// entry of the second castle list, its rows of the province list marked.
void Naisei_TaisyouKuni_Mark();
// The first marked province of the province list, 255 when none is marked.
uint8_t Naisei_TaisyouKuni_Get();
// The castles of the marked rows of the castle list, in list order, as the second castle list.
void Naisei_TaisyouSiro_Collect();

// The answer rule of step 11 that list code 20 leaves: both answers, the province unit only, the
// castle unit only.
constexpr uint8_t NAISEI_KOTAE_RYOUHOU = 0;
constexpr uint8_t NAISEI_KOTAE_KUNI = 1;
constexpr uint8_t NAISEI_KOTAE_SIRO = 2;
uint8_t Naisei_KotaeRule_Get();
