/*
 * Defines the politics dialog's cost flag, starting cleared, and its result timer, starting idle.
 */
#include "core/naisei_gamen_joutai.h"

uint8_t naisei_cost_flag = 0;
uint8_t naisei_kekka_timer = NAISEI_TIMER_IDLE;
