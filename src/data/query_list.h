// The query layer over the scenario tables: single lookups (a castle's province, a general's
// place, the castle range of a province or region), tests on generals, castles and houses, the
// heirs, and how two houses stand to each other. The lists the layer builds are declared by
// query_busyo_list.h (generals), query_siro_list.h (castles, houses, provinces) and
// query_bushog_list.h (groups); adjacency is in rinsetu.h, placement in haichi.h.
#pragma once

#include <cstdint>

#include "core/busho.h"
#include "core/bushog_types.h"
#include "core/id_check.h"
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

// Appeared, present and alive. Inline: the rules ask it of every general in their table scans.
inline int Busyo_IsKatudou(int16_t general) {
    if (!Busho_Check(general, "Busyo_IsKatudou"))
        return 0;
    const busho& b = busho_table[general];
    return b.appeared == 1 && b.absent == 0 && b.dead == 0;
}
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
// Clears the list and fills it with the houses in play whose cell matches, ascending; returns the
// count.
uint8_t Daimyouk_KankeiList_Make(int8_t house, int kind, daimyouk_span list);
int Daimyouk_Kasin_Exists(int8_t house);
