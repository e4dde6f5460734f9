/*
 * Implements the id-list operations once as templates over the cell type, with each public entry
 * point fixing the width and forwarding to a template. A list is the run of entries before its
 * first free cell. Most walks stop at that cell, while the Fukumu and Igai lookups scan every cell
 * they are given. Index results pass through Index8 or Index16, which also record a found index in
 * the shared last_index. The counting, sorting and filtering calls record their counts there too,
 * so a caller can read the value back after the call.
 */
#include "data/id_list.h"

#include <cstdint>
#include <vector>

#include "core/debug_hook.h"

namespace {

// A list is read through its comparison type: 16-bit and 32-bit cells as they are, byte cells as
// signed bytes, so the free cell is -1 in every width.
template <typename Cell>
struct Cmp {
    using type = Cell;
};
template <>
struct Cmp<uint8_t> {
    using type = int8_t;
};

template <typename Cell>
typename Cmp<Cell>::type V(Cell c) {
    return static_cast<typename Cmp<Cell>::type>(c);
}

template <typename Cell>
bool Aki(Cell c) {
    return V(c) == -1;
}

// For byte lists this is 255, which V reads back as -1, so Aki recognises it as free.
template <typename Cell>
Cell FreeCell() {
    return static_cast<Cell>(-1);
}

// Takes the first free cell anywhere among the n cells, not only the one after the entries.
// Returns its index, or -1 with the list unchanged when all n cells are in use.
template <typename Cell>
int Tuika(Cell* list, typename Cmp<Cell>::type id, int n) {
    for (int i = 0; i < n; ++i) {
        if (Aki(list[i])) {
            list[i] = static_cast<Cell>(id);
            return i;
        }
    }
    return -1;
}

// Stops at the first cell that either equals the id or is free, and writes only in the second
// case, so a full list without the id is left as it is. An id of -1 matches the first free cell
// and so writes nothing.
template <typename Cell>
void TuikaUniq(Cell* list, typename Cmp<Cell>::type id, int n) {
    for (int i = 0; i < n; ++i) {
        if (V(list[i]) == id)
            return;
        if (Aki(list[i])) {
            list[i] = static_cast<Cell>(id);
            return;
        }
    }
}

// Only entries before the first free cell are searched. Example: removing 7 from [5,7,9,-1]
// returns 1 and leaves [5,9,-1,-1]. For a full [5,7,9] with n 3, the last cell has no successor
// and is set free, giving [5,9,-1].
template <typename Cell>
int Sakujo(Cell* list, typename Cmp<Cell>::type id, int n) {
    for (int i = 0; i < n; ++i) {
        if (Aki(list[i]))
            return -1;
        if (V(list[i]) != id)
            continue;
        for (int j = i; j < n; ++j) {
            if (Aki(list[j]))
                break;
            list[j] = j < n - 1 ? list[j + 1] : FreeCell<Cell>();
        }
        return i;
    }
    return -1;
}

// A negative from starts at 0. The search ends with 0 at the first free cell, so ids written after
// a gap are not found.
template <typename Cell>
int KensakuFrom(const Cell* list, typename Cmp<Cell>::type id, int from, int to) {
    for (int i = from < 0 ? 0 : from; i < to; ++i) {
        if (Aki(list[i]))
            return 0;
        if (V(list[i]) == id)
            return 1;
    }
    return 0;
}

template <typename Cell>
int AkiFind(const Cell* list, int n) {
    for (int i = 0; i < n; ++i) {
        if (Aki(list[i]))
            return i;
    }
    return -1;
}

// The match test comes before the free test, which is how looking up -1 yields the index of the
// first free cell.
template <typename Cell>
int ItiGet(const Cell* list, typename Cmp<Cell>::type id, int n) {
    for (int i = 0; i < n; ++i) {
        if (V(list[i]) == id)
            return i;
        if (Aki(list[i]))
            return -1;
    }
    return -1;
}

// The scan does not stop at free cells, and a free cell counts as different from any value except
// -1.
template <typename Cell>
int IgaiFind(const Cell* list, typename Cmp<Cell>::type value, int from, int to) {
    for (int i = from < 0 ? 0 : from; i < to; ++i) {
        if (V(list[i]) != value)
            return i;
    }
    return -1;
}

template <typename Cell>
int Kazu(const Cell* list, int n) {
    int c = 0;
    while (c < n && !Aki(list[c]))
        ++c;
    return c;
}

// Byte cells compare as signed, so a byte 200 (read as -56) sorts before 0. Only the entries
// before the first free cell are ordered.
template <typename Cell>
int Sort(Cell* list, int n) {
    const int c = Kazu(list, n);
    for (int i = 0; i < c - 1; ++i) {
        for (int j = i + 1; j < c; ++j) {
            if (V(list[i]) > V(list[j])) {
                const Cell t = list[i];
                list[i] = list[j];
                list[j] = t;
            }
        }
    }
    return c;
}

// Stops at the source's first free cell, at to, or once n cells are written, and then sets every
// remaining cell of dst up to n free. Example: src [4,6,8,-1] with from 1, to 3 and n 4 gives dst
// [6,8,-1,-1].
template <typename Cell>
void RangeCopy(Cell* dst, const Cell* src, int from, int to, int n) {
    int k = 0;
    for (int i = from < 0 ? 0 : from; i < to && k < n; ++i) {
        if (Aki(src[i]))
            break;
        dst[k++] = src[i];
    }
    for (; k < n; ++k)
        dst[k] = FreeCell<Cell>();
}

// Example with n 4: dst [1,2,-1,-1] and src [3,-1,...] give [1,2,3,-1] and 1. With src [3,4,5,...]
// the result is [1,2,3,4] and 0, and the 5 is left out.
template <typename Cell>
int Ketugou(Cell* dst, const Cell* src, int n) {
    int k = Kazu(dst, n);
    if (k >= n)
        return 0;
    for (int i = 0; i < n; ++i) {
        if (Aki(src[i]))
            return 1;
        dst[k++] = src[i];
        if (k == n)
            return 0;
    }
    return 1;
}

// The kept ids are gathered in a scratch list first, so the list is rewritten only once.
template <typename Cell>
int Filter(Cell* list, const Cell* other, int n, int n_other, char mode, Cell* scratch) {
    int kept = 0;
    for (int i = 0; i < n && !Aki(list[i]); ++i) {
        // Presence is checked only up to the other list's first free cell.
        const int present = KensakuFrom(other, V(list[i]), 0, n_other);
        if ((mode == LIST_FILTER_IGAI && !present) || (mode == LIST_FILTER_KYOUTUU && present)) {
            scratch[kept++] = list[i];
        }
    }
    // The scratch area must hold n cells, because every one of them is written here and then
    // copied back.
    for (int i = kept; i < n; ++i)
        scratch[i] = FreeCell<Cell>();
    for (int i = 0; i < n; ++i)
        list[i] = scratch[i];
    return kept;
}

// A negative index gives LIST_INDEX_NONE8 and leaves last_index as it was. Otherwise only the low
// 8 bits are kept, so index 300 becomes 44.
uint8_t Index8(int index) {
    if (index < 0)
        return LIST_INDEX_NONE8;
    last_index.i8 = static_cast<uint8_t>(index);
    return last_index.i8;
}

// Unlike Index8, this passes -1 through as the result, and only a found index is recorded.
int16_t Index16(int index) {
    if (index >= 0)
        last_index.i16 = static_cast<int16_t>(index);
    return static_cast<int16_t>(index);
}

}  // namespace

