/*
 * Settles a finished battle over the global kassen record. Kassen_Atosyori_Run calls the steps in
 * a fixed order: losses distributed, troop-source castles losing harvest and gaining training,
 * surviving generals growing, routed generals wounded, house relations changed by the battle's
 * class, then castle ownership sorted. Zenbutai walks every unit of side 0, then of side 1, and
 * Syouzon_Busyo picks the units that held out. Relation changes read the kKankeiHenka row chosen
 * by Kassen_KankeiBunrui_Get; classes 8 and 255 instead touch the defending group's slot toward
 * the attacker. In a gozume battle, the temporary formations are then undone one by one.
 */
#include "kassen_rules/kassen_atosyori.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/rinji_hensei.h"
#include "core/siro.h"
#include "data/kakuritu.h"
#include "data/query_bushog_list.h"
#include "data/syoyuu_seiri.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_kiroku_mark.h"
#include "kassen_rules/kassen_narabekae.h"
#include "kassen_rules/kassen_syuuryou.h"
#include "kassen_rules/koujousen_gawa.h"

namespace {

constexpr uint8_t kNouryokuJougen = 250;
constexpr int kSeityouKaisuu = 3;     // growth rounds of the generals who held out
constexpr int kSeityouSakai = 89;     // a draw of 100 at or above it raises an ability
constexpr uint8_t kFusyouJougen = 6;  // wound levels
constexpr uint8_t kKankeiKiyaku = 6;  // a relation without kind this long ago counts as class 1
constexpr uint8_t kBunruiGouzoku = 255;
constexpr uint8_t kBunruiIeNasi = 254;

// A side's changes of the relations by class: the A to D cell's value and base value lowered, the
// D to A counter raised (per destroyed or routed unit when `per_unit`), A toward every third
// house lowered, and the loyalty A's state-2 and state-3 groups and its heirs lose.
struct kankei_henka {
    int8_t kind;  // both cells' new kind
    uint8_t value;
    uint8_t base_value;
    uint8_t counter;
    bool per_unit;
    uint8_t hoka_value;
    uint8_t hoka_base;
    uint8_t group2_loyalty, group2_ceiling;
    uint8_t group3_loyalty, group3_ceiling;
    uint8_t heir_loyalty, heir_ceiling;
};
// Rows are indexed by classes 0 to 4: row 1 against 4 fallen units raises the counter by 5 × 4 =
// 20, while row 3 raises it by a flat 100.
constexpr kankei_henka kKankeiHenka[] = {
    {KANKEI_KOUSEN, 10, 0, 3, true, 0, 0, 0, 0, 0, 0, 0, 0},
    {KANKEI_KOUSEN, 10, 0, 5, true, 5, 0, 0, 0, 0, 0, 0, 0},
    {KANKEI_SYUKUTEKI, 50, 10, 50, false, 20, 5, 15, 15, 0, 0, 15, 15},
    {KANKEI_SYUKUTEKI, 100, 30, 100, false, 40, 10, 30, 10, 20, 10, 30, 10},
    {KANKEI_SYUKUTEKI, 50, 10, 50, false, 0, 0, 0, 0, 0, 0, 10, 5},
};

// Computed in int, so nothing wraps: Lower(3, 5) is 0 and Raise(250, 10, 255) is 255.
uint8_t Lower(uint8_t v, int n) {
    return static_cast<uint8_t>(std::max(v - n, 0));
}
uint8_t Raise(uint8_t v, int n, int cap) {
    return static_cast<uint8_t>(std::min(v + n, cap));
}

int Kougeki_Side() {
    return Koujousen_KougekiGawa(kassen.sikou_kougeki);
}

// A unit that held out: a real general, neither destroyed nor routed, not withdrawn earlier.
busho* Syouzon_Busyo(const kassen_butai& b) {
    if (!Busho_Id_Valid(b.busyo) || !Kassen_Butai_Kadou(b) || Kassen_Kiroku_Mark_Check(b, KIROKU_TAIJIN))
        return nullptr;
    return &busho_table[b.busyo];
}

// Every unit of side 0, then of side 1.
template <class F>
void Zenbutai(F f) {
    for (int side = 0; side < 2; ++side) {
        for (int u = 0; u < Kassen_ButaiKazu_Get(side); ++u)
            f(side, u, kassen.side[side].butai[u]);
    }
}

// The side's units with a general moved to the front in their order; the count follows them.
void Side_Tumeru(int side) {
    kassen_butai* b = kassen.side[side].butai;
    const int n = Kassen_ButaiKazu_Get(side);
    int e = 0;
    for (int u = 0; u < n; ++u) {
        // Keeps the units' order: [A, empty, B] becomes [A, B, empty] with count 2. The vacated
        // tail is reset with busyo -1, so later passes find no general there.
        if (b[u].busyo != -1)
            b[e++] = b[u];
    }
    for (int u = e; u < n; ++u) {
        b[u] = kassen_butai{};
        b[u].busyo = -1;
    }
    kassen.butai_kazu[side] = static_cast<uint8_t>(e);
}

// Both cells of the pair take the value, base value and counter of the cell `from`.
void Kankei_Utusu(int8_t a, int8_t h, bool value, bool base_value, bool counter, bool from_a) {
    daimyouk_kankei& ah = daimyouk_table[a].kankei[h];
    daimyouk_kankei& ha = daimyouk_table[h].kankei[a];
    // With from_a, a's cell toward h is copied onto h's cell toward a; otherwise the copy runs the
    // other way.
    daimyouk_kankei& to = from_a ? ha : ah;
    const daimyouk_kankei& from = from_a ? ah : ha;
    if (value)
        to.value = from.value;
    if (base_value)
        to.base_value = from.base_value;
    if (counter)
        to.act_counter = from.act_counter;
}

void Kankei_Ie(int8_t a, int8_t d, uint8_t bunrui, int n) {
    const kankei_henka& k = kKankeiHenka[bunrui];
    daimyouk_kankei& ad = daimyouk_table[a].kankei[d];
    daimyouk_kankei& da = daimyouk_table[d].kankei[a];
    // For class 0 the kind is left alone when either cell is already SYUKUTEKI, so an existing
    // deep enmity is not lowered to KOUSEN; every other class overwrites both cells.
    if (bunrui != 0 || (ad.kind != KANKEI_SYUKUTEKI && da.kind != KANKEI_SYUKUTEKI))
        ad.kind = da.kind = k.kind;
    ad.value = Lower(ad.value, k.value);
    ad.base_value = Lower(ad.base_value, k.base_value);
    // The counter sits on d's cell and is multiplied by n only for rows marked per_unit.
    da.act_counter = Raise(da.act_counter, k.per_unit ? k.counter * n : k.counter, KANKEI_VALUE_MAX);
    // After lowering, a's value (and its base value when the row lowers it) is copied to d's cell,
    // and d's counter is copied back to a's, so both cells end equal in these fields.
    Kankei_Utusu(a, d, true, k.base_value != 0, false, true);
    Kankei_Utusu(a, d, false, false, true, false);
    if (k.hoka_value != 0 || k.hoka_base != 0) {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (h == d || h == a)
                continue;
            daimyouk_kankei& ah = daimyouk_table[a].kankei[h];
            ah.value = Lower(ah.value, k.hoka_value);
            ah.base_value = Lower(ah.base_value, k.hoka_base);
            Kankei_Utusu(a, static_cast<int8_t>(h), true, k.hoka_base != 0, false, true);
        }
    }
    if (k.group2_loyalty != 0 || k.group3_loyalty != 0) {
        for (bushog& g : bushog_table) {
            if (g.house != a)
                continue;
            // Groups of the house in any other state keep their loyalty.
            if (g.state == BUSHOG_LORD) {
                g.loyalty = Lower(g.loyalty, k.group2_loyalty);
                g.loyalty_ceiling = Lower(g.loyalty_ceiling, k.group2_ceiling);
            } else if (g.state == BUSHOG_TOZAMA) {
                g.loyalty = Lower(g.loyalty, k.group3_loyalty);
                g.loyalty_ceiling = Lower(g.loyalty_ceiling, k.group3_ceiling);
            }
        }
    }
    for (int16_t y : daimyouk_table[a].heirs) {
        if (!Busho_Id_Valid(y))
            continue;
        busho_table[y].loyalty = Lower(busho_table[y].loyalty, k.heir_loyalty);
        busho_table[y].loyalty_ceiling = Lower(busho_table[y].loyalty_ceiling, k.heir_ceiling);
    }
}

