// The siege's calls into the computer houses' choices; replaceable so a test can script a choice.
// The computer player stands above the siege's rules: the table starts quiet (no move, no
// reinforcements, no temporary unit, no fire check, no surrender offer) and the battle AI's choices
// are put in by Koujousen_Calls_Reset (battle_ai/koujousen_sikou_calls.h), which the shell runs at
// start-up and with every reset of the call tables.
#pragma once

#include <cstdint>

struct koujousen_call_list {
    void (*koujousen_sikou)();
    int (*kassen_engun_kettei)(int16_t house);
    void (*kassen_rinjibutai_sikouhensei)();
    void (*kassen_kasei_check)(uint8_t side);
    void (*koujousen_kousan_kanou_set)();
};
extern koujousen_call_list koujousen_calls;
// The quiet start.
extern const koujousen_call_list koujousen_calls_start;
