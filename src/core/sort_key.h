// The sort facility's tables: the rows of the open ranking context and the saved contexts.
#pragma once

#include <cstdint>

#include "core/sort_types.h"

extern sort_key sort_key_table[SORT_KEY_MAX];  // rows of the open context, written by its caller
extern int32_t sort_kazu;                      // rows of the open context, -1 when none is open
extern sort_stack_record sort_stack;           // the saved contexts, written by the opens and closes

// No context open, no saved block, nothing refused: the facility as the program starts.
void Sort_Key_StartValues_Set();
