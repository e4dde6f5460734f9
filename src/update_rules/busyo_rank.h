// The grades the player is shown of a general's abilities, refreshed in the update phase and given
// to a successor who takes over a general's record.
#pragma once

#include <cstdint>

// The grade of one ability (0 best .. 5, 255 hidden) from its value. A hidden grade stays hidden;
// the general's grade-hiding chance may hide it; a young general's grade may be drawn at random.
void Busyo_NouryokuRank_Hyouka(int16_t general, uint8_t* grade, uint8_t value);
