// Ability grades: a value 0..255 as a grade Ａ (0) to Ｆ (5), and the text of one ability cell of a
// general list (the grade letter, or the ability divided by 10).
#pragma once

#include <cstdint>

// A general's grade byte that asks for the figure instead of a letter.
constexpr int8_t kNouryokuRankSuuji = -1;
// The ability kinds the lists pass: 0 武勇, 1 統率力, 2 知謀, 3 政治力.
constexpr uint8_t kNouryokuKindCount = 4;
// The text a cell needs at most, with its NUL.
constexpr int kNouryokuRankTextBytes = 3;

// The grade of a value: above 200 Ａ (0), above 160 Ｂ, above 120 Ｃ, above 80 Ｄ, above 40 Ｅ,
// else Ｆ (5). Only the low 8 bits of the value count.
int8_t Nouryoku_Rank_Get(uint8_t value);
// Writes the cell text into `text` (at least 3 bytes): the letter of grade 0..5, or for grade -1
// the general's ability of the kind divided by 10 ("%2d"); any other grade, a kind outside 0..3
// with grade -1, or a bad general leaves the buffer as it was.
void Nouryoku_Rank_Draw(char* text, int16_t general, uint8_t kind, int8_t grade);
