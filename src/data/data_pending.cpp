// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/siro.h"

uint32_t Siro_KatiGoukei_Calc(int /*kind*/, int16_t /*key*/) {
    return 0;
}

// until the other query set lands
uint32_t Siro_KokudakaGoukei_Calc(int /*kind*/, int16_t /*key*/) {
    return 0;
}
