#include "battle_rules/kassen_rinji.h"

int Kassen_BusyoSirei_Check(int16_t /*general*/) {
    return 1;
}
int Kassen_RinjiKouho_Check(int16_t /*general*/) {
    return 1;
}
int Kassen_RinjiKouho_Butai(int /*unit*/) {
    return 0;
}
int Kassen_RinjiButai_Check(uint8_t /*side*/) {
    return 0;
}
void Kassen_RinjiHensei_Open() {}
