// Clamped arithmetic on record fields: a value that must stay in a range is added to with a cap,
// subtracted from with a floor or stored clamped, never changed by plain arithmetic. Each family has
// one member per cell type (_Char s8, _Short s16, _Long s32, _Byte or no suffix u8, _Word u16,
// _Dword u32); amount, floor and cap have the cell's type. The result is worked out at full
// precision and, where it would leave the cell's type, held at the type's limit instead of wrapping.
// Also the rounding, swap and fill helpers shared by every rule.
#pragma once

#include <cstdint>

#include "core/atai_afure.h"

// Subtract with floor 0: a cell below the amount becomes 0, else it loses the amount.
void Atai_Gensan_Char(int8_t* cell, int8_t amount);
void Atai_Gensan_Short(int16_t* cell, int16_t amount);
void Atai_Gensan_Long(int32_t* cell, int32_t amount);
void Atai_Gensan(uint8_t* cell, uint8_t amount);
void Atai_Gensan_Word(uint16_t* cell, uint16_t amount);
void Atai_Gensan_Dword(uint32_t* cell, uint32_t amount);

// Subtract with a floor: the difference when it is greater than the floor, else the floor (an
// unsigned cell below the amount also takes the floor).
void Atai_GensanKagen_Char(int8_t* cell, int8_t amount, int8_t floor);
void Atai_GensanKagen_Short(int16_t* cell, int16_t amount, int16_t floor);
void Atai_GensanKagen_Long(int32_t* cell, int32_t amount, int32_t floor);
void Atai_GensanKagen_Byte(uint8_t* cell, uint8_t amount, uint8_t floor);
void Atai_GensanKagen_Word(uint16_t* cell, uint16_t amount, uint16_t floor);
void Atai_GensanKagen_Dword(uint32_t* cell, uint32_t amount, uint32_t floor);

// Add with a cap: the cap when the sum reaches or passes it, else the sum.
void Atai_Kasan_Char(int8_t* cell, int8_t amount, int8_t cap);
void Atai_Kasan_Short(int16_t* cell, int16_t amount, int16_t cap);
void Atai_Kasan_Long(int32_t* cell, int32_t amount, int32_t cap);
void Atai_Kasan(uint8_t* cell, uint8_t amount, uint8_t cap);
void Atai_Kasan_Word(uint16_t* cell, uint16_t amount, uint16_t cap);
void Atai_Kasan_Dword(uint32_t* cell, uint32_t amount, uint32_t cap);
// As Atai_Kasan_Word; when the cap is reached returns the excess over it (also kept in
// atai_afure), else 0.
uint32_t Atai_Kasan_WordAfure(uint16_t* cell, uint16_t amount, uint16_t cap);

// Store with a cap: the smaller of value and cap; the signed members store 0 for a negative result.
void Atai_Set_Char(int8_t* cell, int8_t value, int8_t cap);
void Atai_Set_Short(int16_t* cell, int16_t value, int16_t cap);
void Atai_Set_Long(int32_t* cell, int32_t value, int32_t cap);
void Atai_Set_Byte(uint8_t* cell, uint8_t value, uint8_t cap);
void Atai_Set_Word(uint16_t* cell, uint16_t value, uint16_t cap);
void Atai_Set_Dword(uint32_t* cell, uint32_t value, uint32_t cap);

// Store within a range: above the cap stores the cap, else below the floor stores the floor (the cap
// is tested first, so a floor above the cap yields the cap for values above it).
void Atai_Hanni_Char(int8_t* cell, int8_t value, int8_t floor, int8_t cap);
void Atai_Hanni_Short(int16_t* cell, int16_t value, int16_t floor, int16_t cap);
void Atai_Hanni_Long(int32_t* cell, int32_t value, int32_t floor, int32_t cap);
void Atai_Hanni_Byte(uint8_t* cell, uint8_t value, uint8_t floor, uint8_t cap);
void Atai_Hanni_Word(uint16_t* cell, uint16_t value, uint16_t floor, uint16_t cap);
void Atai_Hanni_Dword(uint32_t* cell, uint32_t value, uint32_t floor, uint32_t cap);

// Rounds value up to the next multiple of ten times unit (unchanged when it is one already); unit 0
// leaves the value as it is, and a result past the 32-bit range is held at its largest value.
uint32_t Suuti_Kiriage(uint32_t value, uint32_t unit);

void Char_Swap(int8_t* a, int8_t* b);
void Short_Swap(int16_t* a, int16_t* b);
void Long_Swap(int32_t* a, int32_t* b);
void Byte_Swap(uint8_t* a, uint8_t* b);
void Word_Swap(uint16_t* a, uint16_t* b);
void Dword_Swap(uint32_t* a, uint32_t* b);

// Fills cells 0..n-1, or from..to-1 for the range forms. The 8-bit and 16-bit fills count with a
// 16-bit index, so they fill at most the first 32767 cells; a negative start counts as 0.
constexpr int32_t UME_INDEX_MAX = 32767;
void Byte_Ume(uint8_t* cells, uint8_t value, int32_t n);
void Char_Ume(int8_t* cells, int8_t value, int32_t n);
void Short_Ume(int16_t* cells, int16_t value, int32_t n);
void Long_Ume(int32_t* cells, int32_t value, int32_t n);
void Dword_Ume(uint32_t* cells, uint32_t value, int32_t n);
void Char_Ume_Range(uint8_t* cells, uint8_t value, int8_t from, int32_t to);
void Short_Ume_Range(int16_t* cells, int16_t value, int16_t from, int32_t to);
void Byte_Ume_Range(uint8_t* cells, uint8_t value, uint8_t from, int32_t to);
void Long_Ume_Range(int32_t* cells, int32_t value, int32_t from, int32_t to);
void Dword_Ume_Range(uint32_t* cells, uint32_t value, int32_t from, int32_t to);
