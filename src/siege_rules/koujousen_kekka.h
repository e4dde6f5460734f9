// The end of a siege: the end flags and the outcome step, the outcome code, the beaten defenders,
// the retreat results, the negotiation of a castle's opening and the close of the recruiting.
#pragma once

#include <cstdint>

constexpr int kSyuuryouFlagCount = 11;

// The end check after an action: 1 when the siege ends (the outcome step written, or sub-state 'F'
// for a relief army), else 0 with nothing written.
uint8_t Koujousen_Syuuryou_Check(uint8_t s);
// The end flag that decides by the side's priority; 1 when one is set, else 0.
int Koujousen_KekkaStep_Select(uint8_t s, const uint8_t (&flags)[kSyuuryouFlagCount]);
// Judges the outcome code (gamen_work.dialog_phase); may set step 'S' and may raise the siege fort.
void Koujousen_Kekka_Hantei(uint8_t s);
// Step 'C': the outcome judged, then 'H' once no screen change waits; when the player defends the
// attacking army's entry is freed.
void Koujousen_Syuuryou_Set();
// The work for beaten defenders whose castle falls by force.
void Koujousen_Haiboku_Syori(uint8_t s);
// Adds the generals of the beaten side's fallen units to the retreat results (committed seppuku).
void Koujousen_UnmeiList_Add(uint8_t s);
// 1 when the besieged may negotiate the opening of the castle.
int Koujousen_Kousyou_Check(uint8_t s);
// 1 when side 1's commander has a friendly castle next door (a coin flip for s = 0 otherwise).
int Koujousen_RinsetuMikata_Check(uint8_t s);
// Closes the recruiting: every unmarked surrendered general declined (mark 2).
void Koujousen_Touyou_Kettei();
// The general's attached generals.
int8_t Busyo_YorikiSuu_Get(int16_t general);
// Frees the army slot or sortie entry of the house attacking the player's castle.
void Koujousen_KougekiGun_Kaihou();
