// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/kaiiki_route.h"
#include "data/scenario_load.h"
#include "data/siro.h"
#include "data/syuukei.h"

uint32_t Siro_KatiGoukei_Calc(int /*kind*/, int16_t /*key*/) {
    return 0;
}

// until the loading lands
map_range kuni_siro_range[KUNI_MAX];

// until the other query set lands

int32_t Siro_Kati_Get(int16_t /*castle*/) {
    return 0;
}

uint8_t Daimyouk_Kati_Sort(uint8_t* /*houses*/, int /*order*/) {
    return 0;
}

// until the demo world lands
const int16_t kaiiki_route[KAIIKI_ROUTE_MAX][KAIIKI_ROUTE_LEN] = {};
