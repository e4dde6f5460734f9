// The budget of a computer house's turn: fund raising, guns, the command points its diplomacy and
// main-castle move need, the war budget and its split between marches and armaments.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The budget ceiling of the sortie and armaments shares.
constexpr uint32_t SIKOU_YOSAN_MAX = 9999999;

void Sikou_Yosan_Keikaku(int8_t house);
void Sikou_Tyoukin_Keikaku(int8_t house);
void Sikou_Teppou_Keikaku(int8_t house);
void Sikou_Cp_Yoyaku_Gaikou(int8_t house);
void Sikou_Cp_Yoyaku_Honjou(int8_t house);
int16_t Sikou_Honjou_Kouho(int8_t house);
// The province's importance to the house with its neighbours'.
uint64_t Sikou_Kuni_JuuyouGoukei(int8_t house, int8_t province);
void Sikou_Gunjihi_Keisan(int8_t house, uint8_t type);
void Sikou_Gunjihi_Haibun(int8_t house, uint8_t type);
// The march cost of the house's main and second-line generals: with extra -1 their soldiers
// only, 0 with the garrison of their castle, 1 or 2 with that many more of the castles they hold.
uint32_t Sikou_SyutujinHi_Keisan(int8_t house, int extra);
