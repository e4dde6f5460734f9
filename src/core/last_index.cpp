/*
 * Defines the cells holding the index that each width's last append answered.
 */
#include "core/last_index.h"

last_index_cells last_index;
