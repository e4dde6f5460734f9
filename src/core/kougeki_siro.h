// The castles fought over in the current battle phase, by army slot: one list for the computer
// houses (a second army aimed at a castle already fought over waits for the next phase) and one
// for the player's house (the strategy screens look their castles up in it). Memory only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <type_traits>

// Only army slots 0 to 31 are filed in play, so a list has a cell per slot number below 32.
constexpr int KOUGEKI_SIRO_MAX = 32;

using kougeki_siro_list = std::span<int16_t, KOUGEKI_SIRO_MAX>;

// The computer houses' list; written by the battle launch, cleared when the next house acts.
extern std::array<int16_t, KOUGEKI_SIRO_MAX> kougeki_siro_sikou;
// The player's list; written by the battle launch, cleared at the end of the armaments phase.
extern std::array<int16_t, KOUGEKI_SIRO_MAX> kougeki_siro_jike;
static_assert(sizeof(kougeki_siro_sikou) == 64 && sizeof(kougeki_siro_jike) == 64);
static_assert(std::is_signed_v<decltype(kougeki_siro_sikou)::value_type>);

// Every cell -1.
void KougekiSiro_Clear(kougeki_siro_list list);
// Stores the castle in the army slot's cell. A slot number outside 0 to 31 writes nothing and
// is reported to the debug hook; 1 when stored.
int KougekiSiro_Set(kougeki_siro_list list, int slot, int16_t castle);
// The castle of the army slot's cell; -1 for a slot number outside 0 to 31 (reported).
int16_t KougekiSiro_Get(std::span<const int16_t, KOUGEKI_SIRO_MAX> list, int slot);