uint8_t List_Tuika(int16_t* list, int16_t id, int16_t n) {
    return Index8(Tuika(list, id, n));
}
int16_t List_Tuika16(int16_t* list, int16_t id, int16_t n) {
    return Index16(Tuika(list, id, n));
}
uint8_t List8_Tuika(uint8_t* list, int8_t id, int8_t n) {
    return Index8(Tuika(list, id, n));
}
uint8_t List32_Tuika(int32_t* list, int32_t value, int32_t n) {
    return Index8(Tuika(list, value, n));
}

void List_TuikaUniq(int16_t* list, int16_t id, int16_t n) {
    if (id != -1)
        TuikaUniq(list, id, n);
}
void List8_TuikaUniq(uint8_t* list, int8_t id, int16_t n) {
    if (id != -1)
        TuikaUniq(list, id, n);
}
void List8_TuikaUniq101(uint8_t* list, int8_t id) {
    TuikaUniq(list, id, 101);
}

// The absent case returns 0 without passing through Index8, so last_index changes only when an id
// was removed.
uint8_t List_Sakujo(int16_t* list, int16_t id, int16_t n) {
    const int i = Sakujo(list, id, n);
    return i < 0 ? 0 : Index8(i);
}
int16_t List_Sakujo16(int16_t* list, int16_t id, int16_t n) {
    return Index16(Sakujo(list, id, n));
}
uint8_t List8_Sakujo(uint8_t* list, int8_t id, int8_t n) {
    const int i = Sakujo(list, id, n);
    return i < 0 ? 0 : Index8(i);
}
uint8_t List32_Sakujo(int32_t* list, int32_t value, int32_t n) {
    const int i = Sakujo(list, value, n);
    return i < 0 ? 0 : Index8(i);
}

