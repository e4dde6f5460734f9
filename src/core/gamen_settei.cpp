/*
 * Defines the display settings, value-initialized until the window creation writes them.
 */
#include "core/gamen_settei.h"

gamen_settei_record gamen_settei = {};
