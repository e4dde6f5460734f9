// The computer houses' territory and frontier lists: neighbours of a castle over roads and sea.
#pragma once

#include <cstdint>

// 1 when the owner of castle a can reach castle b by sea (a sea route of one of its ports, the
// owner commanding the sea area) and then by road, else 0.
uint8_t Siro_Kaijou_Keiyu_Check(int16_t castle_a, int16_t castle_b);
// The road and sea neighbours of a castle into a list of 600; returns the count.
int16_t Siro_Rinsetu_List(int16_t castle, int16_t* list);
