// Lists, counts, sums and extremes of castles, and the lists of houses, provinces and regions.
// Builders clear the caller's list of fixed capacity, fill it and return the count, unless their
// line says the list is not cleared.
#pragma once

#include <array>
#include <cstdint>

#include "core/busho_types.h"
#include "core/query_list_types.h"
#include "core/siro_types.h"

// ---- Lists and counts of castles (lists of 600, or 30 for one province) ----

int16_t Daimyouk_SiroList_Make(int8_t house, siro_span list);
void Daimyouk_SiroList_Make2(int kind, int8_t house, siro_span list);
uint8_t Daimyouk_KuniSiroList_Make(int8_t house, int8_t province, kuni_siro_span list);
int16_t Daimyouk_KouList_Make(int8_t house, siro_span list);
void Daimyouk_SuiikiKouList_Make(int8_t house, suiiki_view sea_areas, siro_span list);
int16_t Busyo_JousyuSiroList_Make(int16_t general, siro_span list);
int16_t Busyo_JousyuSiroList_Make2(int16_t general, siro_span list);
// Every general's castles as lord from one pass over the castles, for a step that asks general
// after general while no castle changes lord: List(g) fills what Busyo_JousyuSiroList_Make(g)
// fills (a general outside the table is asked of it).
class jousyu_siro_ichiran {
public:
    void Make();
    int16_t List(int16_t general, siro_span list) const;

private:
    std::array<int16_t, BUSHO_MAX> first_{};  // the general's lowest castle, -1 none
    std::array<int16_t, SIRO_MAX> next_{};    // the same lord's next castle, -1 none
};
void Busyo_KuniJousyuSiro_List(int16_t general, int8_t province, kuni_siro_span list);
void Busyo_KuniJousyuSiro_List2(int16_t general, int8_t province, kuni_siro_span list);
int16_t Busyo_JousyuSiro_Get(int16_t general);
int16_t Bushog_SiroList_Make(int16_t group, siro_span list);
// The listed castles in the province. The output may be the front of the input list.
void Siro_KuniList_Filter2(int8_t province, siro_view castles, kuni_siro_span list);
int16_t SiroList_KuniKazu_Get(siro_view castles, int8_t province);
// The house's direct castles (lord = head, no ruling group, not the main castle) by kind.
int16_t Daimyouk_TyokkatuSiroList_Make(int8_t house, siro_span list, int kind);
int16_t Daimyouk_TyokkatuKouList_Make(int8_t house, int8_t sea_area, siro_span list, int kind);
int16_t Daimyouk_TyokkatuSiro_Count(int8_t house, int kind);
uint8_t Daimyouk_KuniTyokkatuSiro_List(int8_t house, int8_t province, kuni_siro_span list, int kind);
uint8_t Daimyouk_TyokkatuKuni_List(int8_t house, kuni_span list);
int16_t Daimyouk_SiroList_Kind1(int8_t house, siro_span list);
// Castles chosen by a selection kind (syuukei_kubun): 0, 1, 2, 4 and 7.
uint16_t Siro_Kazu_Calc(int kind, int16_t id);
uint16_t Kuni_SiroKazu_Calc(int kind, int16_t id, int8_t province);

// ---- Sums and extremes over castles ----

uint32_t SiroList_Kokudaka_Calc(siro_view castles);
uint32_t SiroList_Kokudaka_Calc2(int unused, siro_view castles);
int32_t SiroList_TeppouSeisan_Calc(siro_view castles);
uint32_t Siro_Atai84Goukei_Calc(int kind, int16_t id);
// Picks through the sort facility; the list is put in ascending order by the ranking context.
int16_t SiroList_KokudakaMax_Get(siro_span castles);
int16_t SiroList_KatiMax_Get(siro_span castles, int16_t n);
int16_t SiroList_KatiMin_Get(siro_span castles, int16_t n);

// ---- Lists and counts of houses (byte lists of 102) ----

uint8_t Daimyouk_KatudouList_Make(daimyouk_span list);
uint8_t Daimyouk_Kazu_Count();
uint8_t Daimyouk_Aki_Count();
// Appends to `out` (not cleared) the listed houses whose main castle stands in the province.
void Daimyouk_KuniList_Filter(daimyouk_view houses, int8_t province, daimyouk_span out);
void Daimyouk_HonjouList_Make(daimyouk_view houses, siro_span castles);
// Appends to the list (not cleared) the owners of the province's castles that it lacks.
void Kuni_DaimyoukList_Make(int8_t province, daimyouk_span houses);
void Daimyouk_Tokusyu_Remove(daimyouk_span houses, int kind);

// ---- Lists of provinces (65 bytes) and regions (10 bytes) ----

uint8_t Daimyouk_KuniList_Make(int8_t house, kuni_span list);
uint8_t Busyo_JousyuKuni_List(int16_t general, kuni_span list);
uint8_t Bushog_KuniList_Make(int16_t group, kuni_span list);
void Siro_KuniList_Make2(siro_view castles, kuni_span list);
int Daimyouk_KuniSiro_Check(int8_t house, int8_t province);
uint8_t Daimyouk_TihouList_Make(int8_t house, uint8_t division, tihou_span list);
