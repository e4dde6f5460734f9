/*
 * Defines the one battle record, which is value-initialised so that every field starts at zero.
 */
#include "core/kassen.h"

kassen_rec kassen{};
