// The names of the commands, shown as the title of the open command at the right end of the top
// bar: one constant table indexed by the execution number plus an offset by phase, and the fixed
// titles of the information lists and of the system pop-up's entries.
#pragma once

#include <cstdint>

constexpr int kMeireiMeisyouRows = 132;
constexpr int kMeireiMeisyouBytes = 14;  // CP932, NUL padded

// Row = execution number + the phase's offset.
extern const char meirei_meisyou_table[kMeireiMeisyouRows][kMeireiMeisyouBytes];

// The rows of each phase: first and last row.
struct meirei_meisyou_range {
    int8_t game_state;
    int16_t offset;
    int16_t first;
    int16_t last;
};
// Politics, diplomacy, armaments and strategy; nullptr for any other game state.
const meirei_meisyou_range* Meirei_Meisyou_Range(int game_state);
// The row of armaments execution 18, which is no command.
constexpr int kMeireiMeisyouEmptyRow = 118;

// The fixed title of an information list (execution 91 to 94) or of a system pop-up entry
// (submenu 1 or 2, item 1 to 5); nullptr for any other.
const char* Meirei_ItiranTitle_Get(int jikkou);
const char* Meirei_SystemTitle_Get(int submenu, int item);
