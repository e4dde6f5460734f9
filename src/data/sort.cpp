#include "data/sort.h"

#include <algorithm>
#include <new>
#include <vector>

#include "core/debug_hook.h"
#include "data/id_list.h"
#include "platform/random.h"

namespace {

uint32_t Key(const sort_key& row, int k) {
    switch (k) {
        case 0:
            return row.key1;
        case 1:
            return row.key2;
        case 2:
            return row.key3;
        default:
            return row.key4;
    }
}

// Row counts never reach past the table, whatever a caller passes.
int32_t Rows(int32_t count) {
    return std::clamp<int32_t>(count, 0, SORT_KEY_MAX);
}

// -1: row a goes first, 1: row b goes first, 0: equal in key k.
int Compare(const sort_key& a, const sort_key& b, int k, bool descending) {
    const uint32_t x = Key(a, k);
    const uint32_t y = Key(b, k);
    if (x == y)
        return 0;
    return (x > y) == descending ? -1 : 1;
}

// The exchange sort in passes: pass p exchanges rows i and j only when they are equal in keys
// before p and key p puts row j first. It is not stable; rows equal in every key used come out in
// the order these exact loops leave them, which the game's rankings depend on. A pass runs only when
// the pass before it met rows equal in every key so far (otherwise it could exchange nothing).
void SortRows(int32_t count, int keys, const bool* descending) {
    const int32_t c = Rows(count);
    for (int p = 0; p < keys; ++p) {
        bool tie = false;
        for (int32_t i = 0; i < c - 1; ++i) {
            for (int32_t j = i + 1; j < c; ++j) {
                bool earlier_equal = true;
                for (int k = 0; k < p && earlier_equal; ++k) {
                    earlier_equal = Key(sort_key_table[i], k) == Key(sort_key_table[j], k);
                }
                if (!earlier_equal)
                    continue;
                const int r = Compare(sort_key_table[i], sort_key_table[j], p, descending[p]);
                if (r > 0) {
                    std::swap(sort_key_table[i], sort_key_table[j]);
                } else if (r == 0) {
                    tie = true;
                }
            }
        }
        if (!tie)
            break;
    }
}

template <typename Out>
void Narabe(int order, int keys, int32_t count, Out* out) {
    if (order == SORT_KOUJUN || order == SORT_SYOUJUN) {
        const bool desc = order == SORT_KOUJUN;
        const bool descending[3] = {desc, desc, desc};
        SortRows(count, keys, descending);
    }
    const int32_t c = Rows(count);
    for (int32_t i = 0; i < c; ++i)
        out[i] = static_cast<Out>(sort_key_table[i].id);
}

// Row 0 is the first best; a later row replaces it only when the first key in which they differ
// is greater (maximum) or smaller (minimum).
int16_t Find(int32_t count, int keys, bool maximum) {
    const int32_t c = Rows(count);
    int32_t best = 0;
    for (int32_t i = 1; i < c; ++i) {
        for (int k = 0; k < keys; ++k) {
            const int r = Compare(sort_key_table[i], sort_key_table[best], k, maximum);
            if (r < 0)
                best = i;
            if (r != 0)
                break;
        }
    }
    return sort_key_table[best].id;
}

int16_t FindKind(int kind, bool maximum) {
    if (kind < 1 || kind > 4) {
        Debug_Mes_Out("Sort: 比較キーの数が不正です");
        return -1;
    }
    return Find(sort_kazu, kind, maximum);
}

bool Refused() {
    return sort_stack.refused > 0;
}

// Sorts the open context by 1 to 3 keys into out (another number of keys writes nothing), then
// closes it.
template <typename Out>
void Jikkou(int order, int kind, Out* out) {
    if (!Refused() && kind >= 1 && kind <= 3)
        Narabe(order, kind, sort_kazu, out);
    Sort_Pop();
}

// The earliest row with the greatest (smallest) key 1.
int32_t Key1Extreme(int32_t c, bool maximum) {
    int32_t best = 0;
    for (int32_t i = 1; i < c; ++i) {
        if (Compare(sort_key_table[i], sort_key_table[best], 0, maximum) < 0)
            best = i;
    }
    return best;
}

int16_t RandomSelect(bool maximum) {
    if (Refused()) {
        Sort_Pop();
        return -1;
    }
    const int32_t c = Rows(sort_kazu);
    const int32_t best = Key1Extreme(c, maximum);
    std::vector<int32_t> tied(SORT_KEY_MAX);
    int32_t m = 0;
    for (int32_t i = 0; i < c; ++i) {
        if (sort_key_table[i].key1 == sort_key_table[best].key1)
            tied[m++] = i;
    }
    const int32_t chosen = m >= 2 ? tied[plat::rand_next() % m] : best;
    const int16_t id = sort_key_table[chosen].id;
    Sort_Pop();
    return id;
}

// Saves rows 0..count-1 in a block of exactly that size; a context of 0 rows stores none.
void Sort_Block_Alloc(std::unique_ptr<sort_key[]>& block, int32_t count) {
    const int32_t c = Rows(count);
    block.reset();
    if (c == 0)
        return;
    block.reset(new (std::nothrow) sort_key[c]);
    if (!block) {
        Debug_MesBox_Out("仮想メモリ空間の確保に失敗しました！", "システムエラー");
        return;
    }
    std::copy(sort_key_table, sort_key_table + c, block.get());
}

// Copies the saved rows back and releases the block. A push whose block could not be had gives
// back only its row count.
void Sort_Block_Free(std::unique_ptr<sort_key[]>& block, int32_t count) {
    if (!block)
        return;
    std::copy(block.get(), block.get() + Rows(count), sort_key_table);
    block.reset();
}

// Opens a context over a caller's list already sorted, with that many entries.
int32_t Kaisi(int32_t entries) {
    const bool stack_full = List32_Kazu(sort_stack.kazu, SORT_STACK_MAX) == SORT_STACK_MAX;
    if (Refused() || (sort_kazu != SORT_KAZU_NONE && stack_full)) {
        // Saving a twelfth context would write past the stack: the open is refused and the
        // contexts below keep their rows.
        Debug_Mes_Out("Sort_Kaisi: ソートの入れ子が深すぎます");
        if (!Refused())
            sort_stack.held_kazu = sort_kazu;
        ++sort_stack.refused;
        sort_kazu = 0;
        return 0;
    }
    Sort_Push();
    if (entries > SORT_KEY_MAX) {
        Debug_Mes_Out("Sort_Kaisi: 件数がソート表を超えます");
        entries = SORT_KEY_MAX;
    }
    sort_kazu = entries;
    return sort_kazu;
}

}  // namespace

