#include "battle_rules/yasen_yobi.h"

void Yasen_Betudou_Haiti(uint8_t /*unit*/) {}
void Yasen_Betudou_Torikesi() {}
int8_t Yasen_JinkeiAki_Count() {
    return 0;
}
void Yasen_YobiKouho_Set(uint8_t /*mode*/) {}
void Yasen_KoutaiIti_Set(uint8_t /*unit*/) {}
void Yasen_AkiIti_Set(uint8_t /*row*/) {}
void Yasen_Yobi_Koutai(uint8_t /*a*/, uint8_t /*b*/) {}
void Yasen_Yobi_Haiti(uint8_t /*b*/) {}
