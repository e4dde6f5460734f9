// What the battle rules call in the battle aftermath not yet written, replaceable so that a test
// can record the call: the fate of a general fallen in a field battle and the aftermath of a
// battle. Call_Tables_Reset (shell) puts the game's functions back; each entry is named after the
// function it calls.
#pragma once

#include <cstdint>

struct kassen_rule_call_list {
    // side_flag 0 for a unit of side 1, 1 for a unit of side 0.
    void (*yasen_busyo_unmei)(uint8_t side_flag, int8_t unit);
    void (*kassen_atosyori_run)();
};
extern kassen_rule_call_list kassen_rule_calls;
extern const kassen_rule_call_list kassen_rule_calls_start;
