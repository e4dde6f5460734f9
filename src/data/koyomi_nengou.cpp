// The era of a western date, set into the calendar or only looked up.
#include "data/koyomi.h"
#include "data/sys.h"
#include "data/syuukei.h"

namespace {

struct nengou_date {
    uint8_t nengou;
    uint8_t nen;  // year within the era
};

// The walk over the era rows. The last row has no successor and lasts for ever. The turns of 1390
// before the first era's start count as its first year; a year before 1390 gets era 0 and no year
// (as the calendar's own lookups have it).
nengou_date Nengou_Walk(uint16_t year, uint8_t turn) {
    for (int i = 0; i < NENGOU_MAX; ++i) {
        const int start = nengou_table[i].year;
        const bool next_above = i + 1 == NENGOU_MAX || nengou_table[i + 1].year > year;
        int era = -1, nen = 0;
        if (start < year && next_above) {
            era = i;
            nen = year - start + 1;
        } else if (start == year) {
            if (nengou_table[i].turn <= turn || i == 0) {
                era = i;
                nen = 1;
            } else {
                era = i - 1;
                nen = year - nengou_table[i - 1].year + 1;
            }
        }
        if (era >= 0)
            return {static_cast<uint8_t>(era), static_cast<uint8_t>(nen > 255 ? 255 : nen)};
    }
    return {0, 0};
}

}  // namespace

void Koyomi_Nengou_Set(uint16_t year, uint8_t turn) {
    const nengou_date d = Nengou_Walk(year, turn);
    sys.nengou = d.nengou;
    sys.nengou_year = d.nen;
}

uint8_t Koyomi_Nengou_Find(uint16_t year, uint8_t turn) {
    return Nengou_Walk(year, turn).nengou;
}
