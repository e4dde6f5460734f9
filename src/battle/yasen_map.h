// The battle maps of the field battle.
#pragma once

#include <cstdint>

// Loads the battle map of a size class, terrain and weather into work surface 6.
void Yasen_Map_Load(uint8_t kibo, uint8_t tikei, uint8_t tenkou);
