// The siege's calls into the computer houses' choices; replaceable so a test can script a choice.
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
// The game's functions (Call_Tables_Reset puts them back).
extern const koujousen_call_list koujousen_calls_start;
void Koujousen_Calls_Reset();
