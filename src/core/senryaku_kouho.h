// The strategy lists of the player's strategy turn: the generals who may lead an army (at most one
// per castle) with their castles, the own ports without a house mark and the marked castles.
// Memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kSenryakuKouhoBusyoMax = 3000;
constexpr int kSenryakuKouhoKouMax = 129;
constexpr int kSenryakuKouhoSiroMax = 600;

struct senryaku_kouho_rec {
    uint8_t built;  // 1 once the lists are built for this turn; a new turn clears it first
    uint8_t padding_1;
    int16_t commanders[kSenryakuKouhoBusyoMax];  // generals, -1 after the last
    int16_t commander_count;
    int16_t ports[kSenryakuKouhoKouMax];  // own castles with a port and no house mark
    int16_t port_count;
    int16_t marked[kSenryakuKouhoSiroMax];  // own castles whose house mark is set
    int16_t marked_count;
    int16_t commander_castles[kSenryakuKouhoSiroMax];  // each listed commander's castle, in order
    int16_t commander_castle_count;
};

static_assert(sizeof(senryaku_kouho_rec) == 8668);
static_assert(offsetof(senryaku_kouho_rec, built) == 0);
static_assert(offsetof(senryaku_kouho_rec, commanders) == 2);
static_assert(offsetof(senryaku_kouho_rec, commander_count) == 6002);
static_assert(offsetof(senryaku_kouho_rec, ports) == 6004);
static_assert(offsetof(senryaku_kouho_rec, port_count) == 6262);
static_assert(offsetof(senryaku_kouho_rec, marked) == 6264);
static_assert(offsetof(senryaku_kouho_rec, marked_count) == 7464);
static_assert(offsetof(senryaku_kouho_rec, commander_castles) == 7466);
static_assert(offsetof(senryaku_kouho_rec, commander_castle_count) == 8666);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(senryaku_kouho_rec::commanders)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(senryaku_kouho_rec::ports)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(senryaku_kouho_rec::marked)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(senryaku_kouho_rec::commander_castles)>>);

// The strategy lists; built by the candidate lists of the strategy turn, the built flag cleared by
// the house-turn loop when the player's house begins to act.
extern senryaku_kouho_rec senryaku_kouho;
