#include "battle_rules/yasen_kekka.h"

void Yasen_Kekka_Hantei() {}
void Yasen_Nitibotu_Check() {}
void Yasen_Taikyaku_Check() {}
