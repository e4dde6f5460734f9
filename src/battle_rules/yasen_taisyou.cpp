#include "battle_rules/yasen_taisyou.h"

void Yasen_KougekiTaisyou_Kettei(int8_t /*unit*/, int16_t /*kind*/) {}
int Yasen_KougekiTaisyou_Click(int16_t /*x*/, int16_t /*y*/) {
    return 0;
}
