/*
 * Picks a hostile neighbouring province to stir up, and runs plots against the house's target
 * castles, each through the shared command calls. Sikou_Huon takes the province from
 * Sikou_HuonKuni_Select, checks CP, money and an agent, stores the province in the command work
 * area, runs the command and pays. Sikou_SiroBouryaku walks the plan's target castles. For each
 * one, Sikou_SiroBouryaku_Syurui picks the plot kind, and Bouryaku receives the castle, the cost
 * and the agent threshold. Every command runs while a Sikou_Sagyou_Hozon object is alive, and the
 * temple sect neither pays nor needs CP for plots.
 */
#include "ai_phase/sikou_huon.h"

#include <algorithm>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gunbi.h"
#include "ai_phase/sikou_naiou.h"
#include "commands/bouryaku_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/busho_rules.h"

namespace {

// The same 50 decides both whether any fitting agent exists and which agent is picked for the
// unrest command.
constexpr uint8_t kHuonTimou = 50;
constexpr uint8_t kHuonKiken = 70;  // a castle this restless lets the province be stirred up
// Valid targets skipped because they were already plotted still count here, so at most three
// target slots are looked at per turn.
constexpr int kBouryakuTaisyouMax = 3;
// Thresholds per plot kind, each handed to Sikou_BouryakuBusyo_Select when the agent is chosen.
constexpr uint8_t kHyourouGensyouTimou = 60;
constexpr uint8_t kSiroKonranTimou = 80;
constexpr uint8_t kSiroHakaiTimou = 100;

// The range from Sikou_KuniSiro_Range is filtered again by province, so castles of other provinces
// inside it are never passed to f.
template <typename F>
void Kuni_Siro_Each(int8_t province, F f) {
    int16_t first = 0;
    int16_t end = 0;
    Sikou_KuniSiro_Range(province, &first, &end);
    for (int16_t c = first; c < end; ++c)
        if (siro_table[c].province == province)
            f(c);
}

bool Mokuhyou_Siro(int16_t castle) {
    return Siro_Id_Valid(castle);
}

// One plot against the castle; the temple sect's cost nothing and need no CP.
void Bouryaku(int8_t house, int16_t castle, uint16_t cost, uint8_t threshold,
              void (*sikou_call_list::*exec)()) {
    // Other houses need CP and money strictly above the cost: with 100 money and a cost of 100
    // nothing happens.
    const bool jisya = house == DAIMYOUK_JISYA;
    if (!jisya && (Sikou_GunbiCp_Get(house) == 0 || Sikou_GunbiKane_Get(house) <= cost))
        return;
    const int16_t agent = Sikou_BouryakuBusyo_Select(house, siro_table[castle].province, threshold);
    if (agent == BUSHO_NONE)
        return;
    // The target and the agent are set only after the scope object exists, and the command runs
    // before it ends.
    Sikou_Sagyou_Hozon hozon;
    Sikou_TaisyouSiro_Set(castle);
    Sikou_SentakuBusyo2_Set(agent);
    (sikou_calls.*exec)();
    // Payment follows the command; an agent that is not found costs nothing.
    if (!jisya)
        Sikou_Gunbi_Siharai(house, cost, 1);
}

}  // namespace

// A province qualifies when it is marked, not dominated by the house, holds only unowned castles
// or castles of enemy-camp houses, has a foreign castle with support of 70 or more, and holds none
// of the plan's target castles. Among those, the highest summed Sikou_Siro_Kati wins. The
// comparison is strict, so ties keep the earlier province and a total of zero never wins
// (KUNI_NONE).
int8_t Sikou_HuonKuni_Select(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return KUNI_NONE;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    uint8_t marks[KUNI_MAX];
    Sikou_Bouryaku_Kuni_Mark(house, marks);
    int8_t best = KUNI_NONE;
    uint32_t best_value = 0;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (marks[p] == 0 || kuni_table[p].dominant_house == house)
            continue;
        bool hostile_only = true;
        bool restless = false;
        bool target_inside = false;
        uint32_t value = 0;
        Kuni_Siro_Each(p, [&](int16_t c) {
            const siro& s = siro_table[c];
            // An unowned castle leaves the province hostile; the house's own castle or a non-enemy
            // owner rules it out.
            if (s.house == house || (s.house != DAIMYOUK_NONE && !Sikou_TekiJinei_Check(house, s.house)))
                hostile_only = false;
            if (s.house != house && s.support >= kHuonKiken)
                restless = true;
            for (int16_t t : k.target_castles)
                target_inside = target_inside || (t == c && t != KEIKAKU_SLOT_CLOSED);
            value += Sikou_Siro_Kati(c);
        });
        if (!hostile_only || !restless || target_inside)
            continue;
        if (value > best_value) {
            best_value = value;
            best = p;
        }
    }
    return best;
}

