// The houses' rules of the update phase's last step (step 15) that the final-battle set-up and the
// end of the game share: relation countdowns and marriages, the shown kokudaka, and whether a house
// is ruined.
#pragma once

#include <cstdint>

// The relation countdowns of every pair of houses in play fall by 1.
void Daimyouk_KankeiCount_Kousin();
// Each house in play may gain or lose a marriage chance: two draws a, b (each modulo 100) per
// house in order; a below 2 with b not 0 gains one (at most 9), b 0 with a at 2 or more loses one.
void Daimyouk_KonninKazu_Hendou();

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
