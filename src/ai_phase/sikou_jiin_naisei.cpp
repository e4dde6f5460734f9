// The temple sect's politics turn: its castles grow by themselves, then it retires generals,
// appoints castle lords and transfers fiefs without paying for any of it.
#include "ai_phase/sikou_jiin_naisei.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_jousyu.h"
#include "ai_phase/sikou_tenpu.h"
#include "commands/jinji_sikaku.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/fixed_ids.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/atai.h"
#include "data/query_siro_list.h"

namespace {

constexpr int8_t JIIN = 101;                // the temple sect's house
constexpr int SIRO_LIST_KIND_JIIN = 5;      // the house's castles as the sect's growth walks them
constexpr uint8_t BUNRI_MAX = 100;          // separation rate, percent
constexpr int JOUKA_BUNBO = 100;            // the castle town grows by a hundredth of its maximum
constexpr uint8_t INKYO_ZOKUSEI_MIN = 128;  // the attribute bytes that may retire here

}  // namespace

bool Sikou_JiinNaisei_Main(int8_t /*house*/) {
    Sikou_JiinSiro_Seityou();
    Sikou_JiinJinji_Main();
    return true;
}

void Sikou_JiinSiro_Seityou() {
    std::array<int16_t, SIRO_LIST_MAX> castles;
    castles.fill(-1);
    Daimyouk_SiroList_Make2(SIRO_LIST_KIND_JIIN, JIIN, siro_span(castles));
    const bool new_year = sys.turn == 0;
    for (int16_t c : castles) {
        if (c == -1)
            break;
        if (!Siro_Id_Valid(c))
            continue;
        siro& s = siro_table[c];
        if (new_year)
            Atai_Kasan(&s.separation_rate, static_cast<uint8_t>(s.separation_step), BUNRI_MAX);
        const int grown = s.town + s.max_town / JOUKA_BUNBO;
        s.town = static_cast<uint16_t>(std::min<int>(s.max_town, grown));
    }
}

void Sikou_JiinJinji_Main() {
    Sikou_JiinInkyo_Kettei(JIIN);
    Sikou_JiinSinJousyu_Kettei(JIIN);
    Sikou_JiinKougekiTenpu_Kettei(JIIN);
    Sikou_BoueiTenpu_Kettei(JIIN);
    Sikou_JiinZouJousyu_Kettei(JIIN);
}

void Sikou_JiinInkyo_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_JiinInkyo_Kettei"))
        return;
    std::array<int16_t, BUSHO_LIST_MAX> list;
    list.fill(-1);
    Jinji_Busyo_Check(house, busho_span(list), JINJI_INKYO);
    if (list[0] == -1)
        return;
    // Only generals of a high attribute byte retire here: an uprising leader (3) never does.
    int n = 0;
    for (int16_t g : list) {
        if (g == -1)
            break;
        if (Busho_Id_Valid(g) && static_cast<uint8_t>(busho_table[g].fixed_class) >= INKYO_ZOKUSEI_MIN)
            list[n++] = g;
    }
    std::fill(list.begin() + n, list.end(), BUSHO_NONE);
    Sikou_InkyoKouho_Filter(house, busho_span(list));
    // Every candidate left retires in this one phase.
    for (int16_t g : list) {
        if (g == -1)
            break;
        Sikou_JinjiBusyo_Set(g);
        Sikou_Jinji_Jikkou(JINJI_INKYO);
    }
}

void Sikou_JiinSinJousyu_Kettei(int8_t house) {
    Sikou_SinJousyu_Ninmei(house);
}

void Sikou_JiinKougekiTenpu_Kettei(int8_t house) {
    Sikou_KougekiTenpu_Jikkou(house);
}

void Sikou_JiinZouJousyu_Kettei(int8_t house) {
    Sikou_ZouJousyu_Ninmei(house);
}
