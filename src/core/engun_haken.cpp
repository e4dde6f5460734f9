/*
 * Defines the reinforcement records, one per house, all bytes zero at start-up.
 */
#include "core/engun_haken.h"

engun_haken_rec engun_haken[kEngunHakenCount]{};
