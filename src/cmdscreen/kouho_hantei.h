// Predicates over provinces, castles and generals the candidate lists ask.
#pragma once

#include <cstdint>

// The provisions band of a castle: 0 few, 1 some, 2 plenty for its soldiers.
uint8_t Siro_HyourouRank_Get(int16_t castle);
