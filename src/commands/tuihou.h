// 追放, the banishment of a general (personnel command 18): a general outside a castle-holding
// vassal group leaves alone or with his band and becomes masterless; a member of such a group (state
// 2) takes the group with him, with a party of followers, and the group's fate is decided in
// commands/tuihou_ikisaki.h. The house pays in standing, in the promises of its betrayal list, in
// the loyalty of its groups and captains and in the relations groups hold toward it.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The effect of command 18 on the general at the chosen row; false when the row names none.
bool Jinji_Tuihou_Exec();
// Banishment outside a castle-holding group: the whole band of a state-1 group, else he alone.
void Tuihou_Kojin_Exec(int16_t general);
// Banishment of a member of a castle-holding group with his group.
void Tuihou_Ichizoku_Exec(int16_t general);
// Makes the general masterless in an exile province (dead when none is found twice): half his
// stipend, a soldier limit from it, his follower ties ended, out of his group and waiting 5 to 19
// turns.
void Tuihou_Rounin_Set(int16_t general);
// The exile province: one draw over the 66-cell table (province 30 twice), a second when the first
// falls on his own house's province; 255 when that one does too.
uint8_t Tuihou_Kuni_Select(int16_t general);
constexpr int TUIHOU_KUNI_CELLS = 66;
// The province of a cell of the exile table.
uint8_t Tuihou_KuniCell_Get(int cell);
// The party: the active members of his group (he alone without one), then his followers by their
// groups; a follower of another castle-holding group is taken out of it. Returns the size.
int16_t Tuihou_Ikkou_List(int16_t general, busho_span list);
// The party's size without building it, and whether followers go along (1).
int16_t Tuihou_IkkouKazu_Get(int16_t general, uint8_t* followers);
// Takes the general out of his group and clears his appearance place.
void Busyo_GroupDattai_Set(int16_t general);
// Prepares a leaving group: the party's stationing ends, and the band members of his followers are
// seated at the group's main castle unless they already sit at one of its castles.
void Tuihou_Ichizoku_Junbi(int16_t general);
// The repercussions on his house at severity 1 or 2.
void Tuihou_Eikyou_Exec(int16_t general, uint8_t severity);
// Severity 2, and every captain of the house loses 20 loyalty and 10 loyalty target.
void Tuihou_Tyuusei_Gensan(int16_t general);

// Kept on purpose: the repercussion walk over the groups stops at the first outside-vassal group of
// the house that has no relation slot toward it.
constexpr bool TUIHOU_EIKYOU_SLOT_NASI_STOP = true;
