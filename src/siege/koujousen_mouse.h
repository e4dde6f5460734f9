// The mouse on the siege screen.
#pragma once

#include <cstdint>

void Koujousen_Mouse_Down();
// The release at the pointer's position.
void Koujousen_Mouse_Click(int16_t x, int16_t y);
void Koujousen_Mouse_Move();
