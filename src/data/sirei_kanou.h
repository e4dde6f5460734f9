// Whether the acting house may give a general orders: the test every general list, information
// screen and command executor asks of a general before it uses him.
#pragma once

#include <cstdint>

// 0 for a member of an outside-vassal group (state 3) and for a general who serves at a castle
// held for an outside group (Busyo_GaibuSiro_Check); else 1. It reads only his group, his serving
// castle, the group's state and that castle's holder code: neither his house, his standing, his
// condition nor the acting house. A bad general id gives 0 (reported).
uint8_t Busyo_Sirei_Kanou(int16_t general);
