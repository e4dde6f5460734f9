// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/sikou_rinsetu.h"

uint8_t Siro_Kaijou_Keiyu_Check(int16_t /*castle_a*/, int16_t /*castle_b*/) {
    return 0;
}
