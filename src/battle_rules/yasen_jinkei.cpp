#include "battle_rules/yasen_jinkei.h"

void Yasen_HaichiWaku_Init() {}
void Yasen_HaichiWaku_Keisan() {}
int Yasen_HaichiKakunin_Kettei(uint8_t /*kind*/) {
    return 0;
}
void Yasen_Haichi_Reset(uint8_t /*kind*/) {}
int Yasen_Fukuhei_Kanou() {
    return 0;
}
void Yasen_Haichi_Kaisi() {}
