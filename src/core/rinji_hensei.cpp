/*
 * Holds the temporary-unit record and its resets; the start-value setter clears the leader and
 * spare list, then both sides through the per-side clear.
 */
#include "core/rinji_hensei.h"

#include <algorithm>
#include <cstring>
#include <iterator>

rinji_hensei_rec rinji_hensei{};

void Rinji_Hensei_Side_Clear(int side) {
    if (side != 0 && side != 1)
        return;
    rinji_kumi_side& k = rinji_hensei.kumi[side];
    k.rinji_kazu = 0;
    // Fills all 5×11 = 55 group cells in one run, since the rows of the 2-D array are contiguous.
    std::fill(&k.rinji_kumi[0][0], &k.rinji_kumi[0][0] + kRinjiKumiCount * kRinjiKumiBusyo, int16_t{-1});
    rinji_hensei.hozon[side].hozon_kazu = 0;
    if (side == 0)
        std::memset(rinji_hensei.rinji_sentaku, 0, sizeof rinji_hensei.rinji_sentaku);
}

void Rinji_Hensei_StartValues_Set() {
    rinji_hensei.rinji_daihyou = -1;
    std::fill(std::begin(rinji_hensei.rinji_yobi), std::end(rinji_hensei.rinji_yobi), int16_t{-1});
    Rinji_Hensei_Side_Clear(0);
    Rinji_Hensei_Side_Clear(1);
}
