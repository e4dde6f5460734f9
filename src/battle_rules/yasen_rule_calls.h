// What the field battle's rules call above their layer, the weather's effect sound and the battle
// map's reload (quiet until the shell puts the screens' in), and the fate of a general who fell,
// each replaceable so that a test can record the call. Call_Tables_Reset (shell) puts the start
// values back.
#pragma once

#include <cstdint>

struct yasen_rule_call_list {
    void (*effect_sound)(int mode, int slot);
    void (*map_load)(uint8_t kibo, uint8_t tikei, uint8_t tenkou);
    // f 0 for a unit of side 1, 1 for a unit of side 0.
    void (*busyo_unmei)(int f, int unit);
};
extern yasen_rule_call_list yasen_rule_calls;
extern const yasen_rule_call_list yasen_rule_calls_start;
