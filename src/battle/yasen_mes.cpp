#include "battle/yasen_mes.h"

void Yasen_KaisenMes_Draw(uint8_t /*side*/) {}
void Yasen_Jinkei_Draw() {}
void Yasen_HaitiKakunin_Draw(uint8_t /*question*/) {}
void Yasen_HaitiSiji_Draw(uint8_t /*mode*/) {}
void Yasen_SikiMes_Draw(uint8_t /*line*/) {}
void Kassen_RinjiMes_Draw() {}
void Yasen_KougekiBanner_Draw(uint8_t /*side*/) {}
void Yasen_KaisenMes_Text(uint8_t /*side*/, char (&text)[256]) {
    text[0] = 0;
}
void Yasen_KougekiBanner_Text(uint8_t /*side*/, char (&text)[256]) {
    text[0] = 0;
}
void Yasen_HaitiSiji_Text(uint8_t /*mode*/, char (&text)[256]) {
    text[0] = 0;
}
void Kassen_RinjiMes_Text(char (&text)[256]) {
    text[0] = 0;
}
const char* Yasen_HaitiKakunin_Text(uint8_t /*question*/) {
    return "";
}
