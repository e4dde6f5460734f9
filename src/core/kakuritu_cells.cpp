/*
 * Defines the percent-draw cells, which start all zero because the array is a global.
 */
#include "core/kakuritu_cells.h"

uint8_t kakuritu_cells[KAKURITU_CELL_MAX];
