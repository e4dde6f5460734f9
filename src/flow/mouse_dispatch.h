// Mouse dispatch: stores the pointer and routes presses, releases and movement to the screen
// that shows. Positions are words with x in the low and y in the high 16 bits (signed).
#pragma once

#include <cstdint>

void Mouse_LButtonDown(uint32_t position);
void Mouse_LButtonUp(uint32_t position);
void Mouse_RButtonDown();
void Mouse_Move(uint32_t position);
