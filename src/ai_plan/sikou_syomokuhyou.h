// A computer house's main target (slot 0 of its plan): from the scenario's candidate provinces
// while it follows its opening plan, or against a target house; with the province queries by
// which its planning weighs provinces.
#pragma once

#include <cstdint>
#include <span>

#include "core/query_list_types.h"

constexpr int KOUHO_KUNI_MAX = 5;  // candidate provinces of the opening plan
constexpr int KAIJOU_KOUGEKI_MAX = 10;

// 1 unless the castle's owner is the house, a friend or a house under truce with it.
uint8_t Sikou_Siro_Kougeki_Taisyou(int8_t house, int16_t castle);

// The opening plan: slot 0 against the first candidate province that yields a target; the
// military-planning flag rises when none does.
void Sikou_SyoMokuhyou_Kettei(int8_t house);
// The next candidate province not yet done (done marks one cell per candidate); -1 when none.
int8_t Sikou_KouhoKuni_Sentei(int8_t house, std::span<uint8_t, KOUHO_KUNI_MAX> done);
// Slot 0 and its rally castle against a castle of the province, every other slot freed; 1 when set.
uint8_t Sikou_Kuni_SyoMokuhyou_Set(int8_t province, int8_t house);
// Slot 0 against the target house's castles on the road and sea frontier (the territory lists
// must be the house's); the opening plan when there are none. 1 when done.
uint8_t Sikou_TaisyouDaimyouk_Mokuhyou_Set(int8_t house, int8_t target_house);

// The castles of the province the house may attack and reaches by road within cost 40. The count.
int16_t Sikou_KuniTekiSiro_List(int8_t province, int8_t house, kuni_siro_span out);
// The province's rating for the house; -1.0 when it has no such castle. Draws once otherwise.
double Sikou_Kuni_Hyouka(int8_t province, int8_t house);
// Per province: 2 when a road or outer neighbour there may be attacked, else 1 when a sea
// neighbour there may, else 0. Needs the house's territory lists.
void Sikou_KougekiKuni_Map(int8_t house, kuni_span out);
// The castles of the province the house may attack: mode 2 all, mode 1 those with a port, any
// other mode none. The count.
int16_t Sikou_KuniKougekiSiro_List(int8_t house, int8_t province, kuni_siro_span out, int mode);
// True when the castle is a port of a sea-route row and the house has a sea strike base against it.
bool Sikou_KaijouKougeki_Kanou(int16_t castle, int8_t house);
// Keeps, in order, the castles of the list it may strike by sea; -1 after them.
void Sikou_KaijouKougeki_Filter(int8_t house, std::span<int16_t, KAIJOU_KOUGEKI_MAX> castles);
