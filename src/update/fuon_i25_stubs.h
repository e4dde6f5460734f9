// TEMPORARY (removed at the merge of issue 25): the functions of issue 25 that step 14 calls.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/query_list_types.h"

int16_t BusyoList_Soudaisyou_Select(int8_t house, busho_view list, int16_t n);
void Bushog_Dokuritu_Junbi(int16_t group);
int OieSaikou_Siro_Kettei(int16_t key, int kind, siro_span out);
void OieSaikou_Daimyouk_Exec(int8_t house, siro_view castles);
void SiroList_ZaijouBusyo_Kiroku(siro_view castles, std::span<int16_t, BUSHO_MAX> castle_of,
                                 std::span<uint8_t, BUSHO_MAX> stationed);
