// The planning lists of the computer houses (the houses a house must reckon with as opponents,
// which the update phase reads too, are update_rules/teki_daimyouk.h's).
#pragma once

#include <array>
#include <cstdint>

#include "core/query_list_types.h"
#include "core/siro_types.h"
#include "update_rules/teki_daimyouk.h"

// The house's friends: every house toward which it stands in kinds 2 to 7, and behind a pact or
// alliance partner the houses that partner leads. Never the house itself. The count.
uint8_t Daimyouk_Mikata_List(int8_t house, daimyouk_span out);
// The houses bordering it by road, looking beyond free-passage castles. The count.
uint8_t Sikou_RinsetuDaimyouk_List(int8_t house, daimyouk_span out);
// Its hostile-bloc houses that own a castle of the frontier in the territory lists as they stand;
// true when any.
bool Sikou_Teki_Rinsetu_List(int8_t house, daimyouk_span out);

// The safe provinces: those away from it and those near it whose castles all belong to it or its
// friends. The count.
uint8_t Sikou_Anzen_Kuni_List(int8_t house, kuni_span out);
// The target provinces by rank, up to the first rank no province holds. The count.
uint8_t Sikou_Hyoutekikoku_List(int8_t house, kuni_span out);

// Its castles with a road link to a castle of a hostile-bloc house. The count.
int16_t Sikou_Zensen_Siro_List(int8_t house, siro_span out);
// The castles of its hostile-bloc houses but the first diplomacy target. The count.
int16_t Sikou_TekiSiro_List(int8_t house, siro_span out);
// The castles of the regional hegemons it fights. The count.
int16_t Sikou_Taihaou_Siro_List(int8_t house, siro_span out);

// True when every castle of the province belongs to it or a friend (a province without castles
// is); an unowned castle is no friend's.
bool Sikou_Kuni_MikataSihai_Check(int8_t house, int8_t province);
// True when it reaches one of the owner's castles of the province by land or sea.
bool Sikou_KuniSiro_Kougeki_Kanou(int8_t house, int8_t province, int8_t owner);
// True when it reaches one of the castles of the province whose lord is the general.
bool Sikou_KuniBushoG_Kougeki_Kanou(int8_t house, int8_t province, int16_t general);
// Where it would gather against the castle: a port by sea, the nearest own castle by land; -1
// when it cannot reach it.
int16_t Sikou_SyuuketuSiro_Kettei(int8_t house, int16_t castle);
// The position bonus of a target castle: 20, 15 or 10.
int Sikou_Siro_Iti_Kasan(int8_t house, int16_t castle);
// True when one of its target slots holds a castle (neither free nor closed).
bool Sikou_Mokuhyou_Ari(int8_t house);

// Soldiers of every general living or serving at the castle, whatever his house or state.
uint32_t Siro_Busyo_Heisi_Goukei(int16_t castle);
// The same sum for every castle at once, in one pass over the generals: for a caller that
// weighs many castles while no soldier moves.
std::array<uint32_t, SIRO_MAX> Siro_Busyo_Heisi_Hyou();
// Soldiers of the active uprising and temple-follower leaders standing at the castle.
uint32_t Siro_Ikki_Heisi_Goukei(int16_t castle);
// Guns of the active temple-follower leaders standing at the castle.
uint32_t Siro_Monto_Teppou_Goukei(int16_t castle);
// The castle's ships as a naval rating, held at 32,767.
int16_t Siro_Suigun_Hyouka2(int16_t castle);
