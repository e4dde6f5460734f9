/*
 * Holds the single definition of the excess counter that the capped additions write.
 */
#include "core/atai_afure.h"

// Reads 0 until a capped addition first reaches its cap.
uint32_t atai_afure = 0;
