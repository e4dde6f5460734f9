// The cells of the percent draws.
#pragma once

#include <cstdint>

constexpr int KAKURITU_CELL_MAX = 100;
// The cells of the last percent draw: cell i is 1 when i is below the percentage. Written by each
// draw of Kakuritu_Hantei.
extern uint8_t kakuritu_cells[KAKURITU_CELL_MAX];
