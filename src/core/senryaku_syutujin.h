// The strategy sortie table: the castles the player's forces took in the first strategy impulse
// with the surviving generals of each force; the second impulse builds its lists from it.
// Saved whole with a game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct senryaku_syutujin_rec {
    int16_t castle;        // the castle taken, -1 for a free row
    int16_t generals[12];  // the force's generals, -1 none
};

static_assert(sizeof(senryaku_syutujin_rec) == 26);
static_assert(offsetof(senryaku_syutujin_rec, castle) == 0);
static_assert(offsetof(senryaku_syutujin_rec, generals) == 2);
static_assert(std::is_signed_v<decltype(senryaku_syutujin_rec::castle)>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(senryaku_syutujin_rec::generals)>>);

constexpr int kSenryakuSyutujinCount = 64;

// The strategy sortie table, by row; written when the player's force takes a castle, emptied
// when every house has acted in the first strategy impulse.
extern senryaku_syutujin_rec senryaku_syutujin[kSenryakuSyutujinCount];
