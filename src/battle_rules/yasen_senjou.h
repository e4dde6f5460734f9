// The battlefield of a field battle: its terrain from the road the armies came by, its size class
// from the soldiers of both sides, and the battle map's file name.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int kSenjouTikeiCount = 4;  // plain, wasteland, river, pass
constexpr size_t kYasenMapMeiLen = 32;

// Chooses both sides' commanders, the terrain and the size class; side 0's formation 0. Returns 1
// when the battle is shown (the acting house is the player's, or the player is attacked), so its
// caller loads the battle map.
int Yasen_Senjou_Kettei();
// The road the battle is fought on: side 0's first unit's target and home castle, or side 1's when
// those two are one castle (-1 for a missing unit).
void Yasen_Senjou_Siro_Get(int16_t& a, int16_t& b);
// The battle map's file name for the size class, terrain and weather (with the fog and the snow
// on the ground) into a buffer of 32: "Battlemap\" + terrain + weather + size + ".bmp". False,
// and an empty name, for a terrain, weather or size class off the tables.
bool Yasen_MapMei_Get(uint8_t kibo, uint8_t tikei, uint8_t tenkou, uint8_t kiri, uint8_t sekisetu,
                      char (&name)[kYasenMapMeiLen]);
