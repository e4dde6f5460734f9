// The targets of the computer houses' army groups.
#pragma once

#include <cstdint>

// Whether the house's army groups may aim at the castle: 1 for every castle, the house's own
// included (the formation pass and the battle launch ask it).
int Sikou_Siro_Mokuhyou_Kanou(int8_t house, int16_t castle);
