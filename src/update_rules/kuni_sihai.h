// Province dominance: a house rules a province while it holds more than three quarters of the
// kokudaka of its castles.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"

// The full pass: every province's ruling house (a new ruler clears the governor; a new ruler of
// the capital province ends the court-noble bid), then every chief retainer who governs nothing
// drops to senior general.
void Kuni_Sihai_Keisan();
// The ruling houses alone, after castles have changed hands.
void Kuni_Sihai_Saikeisan();
// The ruler of a province whose castles total `total` koku, of which each house holds its cell of
// `held`: the greatest holder (the lower house of equal holders) when its share, in whole percent,
// is above 75; -1 when none is, when no house holds anything, or when the castles are worth
// nothing (no share can be taken).
int8_t Kuni_Sihai_Kettei(std::span<const int64_t, DAIMYOUK_MAX> held, int64_t total);
