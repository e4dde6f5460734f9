// Helpers shared by the files of the query layer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/id_check.h"
#include "core/siro.h"

// The filter every list builder of the layer runs: clears the list (-1, 255 in a byte list) and
// fills it, in id order, with the ids first..end-1 that pass the test, at most its capacity;
// returns the count.
template <typename T, size_t N, typename Test>
int16_t Id_List_Fill(std::span<T, N> list, int first, int end, Test test) {
    std::ranges::fill(list, static_cast<T>(-1));
    size_t count = 0;
    for (int id = first; id < end && count < N; ++id) {
        if (test(id))
            list[count++] = static_cast<T>(id);
    }
    return static_cast<int16_t>(count);
}

// Whether a relation cell's kind matches a kind or one of the selectors 10 and 11.
bool Kankei_Match(int8_t cell_kind, int kind);

// Calls visit(n) for each road neighbour of the castle, in slot order up to the first -1; a
// neighbour id outside the table is a damaged link: it is reported once and ends the links. visit
// returns true to stop the walk, and the walk then returns true.
template <typename Visit>
bool Rinsetu_Each(int16_t castle, Visit visit) {
    if (!Siro_Check(castle, "Rinsetu_Each"))
        return false;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        if (link.neighbour == -1 || !Siro_Check(link.neighbour, "Rinsetu_Each"))
            break;
        if (visit(link.neighbour))
            return true;
    }
    return false;
}
