// The map highlight of a diplomatic act between two houses, which the update phase's diplomatic
// events use too.
#pragma once

#include <cstdint>

// The map view's highlight list holds the province of A's main castle and that of B's, and
// nothing else (a house without a main castle leaves its entry free).
void Map_Honjou_Kuni_Set(int8_t house_a, int8_t house_b);