// Example: [1,2,3,4] with index 1 becomes [1,-1,2,3], and the 4 is lost. An index outside 0..n-1
// only logs a debug message and leaves the list unchanged.
void List_IndexSakujo(int16_t* list, int16_t index, int16_t n) {
    if (index < 0 || index >= n) {
        Debug_Mes_Out("List_IndexSakujo: 位置が範囲外です");
        return;
    }
    for (int j = n - 2; j >= index; --j)
        list[j + 1] = list[j];
    list[index] = LIST_AKI;
}

int List_Kensaku(const int16_t* list, int16_t id, int16_t n) {
    return KensakuFrom(list, id, 0, n);
}
int List8_Kensaku(const uint8_t* list, int8_t id, int8_t n) {
    return KensakuFrom(list, id, 0, n);
}
int List_KensakuFrom(const int16_t* list, int16_t id, int16_t from, int16_t to) {
    return KensakuFrom(list, id, from, to);
}
int List8_KensakuFrom(const uint8_t* list, int8_t id, int8_t from, int8_t to) {
    return KensakuFrom(list, id, from, to);
}

int List_Aki_Exists(const int16_t* list, int16_t n) {
    return AkiFind(list, n) >= 0 ? 1 : 0;
}
int16_t List_Aki_Find(const int16_t* list, int16_t n) {
    return Index16(AkiFind(list, n));
}
uint8_t List8_Aki_Find(const uint8_t* list, int8_t n) {
    return Index8(AkiFind(list, n));
}

int16_t List_Iti_Get(const int16_t* list, int16_t id, int16_t n) {
    return Index16(ItiGet(list, id, n));
}
uint8_t List8_Iti_Get(const uint8_t* list, int8_t id, int8_t n) {
    return Index8(ItiGet(list, id, n));
}

uint8_t List_IndexFukumu_Get(const int16_t* list, int16_t id, int16_t n) {
    // Compares every one of the n cells, free ones included, and records a found index in
    // last_index through Index8.
    for (int i = 0; i < n; ++i) {
        if (list[i] == id)
            return Index8(i);
    }
    return LIST_INDEX_NONE8;
}

// Unlike the other byte-list calls, the cells and the value compare here as unsigned bytes.
int List8_Fukumu_Check(const uint8_t* list, uint8_t value, uint8_t n) {
    for (int i = 0; i < n; ++i) {
        if (list[i] == value)
            return 1;
    }
    return 0;
}

int List_Fukumu_Check(const int16_t* list, int16_t value, uint16_t n) {
    for (int i = 0; i < n; ++i) {
        if (list[i] == value)
            return 1;
    }
    return 0;
}

