// The target top-up of a computer house at the start of its army-group formation: empty target
// slots take its besieged castles (defence), attackable castles next to its lands, a castle of the
// temple sect and an unowned castle, weakest first.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The ranked candidate list: at most seven castles, -1 after them.
constexpr int kMokuhyouKouhoMax = 7;

void Sikou_Mokuhyou_Bouei(int8_t house);
void Sikou_Mokuhyou_Kougeki(int8_t house);
void Sikou_Mokuhyou_Jiin(int8_t house);
void Sikou_Mokuhyou_Musyu(int8_t house);

// Ranks the first count castles of the list, weakest first, into out (-1 after them).
void Sikou_KouhoSiro_Junjo(siro_view candidates, int16_t count, std::span<int16_t, kMokuhyouKouhoMax> out);
// The house's castles, province by province. The count.
int16_t Daimyouk_Siro_List(int8_t house, siro_span out);
// The road neighbours of the listed castles that are open, not listed already and not among the
// castles themselves. The count.
int16_t Daimyouk_RinsetuSiro_List(siro_view own, siro_span out);
// Appends to the list the castles the house's ports reach by sea (see the source). The new count.
int16_t Daimyouk_KaijouSiro_List(int8_t house, siro_view own, siro_span list);
// The filters of the top-ups (the attack and temple tests clear the truce bytes with the temple
// sect when they meet its castles).
int Sikou_Kougeki_Siro_Hantei(int8_t house, int16_t castle);
int Sikou_Jiin_Siro_Hantei(int8_t house, int16_t castle);
int Sikou_Musyu_Siro_Hantei(int16_t castle);
// The first road neighbour of the castle owned by the house, in link order; -1 none.
int16_t Siro_JikaRinsetu_Get(int8_t house, int16_t castle);