int32_t Sort_Kaisi(int16_t* list, int16_t n) {
    return Kaisi(List_Sort(list, n));
}
int32_t Sort8_Kaisi(uint8_t* list, int8_t n) {
    return Kaisi(List8_Sort(list, n));
}

void Sort_Push() {
    if (sort_kazu == SORT_KAZU_NONE)
        return;
    const uint8_t slot = List32_Tuika(sort_stack.kazu, sort_kazu, SORT_STACK_MAX);
    if (slot == LIST_INDEX_NONE8) {
        Debug_Mes_Out("Sort_Push: ソートの入れ子が深すぎます");
        return;
    }
    Sort_Block_Alloc(sort_stack.block[slot], sort_kazu);
}

void Sort_Pop() {
    if (Refused()) {
        --sort_stack.refused;
        sort_kazu = Refused() ? 0 : sort_stack.held_kazu;
        return;
    }
    const int32_t k = List32_Kazu(sort_stack.kazu, SORT_STACK_MAX);
    if (k == 0) {
        sort_kazu = SORT_KAZU_NONE;
        return;
    }
    sort_kazu = sort_stack.kazu[k - 1];
    sort_stack.kazu[k - 1] = -1;
    Sort_Block_Free(sort_stack.block[k - 1], sort_kazu);
}

void Sort_Stack_Reset() {
    Sort_Key_StartValues_Set();
}

