#include "battle_ai/kassen_jinei.h"

#include <algorithm>
#include <utility>

#include "core/kassen.h"

void Kassen_Jinei_Koukan() {
    for (uint8_t& n : kassen.butai_kazu)
        n = std::min<uint8_t>(n, kKassenButaiCount);
    // The whole arrays change places (with the acted marks beside them), so the exchange done
    // twice gives the record back byte for byte.
    std::swap(kassen.side[0], kassen.side[1]);
    std::swap(kassen.butai_kazu[0], kassen.butai_kazu[1]);
    std::swap(kassen.soudaisyou_butai[0], kassen.soudaisyou_butai[1]);
    std::swap(kassen.soudaisyou_butai[2], kassen.soudaisyou_butai[3]);
    std::swap(kassen.rinji_butai[0], kassen.rinji_butai[1]);
    std::swap(kassen.rinji_modori[0], kassen.rinji_modori[1]);
    Kassen_IeSiro_Koukan();
    std::swap(kassen.soudaisyou[0], kassen.soudaisyou[1]);
    std::swap(kassen.soudaisyou[2], kassen.soudaisyou[3]);
}

void Kassen_IeSiro_Koukan() {
    std::swap(kassen.kougeki_ke, kassen.bougyo_ke);
    std::swap(kassen.kougeki_group, kassen.bougyo_group);
    std::swap(kassen.mokuteki_siro, kassen.moto_siro);
    std::swap(kassen.mokuteki_siro2, kassen.mokuteki_siro3);
}
