// A computer house's further targets when no hostile bloc borders it: the temple sect's castles
// where temple followers or uprisings stir near it, then the castles around its most important
// provinces, then the special slot 6.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

constexpr int MONTO_SENTEI_MAX = 5;

// Fills its free target slots. Mode 1 counts one free slot for the temple followers and the
// uprisings; any other mode counts the free slots among 0 to 5.
void Sikou_Mokuhyou_Kuni_Set(int8_t house, int mode);
// The first free slot of 1 to 5 takes the best castle around its castles in the province; 1 when
// a slot was free.
uint8_t Sikou_KuniMokuhyou_Sentei(int8_t house, int8_t province);
// The ranked provinces by ascending importance rank, equal ranks by id (out cleared by the caller).
void Sikou_JuuyouKuni_Junjo(int8_t house, kuni_span out);
// 1 when an active temple-follower leader (kinds 4, 5) or uprising leader (kind 3) stands at a
// castle of the province, or at the castle.
uint8_t Sikou_Kuni_Monto_Ari(int8_t province);
uint8_t Sikou_Kuni_Ikki_Ari(int8_t province);
uint8_t Sikou_Siro_Monto_Ari(int16_t castle);
uint8_t Sikou_Siro_Ikki_Ari(int16_t castle);
// Soldiers + 20 x guns of those leaders at the castle, times its frontier class.
uint32_t Sikou_Siro_Monto_Hyouka(int8_t house, int16_t castle);
uint32_t Sikou_Siro_Ikki_Hyouka(int8_t house, int16_t castle);
// (castle level + castle kind) x provisions factor (0 to 5) x frontier class.
uint32_t Sikou_Siro_Roujou_Hyouka(int8_t house, int16_t castle);
// Up to five castles of the first count cells by rating, highest first, equal ratings in list
// order: those holding temple followers, those holding uprisings, those of the temple sect.
void Sikou_MontoSiro_Sentei(int8_t house, int count, std::span<const int16_t> castles,
                            std::span<int16_t, MONTO_SENTEI_MAX> out);
void Sikou_IkkiSiro_Sentei(int8_t house, int count, std::span<const int16_t> castles,
                           std::span<int16_t, MONTO_SENTEI_MAX> out);
void Sikou_JiinSiro_Sentei(int8_t house, int count, std::span<const int16_t> castles,
                           std::span<int16_t, MONTO_SENTEI_MAX> out);
// Closes the gaps of a province list, keeping the order.
void Sikou_KuniList_Tumeru(kuni_span provinces);
