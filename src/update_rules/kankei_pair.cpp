// Both cells of a relation pair.
#include "update_rules/kankei_pair.h"

#include <algorithm>

#include "core/daimyouk.h"
#include "core/id_check.h"

namespace {

// A house paired with itself is refused, so a house's own cell is never written through these
// helpers.
bool Pair_Check(int8_t a, int8_t b) {
    return Daimyouk_Check(a, "Kankei_Pair") && Daimyouk_Check(b, "Kankei_Pair") && a != b;
}

}  // namespace

daimyouk_kankei& Kankei_Cell(int8_t a, int8_t b) {
    return daimyouk_table[a].kankei[b];
}

void Kankei_Pair_Kind_Set(int8_t a, int8_t b, int8_t kind) {
    if (!Pair_Check(a, b))
        return;
    Kankei_Cell(a, b).kind = kind;
    Kankei_Cell(b, a).kind = kind;
}

void Kankei_Pair_Add(int8_t a, int8_t b, uint8_t daimyouk_kankei::*field, int amount) {
    if (!Pair_Check(a, b))
        return;
    // Only a's cell is read: from 248, an amount of 5 gives 253, held to 250 in both cells,
    // whatever b's cell held.
    Kankei_Pair_Set(a, b, field, Kankei_Cell(a, b).*field + amount);
}

void Kankei_Pair_Set(int8_t a, int8_t b, uint8_t daimyouk_kankei::*field, int value) {
    if (!Pair_Check(a, b))
        return;
    // Clamped as an int before narrowing, so a negative sum becomes 0 rather than wrapping.
    const auto v = static_cast<uint8_t>(std::clamp(value, 0, static_cast<int>(KANKEI_VALUE_MAX)));
    Kankei_Cell(a, b).*field = v;
    Kankei_Cell(b, a).*field = v;
}
