// The fates of the generals whose units fell in a battle.
#pragma once

#include <cstdint>

// The fate of the general of one fallen unit during a field battle: side_flag 0 for a unit of
// side 1, 1 for a unit of side 0.
void Yasen_Busyo_Unmei(uint8_t side_flag, int8_t unit);
