// The candidate lists of the armaments commands.
#pragma once

#include <cstdint>

// Fills the candidate list of a step of an armaments command: kind 0 the provinces, 1 the castles
// of the chosen province, 2 the generals of the chosen castle, for the list code.
void Gunbi_TaisyouList_Make(uint8_t kind, uint8_t code);
