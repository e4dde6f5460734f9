// The lists the diplomacy texts draw in the right-hand panel, 28 rows from the list's top row at y
// 118 + 16 x row in font 2, and the lines every text function shares.
#pragma once

#include <cstdint>

// The colours of the dialog's texts.
struct gaikou_iro {
    uint8_t r;
    uint8_t g;
    uint8_t b;
};
constexpr gaikou_iro GAIKOU_IRO_SIRO = {255, 255, 255};
constexpr gaikou_iro GAIKOU_IRO_AKA = {255, 0, 0};
constexpr gaikou_iro GAIKOU_IRO_MIDORI = {50, 144, 0};
constexpr gaikou_iro GAIKOU_IRO_KIN = {190, 160, 0};
constexpr gaikou_iro GAIKOU_IRO_MURASAKI = {255, 0, 255};
constexpr gaikou_iro GAIKOU_IRO_JIKE = {60, 144, 220};
constexpr gaikou_iro GAIKOU_IRO_HAI = {185, 185, 185};

// Draws a text in a colour and font.
void Gaikou_Moji_Out(const char* text, int x, int y, int font, gaikou_iro iro);
// The prompt, question or result line: white, font 1, at (8, 580).
void Gaikou_Prompt_Out(const char* text);
// Whether the list row is marked.
bool Gaikou_Row_Marked(int index);

// The general list: the work general list from its top row; a marked row red in every column.
void Gaikou_BusyoList_Draw();
// The house list: the province list (house ids) from its top row; with `names_white` the house,
// head and kokudaka stay white on a marked row (the court's list).
void Gaikou_DaimyoukList_Draw(bool names_white);
// The group list: the second castle list (group ids) from its top row.
void Gaikou_BushogList_Draw();
// 48's court titles: the castle list (title ids) from its top row, all white.
void Gaikou_KansyokuList_Draw();

// The general at the chosen row of the general list, -1 none.
int16_t Gaikou_ChosenBusyo_Get();
// The cost line once a general is marked: "<family> <given>が実行致します。消費CP..消費資金..".
void Gaikou_CostLine_Draw();
// The word shown for the temple sect in the house list's standing column.
extern const char* const GAIKOU_JIIN_MIBUN;
