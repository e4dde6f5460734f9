/*
 * Defines the UI work record and wheel request, zeroed, so no wheel turn waits.
 */
#include "core/gamen_work.h"

gamen_work_rec gamen_work{};
wheel_joutai_rec wheel_joutai{};
