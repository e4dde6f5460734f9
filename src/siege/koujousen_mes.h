// The siege's message line: the action's result, the last-turn notice, the questions and prompts,
// the outcome, the retreat results and the recruit list. Each line comes from a builder (the
// CP932 text and where it stands; empty when nothing is drawn), and its drawing puts it on the
// screen. Only the outcome's builder changes anything: its side tests clear the acted marks of a
// side they report finished.
#pragma once

#include <cstdint>

// The message line.
constexpr int16_t kKoujouMesX = 8;
constexpr int16_t kKoujouMesY = 580;
constexpr uint8_t kKoujouMesFont = 1;
// The defending player's two siege-fort stratagem lines stand apart, in the list font, as the game
// has them.
constexpr int16_t kKoujouTukejiroKeiryakuX = 520;
constexpr int16_t kKoujouTukejiroKeiryakuY = 390;
constexpr uint8_t kKoujouListFont = 2;

struct koujou_mes {
    char text[192];
    int16_t x;
    int16_t y;
    uint8_t font;
};

void Koujousen_KoudouMes_Get(koujou_mes& out);
void Koujousen_KoudouMes_Draw();
void Koujousen_SaisyuuTurnMes_Get(koujou_mes& out);
void Koujousen_SaisyuuTurnMes_Draw();
void Koujousen_KakuninMes_Get(koujou_mes& out);
void Koujousen_KakuninMes_Draw();
void Koujousen_KousanMes_Get(koujou_mes& out);
void Koujousen_KousanMes_Draw();
void Koujousen_KekkaMes_Get(koujou_mes& out);
void Koujousen_KekkaMes_Draw();
void Koujousen_TaikyakuKekkaMes_Get(koujou_mes& out);
void Koujousen_TaikyakuKekkaMes_Draw();

// One row of the recruit list (entry busyo_top + row): columns as drawn, red when marked.
struct koujou_touyou_gyou {
    int16_t y;
    char mei[24];
    char nenrei[4];
    char nouryoku[4][4];
    char lv[4];
    char hyouka[4];
    bool aka;
};
// false when the row (0..11) shows no entry.
bool Koujousen_TouyouGyou_Get(int row, koujou_touyou_gyou& out);
// The recruit prompt.
void Koujousen_TouyouMes_Get(koujou_mes& out);
// The rows and the prompt.
void Koujousen_TouyouList_Draw();
