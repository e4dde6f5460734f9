/*
 * Clamped arithmetic on value cells of each integer width: subtract down to 0 or to a floor, add
 * up to a cap, set under a cap, hold within a range, and swaps, fills and a round-up. Each
 * exported function forwards to one template in the anonymous namespace. The add and subtract
 * templates form the result in 64 bits before storing it. The word add with overflow is the only
 * function that writes shared state, atai_afure.
 */
#include "data/atai.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {

// Every result is formed in 64 bits, so no member can wrap; a result the cell cannot hold stops at
// the cell type's limit.
template <typename T>
T Fit(int64_t v) {
    return static_cast<T>(
        std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// A cell below the amount becomes 0, so the stored result is never negative, e.g. uint8_t 10 minus
// 30 gives 0 and 30 minus 10 gives 20.
template <typename T>
void Gensan(T* cell, T amount) {
    if (*cell < amount) {
        *cell = 0;
        return;
    }
    *cell = Fit<T>(int64_t{*cell} - int64_t{amount});
}

template <typename T>
void GensanKagen(T* cell, T amount, T floor) {
    // Gives the same floor the 64-bit path would, since the difference is then negative.
    if (std::is_unsigned_v<T> && *cell < amount) {
        *cell = floor;
        return;
    }
    // A difference is kept only above the floor, e.g. 50 minus 30 with floor 25 gives 25.
    const int64_t d = int64_t{*cell} - int64_t{amount};
    *cell = d > int64_t{floor} ? Fit<T>(d) : floor;
}

template <typename T>
void Kasan(T* cell, T amount, T cap) {
    // Any sum at or above the cap stores the cap, so a cell already over the cap returns to it
    // even when adding 0, e.g. uint8_t 200 plus 100 with cap 250 gives 250.
    const int64_t s = int64_t{*cell} + int64_t{amount};
    *cell = s >= int64_t{cap} ? cap : Fit<T>(s);
}

template <typename T>
void Set(T* cell, T value, T cap) {
    // Caps first, then raises a negative signed result to 0, e.g. int8_t -5 with cap 100 stores 0.
    T r = std::min(value, cap);
    if constexpr (std::is_signed_v<T>) {
        if (r < 0)
            r = 0;
    }
    *cell = r;
}

template <typename T>
void Hanni(T* cell, T value, T floor, T cap) {
    // The cap is tested first, so when floor exceeds cap a value above the cap stores the cap and
    // one below the floor stores the floor.
    if (value > cap) {
        *cell = cap;
    } else if (value < floor) {
        *cell = floor;
    } else {
        *cell = value;
    }
}

template <typename T>
void Swap(T* a, T* b) {
    const T t = *a;
    *a = *b;
    *b = t;
}

// Fills cells from up to but not including to, after clamping from up to 0 and to down to limit;
// nothing is written when from is not below to.
template <typename T>
void UmeRange(T* cells, T value, int64_t from, int64_t to, int64_t limit) {
    if (from < 0)
        from = 0;
    if (to > limit)
        to = limit;
    for (int64_t i = from; i < to; ++i)
        cells[i] = value;
}

// Leaves the upper end unclamped for the 32-bit fills.
constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

}  // namespace

void Atai_Gensan_Char(int8_t* cell, int8_t amount) {
    Gensan(cell, amount);
}
void Atai_Gensan_Short(int16_t* cell, int16_t amount) {
    Gensan(cell, amount);
}
void Atai_Gensan_Long(int32_t* cell, int32_t amount) {
    Gensan(cell, amount);
}
void Atai_Gensan(uint8_t* cell, uint8_t amount) {
    Gensan(cell, amount);
}
void Atai_Gensan_Word(uint16_t* cell, uint16_t amount) {
    Gensan(cell, amount);
}
void Atai_Gensan_Dword(uint32_t* cell, uint32_t amount) {
    Gensan(cell, amount);
}

void Atai_GensanKagen_Char(int8_t* cell, int8_t amount, int8_t floor) {
    GensanKagen(cell, amount, floor);
}
void Atai_GensanKagen_Short(int16_t* cell, int16_t amount, int16_t floor) {
    GensanKagen(cell, amount, floor);
}
void Atai_GensanKagen_Long(int32_t* cell, int32_t amount, int32_t floor) {
    GensanKagen(cell, amount, floor);
}
void Atai_GensanKagen_Byte(uint8_t* cell, uint8_t amount, uint8_t floor) {
    GensanKagen(cell, amount, floor);
}
void Atai_GensanKagen_Word(uint16_t* cell, uint16_t amount, uint16_t floor) {
    GensanKagen(cell, amount, floor);
}
void Atai_GensanKagen_Dword(uint32_t* cell, uint32_t amount, uint32_t floor) {
    GensanKagen(cell, amount, floor);
}

void Atai_Kasan_Char(int8_t* cell, int8_t amount, int8_t cap) {
    Kasan(cell, amount, cap);
}
void Atai_Kasan_Short(int16_t* cell, int16_t amount, int16_t cap) {
    Kasan(cell, amount, cap);
}
void Atai_Kasan_Long(int32_t* cell, int32_t amount, int32_t cap) {
    Kasan(cell, amount, cap);
}
void Atai_Kasan(uint8_t* cell, uint8_t amount, uint8_t cap) {
    Kasan(cell, amount, cap);
}
void Atai_Kasan_Word(uint16_t* cell, uint16_t amount, uint16_t cap) {
    Kasan(cell, amount, cap);
}
void Atai_Kasan_Dword(uint32_t* cell, uint32_t amount, uint32_t cap) {
    Kasan(cell, amount, cap);
}

uint32_t Atai_Kasan_WordAfure(uint16_t* cell, uint16_t amount, uint16_t cap) {
    // Summed in 32 bits, so two words cannot wrap.
    const uint32_t s = uint32_t{*cell} + amount;
    if (s < cap) {
        *cell = static_cast<uint16_t>(s);
        return 0;
    }
    *cell = cap;
    // Written only once the cap is reached, e.g. 60000 plus 10000 with cap 65000 stores 65000 and
    // returns 5000; below the cap it keeps its earlier value.
    atai_afure = s - cap;
    return atai_afure;
}

void Atai_Set_Char(int8_t* cell, int8_t value, int8_t cap) {
    Set(cell, value, cap);
}
void Atai_Set_Short(int16_t* cell, int16_t value, int16_t cap) {
    Set(cell, value, cap);
}
void Atai_Set_Long(int32_t* cell, int32_t value, int32_t cap) {
    Set(cell, value, cap);
}
void Atai_Set_Byte(uint8_t* cell, uint8_t value, uint8_t cap) {
    Set(cell, value, cap);
}
void Atai_Set_Word(uint16_t* cell, uint16_t value, uint16_t cap) {
    Set(cell, value, cap);
}
void Atai_Set_Dword(uint32_t* cell, uint32_t value, uint32_t cap) {
    Set(cell, value, cap);
}

void Atai_Hanni_Char(int8_t* cell, int8_t value, int8_t floor, int8_t cap) {
    Hanni(cell, value, floor, cap);
}
void Atai_Hanni_Short(int16_t* cell, int16_t value, int16_t floor, int16_t cap) {
    Hanni(cell, value, floor, cap);
}
void Atai_Hanni_Long(int32_t* cell, int32_t value, int32_t floor, int32_t cap) {
    Hanni(cell, value, floor, cap);
}
void Atai_Hanni_Byte(uint8_t* cell, uint8_t value, uint8_t floor, uint8_t cap) {
    Hanni(cell, value, floor, cap);
}
void Atai_Hanni_Word(uint16_t* cell, uint16_t value, uint16_t floor, uint16_t cap) {
    Hanni(cell, value, floor, cap);
}
void Atai_Hanni_Dword(uint32_t* cell, uint32_t value, uint32_t floor, uint32_t cap) {
    Hanni(cell, value, floor, cap);
}

uint32_t Suuti_Kiriage(uint32_t value, uint32_t unit) {
    const uint64_t step = uint64_t{unit} * 10;
    if (step == 0)
        return value;
    // Rounds up to a multiple of ten units, e.g. 1234 with unit 10 gives 1300, while 1200 stays
    // 1200.
    const uint64_t up = (uint64_t{value} + step - 1) / step * step;
    // A rounded value past the 32-bit range stops at its maximum, which is then not a multiple of
    // the step.
    return static_cast<uint32_t>(std::min<uint64_t>(up, std::numeric_limits<uint32_t>::max()));
}

void Char_Swap(int8_t* a, int8_t* b) {
    Swap(a, b);
}
void Short_Swap(int16_t* a, int16_t* b) {
    Swap(a, b);
}
void Long_Swap(int32_t* a, int32_t* b) {
    Swap(a, b);
}
void Byte_Swap(uint8_t* a, uint8_t* b) {
    Swap(a, b);
}
void Word_Swap(uint16_t* a, uint16_t* b) {
    Swap(a, b);
}
void Dword_Swap(uint32_t* a, uint32_t* b) {
    Swap(a, b);
}

// The 8- and 16-bit fills write at most UME_INDEX_MAX cells; n of 0 or less writes nothing.
void Byte_Ume(uint8_t* cells, uint8_t value, int32_t n) {
    UmeRange(cells, value, 0, n, UME_INDEX_MAX);
}
void Char_Ume(int8_t* cells, int8_t value, int32_t n) {
    UmeRange(cells, value, 0, n, UME_INDEX_MAX);
}
void Short_Ume(int16_t* cells, int16_t value, int32_t n) {
    UmeRange(cells, value, 0, n, UME_INDEX_MAX);
}
void Long_Ume(int32_t* cells, int32_t value, int32_t n) {
    UmeRange(cells, value, 0, n, kNoLimit);
}
void Dword_Ume(uint32_t* cells, uint32_t value, int32_t n) {
    UmeRange(cells, value, 0, n, kNoLimit);
}
// From is signed here, so a negative one starts at cell 0.
void Char_Ume_Range(uint8_t* cells, uint8_t value, int8_t from, int32_t to) {
    UmeRange(cells, value, from, to, UME_INDEX_MAX);
}
void Short_Ume_Range(int16_t* cells, int16_t value, int16_t from, int32_t to) {
    UmeRange(cells, value, from, to, UME_INDEX_MAX);
}
void Byte_Ume_Range(uint8_t* cells, uint8_t value, uint8_t from, int32_t to) {
    UmeRange(cells, value, from, to, UME_INDEX_MAX);
}
void Long_Ume_Range(int32_t* cells, int32_t value, int32_t from, int32_t to) {
    UmeRange(cells, value, from, to, kNoLimit);
}
void Dword_Ume_Range(uint32_t* cells, uint32_t value, int32_t from, int32_t to) {
    UmeRange(cells, value, from, to, kNoLimit);
}
