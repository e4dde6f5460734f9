// Lists, counts, sums and filters of generals, and the effective abilities of the query layer.
// Builders write into the caller's list of fixed capacity and return the count.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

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

// ---- Effective abilities, numbered by nouryoku_kind2 ----

uint8_t Busyo_NouryokuKihon_Get(int16_t general, nouryoku_kind2 kind);
// The raw ability, at least ten times the rank (held at 255).
uint8_t Busyo_Nouryoku_Keisan2(int16_t general, nouryoku_kind2 kind);
uint8_t Busyo_NouryokuYoriki_Get2(int16_t general, nouryoku_kind2 kind);
uint8_t Busyo_Nouryoku_Kouka(int16_t general, nouryoku_kind2 kind);
