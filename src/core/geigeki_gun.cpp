/*
 * Defines the one shared intercepting-army record; it starts all zero, so found reads 0.
 */
#include "core/geigeki_gun.h"

geigeki_gun_rec geigeki_gun{};
