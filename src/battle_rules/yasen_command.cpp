#include "battle_rules/yasen_command.h"

void Yasen_Command_Kanou(int8_t /*unit*/) {}
void Yasen_CommandKanou_Check(int8_t /*unit*/) {}
int Yasen_CommandMenu_Select(uint8_t /*entry*/) {
    return 1;
}
void Yasen_BarButton_Set() {}
uint8_t Yasen_BarButton_Kanou(uint8_t /*button*/) {
    return 0;
}
int Yasen_ZenbuKoudou_Check() {
    return 1;
}
int Yasen_JinkeiAki_Check() {
    return 0;
}
int Yasen_YobiButai_Check() {
    return 0;
}
int Yasen_TaikiButai_Check() {
    return 0;
}
