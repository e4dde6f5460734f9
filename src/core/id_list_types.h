// Ids and constants of the id lists: fixed-capacity arrays of ids packed at the front, the first
// free cell ending the list and every cell behind it free.
#pragma once

#include <cstdint>

constexpr int16_t LIST_AKI = -1;           // a free cell of a 16-bit or 32-bit list
constexpr uint8_t LIST8_AKI = 255;         // a free cell of a byte list (compared as signed, -1)
constexpr uint8_t LIST_INDEX_NONE8 = 255;  // 8-bit index results: nothing found / no free cell
constexpr int LIST_FILTER_MAX = 32767;     // the largest capacity a 16-bit count can name

// The modes of List_Filter and its variants.
constexpr char LIST_FILTER_IGAI = '=';     // keep the ids absent from the other list
constexpr char LIST_FILTER_KYOUTUU = '!';  // keep the ids present in the other list

// The shared result cells: an operation that returns an index or a count also leaves it in the cell
// of its width (an index only when one is found, added or removed, a count always). No rule reads
// them; callers use the returned value.
struct last_index_cells {
    uint8_t i8;
    int16_t i16;
    int32_t i32;
};
