// The sort facility: a caller opens a ranking context over its id list, writes one row per id
// (rows 0..sort_kazu-1 of sort_key_table), and closes it with one operation that sorts the ids by
// the keys or picks the id with the greatest or smallest keys. An open made while another context
// is being filled saves that context, and the matching close gives it back, so a key computed by a
// function that ranks something itself leaves the outer rows as they were.
#pragma once

#include <cstdint>

#include "core/sort_key.h"
#include "core/sort_types.h"

// Opening: sorts the caller's list ascending (so rows filled in list order stand in id order) and
// makes its number of entries the row count; returns it. A twelfth nested open is refused (debug
// hook): it gets 0 rows, its close writes nothing and its picks answer -1 (255).
int32_t Sort_Kaisi(int16_t* list, int16_t n);
int32_t Sort8_Kaisi(uint8_t* list, int8_t n);

// Closing operations: each works on the open context's rows, then gives back the saved context
// (or marks none open).
// Kind 1..3 sorts by keys 1..kind (order SORT_KOUJUN every key descending, SORT_SYOUJUN every key
// ascending, any other order keeps the rows) and writes the sort_kazu ids in row order into out;
// any other kind writes nothing.
void Sort_Jikkou(int order, int kind, int16_t* out);
void Sort_Jikkou8(int order, int kind, uint8_t* out);  // writes each id's low byte
// The id of the row with the greatest (smallest) keys 1..kind (1 to 4), ties going to later keys
// and a complete tie to the earliest row. Over no rows: the id row 0 holds.
int16_t Sort_Saidai_Select(int kind);
int16_t Sort_Saisyou_Select(int kind);
uint8_t Sort_Saidai8_Select(int kind);
uint8_t Sort_Saisyou8_Select(int kind);
// Smallest key 1, a tie broken by the greater key 2.
int16_t Sort_SaisyouKey2_Select();
// A row with the greatest (smallest) key 1; among two or more such rows one is drawn at random.
int16_t Sort_SaidaiRandom_Select();
int16_t Sort_SaisyouRandom_Select();
// The earliest row with the greatest key 1; out gets the ids of every row sharing that key, in row
// order, its other cells up to sort_kazu -1.
int16_t Sort_SaidaiClear_Select(int16_t* out);
// Rows 0..n-1 by key 1 ascending, key 2 descending among equals (Koujun: the reverse); the n ids
// go to out.
void Sort_Syoujun_Jikkou(int32_t n, int16_t* out);
void Sort_Koujun_Jikkou(int32_t n, int16_t* out);

// The update phase's reset each turn: drops every open context and frees every saved block.
void Sort_Stack_Reset();

// Inner operations of the facility (the opens and closes above call them).
void Sort_Push();
void Sort_Pop();
void Sort_Key1_Narabe(int order, int32_t count, int16_t* out);
void Sort_Key2_Narabe(int order, int32_t count, int16_t* out);
void Sort_Key3_Narabe(int order, int32_t count, int16_t* out);
void Sort_Key1_Narabe8(int order, int32_t count, uint8_t* out);
void Sort_Key2_Narabe8(int order, int32_t count, uint8_t* out);
void Sort_Key3_Narabe8(int order, int32_t count, uint8_t* out);
int16_t Sort_Key1Max_Find(int32_t count);
int16_t Sort_Key1Min_Find(int32_t count);
int16_t Sort_Key2Max_Find(int32_t count);
int16_t Sort_Key2Min_Find(int32_t count);
int16_t Sort_Key3Max_Find(int32_t count);
int16_t Sort_Key3Min_Find(int32_t count);
int16_t Sort_Key4Max_Find(int32_t count);
int16_t Sort_Key4Min_Find(int32_t count);
