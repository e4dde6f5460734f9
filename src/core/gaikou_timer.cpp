/*
 * Defines the diplomacy waits, each starting at 255, so every wait begins idle.
 */
#include "core/gaikou_timer.h"

gaikou_timer_rec gaikou_timer{GAIKOU_TIMER_IDLE, GAIKOU_TIMER_IDLE, GAIKOU_TIMER_IDLE, GAIKOU_TIMER_IDLE};
