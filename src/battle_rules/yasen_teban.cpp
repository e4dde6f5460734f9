#include "battle_rules/yasen_teban.h"

void Yasen_Turn_Jikkou_Sikou(int8_t /*unit*/, int8_t /*target*/, uint8_t /*side*/) {}
void Yasen_Teban_Koutai(uint8_t /*first*/, uint8_t /*finished*/) {}
