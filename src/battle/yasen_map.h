// The battle maps of the field battle.
#pragma once

#include <cstdint>

// The battle map of a size class, terrain and weather (with the record's fog and snow) into work
// surface 1, and the hill parts "Battlemap\oka_parts_all.bmp" into work surface 6; nothing unless
// the player's house attacks or defends in the battle.
void Yasen_Map_Load(uint8_t kibo, uint8_t tikei, uint8_t tenkou);
// The battlefield fixed for the formed units (commanders, terrain, size class), and the battle map
// loaded when the player watches.
void Yasen_SenjouGamen_Kettei();