// The last of the group's house slots toward the house, 255 when none.
uint8_t Bushog_Slot_Saigo(const bushog& g, int8_t house) {
    // Every slot is scanned and the last match is kept. A free slot holds house -1, so callers
    // must exclude an attacker of -1.
    uint8_t found = 255;
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        if (g.house_slots[i].house == house)
            found = static_cast<uint8_t>(i);
    }
    return found;
}

}  // namespace

void Kassen_Atosyori_Run() {
    Kassen_Sonsitu_Syori();
    Kassen_HeisiMotoSiro_Syori();
    Kassen_BusyoSeityou_Run();
    Kassen_HaisouBusyo_Run();
    Kassen_Kankei_Henka();
    Siro_Syoyuu_Seiri();
    if (kassen.gozume_sen != 1)
        return;
    rinji_kumi_side& kumi = rinji_hensei.kumi[0];
    const int8_t formed = kumi.rinji_kazu;
    // Each formed index whose first entry is in use is written into rinji_kazu before the call,
    // and the formed count is restored afterwards. The clamp keeps a negative or oversized count
    // within kRinjiKumiCount.
    for (int k = 0; k < std::clamp<int>(formed, 0, kRinjiKumiCount); ++k) {
        if (kumi.rinji_kumi[k][0] == -1)
            continue;
        kumi.rinji_kazu = static_cast<int8_t>(k);
        Kassen_Butai_Narabekae(NARABEKAE_RINJI_MODOSI);
    }
    kumi.rinji_kazu = formed;
}

