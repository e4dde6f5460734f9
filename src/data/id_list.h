// The id lists: ids of generals, castles, groups, houses and provinces gathered, searched,
// extended, trimmed, copied and counted in fixed-capacity lists. 16-bit lists (general, castle and
// group ids) hold -1 in free cells; byte lists (house and province ids, at most 127 cells) hold 255
// and compare their cells as signed bytes; 32-bit lists serve the sort facility's stack. The caller
// passes the capacity n with every call.
#pragma once

#include <cstdint>

#include "core/id_list_types.h"
#include "core/last_index.h"

// Appending. The 8-bit index results (255: no free cell, list unchanged) are kept for the callers
// that test them; a 16-bit list longer than 255 cells needs List_Tuika16 for a usable index.
uint8_t List_Tuika(int16_t* list, int16_t id, int16_t n);
int16_t List_Tuika16(int16_t* list, int16_t id, int16_t n);  // index, -1 when no cell is free
uint8_t List8_Tuika(uint8_t* list, int8_t id, int8_t n);
uint8_t List32_Tuika(int32_t* list, int32_t value, int32_t n);
// Appends unless the id is already listed (or is -1).
void List_TuikaUniq(int16_t* list, int16_t id, int16_t n);
void List8_TuikaUniq(uint8_t* list, int8_t id, int16_t n);
void List8_TuikaUniq101(uint8_t* list, int8_t id);

// Removing the first occurrence: the tail moves down and the last place becomes free. The 8-bit
// result is the index removed, 0 also when the id is absent; List_Sakujo16 answers -1 for absent.
uint8_t List_Sakujo(int16_t* list, int16_t id, int16_t n);
int16_t List_Sakujo16(int16_t* list, int16_t id, int16_t n);
uint8_t List8_Sakujo(uint8_t* list, int8_t id, int8_t n);
uint8_t List32_Sakujo(int32_t* list, int32_t value, int32_t n);
// Opens a free cell at the index: cells index..n-2 move up one place, cell n-1's content is lost.
void List_IndexSakujo(int16_t* list, int16_t index, int16_t n);

// Searching.
int List_Kensaku(const int16_t* list, int16_t id, int16_t n);  // 1 when listed before the end
int List8_Kensaku(const uint8_t* list, int8_t id, int8_t n);
int List_KensakuFrom(const int16_t* list, int16_t id, int16_t from, int16_t to);
int List8_KensakuFrom(const uint8_t* list, int8_t id, int8_t from, int8_t to);
int List_Aki_Exists(const int16_t* list, int16_t n);
int16_t List_Aki_Find(const int16_t* list, int16_t n);  // first free cell, -1 none
uint8_t List8_Aki_Find(const uint8_t* list, int8_t n);  // 255 none
// Index of the id (looking up -1 gives the first free cell); -1 / 255 when absent.
int16_t List_Iti_Get(const int16_t* list, int16_t id, int16_t n);
uint8_t List8_Iti_Get(const uint8_t* list, int8_t id, int8_t n);
// The following look at all n cells whatever they hold.
uint8_t List_IndexFukumu_Get(const int16_t* list, int16_t id, int16_t n);  // 255 absent
int List8_Fukumu_Check(const uint8_t* list, uint8_t value, uint8_t n);
int List_Fukumu_Check(const int16_t* list, int16_t value, uint16_t n);
int List_Igai_Exists(const int16_t* list, int16_t value, int16_t n);
int List8_Igai_Exists(const uint8_t* list, int8_t value, int8_t n);
int List_Igai_ExistsFrom(const int16_t* list, int16_t value, int16_t from, int16_t to);
int List8_Igai_ExistsFrom(const uint8_t* list, int8_t value, int8_t from, int8_t to);
int16_t List_Igai_Find(const int16_t* list, int16_t value, int16_t from, int16_t to);  // -1 none
uint8_t List8_Igai_Find(const uint8_t* list, int8_t value, int8_t from, int8_t to);    // 255 none

// Counting and sorting (the entries before the first free cell).
int16_t List_Kazu(const int16_t* list, int16_t n);
uint8_t List8_Kazu(const uint8_t* list, int8_t n);
int32_t List32_Kazu(const int32_t* list, int32_t n);
// Exchange sort ascending; returns the number of entries.
int16_t List_Sort(int16_t* list, int16_t n);
int16_t List8_Sort(uint8_t* list, int8_t n);
int16_t List32_Sort(int32_t* list, int32_t n);

// Copying and joining.
void List_Copy(int16_t* dst, const int16_t* src, int16_t n);
void List8_Copy(uint8_t* dst, const uint8_t* src, int8_t n);
void List_RangeCopy(int16_t* dst, const int16_t* src, int16_t from, int16_t to, int16_t n);
// Appends the source's entries; 1 when the source ran out, 0 when the destination is full.
int List_Ketugou(int16_t* dst, const int16_t* src, int16_t n);
int List8_Ketugou(uint8_t* dst, const uint8_t* src, int8_t n);

// Filters the list against another: mode '=' keeps the ids absent from it, '!' those present, any
// other mode keeps nothing. Returns the number kept.
int16_t List_Filter(int16_t* list, const int16_t* other, int16_t n, char mode);
uint8_t List8_Filter(uint8_t* list, const uint8_t* other, int8_t n, char mode);
int16_t List_FilterN(int16_t* list, const int16_t* other, int16_t n, int16_t n_other, char mode);
uint8_t List8_FilterN(uint8_t* list, const uint8_t* other, int8_t n, int8_t n_other, char mode);
