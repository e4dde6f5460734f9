/*
 * Defines the screen flags and the Yes-No flag, all starting at zero.
 */
#include "core/gamen_flag.h"

gamen_flag_rec gamen_flag{};
uint8_t hai_iie_flag = 0;
