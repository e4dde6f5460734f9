/*
 * Defines the global seiji_event_bangou, which starts at 0.
 */
#include "update_rules/seiji_event.h"

int16_t seiji_event_bangou = 0;
