// The query layer over the scenario tables: who belongs to whom, which castles, provinces, houses
// and groups a house, group, lord or province has, how two houses stand to each other, who is the
// heir, how strong a general is with his attached generals, and which regions a house reaches.
// Plain functions over the global tables; list builders write into the caller's buffer of fixed
// capacity and return the count. Adjacency is in rinsetu.h, placement in haichi.h.
#pragma once

#include <cstdint>

#include "core/bushog_types.h"
#include "core/query_list_types.h"

// ---- Single lookups ----

// The castle's province; 0 for a castle id outside 0..599, which is reported.
int8_t Siro_Kuni_Get(int16_t castle);
// Province of the house's main castle (-1 when it has none).
int8_t Daimyouk_HonjouKuni_Get(int8_t house);
int32_t Siro_Kokudaka_Get(int16_t castle);
// The head of the house owning the castle; -1 when it has no owner.
int16_t Siro_Tousyu_Get(int16_t castle);
// The castle where the general stands now: stationed castle while stationed, else residence
// castle, else serving castle; GENZAITI_NASI_SIRO when the field so chosen holds -1.
int16_t Busyo_Genzaiti_Get(int16_t general);
// Kept rule: a general who stands nowhere is said to stand at castle 0.
constexpr int16_t GENZAITI_NASI_SIRO = 0;
// The same place, but -1 for a general who stands nowhere (or whose field holds a bad id); the
// lists of who stands at a castle use it, so castle 0 never gathers generals who are not there.
int16_t Busyo_Genzaiti_Raw(int16_t general);
// The castle range of a province (first, one past the last); 0, 0 when the map tables lack it.
void Kuni_SiroRange_Get(int8_t province, int16_t* first, int16_t* end);
// Province ranges of a region of division 1 (0 全国 is empty) and of division 2.
void Tihou_KuniRange_Get(uint8_t region, int8_t* first, int8_t* end);
void Tihou_KuniRange_Get2(uint8_t region, int8_t* first, int8_t* end);
// Castle range of a region of division 1 or 2; any other division, or an empty region, gives 0, 0.
void Tihou_SiroRange_Get(uint8_t region, uint8_t division, int16_t* first, int16_t* end);
// The highest effective strategy among the active generals at the house's main castle; 0 none.
uint8_t Daimyouk_HonjouTibouMax_Get(int8_t house);

// ---- Tests on generals, castles and houses (1 true, 0 false) ----

int Busyo_IsKatudou(int16_t general);
// A house in play: a valid id, not extinct and not on the update phase's castle-less house list.
bool Daimyouk_InPlay(int8_t house);
int Busyo_TozamaSyozoku_Check(int16_t general);
int Siro_Tozama_Check(int16_t castle);
// 1 when the house is not in play; the text then goes to the debug output.
int Daimyouk_Taisyougai_Check(int8_t house, const char* text);
// Kind 0 a house's main castle, 2..4 the main castle of a group in that state, 100 either.
int Siro_Honjou_Check(int16_t castle, int kind);
constexpr int HONJOU_DAIMYOUK = 0;
constexpr int HONJOU_DOTIRA_DEMO = 100;
// 1 when the first byte of any of the eight slots differs from the value.
int Slot_Siyou_Check(const bushog_kankei_daimyou* slots, int8_t value);
// 0, 1 or 2 (two or more): castles whose lord he is; flag 1 counts only castles without a mark house.
uint8_t Busyo_JousyuKazu_Check(int16_t general, int flag);
// The same count over castles that have a ruling group.
uint8_t Busyo_GroupSiroKazu_Check(int16_t general, int flag);
// 1 when an active general of the group has the army-leader flag.
int Bushog_Soudaisyou_Exists(int16_t group);

// ---- Heirs ----

int16_t Daimyouk_Yotugi_Get(int8_t house);      // first active heir; -1 (and a debug text) when none
int16_t Daimyouk_TugiYotugi_Get(int8_t house);  // first active heir after the head's place; -1
uint8_t Daimyouk_YotugiKazu_Get(int8_t house);

