// The growth of a general after an armaments command: he and each of his attached generals, in slot
// order, gain experience, politics or intellect by one draw each, whatever the gains; and the
// standby counter the armaments lists leave generals out by.
#pragma once

#include <cstdint>

// Experience +0 to 3 (a draw modulo 4), at most 65,535.
void Busyo_Keiken_Zouka(int16_t general);
// Politics +1 on a draw ending in 9; a value of 250 or more is set to 250.
void Busyo_Nouryoku1_Zouka(int16_t general);
// Intellect (知謀), as politics.
void Busyo_Nouryoku2_Zouka(int16_t general);
// The standby counter rises by 4 + (a draw modulo 7), at most 10.
void Busyo_Taiki_Kasan(int16_t general);

// Kept on purpose: the ability growth sets every value of this or more to it, so a general whose
// ability stands above it is brought down by a command.
constexpr uint8_t NOURYOKU_ZOUKA_JOUGEN = 250;
constexpr uint8_t TAIKI_JOUGEN = 10;
