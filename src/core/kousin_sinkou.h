// The progress record of the update phase: the current step, the lists every step reads (the
// houses without a castle, the coalition targets) and the game-over flag. Memory only; a new or
// loaded game does not reset it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

constexpr int kKousinHouseCount = 102;
constexpr int kTaifuuKeiroRows = 33;

struct kousin_sinkou_rec {
    int8_t step;          // current update step, 0 to 17
    uint8_t step_done;    // last report of the current step: 1 finished
    uint8_t first_phase;  // 1 until step 0 has copied the typhoon paths
    uint8_t game_over;    // 1 when the player's game ended in the update phase
    uint8_t era_set;      // 1 once step 1 set the era from the calendar
    uint8_t stamp_taken;  // 1 once the start stamp is taken
    uint8_t padding_6[2];
    double start_stamp;                         // the millisecond timer at the driver's first frame
    uint8_t siro_nasi_list[kKousinHouseCount];  // houses not extinct that hold no castle,
                                                // 255 after the last
    uint8_t haou_table[10];  // per coalition slot: the house it is formed against, 255 none
    int16_t tousyu_keisyou_list[kKousinHouseCount];  // per house: the head whose record a
                                                     // successor took over this phase, -1 none
    int8_t taifuu_keiro[kTaifuuKeiroRows][8];        // working copy of the typhoon paths
    uint8_t padding_596[4];
};

static_assert(sizeof(kousin_sinkou_rec) == 600);
static_assert(offsetof(kousin_sinkou_rec, step) == 0);
static_assert(offsetof(kousin_sinkou_rec, stamp_taken) == 5);
static_assert(offsetof(kousin_sinkou_rec, start_stamp) == 8);
static_assert(offsetof(kousin_sinkou_rec, siro_nasi_list) == 16);
static_assert(offsetof(kousin_sinkou_rec, haou_table) == 118);
static_assert(offsetof(kousin_sinkou_rec, tousyu_keisyou_list) == 128);
static_assert(offsetof(kousin_sinkou_rec, taifuu_keiro) == 332);
static_assert(std::is_unsigned_v<std::remove_extent_t<decltype(kousin_sinkou_rec::siro_nasi_list)>>);
static_assert(std::is_unsigned_v<std::remove_extent_t<decltype(kousin_sinkou_rec::haou_table)>>);
static_assert(std::is_signed_v<std::remove_extent_t<decltype(kousin_sinkou_rec::tousyu_keisyou_list)>>);

// The update phase's progress; written by the update-phase driver and its steps.
extern kousin_sinkou_rec kousin_sinkou;

// Puts the record back to its start value, the one it holds as the program starts: step 0 with the
// step-done and first-phase flags set, and no house listed as castle-less (the list is only built
// by the first update phase, and a zero-filled list would name house 0).
void Kousin_Sinkou_StartValues_Set();
