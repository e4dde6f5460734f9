// What the armaments, strategy and information screens call in the other subsystems, replaceable
// so that a test can record or script the call: the candidate-list builders a dialog step asks
// for and the executor dispatch its Yes runs. Gunji_Calls_Reset puts the game's functions back;
// each entry is named after the function it calls.
#pragma once

#include <cstdint>

struct gunji_call_list {
    void (*gunbi_taisyoulist_make)(uint8_t kind, uint8_t code);
    void (*meirei_jikkoukuni_list)(uint8_t code);
    uint8_t (*gunbi_command_jikkou)(int n);
    void (*kassen_gozumebutai_set)(uint8_t kind);
    void (*siro_syutujinkouho_list)(int16_t castle);
    void (*kassen_engunkouho_list)(uint8_t mode);
};
extern gunji_call_list gunji_calls;
extern const gunji_call_list gunji_calls_start;

void Gunji_Calls_Reset();
