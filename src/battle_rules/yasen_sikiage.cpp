#include "battle_rules/yasen_sikiage.h"

void Yasen_Sikiage_Run() {}
void Yasen_Sikiage_Message_Add(int /*event*/, int /*side*/, int /*unit*/) {}
int Yasen_Tozama_Check(int16_t /*general*/) {
    return 0;
}
int Yasen_BunkatuMoto_Check(int /*side*/, int /*unit*/) {
    return 1;
}
