// What the politics dialog's text functions share: the prompt line, a list cell, the names copied
// from their fields, the grade letters, and the general list of the acting general's step in its
// variants (28 or 24 rows, red by the row marks or by the chosen row) and the court titles' form.
#pragma once

#include <cstdint>

#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "screens_politics/naisei_kit.h"

// A text is formed in a buffer of this size; the screen draws its first 127 bytes.
constexpr int NAISEI_TEXT_BYTES = 256;
// A name copied from its field, at most 8 bytes (10 for houses, groups and titles), NUL-ended.
constexpr int NAISEI_NAME_BYTES = 12;

// The prompt, question or result line: font 1, white, at (8, 580).
void Naisei_Prompt_Out(const char* text);
// One cell of a list row in font 2, white or red.
void Naisei_Cell_Out(const char* text, int x, int y, bool red = false);
// One cell in font 2 in the colour given.
void Naisei_Cell_Out_Rgb(const char* text, int x, int y, int r, int g, int b);
struct naisei_iro {
    int r;
    int g;
    int b;
};
constexpr naisei_iro NAISEI_IRO_WHITE = {255, 255, 255};
constexpr naisei_iro NAISEI_IRO_RED = {255, 0, 0};
inline void Naisei_Cell_Out_Iro(const char* text, int x, int y, naisei_iro c) {
    Naisei_Cell_Out_Rgb(text, x, y, c.r, c.g, c.b);
}

// What the confirmation lines read: the target pass, the CP cost and the money cost.
inline bool Naisei_Second_Pass() {
    return gamen_work.dialog_phase == NAISEI_PASS_TAISYOU;
}
inline int Naisei_Cp() {
    return siji_sagyou.cp_cost;
}
inline int Naisei_Kane() {
    return static_cast<int>(gamen_work.slider_amount);
}

// The family and given name of a general (each at most 8 bytes); empty for none (-1), and for a
// bad id, which goes to the debug hook.
struct naisei_namae {
    char family[NAISEI_NAME_BYTES];
    char given[NAISEI_NAME_BYTES];
};
naisei_namae Naisei_Busyo_Namae(int16_t general);
// A castle's and a province's name, empty for none (-1, or 255 for a province byte) and for a bad
// id (to the debug hook).
struct naisei_meisyou {
    char text[NAISEI_NAME_BYTES];
};
naisei_meisyou Naisei_Siro_Namae(int16_t castle);
naisei_meisyou Naisei_Kuni_Namae(int province);

// The full-width letter of a grade 0 (Ａ) to 5 (Ｆ); null outside.
const char* Naisei_Rank_Moji(int grade);
// The standing word of the general list, "" for a standing outside -1 to 4.
const char* Naisei_Mibun_Text(int16_t general);
// The loyalty cell of the general list: "－" for the player's head and for a general the house
// cannot order, a state-2 group member's group grade, else his own grade; "" for a grade outside
// 0 to 5.
const char* Naisei_Tyuusei_Text(int16_t general);

// How the rows of a general list are coloured.
enum class naisei_aka : uint8_t {
    Mark,    // a row whose mark is set
    Chosen,  // the row at the chosen row
};
// The general list of the right-hand panel from its top row: `rows` rows from y 118.
void Naisei_BusyoList_Draw(int rows, naisei_aka aka);
// 官職's general list: the court title in place of the standing and the loyalty.
void Naisei_KansyokuBusyoList_Draw();
