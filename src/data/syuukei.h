// Totals, name texts and the calendar's era.
#pragma once

#include <cstdint>

void Koyomi_Nengou_Set(uint16_t year, uint8_t turn);  // sets the era and era year of sys