void Sort_Key1_Narabe(int order, int32_t count, int16_t* out) {
    Narabe(order, 1, count, out);
}
void Sort_Key2_Narabe(int order, int32_t count, int16_t* out) {
    Narabe(order, 2, count, out);
}
void Sort_Key3_Narabe(int order, int32_t count, int16_t* out) {
    Narabe(order, 3, count, out);
}
void Sort_Key1_Narabe8(int order, int32_t count, uint8_t* out) {
    Narabe(order, 1, count, out);
}
void Sort_Key2_Narabe8(int order, int32_t count, uint8_t* out) {
    Narabe(order, 2, count, out);
}
void Sort_Key3_Narabe8(int order, int32_t count, uint8_t* out) {
    Narabe(order, 3, count, out);
}

int16_t Sort_Key1Max_Find(int32_t count) {
    return Find(count, 1, true);
}
int16_t Sort_Key1Min_Find(int32_t count) {
    return Find(count, 1, false);
}
int16_t Sort_Key2Max_Find(int32_t count) {
    return Find(count, 2, true);
}
int16_t Sort_Key2Min_Find(int32_t count) {
    return Find(count, 2, false);
}
int16_t Sort_Key3Max_Find(int32_t count) {
    return Find(count, 3, true);
}
int16_t Sort_Key3Min_Find(int32_t count) {
    return Find(count, 3, false);
}
int16_t Sort_Key4Max_Find(int32_t count) {
    return Find(count, 4, true);
}
int16_t Sort_Key4Min_Find(int32_t count) {
    return Find(count, 4, false);
}

void Sort_Jikkou(int order, int kind, int16_t* out) {
    Jikkou(order, kind, out);
}

void Sort_Jikkou8(int order, int kind, uint8_t* out) {
    Jikkou(order, kind, out);
}

int16_t Sort_Saidai_Select(int kind) {
    const int16_t id = Refused() ? int16_t{-1} : FindKind(kind, true);
    Sort_Pop();
    return id;
}

int16_t Sort_Saisyou_Select(int kind) {
    const int16_t id = Refused() ? int16_t{-1} : FindKind(kind, false);
    Sort_Pop();
    return id;
}

uint8_t Sort_Saidai8_Select(int kind) {
    return static_cast<uint8_t>(Sort_Saidai_Select(kind));
}
uint8_t Sort_Saisyou8_Select(int kind) {
    return static_cast<uint8_t>(Sort_Saisyou_Select(kind));
}

int16_t Sort_SaisyouKey2_Select() {
    int16_t id = -1;
    if (!Refused()) {
        const int32_t c = Rows(sort_kazu);
        int32_t best = 0;
        for (int32_t i = 1; i < c; ++i) {
            const sort_key& r = sort_key_table[i];
            const sort_key& b = sort_key_table[best];
            if (r.key1 < b.key1 || (r.key1 == b.key1 && r.key2 > b.key2))
                best = i;
        }
        id = sort_key_table[best].id;
    }
    Sort_Pop();
    return id;
}

int16_t Sort_SaidaiRandom_Select() {
    return RandomSelect(true);
}
int16_t Sort_SaisyouRandom_Select() {
    return RandomSelect(false);
}

int16_t Sort_SaidaiClear_Select(int16_t* out) {
    if (Refused()) {
        Sort_Pop();
        return -1;
    }
    const int32_t c = Rows(sort_kazu);
    const int32_t best = Key1Extreme(c, true);
    const int16_t id = sort_key_table[best].id;
    for (int32_t i = 0; i < c; ++i)
        out[i] = -1;
    int32_t k = 0;
    for (int32_t i = 0; i < c; ++i) {
        if (sort_key_table[i].key1 == sort_key_table[best].key1)
            out[k++] = sort_key_table[i].id;
    }
    Sort_Pop();
    return id;
}

namespace {

void Jikkou2(int32_t n, int16_t* out, bool key1_descending) {
    if (!Refused()) {
        const bool descending[2] = {key1_descending, !key1_descending};
        SortRows(n, 2, descending);
        const int32_t c = Rows(n);
        for (int32_t i = 0; i < c; ++i)
            out[i] = sort_key_table[i].id;
    }
    Sort_Pop();
}

}  // namespace

void Sort_Syoujun_Jikkou(int32_t n, int16_t* out) {
    Jikkou2(n, out, false);
}
void Sort_Koujun_Jikkou(int32_t n, int16_t* out) {
    Jikkou2(n, out, true);
}