// ---- Relations between houses (kinds and selectors in query_list_types.h) ----

uint8_t Daimyouk_Kankei_Find(int8_t house, int8_t kind);  // first house with that kind, 255 none
int Daimyouk_Kankei_Check(int8_t house, int kind);
// The houses in play whose cell matches, ascending, into a 102-byte list; returns the count.
uint8_t Daimyouk_KankeiList_Make(int8_t house, int kind, uint8_t* list);
int Daimyouk_Kasin_Exists(int8_t house);

// ---- Lists, counts and sums of generals (lists of 3000) ----

int16_t Daimyouk_BusyoList_Make(int8_t house, int16_t* list);
void Daimyouk_BusyoList_Make2(int8_t house, int16_t* list);
int16_t Busyo_GroupList_Make(int16_t group, int16_t* list);
int16_t Busyo_GroupYorikiList_Make(int16_t group, int16_t* list);
int16_t Siro_BusyoList_Make(int16_t castle, int16_t* list);
void Siro_BusyoZaijou_Mark(uint8_t* marks);  // 600 cells
int16_t Daimyouk_BusyoKazu_Get(int8_t house);
uint32_t Daimyouk_HeiGoukei_Get(int8_t house);
// His soldiers plus his attached generals'; flag 1 takes his at most 500 and theirs at most 50.
// The sum is held at 65,535 instead of wrapping.
uint16_t Busyo_HeiGoukei_Get(int16_t general, uint8_t flag);
int16_t Bushog_BusyoKazu_Get(int16_t group);
void Bushog_BusyoKazu_Count(uint16_t* counts);  // 1000 cells
int16_t Bushog_TousyuList_Make(uint8_t state, int16_t* list);

// General-list filters: keep in order the first n entries (until -1) that pass, -1 behind them;
// the kept count is returned and left in last_index.
int16_t BusyoList_Flag64_Filter(int16_t* list, int16_t n);
int16_t BusyoList_YorikiIgai_Filter(int16_t* list, int16_t n);
int16_t BusyoList_Soudaisyou_Filter(int16_t* list, int16_t n);
int16_t BusyoList_GroupTousyu_Filter(int16_t* list, int16_t n);
int16_t BusyoList_Kyojou_Filter(int16_t* list, int16_t n);

// ---- Lists and counts of castles (lists of 600, or 30 for one province) ----

int16_t Daimyouk_SiroList_Make(int8_t house, int16_t* list);
void Daimyouk_SiroList_Make2(int kind, int8_t house, int16_t* list);
uint8_t Daimyouk_KuniSiroList_Make(int8_t house, int8_t province, int16_t* list);
int16_t Daimyouk_KouList_Make(int8_t house, int16_t* list);
void Daimyouk_SuiikiKouList_Make(int8_t house, const uint8_t* sea_areas, int16_t* list);
int16_t Busyo_JousyuSiroList_Make(int16_t general, int16_t* list);
int16_t Busyo_JousyuSiroList_Make2(int16_t general, int16_t* list);
void Busyo_KuniJousyuSiro_List(int16_t general, int8_t province, int16_t* list);
void Busyo_KuniJousyuSiro_List2(int16_t general, int8_t province, int16_t* list);
int16_t Busyo_JousyuSiro_Get(int16_t general);
int16_t Bushog_SiroList_Make(int16_t group, int16_t* list);
void Siro_KuniList_Filter2(int8_t province, const int16_t* castles, int16_t* list);
int16_t SiroList_KuniKazu_Get(const int16_t* castles, int8_t province);
// The house's direct castles (lord = head, no ruling group, not the main castle) by kind.
int16_t Daimyouk_TyokkatuSiroList_Make(int8_t house, int16_t* list, int kind);
int16_t Daimyouk_TyokkatuKouList_Make(int8_t house, int8_t sea_area, int16_t* list, int kind);
int16_t Daimyouk_TyokkatuSiro_Count(int8_t house, int kind);
uint8_t Daimyouk_KuniTyokkatuSiro_List(int8_t house, int8_t province, int16_t* list, int kind);
uint8_t Daimyouk_TyokkatuKuni_List(int8_t house, uint8_t* list);
int16_t Daimyouk_SiroList_Kind1(int8_t house, int16_t* list);
// Castles chosen by a selection kind (syuukei_kubun): 0, 1, 2, 4 and 7.
uint16_t Siro_Kazu_Calc(int kind, int16_t id);
uint16_t Kuni_SiroKazu_Calc(int kind, int16_t id, int8_t province);

