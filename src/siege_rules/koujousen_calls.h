// The siege's calls into the computer houses' choices; replaceable so a test can script a choice.
// The computer player stands above the siege's rules and fills the table
// (battle_ai/koujousen_sikou_calls.h), so the rules reach its choices without including it.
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
