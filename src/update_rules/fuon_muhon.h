// Unrest inside the houses, its first four kinds: a house's castle building improving, vassal clans
// rising as independent local clans, vassal clans leaving their house, and captains deserting
// alone or with their small group. The deciders run for every house; the update step shows the
// player's share.
#pragma once

#include <cstdint>
#include <span>

#include "core/busho_types.h"
#include "core/query_list_types.h"

// Every castle of the house that routes do not merely pass through: its level one higher (up to
// its maximum), then its maximum 1 to 5 higher (up to 99), one draw per castle.
void Daimyouk_Tikujou_Sinpo(int8_t house);

// Whether the vassal clan rises against its house this turn (one draw, only when the house's other
// castles outweigh the clan's).
bool BushoG_Muhon_Hantei(int16_t group);
// The clan becomes an independent local clan with its castles; its house loses standing.
void BushoG_Muhon_Exec(int16_t group);
// Decides the risings of every house's clans, carries them out and lists (cleared first) those of
// the player's house.
void BushoG_Muhon_List(bushog_span list);

// Whether the vassal clan leaves its house this turn (no draw for a house of rank 5 or more).
bool BushoG_Taikyo_Hantei(int16_t group);
// The clan leaves: its castles stay with the house under the head, its generals go masterless.
void BushoG_Taikyo_Exec(int16_t group);
void BushoG_Taikyo_List(bushog_span list);

// Whether the captain deserts this turn (no draw for a house of rank 5 or more).
bool Busyo_Syuppon_Hantei(int16_t general);
// The captain leaves his house, with his whole group when it is a small group inside the house: 1
// when others of the group went with him, else 0.
uint8_t Busyo_Syuppon_Exec(int16_t general);
// Decides the desertions of every house, carries them out and lists (cleared first) the player's
// deserters with, in the same place, 1 when his group went with him.
void Busyo_Syuppon_List(busho_span generals, std::span<uint8_t, BUSHO_MAX> whole_group);
