/*
 * Holds the sort facility's tables and resets them to no open context.
 */
#include "core/sort_key.h"

sort_key sort_key_table[SORT_KEY_MAX];
int32_t sort_kazu = SORT_KAZU_NONE;
sort_stack_record sort_stack;

void Sort_Key_StartValues_Set() {
    for (int i = 0; i < SORT_STACK_MAX; ++i) {
        sort_stack.kazu[i] = -1;
        // reset() frees each saved block's rows.
        sort_stack.block[i].reset();
    }
    sort_stack.refused = 0;
    sort_stack.held_kazu = SORT_KAZU_NONE;
    sort_kazu = SORT_KAZU_NONE;
}
