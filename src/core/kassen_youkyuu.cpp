/*
 * Defines the request block zero-filled: no map load, sound, banner or wait is pending at start.
 */
#include "core/kassen_youkyuu.h"

kassen_youkyuu_rec kassen_youkyuu = {};
