// The general row every command screen's general list shows: the standing word, the loyalty mark
// and the nine columns (name, standing, age, the four grades, level, loyalty) at x 490, 608, 654,
// 672, 692, 710, 728, 746 and 764, with the variants the screens need; and the plot general list
// built on it.
#pragma once

#include <cstddef>
#include <cstdint>

// The standing word of a general: "牢人", "当主", "世継", "家老"; a senior general "宿将", "豪族"
// or "外様" and a captain "外様", "侍大将" or "寄騎" by his allegiance (Busyo_Kizoku_Get kinds 3
// and 4); "" for any other standing or a bad id.
const char* Busyo_MibunGo_Get(int16_t general);
// The condition word: "負傷" while wounded (condition 1 to 15), "病気" while ill (16 or more),
// nullptr while well or for a bad id.
const char* Busyo_JoutaiGo_Get(int16_t general);

// The loyalty mark written into `out` (at least 4 bytes): "－" for the head of the player's house
// and for a general the acting house may not order (Busyo_Sirei_Kanou not 1); for a member of a
// house-internal group (state 2) the letter of the group's loyalty grade; else the letter of his
// loyalty grade byte. 0 with `out` empty when that grade byte lies outside 0 to 5, else 1.
int Busyo_TyuuseiMark_Get(int16_t general, char* out);
// A general's family and given names joined into `out` (a valid id; cut to `size`).
void Busyo_Simei_Get(int16_t general, char* out, size_t size);

// The colours of the rows.
struct busyo_iro {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};
constexpr busyo_iro BUSYO_IRO_SIRO = {255, 255, 255};
constexpr busyo_iro BUSYO_IRO_AKA = {255, 0, 0};

// How one row is drawn.
struct busyo_gyou_opt {
    busyo_iro iro = BUSYO_IRO_SIRO;  // every column's colour
    bool tyuusei_siro = false;       // the loyalty mark always white (兵糧の増加)
    bool kakusi = false;             // the hidden form: "--" from age to level, "－" as loyalty
    const char* mibun = nullptr;     // a word in place of the standing word ("援軍", a condition)
};
// Draws the nine columns of the general at row top y in font 2; a bad id draws nothing (reported).
void Busyo_Gyou_Draw(int16_t general, int y, const busyo_gyou_opt& opt);

// The general list of a dialog: up to `rows` rows of `list` from the general list's top row, while
// the row's index is below `count`, row i at y 118 + 16i; a row whose mark byte is set is red. The
// loyalty mark stays white when `tyuusei_siro`; `kakusi` draws the hidden form.
void Busyo_GyouList_Draw(const int16_t* list, int16_t count, int rows, bool tyuusei_siro, bool kakusi);
// The plot general list: the same with every column shown, or the hidden form.
void Bouryaku_BusyoList_Draw(const int16_t* list, int16_t count, int rows, bool all_columns);

// The rows of the right-hand panel: row i is drawn at y 118 + 16i.
constexpr int BUSYO_GYOU_Y0 = 118;
constexpr int BUSYO_GYOU_PITCH = 16;
