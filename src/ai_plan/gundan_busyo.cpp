#include "ai_plan/gundan_busyo.h"

double Siro_Bouei_Senryoku(int16_t /*castle*/) {
    return 0.0;
}
int Busyo_Heisuu_Goukei(int16_t /*general*/) {
    return 0;
}
void Gundan_Kouho_Make(int8_t /*house*/, int8_t /*n*/) {}
void Gundan_Busyo_Haibun(int8_t /*house*/, int8_t /*n*/) {}
uint8_t Siro_Idou_Nissuu(int16_t /*from*/, int16_t /*to*/, int16_t /*general*/, int8_t /*house*/) {
    return kIdouNissuuNasi;
}
