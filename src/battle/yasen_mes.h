// The battle screen's messages on the bottom bar: the opening, the formation panel, the questions
// and placement prompts, the morale lines, the temporary-unit prompts and the attack banners.
#pragma once

#include <cstdint>

// The questions of Yasen_HaitiKakunin_Draw.
enum haiti_kakunin_mes : uint8_t {
    HAITI_MES_HAICHI = 0,
    HAITI_MES_FUKUHEI_TOU = 1,
    HAITI_MES_FUKUHEI = 2,
    HAITI_MES_BETUDOU_TOU = 3,
    HAITI_MES_BETUDOU = 4,
    HAITI_MES_JINKEI = 5,
    HAITI_MES_YOBI_TOU = 6,
    HAITI_MES_TAIKYAKU = 7,
};

void Yasen_KaisenMes_Draw(uint8_t side);
void Yasen_Jinkei_Draw();
void Yasen_HaitiKakunin_Draw(uint8_t question);
// Mode 0 formation, 1 ambush or detached force, 2 a reserve relieving a unit, 3 a reserve to a
// free row.
void Yasen_HaitiSiji_Draw(uint8_t mode);
void Yasen_SikiMes_Draw(uint8_t line);
void Kassen_RinjiMes_Draw();
void Yasen_KougekiBanner_Draw(uint8_t side);
// A line on the message bar with both buttons hidden (the report lines).
void Yasen_Mes_Draw(const char* text);
// The texts as drawn (for the questions and the lines that name someone): into a buffer of 256.
void Yasen_KaisenMes_Text(uint8_t side, char (&text)[256]);
void Yasen_KougekiBanner_Text(uint8_t side, char (&text)[256]);
void Yasen_HaitiSiji_Text(uint8_t mode, char (&text)[256]);
void Kassen_RinjiMes_Text(char (&text)[256]);
const char* Yasen_HaitiKakunin_Text(uint8_t question);
