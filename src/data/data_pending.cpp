// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/scenario_load.h"
#include "data/siro.h"

uint32_t Siro_KatiGoukei_Calc(int /*kind*/, int16_t /*key*/) {
    return 0;
}

int Map_Dccf_Load() { return 1; }
