// What the battle AI calls that a test must be able to replace: the order execution of the
// computer's order phase, and the battle history record of the battles fought without their screen
// (quiet, so that a test's battles write no history file, until the shell installs
// Ayumi_Kassen_Kiroku). What the order phase and those battles ask of a screen (the attack banner,
// the waits) are requests left in core/kassen_youkyuu.h. Call_Tables_Reset (shell) puts the start
// values back.
#pragma once

#include <cstdint>

struct battle_ai_call_list {
    // Carries out the pending order of the acting unit against the target (sub-state 36).
    void (*yasen_turn_jikkou)(int8_t unit, int8_t target, uint8_t side);
    // Appends a record of the battle history (kind 0 start, 1 end, 2 and 3 the siege's).
    int (*ayumi_kassen_kiroku)(int kind);
};
extern battle_ai_call_list battle_ai_calls;
extern const battle_ai_call_list battle_ai_calls_start;
