// The result record of the last politics command: the figures the result line shows. Memory only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct naisei_kekka_rec {
    uint8_t changed;  // 1 when the figure changed (commands 2 to 8)
    uint8_t padding_1[3];
    int32_t income;  // money the treasury received (commands 7 and 8)
    int32_t before;  // the figure before the command
    int32_t after;   // the figure after it
    int16_t castle;  // the castle when exactly one was worked (commands 2 to 8), else -1
    uint8_t padding_18[2];
};

static_assert(sizeof(naisei_kekka_rec) == 20);
static_assert(offsetof(naisei_kekka_rec, changed) == 0);
static_assert(offsetof(naisei_kekka_rec, income) == 4);
static_assert(offsetof(naisei_kekka_rec, before) == 8);
static_assert(offsetof(naisei_kekka_rec, after) == 12);
static_assert(offsetof(naisei_kekka_rec, castle) == 16);
static_assert(std::is_signed_v<decltype(naisei_kekka_rec::castle)>);

// Written by the politics executors (the player's and the computer houses'), read by the result texts.
extern naisei_kekka_rec naisei_kekka;
