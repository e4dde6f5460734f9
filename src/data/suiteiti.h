// What the player is shown instead of the true figures: grades of abilities and loyalty
// (nouryoku_rank, 0 best .. 5, 255 none) and rounded, randomised estimates of troops
// (heisuu_suiteiti, multiples of 100, at least 100). Set once at the start of a game in stages
// with a progress value, and the estimates re-rolled in every update phase.
#pragma once

#include <cstdint>

#include "core/suiteiti_syokika.h"

constexpr uint16_t SUITEITI_MAX = 65500;  // the largest multiple of 100 a 16-bit estimate holds
constexpr int SUITEITI_STAGE_MAX = 5;

// One stage of the start-of-game set-up; 1 after the last stage, else 0. The progress
// (suiteiti_syokika_percent) goes 20, 40, 60, 80, 100.
int Suiteiti_Syokika_Run();
void Busyo_NouryokuRank_Set();  // grades of the four abilities of every general not dead
void Busyo_TyuuseiRank_Set();   // loyalty grade of every general not dead
void Suiteiti_Gaisan_Set();     // start-of-game estimates of generals not dead and every castle
// A reference general for every general, drawn by weight 20 - reference count; 0 when no weight
// remains, else 1.
int Busyo_SansyouBusyo_Haibun();
// Sets the grade from the value, or at random (ignoring the value) with the random flag set.
void Suiteiti_Rank_Calc(int random_flag, uint8_t* grade, uint8_t value);
void Suiteiti_Rank_Calc2(int random_flag, uint8_t* grade, uint8_t value);
// 1 when the general's grades are drawn at random (10 % below 25 years, 5 % below 35).
int Suiteiti_Humei_Check(int16_t general);
void Suiteiti_Kousin();  // update step: generals, then castles
void Busyo_Suiteiti_Kousin();
void Siro_Suiteiti_Kousin();
// The value raised to 100 when below it and rounded up to a multiple of 100, held at 65,500.
uint16_t Suuti_Hyaku_Kiriage(uint32_t value);
// An estimate of a figure: figure x (base + a draw modulo spread) / 100, rounded up to 100.
uint16_t Suiteiti_Keisan(uint16_t figure, int base, int spread);
