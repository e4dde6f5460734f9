// The records of the final great battle: the camps the set-up and the summary choose, the set-up's
// own record and its castle plan.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/namae_field.h"
#include "core/siro_types.h"

// The camp the player chose on the final-battle summary: 4 East, 5 West, -1 none yet. Written by
// the final-battle summary, read by the set-up.
extern int8_t kessen_jin_sentaku;

// The East-camp house the ending texts compare with the player's house; 255 none. The split of the
// set-up records its opposing house here; reset by the start-up, read by the ending set-up; saved
// with a game, and a load keeps the saved value.
extern uint8_t tougun_daimyou;

// The set-up of the final great battle, from its first step to the camp choice. Memory only: the
// set-up runs to its end without a save in between.
struct kessen_settei_rec {
    uint8_t house_x;  // the player's house at the start: the West camp (西軍)
    uint8_t house_y;  // the opposing house of the split: the East camp (東軍)
    // The heads' name texts at the start (as Namae_Text_Get writes them, NUL included).
    char name_x[NAMAE_TEXT_LEN];
    char name_y[NAMAE_TEXT_LEN];
    uint16_t start_year;
    uint8_t start_turn;
    uint8_t split_turn;
    uint16_t split_year;
    uint8_t years;        // from the start to the split
    uint8_t frame_count;  // frames of the step after the silent years
    int16_t head_x;       // X's head at the start, general
    int16_t shown_house;  // the house the camp choice shows, -1 none
    uint16_t castles;     // the shown house's totals
    uint16_t generals;
    uint8_t step_done;  // shared by the steps; 1 as the program starts
    uint8_t unused55;
    uint32_t kokudaka;
    uint32_t soldiers;
};
static_assert(sizeof(kessen_settei_rec) == 64);
static_assert(offsetof(kessen_settei_rec, name_x) == 2);
static_assert(offsetof(kessen_settei_rec, start_year) == 38);
static_assert(offsetof(kessen_settei_rec, head_x) == 46);
static_assert(offsetof(kessen_settei_rec, kokudaka) == 56);

extern kessen_settei_rec kessen_settei;
// The start values: nothing chosen, the step-done flag 1.
void Kessen_Settei_StartValues_Set();

// The castle plan of the territories, one entry per castle.
enum kessen_keikaku_code : int16_t {
    KESSEN_KEIKAKU_AKI = -1,    // free for the plan
    KESSEN_KEIKAKU_NASI = -2,   // takes no part
    KESSEN_KEIKAKU_HONKE = -3,  // stays with the player's house
};
// A group id where the castle goes to that group. Written and read by the set-up alone.
extern int16_t kessen_siro_keikaku[SIRO_MAX];
