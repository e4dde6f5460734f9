// Helpers shared by the files of the query layer.
#pragma once

#include <cstdint>

#include "core/id_check.h"
#include "core/siro.h"

// Whether a relation cell's kind matches a kind or one of the selectors 10 and 11.
bool Kankei_Match(int8_t cell_kind, int kind);

// Calls visit(n) for each road neighbour of the castle, in slot order up to the first -1; a
// neighbour id outside the table is reported and passed over. visit returns true to stop the walk,
// and the walk then returns true.
template <typename Visit>
bool Rinsetu_Each(int16_t castle, Visit visit) {
    if (!Siro_Check(castle, "Rinsetu_Each"))
        return false;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        if (link.neighbour == -1)
            break;
        if (Siro_Check(link.neighbour, "Rinsetu_Each") && visit(link.neighbour))
            return true;
    }
    return false;
}