void Kassen_Sonsitu_Syori() {
    // A unit emptied in the middle of a side would otherwise hide the side's last real unit from
    // the count.
    Side_Tumeru(0);
    Side_Tumeru(1);
    Zenbutai([](int side, int u, const kassen_butai& b) {
        if (b.heisuu_kaisi <= b.heisuu || !Busho_Id_Valid(b.busyo))
            return;
        // A captain's temporary unit is disbanded first, with the opposing side's flag; when that
        // returns 1, no loss is distributed for him.
        if (busho_table[b.busyo].mibun == MIBUN_SAMURAI &&
            Kassen_RinjiButai_Kaisan(static_cast<uint8_t>(side == 0 ? 1 : 0), b.busyo, u) == 1)
            return;
        if (Kassen_Kiroku_Mark_Check(b, KIROKU_TAIJIN))
            return;
        // A unit that began with 500 men and ends with 320 passes 180 to the distribution.
        Kassen_Sonsitu_Haibun(b.busyo, static_cast<uint32_t>(b.heisuu_kaisi - b.heisuu));
    });
}

void Kassen_HeisiMotoSiro_Syori() {
    Zenbutai([](int, int, const kassen_butai& b) {
        if (Syouzon_Busyo(b) != nullptr)
            Kassen_Syuukaku_Gensan(b.busyo);
    });
    Zenbutai([](int side, int, const kassen_butai& b) {
        const busho* g = Syouzon_Busyo(b);
        if (g == nullptr)
            return;
        // The attacking side's troop-source castles gain 4 training and the defenders' gain 3,
        // capped at 255.
        const int w = side == Kougeki_Side() ? 4 : 3;
        for (int k : kHeisiMotoSiro) {
            const int16_t c = g->troop_sources[k].castle;
            if (Siro_Id_Valid(c))
                siro_table[c].training = Raise(siro_table[c].training, w, 255);
        }
    });
}

void Kassen_Syuukaku_Gensan(int16_t general) {
    if (!Busho_Id_Valid(general))
        return;
    for (int k : kHeisiMotoSiro) {
        const int16_t c = busho_table[general].troop_sources[k].castle;
        if (!Siro_Id_Valid(c))
            continue;
        siro& s = siro_table[c];
        // Only castles with march mark 1 or 2 lose harvest, mark 1 the more heavily; the rate is
        // floored at 0.
        if (s.march_mark == 1)
            s.harvest_rate = Lower(s.harvest_rate, 5 + Ransuu(11));
        else if (s.march_mark == 2)
            s.harvest_rate = Lower(s.harvest_rate, 3 + Ransuu(5));
    }
}

void Kassen_BusyoSeityou_Run() {
    Zenbutai([](int side, int, const kassen_butai& b) {
        busho* g = Syouzon_Busyo(b);
        if (g == nullptr)
            return;
        const bool kougeki = side == Kougeki_Side();
        // Experience grows by 3 on the attacking side and 2 on the defending side, capped at
        // 65535.
        g->experience = static_cast<uint16_t>(std::min(g->experience + (kougeki ? 3 : 2), 65535));
        for (int round = 0; round < kSeityouKaisuu; ++round) {
            for (uint8_t* a : {&g->valour, &g->leadership, &g->strategy}) {
                // Each ability gets its own draw in each of the three rounds. The max keeps an
                // ability already above 250 from being cut: at 252, Raise gives 250 and max keeps
                // 252.
                if (Ransuu(100) >= kSeityouSakai)
                    *a = std::max(*a, Raise(*a, 1, kNouryokuJougen));
            }
        }
        g->loyalty = Lower(g->loyalty, 3);
        g->troop_quality = Raise(g->troop_quality, kougeki ? 4 : 3, 255);
    });
}

