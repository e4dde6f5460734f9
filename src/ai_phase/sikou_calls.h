// The computer houses' calls into the command executors during their politics, diplomacy and
// armaments turns; replaceable so a test can record the commands a house gives, or a soak count them.
#pragma once

#include <cstdint>

struct sikou_call_list {
    // Politics.

    // Diplomacy.
    // The executor of a diplomacy command number; the judgement of a command toward the partner
    // (house, or group for 35 to 40), nonzero when it passes.
    void (*gaikou_exec)(int command);
    int (*gaikou_hantei)(int command, int8_t house, int16_t partner);
    // The partner routine of an ordered-diplomacy step; true when done with the partner.
    bool (*gaikou_aite)(int step, int8_t house, int16_t partner);

    // Armaments.

    // Unused: keeps the list non-empty while a family has no entry.
    void (*none)();
};
extern sikou_call_list sikou_calls;
// The game's functions (Call_Tables_Reset puts them back).
extern const sikou_call_list sikou_calls_start;
void Sikou_Calls_Reset();
