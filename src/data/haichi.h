// Placement of generals: the castle a general serves at, his stationing away from it, the general
// he is attached to and the generals attached to him, kept consistent when houses, groups, lords
// and attachments change; and castles put under the direct command of a house head.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/query_list_types.h"

// ---- Stationing ends (flag 0, stationed castle -1) for the active generals chosen ----

void Busyo_Tyuuryuu_AllClear();
void Busyo_Tyuuryuu_SiroClear(int16_t castle);
void Busyo_Tyuuryuu_SiroListClear(siro_view castles);
void Daimyouk_Tyuuryuu_Clear(int8_t house);
void Bushog_Tyuuryuu_Clear(int16_t group);  // those stationed at a castle the group rules

// ---- Serving castles and re-seating ----

// The serving castle placement gives a general who is not attached: his group's main castle
// (group of state 2 to 4), else his house's; a general with neither is made masterless and -1
// is returned.
int16_t Busyo_Honjou_Get(int16_t general);
void Busyo_Zaijou_Set(int16_t general);
void BusyoList_Zaijou_Set(busho_view generals);  // until -1
void Busyo_YorikiZaijou_Set(int16_t general);
int16_t Siro_ZaijouBusyoList_Make(int16_t castle, busho_span list);  // cleared, then filled
void Siro_Zaijou_Set(int16_t castle);
void Bushog_Zaijou_Set(int16_t group);

// ---- Attachments ----

void Busyo_Yoriki_Kaijo2(int16_t general);
void Busyo_Yoriki_Kaihou(int16_t general);
void Busyo_TagroupYoriki_Seiri(int16_t general);
void Bushog_Yoriki_Seiri(int16_t group);
// Cleared, then filled with his attached generals who are not of his group.
int16_t Busyo_TagroupYoriki_List(int16_t general, std::span<int16_t, BUSHO_ATTACHED_MAX> list);
void Bushog_Busyo_Kaijo(int16_t group);

// ---- Castles under the head's direct command ----

void SiroList_Tyokkatu_Set(int8_t house, siro_view castles, int16_t count);

// ---- Re-seating after a general's castles or group changed ----

// The holder code (siro +24) a castle gets with the general as its lord; 255 when he may not hold.
uint8_t Busyo_Mibun_Get2(int16_t general);
void Busyo_Haichi_Set(int16_t general);