void Kassen_HaisouBusyo_Run() {
    Zenbutai([](int side, int u, const kassen_butai&) {
        kassen_butai& b = kassen.side[side].butai[u];
        if (b.haisou != 1 || !Busho_Id_Valid(b.busyo) ||
            Kassen_Kiroku_Mark_Check(b, KIROKU_TAIJIN | KIROKU_FUSYOU))
            return;
        busho& g = busho_table[b.busyo];
        // Only generals attached to no one take illness, and it is then capped at 6 even if it was
        // higher before. Every routed general may lose life span. The FUSYOU mark set last keeps a
        // later run from wounding him twice.
        if (g.attached_to == -1)
            g.illness = std::min(Raise(g.illness, 2 + Ransuu(2), 255), kFusyouJougen);
        g.life_span = Lower(g.life_span, Ransuu(2));
        Kassen_Kiroku_Mark_Set(b, KIROKU_FUSYOU);
    });
}

uint8_t Kassen_KankeiBunrui_Get(int8_t a, int8_t d, int16_t /*attacking_group*/, int16_t g) {
    if (Bushog_Id_Valid(g) && bushog_table[g].state == BUSHOG_GOUZOKU)
        return kBunruiGouzoku;
    if (!Daimyouk_Id_Valid(a) || !Daimyouk_Id_Valid(d))
        return kBunruiIeNasi;
    const daimyouk_kankei& c = daimyouk_table[a].kankei[d];
    switch (c.kind) {
        case KANKEI_KOUSEN:
        case KANKEI_SYUKUTEKI:
            return 0;
        case KANKEI_NASI:
            // A relation without a kind counts as open hostility while the truce is under 6: truce
            // 4 gives 0, truce 6 gives 1.
            return c.truce < kKankeiKiyaku ? 0 : 1;
        case KANKEI_FUSEN:
        case KANKEI_JUUZOKU:
        case KANKEI_SINJUU:
        case KANKEI_SYUSUJI:
            return 2;
        case KANKEI_DOUMEI:
            return 3;
        case KANKEI_MEISYU:
            return 4;
        default:
            return 8;
    }
}

void Kassen_Kankei_Henka() {
    const int8_t a = Kassen_KougekiKe_Get();
    const int8_t d = Kassen_BougyoKe_Get();
    const int16_t g = kassen.bougyo_group;
    if (d == -1 && g == -1)
        return;
    int n = 0;
    // n counts the units of both sides that are no longer operating; only per_unit rows use it.
    Zenbutai([&n](int, int, const kassen_butai& b) { n += Kassen_Butai_Kadou(b) ? 0 : 1; });
    const uint8_t bunrui = Kassen_KankeiBunrui_Get(a, d, kassen.kougeki_group, g);
    // Class 254 (a house missing) and class 8 skip the house tables. Class 254 then changes
    // nothing, because only classes 8 and 255 are handled below.
    if (bunrui <= 4) {
        Kankei_Ie(a, d, bunrui, n);
        return;
    }
    // The defending group's slot toward the attacking house; nothing without an attacking house
    // (a free slot also holds house -1).
    if (!Bushog_Id_Valid(g) || a == -1)
        return;
    bushog& grp = bushog_table[g];
    if (bunrui == 8) {
        const uint8_t i = Bushog_Slot_Saigo(grp, a);
        if (i != 255) {
            grp.house_slots[i].kind = BUSHOG_KANKEI_TEKITAI;
            grp.house_slots[i].value1 = 0;
        }
    } else if (bunrui == kBunruiGouzoku) {
        uint8_t i = Bushog_Slot_Saigo(grp, a);
        if (i == 255)
            i = BushogSlot_Get(g, a);
        if (i >= BUSHOG_HOUSE_SLOT_MAX)
            return;
        bushog_kankei_daimyou& s = grp.house_slots[i];
        s.kind = BUSHOG_KANKEI_KEIKAI;
        // value1 drops by 5, floored at 0, while value2 rises by 30, up to KANKEI_VALUE_MAX.
        s.value1 = Lower(s.value1, 5);
        s.value2 = Raise(s.value2, 30, KANKEI_VALUE_MAX);
    }
}
