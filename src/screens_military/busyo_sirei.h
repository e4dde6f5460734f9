// Whether the acting house may give a general orders.
#pragma once

#include <cstdint>

// 1 when the general may be given orders, else 0.
int Busyo_Sirei_Kanou(int16_t general);
