// The castle works and provisions of a computer house's armaments turn: its castles taken by how
// exposed they stand, then by value, at most three commands a turn; the temple sect improves its
// gun-producing castles for nothing.
#pragma once

#include <cstdint>

#include "core/siro_types.h"

void Sikou_Husin_Hyourou(int8_t house);
// The castles of the castle list that have an exposure class, in working order (-1 after them);
// 0 when the castle list is empty.
int Sikou_HusinSiro_Junban(int8_t house, int16_t (&order)[SIRO_MAX]);
// The next castle of the order to work on, taken out of it; -1 none.
int16_t Sikou_HusinSiro_Next(int8_t house, int16_t (&order)[SIRO_MAX]);
// The exposure class of a castle of the house, 1 to 6, 0 none.
uint8_t Sikou_Siro_Kikendo_Get(int8_t house, int16_t castle);
// The class a relation kind toward a neighbouring castle's owner gives (0 none).
uint8_t Sikou_KankeiKikendo_Get(int8_t kind);
// Levels to build: 3, 2 or 1 by class, no more than the room left to the maximum.
uint32_t Sikou_HusinRyou_Get(int8_t house, int16_t castle);
int Sikou_Husin_Jikkou(int8_t house, int16_t castle);
int Sikou_Hyourou_Jikkou(int8_t house, int16_t castle);
// Whether the castle's provisions fall short of its garrison's and generals' needs.
bool Siro_Hyourou_Fusoku_Check(int8_t house, int16_t castle);
// The free general of the house with the best politics at its castles in the province; -1 none.
int16_t Sikou_Kuni_SeijiBusyo_Select(int8_t house, int8_t province);
