// The deployment grid of the field battle: the constant formation table, the formation slots
// offered to side 0 and the spots drawn on the field while placing. Memory only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kJinkeiCount = 5;      // formations 0 to 4
constexpr int kKiboCount = 5;        // size classes 0 to 4
constexpr int kJinkeiWakuCount = 7;  // slots of a formation; size class s uses 0 to s + 2
constexpr int kHaichiTenCount = 13;  // spots, one per unit

// One slot of a formation: its row and its depth from side 0's edge.
struct jinkei_waku {
    int8_t row;
    int8_t depth;
};

static_assert(sizeof(jinkei_waku) == 2);

using jinkei_table_t =
    std::array<std::array<std::array<jinkei_waku, kJinkeiWakuCount>, kKiboCount>, kJinkeiCount>;

// [formation][size class][slot]; the slots past size class + 2 hold (0, 0). Read by the player's
// deployment and the computer side's formation.
extern const jinkei_table_t jinkei_table;

// A formation slot offered to side 0: the row and the actual grid column; -1 in both when the
// slot is not offered.
struct haichi_waku_rec {
    int8_t row;
    int8_t column;
};

static_assert(sizeof(haichi_waku_rec) == 2);
static_assert(std::is_signed_v<decltype(haichi_waku_rec::column)>);

// A spot drawn on the field while placing: its screen position, -1 when unused.
struct haichi_ten_rec {
    int16_t x;
    int16_t y;
};

static_assert(sizeof(haichi_ten_rec) == 4);

// The formation slots offered to side 0; filled when the slots are computed and by the formation
// preview.
extern std::array<haichi_waku_rec, kJinkeiWakuCount> haichi_waku;
// The spots of the deployment; entry 0 is where an ambush or detached unit is put.
extern std::array<haichi_ten_rec, kHaichiTenCount> haichi_ten;
