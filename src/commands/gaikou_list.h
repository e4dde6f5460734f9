// Envoys and their reach, and the candidate lists of the house-diplomacy dialogue: who may be sent,
// which houses and groups an envoy reaches from where he stands, and the lists of each dialogue step
// loaded into the command work record. The group forms serve the commands toward groups.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

// The envoy candidates of the house: its active generals who are not ill, attached, of an
// outside-vassal group, its head or next heir, and who have not acted this turn.
void Gaikou_TaisyouList_Make(int8_t house, busho_span out);

// Whether the province holds a castle of the house (of the group) or lies next to one of its
// provinces.
int Gaikou_KuniTouchaku_Check(int8_t house, int8_t province);
int Gaikou_KuniTouchakuBushog_Check(int16_t group, int8_t province);
// Whether the envoy reaches the house (the group): he stands in his head's province, or in a
// province the house (the group) reaches.
int Gaikou_SisyaTouchaku_Check(int8_t house, int16_t envoy);
int Gaikou_SisyaTouchakuBushog_Check(int16_t group, int16_t envoy);
// The envoys of the list that reach, kept in order (the head's province is taken from the house of
// the first envoy); an empty list stays empty.
void Gaikou_SisyaList_Filter(int8_t house, busho_span envoys);
void Gaikou_SisyaBushogList_Filter(int16_t group, busho_span envoys);
void Gaikou_SisyaList_Select(int8_t house, busho_view envoys, busho_span out);

// The provinces of the houses' (groups') main castles, each once, in list order.
void Gaikou_DaimyoukKuni_List(daimyouk_view houses, kuni_span out);
void Gaikou_BushogKuni_List(bushog_view groups, kuni_span out);
// Keeps the houses (groups) whose main castle lies in the province.
void Gaikou_DaimyoukKuni_Filter(daimyouk_span houses, int8_t province);
void Gaikou_BushogKuni_Filter(bushog_span groups, int8_t province);
// Removes the houses (groups) that no envoy of the list reaches.
void Gaikou_DaimyoukSisya_Filter(daimyouk_span houses, busho_view envoys);
void Gaikou_BushogSisya_Filter(bushog_span groups, busho_view envoys);

// Loaders into the dialogue's lists of the work record: the list cleared, the entries copied up to
// the end marker, the count set, the top row 0 and the scroll positions of a list of more than 8.
// The general list by politics (descending; prompt 48 with key 12: ability total ascending).
void Gaikou_BusyoList_Set(std::span<const int16_t> generals, int key);
void Gaikou_SiroList_Set(std::span<const int16_t> castles);  // the castle list, as given
// The first list, ascending (prompt 53 with flag 1: houses by their main castle's kokudaka).
void Gaikou_KuniList_Set(std::span<const uint8_t> list, int flag);
void Gaikou_SiroList_Set2(std::span<const int16_t> list);  // the second list, ascending

// The houses of the work record's house list whose main castle lies in the chosen province, loaded
// as the first list in the order of `flag` (as Gaikou_KuniList_Set).
void Gaikou_KuniDaimyouk_Set(int flag);
// The steps toward the houses at war with the acting house (the court's and the shogunate's
// commands): step 0 the provinces of their main castles, step 1 the houses in the chosen province.
// `caller` names the command when the acting house is not in play.
void Gaikou_KousenStep_List(int step, int flag, const char* caller);

// The candidate list of a dialogue step; prompt 28 takes the fief change's lists.
void Gaikou_DaimyoukList_Make(int step);
// The fief change's dialogue lists by step 0 to 6 (commands/kunigae.cpp).
void Gaikou_DaimyoukStep_List(int step);
// The step lists of the commands toward local clans, outside vassals, the temple sect, the court
// and the shogunate are declared with their commands (gouzoku.h, tozama.h, jiin.h, tyoutei.h,
// bakufu.h).
// The steps of every item but 28: 0 the target provinces, 1 the targets of the chosen province, 10
// the provinces of the envoys that reach the target, 11 their castles in the chosen province, 12 the
// envoys at the chosen castle.
void Gaikou_DaimyoukStepList_Make(int step);

// Whether a and b own castles in provinces of one region of division 2.
int Gaikou_KyoutuuTihou_Check(int8_t a, int8_t b);
