// The calendar: the Japanese era (年号) and the year within it for any western date, the era-year
// numerals, and the date lines of the game screens, the new-game screen and the save slots.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/record_layout.h"

constexpr int NENGOU_MAX = 40;
constexpr int KOYOMI_TURN_MAX = 6;  // two-month turns 0..5
constexpr int KOYOMI_NENGOUNEN_MAX = 127;
constexpr int KOYOMI_TEXT_LEN = 48;  // room for any date text below
// The years the calendar names: from the first era's start to the last era's 127th year. A year
// of a file outside them is damage.
constexpr int KOYOMI_YEAR_FIRST = 1390;
constexpr int KOYOMI_YEAR_LAST = 2001 + KOYOMI_NENGOUNEN_MAX - 1;

// A row of the era table: the era begins in this western year at this two-month turn.
struct nengou_row {
    int16_t year;
    int8_t turn;
    uint8_t unused3;
};
static_assert(sizeof(nengou_row) == 4);
RECORD_AT(nengou_row, turn, 2);

// The eras in year order; the last row (2001) has no successor and lasts for ever.
extern const nengou_row nengou_table[NENGOU_MAX];
// The era names by era index.
extern const char* const nengou_name_table[NENGOU_MAX];
// The turn names by turn: " 1, 2月" .. "11,12月".
extern const char* const koyomi_turn_name[KOYOMI_TURN_MAX];

// The era index of a western date; 0 before the first era.
uint8_t Koyomi_Nengou_Get(uint16_t year, uint8_t turn);
// The year within the era, 1 to 127; 0 before the first era.
uint8_t Koyomi_NengouNen_Get(uint16_t year, uint8_t turn);
// Sets the era and era year of sys.
void Koyomi_Nengou_Set(uint16_t year, uint8_t turn);
// The era index of a date.
uint8_t Koyomi_Nengou_Find(uint16_t year, uint8_t turn);

// The numerals of an era year: "元" for the first year, one numeral up to 10, two from 11 to 99.
// Returns how many (1 or 2); 0 for a year above 99, which has none.
int Koyomi_NenSuuji_Get(int nen, const char** first, const char** second);
// The era-year code the ending slides take: 0 for the first year, the year up to 19, then ten
// times the tens digit plus the ones digit with a ones digit of 0 counting as 10.
int Koyomi_NengouNen_Calc();
// The era text of the calendar (era and era year of `sys`, not of the arguments) and "(%04d年)"
// of the year.
void Koyomi_Nengou_Format(uint16_t year, uint8_t turn, char* nengou_text, size_t nengou_size, char* year_text,
                          size_t year_size);

// The three texts of a date line and where they stand from the line's origin.
struct koyomi_hiduke_text {
    char part[3][KOYOMI_TEXT_LEN];
    int dx[3];
};
// The date line of the game screens: the era of `sys` with the era year `nen`.
void Koyomi_KisetsuHiduke_Make(uint16_t year, uint8_t turn, int nen, koyomi_hiduke_text* out);
// The date line of a save slot: the era of the date itself.
void Koyomi_Hiduke_Make(uint16_t year, uint8_t turn, koyomi_hiduke_text* out);
