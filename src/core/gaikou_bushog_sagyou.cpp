/*
 * Holds the group list's storage, zero-filled at start-up until a step list writes it.
 */
#include "core/gaikou_bushog_sagyou.h"

int16_t gaikou_bushog_list[BUSHOG_MAX];
