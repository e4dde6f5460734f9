// The computer houses' territory and frontier lists: neighbours of a castle over roads and sea, the
// lists of one house (core/ryouchi_list.h) and the queries over them, the reach of a house toward
// a castle and the rally castle of a target.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"
#include "core/siro_types.h"
#include "data/kaiiki_route.h"

// 1 when the owner of the castle holds, among the castles the port's sea-route row lists, one in
// whose sea area it has the right and from which a road route leads to the port for it; 0 when
// the port has no row.
uint8_t Siro_Kaijou_Keiyu_Check(int16_t castle, int16_t port);
// The row of the sea-route table whose port is the castle; nullptr when it is the port of none.
const kaiiki_route_row* Sikou_KaiikiRow_Get(int16_t port);
// The castle's neighbours (-1 filled): its road links in slot order (every slot is read), then,
// when it has a port and a row of the sea-route table, the castles of that row. Returns the count
// (at most 56).
int16_t Siro_Rinsetu_List(int16_t castle, siro_span list);

// ---- The territory lists of one house ----

// Empties every list; with a house (not -1) rebuilds them for it.
void Daimyouk_Ryouchi_List_Make(int8_t house);
// Rebuilds the lists for the house, each builder clearing only its own list first.
void Daimyouk_Ryouchi_List_Update(int8_t house);
// The builders, in the order Daimyouk_Ryouchi_List_Update runs them: the provinces the house
// rules; its castles and the provinces holding them; their road neighbours; the castles its ports
// reach by sea; the castles beyond free-passage castles of those lists.
void Daimyouk_RyouchiKuni_List(int8_t house);
void Daimyouk_RyouchiSiro_List(int8_t house);
void Daimyouk_RikuRinsetu_List(int8_t house);
void Daimyouk_KaijouRinsetu_List(int8_t house);
void Daimyouk_KeiyuRinsetu_List(int8_t house);
// The sea-neighbour test of the sea list: the house has the right in the port's sea area and the
// castle lies in one of the areas bordering it. The port is not read.
uint8_t Siro_KaijouRinsetu_Check(int8_t house, int8_t sea_area, int16_t port, int16_t castle);

// Appends to the house list (255 free, entries at the front) the owners of the castles around the
// castle, looking on beyond free-passage castles; entries already there stay.
void Siro_Keiyu_Daimyouk_List(int8_t house, int16_t castle, daimyouk_span list);

// The queries below read the lists as last built: they must belong to the acting house, and their
// house argument is not read.
// Keeps the houses of the list that own a castle of the frontier (road, sea and outer lists), in
// order; 255 after them. The count kept.
uint8_t Sikou_Rinsetu_Filter(int8_t house, daimyouk_span list);
// The frontier castles owned by the owner house, in frontier order. The count.
int16_t Sikou_RinsetuSiro_Daimyouk_List(int8_t house, int8_t owner, siro_span out);
// Keeps the castles of the list that stand in the frontier, in order; -1 after them. The count.
int16_t Sikou_RinsetuSiro_Filter(int8_t house, siro_span list);
// 1 a road neighbour, 2 a sea or outer neighbour, 0 not in the frontier.
uint8_t Sikou_Rinsetu_Kubun_Get(int8_t house, int16_t castle);
// The castles of the owner house around the acting house's castles in the province: their road
// links, the sea-route rows of their ports and on beyond free-passage castles. The count.
int16_t Sikou_KuniRinsetuSiro_List(int8_t province, int8_t unused, int8_t owner, siro_span out);

// ---- Reach and rally castles ----

// How the house reaches the castle: 2 by land, 1 by sea, 0 not at all.
uint8_t Sikou_Siro_Tonari(int8_t house, int16_t castle);
uint8_t Sikou_Siro_Tonari_Hantei(int16_t castle, int8_t house);
// The castle from which the house would gather against the target; -1 none.
int16_t Sikou_SyuuketuSiro_Sentei(int8_t house, int16_t target);
// Every target slot holding a castle without a rally castle gets one, or is freed.
void Sikou_SyuuketuSiro_Hojuu(int8_t house);