int List_Igai_Exists(const int16_t* list, int16_t value, int16_t n) {
    return IgaiFind(list, value, 0, n) >= 0;
}
int List8_Igai_Exists(const uint8_t* list, int8_t value, int8_t n) {
    return IgaiFind(list, value, 0, n) >= 0;
}
int List_Igai_ExistsFrom(const int16_t* list, int16_t value, int16_t from, int16_t to) {
    return IgaiFind(list, value, from, to) >= 0;
}
int List8_Igai_ExistsFrom(const uint8_t* list, int8_t value, int8_t from, int8_t to) {
    return IgaiFind(list, value, from, to) >= 0;
}
int16_t List_Igai_Find(const int16_t* list, int16_t value, int16_t from, int16_t to) {
    return Index16(IgaiFind(list, value, from, to));
}
uint8_t List8_Igai_Find(const uint8_t* list, int8_t value, int8_t from, int8_t to) {
    return Index8(IgaiFind(list, value, from, to));
}

// The count is also left in last_index for callers that read it afterwards.
int16_t List_Kazu(const int16_t* list, int16_t n) {
    last_index.i16 = static_cast<int16_t>(Kazu(list, n));
    return last_index.i16;
}
uint8_t List8_Kazu(const uint8_t* list, int8_t n) {
    last_index.i8 = static_cast<uint8_t>(Kazu(list, n));
    return last_index.i8;
}
int32_t List32_Kazu(const int32_t* list, int32_t n) {
    last_index.i32 = Kazu(list, n);
    return last_index.i32;
}

int16_t List_Sort(int16_t* list, int16_t n) {
    last_index.i16 = static_cast<int16_t>(Sort(list, n));
    return last_index.i16;
}
// Every sort records its count in the 16-bit field, whatever the cell width.
int16_t List8_Sort(uint8_t* list, int8_t n) {
    last_index.i16 = static_cast<int16_t>(Sort(list, n));
    return last_index.i16;
}
int16_t List32_Sort(int32_t* list, int32_t n) {
    last_index.i16 = static_cast<int16_t>(Sort(list, n));
    return last_index.i16;
}

// All n cells of dst are rewritten: the entries up to src's first free cell, then free cells.
void List_Copy(int16_t* dst, const int16_t* src, int16_t n) {
    RangeCopy(dst, src, 0, n, n);
}
void List8_Copy(uint8_t* dst, const uint8_t* src, int8_t n) {
    RangeCopy(dst, src, 0, n, n);
}
void List_RangeCopy(int16_t* dst, const int16_t* src, int16_t from, int16_t to, int16_t n) {
    RangeCopy(dst, src, from, to, n);
}

int List_Ketugou(int16_t* dst, const int16_t* src, int16_t n) {
    return Ketugou(dst, src, n);
}
int List8_Ketugou(uint8_t* dst, const uint8_t* src, int8_t n) {
    return Ketugou(dst, src, n);
}

int16_t List_Filter(int16_t* list, const int16_t* other, int16_t n, char mode) {
    return List_FilterN(list, other, n, n, mode);
}
uint8_t List8_Filter(uint8_t* list, const uint8_t* other, int8_t n, char mode) {
    return List8_FilterN(list, other, n, n, mode);
}
int16_t List_FilterN(int16_t* list, const int16_t* other, int16_t n, int16_t n_other, char mode) {
    // n must not exceed LIST_FILTER_MAX, the number of scratch cells Filter may write.
    std::vector<int16_t> scratch(LIST_FILTER_MAX);
    last_index.i16 = static_cast<int16_t>(Filter(list, other, n, n_other, mode, scratch.data()));
    return last_index.i16;
}
uint8_t List8_FilterN(uint8_t* list, const uint8_t* other, int8_t n, int8_t n_other, char mode) {
    // 128 cells cover any count an int8_t n can give.
    uint8_t scratch[128] = {};
    last_index.i8 = static_cast<uint8_t>(Filter(list, other, n, n_other, mode, scratch));
    return last_index.i8;
}
