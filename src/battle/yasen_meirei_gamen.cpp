#include "battle/yasen_meirei_gamen.h"

void Yasen_Meirei_Jikkou(int8_t /*unit*/, int8_t /*target*/, uint8_t /*side*/) {}
void Yasen_Meirei_Reset() {}
