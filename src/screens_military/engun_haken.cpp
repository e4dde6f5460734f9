/*
 * Defines the engun_haken table of kEngunHakenCount records, every one value-initialised.
 */
#include "screens_military/engun_haken.h"

engun_haken_rec engun_haken[kEngunHakenCount]{};
