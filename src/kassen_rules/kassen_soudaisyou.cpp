#include "kassen_rules/kassen_soudaisyou.h"

#include "core/kassen.h"
#include "kassen_rules/kassen_butai.h"

namespace {

// 0 when a unit of the side led by the side's commander is routed or fallen (the side's split
// unit left out when asked), else 1. A side without a commander has none out.
int Soudaisyou_Buji(int side, bool rinji_nozoku) {
    const int16_t soudaisyou = kassen.soudaisyou[side];
    if (soudaisyou == -1)
        return 1;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        if (rinji_nozoku && kassen.rinji_butai[side] == i)
            continue;
        const kassen_butai& b = kassen.side[side].butai[i];
        if (b.busyo == soudaisyou && (b.haisou == 1 || b.zenmetu == 1))
            return 0;
    }
    return 1;
}

}  // namespace

int Kassen_SoudaisyouBuji_Check(int kind) {
    switch (kind) {
        case 0:
        case 1:
            return Soudaisyou_Buji(kind, false);
        case 2:
        case 3:
            return Soudaisyou_Buji(kind - 2, true);
        case 4:
            return Soudaisyou_Buji(0, true) == 0 && Soudaisyou_Buji(1, true) == 0 ? 0 : 1;
        default:
            return 1;
    }
}