// ---- Sums and extremes over castles ----

uint32_t SiroList_Kokudaka_Calc(const int16_t* castles);
uint32_t SiroList_Kokudaka_Calc2(int unused, const int16_t* castles);
int32_t SiroList_TeppouSeisan_Calc(const int16_t* castles);
uint32_t Siro_Atai84Goukei_Calc(int kind, int16_t id);
// Picks through the sort facility; the list is put in ascending order by the ranking context.
int16_t SiroList_KokudakaMax_Get(int16_t* castles);
int16_t SiroList_KatiMax_Get(int16_t* castles, int16_t n);
int16_t SiroList_KatiMin_Get(int16_t* castles, int16_t n);

// ---- Lists and counts of houses (byte lists of 102) ----

uint8_t Daimyouk_KatudouList_Make(uint8_t* list);
uint8_t Daimyouk_Kazu_Count();
uint8_t Daimyouk_Aki_Count();
void Daimyouk_KuniList_Filter(const uint8_t* houses, int8_t province, uint8_t* out);
void Daimyouk_HonjouList_Make(const uint8_t* houses, int16_t* castles);
void Kuni_DaimyoukList_Make(int8_t province, uint8_t* houses);
void Daimyouk_Tokusyu_Remove(uint8_t* houses, int kind);

// ---- Lists of provinces (65 bytes) and regions (10 bytes) ----

uint8_t Daimyouk_KuniList_Make(int8_t house, uint8_t* list);
uint8_t Busyo_JousyuKuni_List(int16_t general, uint8_t* list);
uint8_t Bushog_KuniList_Make(int16_t group, uint8_t* list);
void Siro_KuniList_Make2(const int16_t* castles, uint8_t* list);
int Daimyouk_KuniSiro_Check(int8_t house, int8_t province);
uint8_t Daimyouk_TihouList_Make(int8_t house, uint8_t division, uint8_t* list);

// ---- Groups and the group relation slots (group lists of 1000) ----

int16_t Bushog_JoutaiList_Make(uint8_t state, int16_t* list);
int16_t Daimyouk_BushogJoutaiList_Make(int8_t house, uint8_t state, int16_t* list);
int16_t Daimyouk_TozamaList_Make(int8_t house, int16_t* list);
void Kuni_BushogList_Make(int8_t province, int16_t* groups);
// The index of the group's slot for the house, taking one when it has none; 255 for -1 ids.
uint8_t BushogSlot_Get(int16_t group, int8_t house);
uint8_t BushogSlot_Add(int16_t group);
void BushogSlot_Doumei_Clear(int16_t group);
void Daimyouk_Bushog2_Gensan(int8_t house, uint8_t percent, uint8_t amount);
void Daimyouk_Bushog3_Kaihou(int8_t house);

// ---- Effective abilities, numbered by nouryoku_kind2 ----

uint8_t Busyo_NouryokuKihon_Get(int16_t general, nouryoku_kind2 kind);
// The raw ability, at least ten times the rank (held at 255).
uint8_t Busyo_Nouryoku_Keisan2(int16_t general, nouryoku_kind2 kind);
uint8_t Busyo_NouryokuYoriki_Get2(int16_t general, nouryoku_kind2 kind);
uint8_t Busyo_Nouryoku_Kouka(int16_t general, nouryoku_kind2 kind);
