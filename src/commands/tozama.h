// The diplomacy commands toward the house's own outside vassal (tozama) groups: 39 "使者派遣" (an
// envoy), 40 "譜代化" (the group made hereditary vassals, state 2) and 41 "追放" (the group expelled,
// a local clan serving no house). Menu, availability, costs, dialogue lists, the command-40 test
// and filter, the effects and the player's execution. The acting house A comes from the system
// record, the group from the chosen row of the second castle list.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Item bytes 9 to 11 for 39, 40, 41.
void Gaikou_TozamaMenu_Set();
// Availability of 39, 40 and 41. 40 tests no CP of its own: its filter keeps the groups whose
// active generals the house has the CP for.
int Gaikou_TozamaSisya_Check();
int Gaikou_Fudaika_Check();
int Gaikou_TozamaTuihou_Check();

// 39: 1 CP, T50 + 5; 40: the chosen group's active generals + 1 CP (0 without a chosen group),
// 2 x T100; 41: 1 CP, no money; any other number nothing.
void Gaikou_TozamaCost_Set(int command);

// The dialogue lists as those toward general groups, with the house's outside vassals as the
// targets (narrowed by the command-40 filter for 40).
void Gaikou_TozamaList_Make(int step);

// The house's outside vassal groups not approached this turn in which it keeps a relation slot,
// in id order, -1 behind.
void Bushog_TozamaList_Make(int8_t house, bushog_span list);
// Keeps the groups the command-40 test passes and whose active generals + 1 the house's CP covers;
// the house is that of the list's first group, and an empty list stays empty.
void Gaikou_FudaikaTaisyou_Filter(bushog_span list);
// The command-40 test of the group toward its house: the head's politics, the house's standing, the
// slot's liking and the strength of the house against the group's; 1 when it holds. The first form
// takes the house's castle value total itself (castles no outside vassal group rules).
int Gaikou_TozamaHantei_Calc(int16_t group);
int Gaikou_TozamaHantei_Calc2(int16_t group, uint32_t house_total);
constexpr int64_t FUDAIKA_SIKII = 2400;  // the test needs more than this

// The player's execution after Yes: 39 the envoy toward the group, 40 and 41 their effects, then
// the cost paid, the envoy and the group marked and the envoy's growth.
void Gaikou_Tozama_Exec();
// 40: the group becomes A's hereditary vassals, keeps only A's slot, its castles hold code 3 and
// its generals are re-seated; the judgement result becomes 1.
void Gaikou_Fudaika_Exec();
// 41: the group becomes a local clan of no house; A's slot turns cold, its castles and generals
// belong to no house.
void Gaikou_TozamaTuihou_Exec();

// Kept as the rules have it: an expulsion that meets a group without A's slot releases the group
// (state 4, no house) and leaves its castles and generals as they are.
constexpr bool TUIHOU_SLOT_NASI_KAIHOU_NOMI = true;
