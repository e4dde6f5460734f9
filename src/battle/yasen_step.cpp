#include "battle/yasen_step.h"

void Yasen_Step_Reset() {}
void Yasen_Haichi_Begin() {}
void Yasen_Jinkei_Step() {}
void Yasen_Haichi_Step(int8_t /*step*/) {}
void Yasen_Haichi_Click(uint8_t /*kind*/) {}
void Yasen_HaichiButton_Click() {}
void Yasen_HaichiKakunin_Run(uint8_t /*kind*/) {}
void Yasen_Houkoku_Step() {}
void Yasen_SikiMes_Step() {}
void Yasen_Betudou_Step() {}
void Yasen_Yobi_Step() {}
void Kassen_RinjiButai_Run(uint8_t /*mode*/) {}
