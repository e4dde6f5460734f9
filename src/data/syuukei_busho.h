// The yardsticks of generals, groups and houses: ability totals and ages, posts, the strongest or
// ablest member of a house, free slots and the house at the top.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

uint16_t Busyo_NouryokuGoukei_Get(int16_t general);  // four effective abilities plus rank
uint16_t Busyo_GunjiNouryoku_Get(int16_t general);   // valour + leadership + strategy, helped
uint16_t Busyo_NouryokuHyouka_Get(int16_t general);  // valour + 2 (leadership + strategy) + 3 politics
uint8_t Busyo_Nenrei_Get(int16_t general);           // age 1..99

// ---- Houses, groups and generals ----

uint8_t Daimyouk_Aki_Find();                    // first extinct house slot 0..98, 255 none
int16_t Bushog_Aki_Find();                      // first free group, -1 none
uint8_t Daimyouk_SiroKazu_Check(int8_t house);  // castles owned, counting stopped at 2
uint8_t Bushog_SiroKazu_Check(int16_t group);
int Daimyouk_Kuni_Exists(int8_t house);  // dominant house of some province
// The ablest of the head and the heir list (the head on a tie); -1 when none.
int16_t Daimyouk_Saikyou_Busyo_Get(int8_t house);
uint8_t Daimyouk_TibouMax_Get(int8_t house, int16_t excluded);
uint8_t Siro_BuyuuMax_Get(int16_t general);
// The second greatest effective valour among the other active generals where he stands; 0 when
// fewer than two stand beside him.
uint8_t Siro_Buyuu2nd_Get(int16_t general);
uint8_t Daimyouk_HonjouBuyuuMax_Get(int8_t house);
uint8_t Daimyouk_Top_Get();  // the house in play with the greatest castle value, 255 none
int16_t Bushog_Saidai_Find(bushog_view groups);
uint8_t Busyo_Taisyu_Check(int16_t general);  // 255 not active, 1 governor, 0 not
int Busyo_Jousyu_Check(int16_t general);
uint8_t Busyo_Yakusyoku_Get(int16_t general);  // 2 governor (or not active), 3 lord, 4 other
uint8_t Busyo_Tousyu_Check(int16_t general);   // 1 head or leader, 2 heir or member, 0 other
int8_t Siro_Kuni_Get2(int16_t castle);         // as Siro_Kuni_Get
// The rank the house's standing calls for compared with its rank: 0 equal, 1 higher, -1 lower.
int8_t Daimyouk_Kakaku_Check(int8_t house);
