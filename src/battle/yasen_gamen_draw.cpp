#include "battle/yasen_gamen_draw.h"

#include "battle/yasen_gamen.h"

void Yasen_Gamen_Draw() {}
void Yasen_Joukyou_Draw() {}
void Yasen_SenjouMei_Draw() {}
void Yasen_Tenkou_Draw(int8_t) {}
void Yasen_Nitibotu_Draw(int8_t, int8_t) {}
void Yasen_Oka_Draw() {}
int16_t Yasen_Masu_Iti_Get(int8_t, uint8_t, uint8_t, uint8_t) {
    return 0;
}
void Yasen_MikataMark_Draw() {}
void Yasen_TekiMark_Draw() {}
void Yasen_Cursor_Draw(uint8_t, uint8_t) {}
void Yasen_TaisyouKouho_Draw() {}
void Yasen_ButaiList_Draw() {}
void Yasen_ButaiListMark_Draw() {}
void Yasen_SeiryokuMei_Draw() {}
void Yasen_BarButton_Draw() {}
void Yasen_PlayerTeban_Draw() {}
void Yasen_CommandMenu_Draw() {}
void Yasen_PlayerTeban_Reset() {}
void Yasen_SenjouMei_Text(char (&text)[16]) {
    text[0] = '\0';
}
const char* Yasen_Tenkou_Text(int8_t) {
    return "";
}
void Yasen_Nitibotu_Text(int8_t, int8_t, char (&text)[32]) {
    text[0] = '\0';
}
void Yasen_SeiryokuMei_Text(uint8_t, char (&text)[32]) {
    text[0] = '\0';
}
void Yasen_ButaiList_Gyou(uint8_t, uint8_t, yasen_list_gyou& out) {
    out = {};
}
int Yasen_ButaiListMark_Get(uint8_t, uint8_t) {
    return -1;
}
