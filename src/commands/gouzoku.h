// The diplomacy commands toward general groups that are not the house's own: local clans that serve
// no house and other houses' outside vassals. 35 "和議" (peace with a group at war with the house),
// 36 "使者派遣" (an envoy), 37 "外様化" (a local clan made the house's outside vassals) and 38
// "陣営移動" (another house's outside vassals won away). Their menu, availability, costs, the groups
// each may approach and the lists of each dialogue step. The judgements and effects are in
// gouzoku_kouka.h.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Item bytes 9 to 12 of the open menu for 35, 36, 37, 38, tested in that order; each test sets its
// command's cost first, so the cost fields hold the cost of 38 afterwards.
void Gaikou_GouzokuMenu_Set();
// Availability of 36, 35, 37 and 38 to the acting house: CP, money (not for 38, whose target list
// tests it group by group), a target, an envoy candidate, and some envoy that reaches some target.
int Gaikou_GouzokuSisya_Check();
int Gaikou_GouzokuWagi_Check();
int Gaikou_Tozamaka_Check();
int Gaikou_JineiIdou_Check();

// The cost of the command for the acting house; 38 with the target house of the work record (a
// money cost of 0 when that is no house). Any other number costs nothing.
void Gaikou_GouzokuCost_Set(int command);

// The dialogue step lists: 0 the provinces of the main castles of the chosen command's targets that
// some envoy candidate reaches, 1 those targets in the chosen province (the second castle list), 10
// the provinces where the envoys that reach the chosen group stand, 11 their castles in the chosen
// province, 12 those envoys at the chosen castle.
void Gaikou_GouzokuList_Make(int step);

// The groups the house may approach: local clans, and other houses' outside vassals, in which it
// keeps a relation slot, not approached this turn, whose main castle or one of whose castles lies
// in a province the house reaches. In id order, -1 behind.
void Gaikou_GouzokuTaisyou_List(int8_t house, bushog_span list);
// The same narrowed for 35 (groups at war with the house), 37 (local clans serving no house) and
// 38 (outside vassals of a house whose winning the house can pay for; the target house of the work
// record is left at the last group tested).
void Gaikou_GouzokuWagiTaisyou_List(int8_t house, bushog_span list);
void Gaikou_TozamakaTaisyou_List(int8_t house, bushog_span list);
void Gaikou_JineiIdouTaisyou_List(int8_t house, bushog_span list);
// 1 when the house reaches the province of some castle the group rules.
int Gaikou_BushogSiroKuni_Check(int8_t house, int16_t group);
