// Lists, counts, sums and extremes of castles, and the lists of houses, provinces and regions.
// Builders write into the caller's list of fixed capacity and return the count.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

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