void Sikou_Huon(int8_t house) {
    if (Sikou_GunbiCp_Get(house) == 0 || !Sikou_TimouBusyo_Ari(kHuonTimou))
        return;
    const int8_t p = Sikou_HuonKuni_Select(house);
    if (p == KUNI_NONE)
        return;
    // Money must exceed the cost; equal money is not enough.
    const uint16_t cost = Gunbi_HuonCost_Calc(p);
    if (Sikou_GunbiKane_Get(house) <= cost)
        return;
    const int16_t agent = Sikou_BouryakuBusyo_Select(house, p, kHuonTimou);
    if (agent == BUSHO_NONE)
        return;
    Sikou_Sagyou_Hozon hozon;
    // The province number goes into the target_house field of the work area.
    siji_sagyou.target_house = p;
    Sikou_SentakuBusyo_Set(agent);
    sikou_calls.gunbi_huon();
    Sikou_Gunbi_Siharai(house, cost, 1);
}

// An invalid castle gives 2. Otherwise the soldiers of the owner's unattached, present generals at
// the castle are added to the garrison and 200 per level. Example: 300 soldiers, 500 garrison and
// level 2 give 1200; provisions of 700 (doubled to 1400) exceed that, so the result is 0. Failing
// that, two generals or more give 1, fewer give 2.
uint8_t Sikou_SiroBouryaku_Syurui(int16_t castle) {
    if (!Siro_Check(castle, "Sikou_SiroBouryaku_Syurui"))
        return 2;
    const siro& s = siro_table[castle];
    int64_t soldiers = 0;
    int n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != s.house || b.attached_to != BUSHO_NONE || !Sikou_Busyo_Genzon(g) ||
            Busyo_Siro_Get(g) != castle)
            continue;
        soldiers += b.soldiers;
        ++n;
    }
    // Half the need against the provisions, compared doubled in 64 bits so that no half is lost
    // and nothing wraps.
    const int64_t need2 = soldiers + s.garrison + 200 * int64_t{s.level};
    if (need2 < 2 * static_cast<int64_t>(static_cast<uint32_t>(s.provisions)))
        return 0;
    return n >= 2 ? 1 : 2;
}

void Sikou_HyourouGensyou(int8_t house, int16_t castle) {
    Bouryaku(house, castle, Gunbi_HyourouGensyouCost_Calc(castle), kHyourouGensyouTimou,
             &sikou_call_list::gunbi_hyourou_gensyou);
}

void Sikou_SiroKonran(int8_t house, int16_t castle) {
    Bouryaku(house, castle, Gunbi_SiroKonranCost_Calc(castle), kSiroKonranTimou,
             &sikou_call_list::gunbi_siro_konran);
}

void Sikou_SiroHakai(int8_t house, int16_t castle) {
    Bouryaku(house, castle, Gunbi_SiroHakaiCost_Calc(castle), kSiroHakaiTimou,
             &sikou_call_list::gunbi_siro_hakai);
}

void Sikou_SiroBouryaku(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_SiroBouryaku"))
        return;
    if (house != DAIMYOUK_JISYA && Sikou_GunbiCp_Get(house) == 0)
        return;
    int done = 0;
    for (int16_t c : daimyouk_table[house].keikaku.target_castles) {
        if (!Mokuhyou_Siro(c))
            continue;
        if (done++ >= kBouryakuTaisyouMax)
            break;
        // An already plotted castle is passed over after it has been counted toward the three.
        if (siro_table[c].plot_done == 1)
            continue;
        switch (Sikou_SiroBouryaku_Syurui(c)) {
            case 0:
                Sikou_HyourouGensyou(house, c);
                break;
            case 1:
                Sikou_SiroKonran(house, c);
                break;
            default:
                Sikou_SiroHakai(house, c);
                break;
        }
    }
}
