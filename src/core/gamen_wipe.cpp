/*
 * Defines the wipe state and both shake counters, all starting at zero.
 */
#include "core/gamen_wipe.h"

gamen_wipe_rec gamen_wipe = {};
uint8_t yasen_shake_step[2] = {};
