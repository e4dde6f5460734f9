// An order of either side played on the battle screen: its sound, the sprites of the acting unit
// and of its target over 1,600 ms, the order carried out at the strike, and the battle handed back.
#pragma once

#include <cstdint>

// The strike falls on the frame the animation counter passes this.
constexpr int kDougaStrike = 40;
constexpr int kDougaMs = 1600;

// One frame of sub-state 36 (side 0 in phase 29, side 1 in phase 30).
void Yasen_Meirei_Jikkou(int8_t unit, int8_t target, uint8_t side);
// The animation back to idle.
void Yasen_Meirei_Reset();
