// How much each province matters to a house, how attractive each is as a target, and the house
// it means to bring down over the coming turns.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_keikaku_types.h"

void Sikou_Hyouteki_Keikaku(int8_t house);
// The worth of the province to the house: its own and its outside vassals' castles there, three
// times for the main castle's province, twice for its neighbours.
uint32_t Sikou_KuniKati_Keisan(int8_t house, int8_t province);
void Sikou_JuuyouKuni_Set(int8_t house);
void Sikou_HyoutekiKuni_Set(int8_t house);
// Ranks the 65 records by value, greatest first; 255 for a value of 0.
void Sikou_Kuni_Juni_Set(std::span<keikaku_kuni_hyouka, KEIKAKU_PROVINCE_MAX> records);
// The same for the target provinces, whose values are signed: a value below zero ranks after
// every positive value and before the zero values.
void Sikou_HyoutekiKuni_Juni_Set(std::span<keikaku_kuni_hyouka, KEIKAKU_PROVINCE_MAX> records);
void Sikou_HyoutekiDaimyouk_Kettei(int8_t house);
void Sikou_HyoutekiKikan_Set(int8_t house);
