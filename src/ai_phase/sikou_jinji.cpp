// The personnel turn of a computer house.
#include "ai_phase/sikou_jinji.h"

#include "ai_phase/sikou_onsyou.h"
#include "ai_phase/sikou_yoriki.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "data/atai.h"

namespace {
constexpr uint8_t SHARE_MAX = 255;
}  // namespace

void Sikou_Jinji_Main(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Jinji_Main"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (k.cp_personnel == 0)
        return;
    Sikou_Inkyo_Kettei(house);
    Sikou_Yoriki_Main(house);
    Sikou_Onsyou_Main(house);
    Sikou_Haiti_Main(house);
    // The personnel share keeps its value: nothing later in the turn reads it.
    const auto half = static_cast<uint8_t>(k.cp_personnel / 2);
    Atai_Kasan(&k.cp_diplomacy, half, SHARE_MAX);
    Atai_Kasan(&k.cp_armaments, half, SHARE_MAX);
}
