/*
 * Defines the map-view record, zero-filled so the view starts as MAP_VIEW_KUNI, and its three flag
 * bytes.
 */
#include "core/map_gamen.h"

map_gamen_rec map_gamen{};
uint8_t bunkatu_bubun = 0;
uint8_t map_drag_count = 0;
uint8_t event_gazou_loaded = 0;
