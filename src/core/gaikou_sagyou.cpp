/*
 * Holds the house-diplomacy lists' storage, zero-filled at program start until filled.
 */
#include "core/gaikou_sagyou.h"

gaikou_sagyou_rec gaikou_sagyou;
