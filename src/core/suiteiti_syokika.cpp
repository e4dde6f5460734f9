/*
 * Set-up progress starts idle: stage 0 and 0 percent.
 */
#include "core/suiteiti_syokika.h"

uint8_t suiteiti_syokika_dankai = 0;
int16_t suiteiti_syokika_percent = 0;
