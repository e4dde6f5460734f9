// The relation between two houses as a pair: the update steps write both cells of a pair together,
// so every pair keeps one kind (or 4 facing 5, 6 or 7), one goodwill, baseline, grudge and marriage
// counter.
#pragma once

#include <cstdint>

#include "core/daimyouk_types.h"

// The cell of house a toward house b (both valid ids).
daimyouk_kankei& Kankei_Cell(int8_t a, int8_t b);
// Writes the kind into both cells (a kind that reads the same from both sides).
void Kankei_Pair_Kind_Set(int8_t a, int8_t b, int8_t kind);
// Moves a value of the pair by the amount, within 0 to 250, starting from a's cell; the result is
// written into both cells.
void Kankei_Pair_Add(int8_t a, int8_t b, uint8_t daimyouk_kankei::*field, int amount);
// Writes the value, held within 0 to 250, into both cells.
void Kankei_Pair_Set(int8_t a, int8_t b, uint8_t daimyouk_kankei::*field, int value);
