// What the field battle's rules call that a test must be able to replace: the fate of a general
// who fell, so that a test can record the call. Call_Tables_Reset (shell) puts the start value
// back.
#pragma once

#include <cstdint>

struct yasen_rule_call_list {
    // f 0 for a unit of side 1, 1 for a unit of side 0.
    void (*busyo_unmei)(int f, int unit);
};
extern yasen_rule_call_list yasen_rule_calls;
extern const yasen_rule_call_list yasen_rule_calls_start;
