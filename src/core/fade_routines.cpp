/*
 * Defines the installed fade routines, empty with 0 bytes per pixel, and the mask findings.
 */
#include "core/fade_routines.h"

fade_routine_rec fade_routines = {};
fade_field_rec fade_fields = {};
