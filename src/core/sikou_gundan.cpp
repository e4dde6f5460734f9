/*
 * Holds the strategy turn's army groups and candidate list, and the routines that empty them. Both
 * start zeroed, so the clears must run before a -1 can be read as empty.
 */
#include "core/sikou_gundan.h"

#include <algorithm>
#include <iterator>

sikou_gundan_rec sikou_gundan[kSikouGundanCount]{};
gundan_kouho_list gundan_kouho{};

void Sikou_Gundan_Clear(sikou_gundan_rec& g) {
    g.target_castle = -1;
    g.rally_castle = -1;
    // Every member cell is reset, not only the first count of them.
    std::fill(std::begin(g.generals), std::end(g.generals), int16_t{-1});
    g.count = 0;
    g.unused30[0] = g.unused30[1] = 0;
    g.required = 0.0;
}

void Sikou_Gundan_StartValues_Set() {
    for (sikou_gundan_rec& g : sikou_gundan)
        Sikou_Gundan_Clear(g);
}

void Gundan_Kouho_Clear() {
    std::fill(std::begin(gundan_kouho.generals), std::end(gundan_kouho.generals), int16_t{-1});
    gundan_kouho.count = 0;
}
