/*
 * Defines the scratch block value-initialised, so every list is zero-filled until a builder writes
 * it.
 */
#include "core/kouho_sagyou.h"

kouho_sagyou_rec kouho_sagyou{};
