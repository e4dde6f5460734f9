/*
 * Defines the transition record, zero-filled at start so no change is pending.
 */
#include "core/gamen_kirikae.h"

gamen_kirikae_rec gamen_kirikae{};
