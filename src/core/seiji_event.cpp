/*
 * Defines the running-event number, which starts at 0, matching neither named event.
 */
#include "core/seiji_event.h"

int16_t seiji_event_bangou = 0;
