// Whether the acting house may give a general orders.
#pragma once

#include <cstdint>

// 1 when the general may be given orders; 0 for a member of an outside-vassal group and for a
// general held at an outside group's castle.
int Busyo_Sirei_Kanou(int16_t general);
