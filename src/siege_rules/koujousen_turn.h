// The siege's turns: the length, the start of each turn with the actions offered, the damage stage
// of the background, and the besieged house's offer to become the attacker's subordinate.
#pragma once

#include <cstdint>

// Only the low 8 bits of the soldier and strength ratios count in the subordination offer, as the
// game has it: a ratio of 256 counts as 0.
constexpr uint32_t kJuuzokuHiritsuMask = 0xFF;

// The five action buttons available and the first 128 row marks cleared.
void Koujousen_Sentaku_Clear();
// turn 0 and the siege's last turn, 3 to 8, from both sides' best intellect and one draw.
void Koujousen_TurnSuu_Kettei();
// The best intellect (raised by attached generals) of side 1 for k 0, of side 0 for k 1, garrison
// units left out; -1 when the side has no general.
int16_t Koujousen_SaikouTibou_Get(uint8_t k);
// Step '=': the next turn ('G' when it is the last, else '>'), its action cleared and its start
// set. 1 when the siege screen should load the background of the damage stage now.
int Koujousen_Turn_Next();
// The start of a turn: the action buttons, the units' acted marks, each side's first ready unit.
void Koujousen_TurnJunbi_Set();
// 1 when the siege background follows the damage: the player's house takes part in a siege that
// is shown.
int Koujousen_HaikeiKousin_Check();
// The damage stage 0 to 4 from the castle's lost level and provisions and the defenders' fatigue.
uint8_t Koujousen_HigaiDankai_Get();
// 1 when the besieged house offers to become the attacker's subordinate (only for s 0).
int Koujousen_JuuzokuMousikomi_Check(uint8_t s);
// 1 when the house is in play and leads no other house (relation kind 4 toward none).
int Daimyouk_Juuzoku_Nasi_Check(int8_t house);
