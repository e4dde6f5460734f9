#include "battle_rules/yasen_siya.h"

void Yasen_Siya_Kousin(uint8_t /*weather*/, int8_t /*unit*/, uint8_t /*mode*/) {}
