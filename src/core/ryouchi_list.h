// The territory lists of one house (ryouchi_list): the provinces it rules, its castles and the
// provinces that hold them, and the castles around them that it could reach by road, by sea and
// beyond free-passage castles. Built for one house at a time by the computer houses' planning and
// armaments turns and the player's armaments screen; every reader works for the house of the last
// build. Memory only: nothing relies on the lists across a save and load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int RYOUCHI_KUNI_MAX = 65;
constexpr int RYOUCHI_SIRO_MAX = 600;
constexpr int RYOUCHI_RIKU_MAX = 600;
// Every castle of the sea-route table is a port of its own row, so at most 129 can be reached.
constexpr int RYOUCHI_KAIJOU_MAX = 150;
constexpr int RYOUCHI_KEIYU_MAX = 600;

struct ryouchi_list_rec {
    uint8_t kuni[RYOUCHI_KUNI_MAX];       // provinces the house rules, 255 free
    uint8_t kuni_count;                   // entries of kuni
    int16_t siro[RYOUCHI_SIRO_MAX];       // own castles in province order, -1 free
    int16_t riku[RYOUCHI_RIKU_MAX];       // castles linked by road to an own castle, -1 free
    int16_t kaijou[RYOUCHI_KAIJOU_MAX];   // castles reached by sea from own ports, -1 free
    int16_t keiyu[RYOUCHI_KEIYU_MAX];     // castles beyond free-passage castles, -1 free
    int16_t siro_kuni[RYOUCHI_KUNI_MAX];  // provinces holding own castles, ascending, -1 free
    int16_t siro_count;
    int16_t riku_count;
    int16_t siro_kuni_count;
    int16_t kaijou_count;
    int16_t keiyu_count;
};

static_assert(sizeof(ryouchi_list_rec) == 4106);
static_assert(offsetof(ryouchi_list_rec, kuni) == 0);
static_assert(offsetof(ryouchi_list_rec, kuni_count) == 65);
static_assert(offsetof(ryouchi_list_rec, siro) == 66);
static_assert(offsetof(ryouchi_list_rec, riku) == 1266);
static_assert(offsetof(ryouchi_list_rec, kaijou) == 2466);
static_assert(offsetof(ryouchi_list_rec, keiyu) == 2766);
static_assert(offsetof(ryouchi_list_rec, siro_kuni) == 3966);
static_assert(offsetof(ryouchi_list_rec, siro_count) == 4096);
static_assert(offsetof(ryouchi_list_rec, riku_count) == 4098);
static_assert(offsetof(ryouchi_list_rec, siro_kuni_count) == 4100);
static_assert(offsetof(ryouchi_list_rec, kaijou_count) == 4102);
static_assert(offsetof(ryouchi_list_rec, keiyu_count) == 4104);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(ryouchi_list_rec::siro)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(ryouchi_list_rec::riku)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(ryouchi_list_rec::kaijou)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(ryouchi_list_rec::keiyu)>>);
static_assert(std::is_unsigned_v<std::remove_extent_t<decltype(ryouchi_list_rec::kuni)>>);

// The lists of the last build; written only by the builders of data/sikou_rinsetu.h.
extern ryouchi_list_rec ryouchi_list;

// Every list empty (255 and -1) and every count 0, as the program starts.
void Ryouchi_List_StartValues_Set();
