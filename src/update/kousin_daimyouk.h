// The houses at the end of the update phase: ranks, income, the shown kokudaka, ruined houses,
// command points and guard troops.
#pragma once

#include <cstdint>

// Stores every house's shown kokudaka (in units of 10,000 koku) from the kokudaka of its castles:
// rounded for the player's house, blurred by a random draw for the others. Houses that are extinct
// or hold no castle keep theirs.
void Daimyouk_HyoujiKokudaka_Set();

// 1 when the house is ruined: it holds no usable castle, or none of its heirs lives; else 0.
int Daimyouk_Metubou_Hantei(int8_t house);
// 1 unless a castle the road net does not merely pass through (free-passage byte 0) is owned by
// the house or keeps it as its former house.
int Daimyouk_SiroNasi_Check(int8_t house);
// 1 when each of the house's 16 heir slots is empty or names a dead general.
int Daimyouk_KoukeisyaZenmetu_Check(int8_t house);
