// The battle screens' calls into the battle AI, replaceable so a test can script the computer's part:
// the defenders' choice to sally or hold and the computer side of a watched field battle.
#pragma once

#include <cstdint>

struct kassen_call_list {
    // The defenders of an army slot's battle sally (battle kind 1) or hold (2).
    void (*syutugeki_hantei)(int8_t house, int8_t slot, int16_t castle);
    // The same for a sortie record's battle.
    void (*syutugeki_list_hantei)(int16_t record, int16_t castle);
    // The computer side of a watched field battle: its placing (mode 0 stance, 1 formation, 3
    // detached and ambush units), its temporary units and one frame of its order phase.
    void (*yasen_sikou_haichi)(uint8_t mode);
    void (*rinji_sikou_hensei)();
    void (*yasen_sikou_turn)();
};
extern kassen_call_list kassen_calls;
// The game's functions (Call_Tables_Reset puts them back).
extern const kassen_call_list kassen_calls_start;
