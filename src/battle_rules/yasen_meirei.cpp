#include "battle_rules/yasen_meirei.h"

void Yasen_Meirei_Sokuji(int8_t /*unit*/, int8_t /*target*/, uint8_t /*side*/) {}
void Yasen_KoudouButai_Hosei(uint8_t /*side*/) {}
int8_t Yasen_Sprite_Syurui_Get(uint8_t /*role*/) {
    return 0;
}
int8_t Yasen_Sprite_Muki_Get(uint8_t /*role*/, int16_t /*row0*/, int16_t /*row1*/) {
    return 0;
}
void Yasen_Soudaisyou_Kousin() {}
void Yasen_Meirei_Kiroku(int8_t /*a*/, int8_t /*b*/, uint8_t /*side*/) {}
