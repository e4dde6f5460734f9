// The excess of the capped additions.
#pragma once

#include <cstdint>

// The excess of the last Atai_Kasan_WordAfure that reached its cap; written by it only.
extern uint32_t atai_afure;
