// The order of a computer house's development commands by mode.
#include "ai_phase/sikou_naisei.h"

const uint8_t sikou_naisei_junban[NAISEI_MODE_MAX][NAISEI_JUNBAN_MAX] = {
    {4, 6, 2, 3, 5},  // at peace
    {4, 6, 5, 2, 3},  // threatened: ports before land
    {6, 5, 2, 3, 0},  // late game: no mine development
};
