// The new fief a computer overlord offers a vassal in a fief change: a road-linked set of castles
// its head holds directly, counting at least the minimum and reaching the kokudaka the change
// requires (both kept by the proposal), found by three methods in turn and written into the work
// record as the castles given and taken.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

bool Sikou_KunigaeSiro_Kettei(int8_t house, int8_t target);
bool Sikou_KunigaeSiro_Kuni(int8_t house);                    // in the listed provinces
bool Sikou_KunigaeSiro_Tihou(int8_t house);                   // in a region it rules whole
bool Sikou_KunigaeSiro_Rinsetu(int8_t house, int8_t target);  // beside friendly houses

// A listed province of its direct castles, not its main castle's and not tried; 255 none.
uint8_t Sikou_KunigaeKuni_Select(int8_t house, kuni_view tried);
// Its untried direct castle of the province with the smallest value; -1 when all are tried.
int16_t Sikou_KunigaeKouho_Select(int8_t house, int8_t province,
                                  std::span<const int16_t, KUNI_SIRO_LIST_MAX> tried);
bool Sikou_KunigaeTan_Check(int16_t castle);
bool Sikou_KunigaeSiro_Kakudai(int8_t house, int16_t castle);
bool Sikou_KunigaeSiro_Check(siro_view castles);
void Sikou_KunigaeList_Set(siro_view castles);
void Sikou_KunigaeList_Set1(int16_t castle);
void Sikou_KunigaeSumi_KuniAdd(int8_t province, std::span<int16_t, KUNI_SIRO_LIST_MAX> tried);
void Sikou_KunigaeSumi_Add(siro_span tried);
// The first region of the region order whose every province it rules; 255 none.
uint8_t Sikou_SihaiTihou_Get(int8_t house);
// The region's provinces by castle kokudaka total, ascending (255 after the last); the count.
int Sikou_TihouKuni_Sort(uint8_t region, kuni_span out);
// Its direct castles with a road neighbour owned by a friend other than the target; the count.
int16_t Sikou_MikataRinsetuSiro_List(int8_t house, int8_t target, siro_span out);
// Drops the castles of its main castle's province from the list (packed in place).
void Sikou_HonjouKuniSiro_Remove(int8_t house, siro_span castles);
// The castle of the list, not tried, with the smallest value (the list is packed in place); -1.
int16_t Sikou_SiroSaisyou_Select(siro_span castles, siro_view tried);

// The provinces where an overlord looks first for a new fief, in order.
constexpr int KUNIGAE_KUNI_MAX = 18;
extern const uint8_t kunigae_kuni_list[KUNIGAE_KUNI_MAX];
// The regions of division 1, in the order they are tried.
constexpr int KUNIGAE_TIHOU_MAX = 9;
extern const uint8_t kunigae_tihou_junjo[KUNIGAE_TIHOU_MAX];
