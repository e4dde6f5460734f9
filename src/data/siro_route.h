// Routes between castles over the roads.
#pragma once

#include <cstdint>

// 1 when a road route exists from the start castle to the target castle for the house, else 0.
int Siro_Route_Ari(int16_t start, int16_t target, int8_t house);
