// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/siro.h"
#include "data/suiteiti.h"
#include "data/syoyuu_seiri.h"
#include "data/syuukei.h"

uint32_t Siro_KatiGoukei_Calc(int /*kind*/, int16_t /*key*/) {
    return 0;
}

// until the other query set lands
uint32_t Siro_KokudakaGoukei_Calc(int /*kind*/, int16_t /*key*/) {
    return 0;
}

// until the estimates land
int Suiteiti_Syokika_Run() {
    return 1;
}
void Koyomi_Nengou_Set(uint16_t /*year*/, uint8_t /*turn*/) {}
void Siro_Syoyuu_Seiri() {}
