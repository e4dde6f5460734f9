// The diplomacy branch of a house enclosed by friends (proposal targets, the chosen enemy, pacts
// ended) and a subordinate house's turn against its losing overlord.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

void Sikou_Gaikou_Keikaku(int8_t house);
void Sikou_Teian_Taisyou_Set(int8_t house);
// The weakest friend of the relation kind that the kind's test lets through, 255 none.
uint8_t Sikou_Teian_Kouho_Get(int8_t house, int8_t kind, daimyouk_view friends);
void Sikou_Teki_Mokuhyou_Hantei(int8_t house);
void Sikou_Teki_Mokuhyou_Set(int8_t house, int8_t target_house);
void Sikou_Teki_Sentei(int8_t house);
void Sikou_Fusen_Kaiyaku(int8_t house);
void Sikou_Hanki_Keikaku(int8_t house);
