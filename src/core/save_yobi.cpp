/*
 * Defines the reserved table; every byte starts at zero.
 */
#include "core/save_yobi.h"

save_yobi_rec save_yobi_table[kSaveYobiCount]{};
