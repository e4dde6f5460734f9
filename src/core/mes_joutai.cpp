/*
 * Defines the answer state, zero-filled, with no item pointed at or chosen.
 */
#include "core/mes_joutai.h"

mes_joutai_rec mes_joutai{};
int16_t mes_pointed_item = -1;
int16_t mes_chosen_item = -1;
uint8_t mes_format_flag = 0;
