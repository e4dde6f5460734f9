/*
 * Judges the diplomacy proposals between two houses. Each *Hantei_Calc reads the pair a, b and the
 * e, h and s scores from Gaikou_Sanyo_Get, builds a 64-bit score from relation cells and the
 * castle value, +84 value and kokudaka sums of houses, and passes it to Judge; a pair that fails
 * its check scores 0. The other *_Calc functions supply the corrections and strength sums these
 * scores use, and Gaikou_WagiKaitou_Calc turns a peace granted to a into its terms in
 * siji_sagyou.target2.
 */
#include "commands/gaikou_hantei.h"

#include <algorithm>

#include "commands/gaikou_internal.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"

namespace {

// Success when the draw (flag 1) or the threshold lies below the score; a flag of 1 always draws.
int Judge(int64_t score, int flag, int range, int threshold) {
    // With flag 1 and range 100, a draw of 37 passes a score of 40 but fails a score of 37, since
    // the bar must lie strictly below.
    const int64_t bar = flag == 1 ? Ransuu(range) : threshold;
    return bar < score ? 1 : 0;
}

// Each sum covers the castles of the house alone, its allies not included.
int64_t Kati(int8_t house) {
    return Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
}
int64_t Atai84(int8_t house) {
    return Siro_Atai84Goukei_Calc(SYUUKEI_DAIMYOUK, house);
}
int64_t Kokudaka(int8_t house) {
    return Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, house);
}

// The relation value less the act counter of a toward b.
int64_t Sukidosa(int8_t a, int8_t b) {
    // The result goes negative when the act counter passes the value: value 50 with counter 8
    // gives 42.
    const daimyouk_kankei& c = Gaikou_Cell(a, b);
    return static_cast<int64_t>(c.value) - c.act_counter;
}

bool Pair(const gaikou_sanyo& x, const char* where) {
    return Gaikou_Pair_Check(x.a, x.b, where);
}

// The pact and the alliance: (e + h + 5s + 10 (rel + m - cnt)) x vA / vB, the integer part.
int64_t Husen_Score(const gaikou_sanyo& x, int m) {
    // m is the pact or alliance correction; the ratio is taken after the multiplication, so vA 150
    // and vB 100 turn a base of 300 into 450.
    const int64_t base = Gaikou_Kihon(x) + 10 * (Sukidosa(x.a, x.b) + m);
    const int64_t va = Atai84(x.a);
    // A target with no +84 value divides by 1.
    const int64_t vb = std::max<int64_t>(1, Atai84(x.b));
    return base * va / vb;
}

}  // namespace

int Gaikou_WagiHantei_Calc(int flag) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    int64_t score = 0;
    if (Pair(x, "Gaikou_WagiHantei_Calc")) {
        const int64_t base =
            Gaikou_Kihon(x) + 10 * (Sukidosa(x.a, x.b) + Gaikou_RyoumenSensou_Calc(x.a, x.b));
        const int64_t va = Atai84(x.a);
        const int64_t vb = std::max<int64_t>(1, Atai84(x.b));
        // With WAGI_SEISUU_SYOU set the ratio is cut to an integer first: vA 150 and vB 100 give
        // base x 1, and any vA below vB gives 0.
        score = WAGI_SEISUU_SYOU ? base * (va / vb) : base * va / vb;
    }
    return Judge(score, flag, WAGI_RAN, WAGI_SIKII);
}

int Gaikou_SouWagiHantei_Calc(int flag) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    int64_t score = 0;
    if (Pair(x, "Gaikou_SouWagiHantei_Calc")) {
        const int64_t pa = Kati(x.a) + Gaikou_DoumeiKati_Calc(x.a);
        // Only B's own value is floored at 1 before its allies' value is added; A's sum is used as
        // it stands.
        const int64_t pb = std::max<int64_t>(1, Kati(x.b)) + Gaikou_DoumeiKati_Calc(x.b);
        const int64_t s2 = std::min<int64_t>(800, x.e + x.h + 10 * x.s);
        // Which side is stronger does not matter: s2 400 with sums 300 and 200 gives (200 x 200 -
        // 30,000) / 200 = 50.
        const int64_t big = pa > pb ? pa : pb;
        const int64_t small = pa > pb ? pb : pa;
        // (s2 + 1600) / 10 - big x 100 / small with the integer part taken at the end; a side
        // holding nothing as the smaller fails.
        if (small > 0)
            score = (((s2 + 1600) / 10) * small - big * 100) / small;
    }
    return Judge(score, flag, SOUWAGI_RAN, SOUWAGI_SIKII);
}

int Gaikou_HusenHantei_Calc(int flag) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    int64_t score = 0;
    // The correction adds 20 when B holds A's highest relation value.
    if (Pair(x, "Gaikou_HusenHantei_Calc"))
        score = Husen_Score(x, Gaikou_HusenSyuusei_Calc(x.a, x.b));
    return Judge(score, flag, HUSEN_RAN, HUSEN_SIKII);
}

int Gaikou_DoumeiHantei_Calc(int flag) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    int64_t score = 0;
    if (Pair(x, "Gaikou_DoumeiHantei_Calc"))
        score = Husen_Score(x, Gaikou_DoumeiSyuusei_Calc(x.a, x.b));
    return Judge(score, flag, HUSEN_RAN, HUSEN_SIKII);
}

int Gaikou_SinjuuHantei_Calc(int flag) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    int64_t score = 0;
    if (Pair(x, "Gaikou_SinjuuHantei_Calc")) {
        const int64_t pa = Kati(x.a);
        const int64_t pb = std::max<int64_t>(1, Kati(x.b));
        const int64_t base = Gaikou_Kihon(x) + 10 * Sukidosa(x.a, x.b) - 5000;
        // This is base + 500 x pa / pb with one truncation at the end: base 100, pa 200 and pb 400
        // give 140,000 / 400 = 350.
        score = (base * pb + pa * 500) / pb;
    }
    return Judge(score, flag, SINJUU_RAN, SINJUU_SIKII);
}

int Gaikou_JuuzokuYoukyuuHantei_Calc(int flag) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    int64_t score = 0;
    if (Pair(x, "Gaikou_JuuzokuYoukyuuHantei_Calc")) {
        int64_t a = 0;
        const int8_t leader = Gaikou_Meisyu_Get(x.b);
        if (leader != DAIMYOUK_NONE) {
            // B's relation to its leader lowers the score: KANKEI_JUUZOKU by 20, KANKEI_SINJUU by
            // 30, KANKEI_SYUSUJI by 25, in units of 10 after the multiplication.
            switch (Gaikou_Cell(leader, x.b).kind) {
                case KANKEI_JUUZOKU:
                    a = -20;
                    break;
                case KANKEI_SINJUU:
                    a = -30;
                    break;
                case KANKEI_SYUSUJI:
                    a = -25;
                    break;
                default:
                    break;
            }
        }
        const int64_t kb = Kokudaka(x.b);
        const int64_t eb = Gaikou_TekiKokudaka_Calc(x.b);
        // B with no enemies' kokudaka gives -10, B outweighing its enemies 0, else 20; for A the
        // same cases give 10, 0 and -20.
        const int64_t gb = eb == 0 ? -10 : kb > eb ? 0 : 20;
        const int64_t ka = Kokudaka(x.a);
        const int64_t ea = Gaikou_TekiKokudaka_Calc(x.a);
        const int64_t ga = ea == 0 ? 10 : ka > ea ? 0 : -20;
        const int64_t va = Atai84(x.a);
        const int64_t vb = Atai84(x.b);
        // A target without +84 strength cannot be weighed: the demand fails.
        if (vb > 0) {
            const int64_t base = Gaikou_Kihon(x) + 10 * (Sukidosa(x.a, x.b) + a + gb + ga) - 3000;
            score = (base * vb + va * 500) / vb;
        }
    }
    return Judge(score, flag, SINJUU_RAN, SINJUU_SIKII);
}

int Gaikou_MeisyuHenkouHantei_Calc() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Pair(x, "Gaikou_MeisyuHenkouHantei_Calc"))
        return 0;
    const int8_t leader = Gaikou_Meisyu_Get(x.b);
    // A target with no leader, or whose leader is A itself, fails without a draw.
    if (leader == DAIMYOUK_NONE || leader == x.a)
        return 0;
    const int64_t d = Gaikou_MeisyuHenkouAtai_Calc(x.a, x.b, leader);
    const int r = Ransuu(MEISYU_HENKOU_RAN);
    // The draw must lie below 5s + d + h + e.
    return r < 5 * x.s + d + x.h + x.e ? 1 : 0;
}

int Gaikou_HiJuuzokuHantei_Calc(int8_t b) {
    const int8_t a = sys_joutai.acting_house;
    if (!Gaikou_Pair_Check(a, b, "Gaikou_HiJuuzokuHantei_Calc"))
        return 0;
    const int8_t leader = Gaikou_Meisyu_Get(a);
    // An acting house with no leader always passes; one whose leader is at war with b (KOUSEN or
    // SYUKUTEKI) passes too, and any other relation but KANKEI_NASI fails.
    if (leader == DAIMYOUK_NONE)
        return 1;
    const int8_t kind = Gaikou_Cell(leader, b).kind;
    if (kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI)
        return 1;
    if (kind != KANKEI_NASI)
        return 0;
    const uint64_t kl = static_cast<uint64_t>(Kokudaka(leader));
    const uint64_t kb = static_cast<uint64_t>(Kokudaka(b));
    const auto r = static_cast<uint64_t>(Ransuu(HIJUUZOKU_RAN));
    // With b's kokudaka 100 and a draw of 20 the bound is 120 x 150 / 100 = 180, so a leader's
    // kokudaka of 179 passes and 180 fails.
    return kl < (kb + r) * (kb + 50) / 100 ? 1 : 0;
}

void Gaikou_WagiKaitou_Calc(int8_t a, int8_t b) {
    // Only the player's house rolls here; any other house goes by target2 as stored, and every
    // answer but WAGI_HEIWA leaves it untouched.
    if (a == sys_joutai.player_house)
        siji_sagyou.target2 = static_cast<int16_t>(Gaikou_WagiHantei_Calc(1));
    if (siji_sagyou.target2 != WAGI_HEIWA)
        return;
    if (!Gaikou_Pair_Check(a, b, "Gaikou_WagiKaitou_Calc"))
        return;
    const int64_t pa = std::max<int64_t>(1, Kati(a));
    const int64_t pb = Kati(b);
    // A's sum is floored at 1: pa 100 and pb 250 give a ratio of 250, which falls in the above-200
    // tier.
    const int64_t ratio = pb * 100 / pa;
    const bool daughter = daimyouk_table[a].marriages >= 1;
    // Cells of codes 2 (subordination), 3 (marriage) and 1 (plain peace) among 100, by B's strength
    // in percent of A's.
    struct terms {
        int juuzoku;
        int konin;
    };
    terms t{};
    if (ratio > 300)
        t = daughter ? terms{60, 40} : terms{100, 0};
    else if (ratio > 200)
        t = daughter ? terms{40, 40} : terms{80, 0};
    else if (ratio > 120)
        t = daughter ? terms{40, 20} : terms{60, 0};
    else if (ratio > 80)
        t = daughter ? terms{20, 20} : terms{40, 0};
    else
        t = daughter ? terms{0, 20} : terms{20, 0};
    const int r = Ransuu(100);
    // In the above-200 tier with a marriage available, draws 0 to 39 give WAGI_JUUZOKU, 40 to 79
    // WAGI_KONIN and 80 to 99 WAGI_HEIWA.
    if (r < t.juuzoku)
        siji_sagyou.target2 = WAGI_JUUZOKU;
    else if (r < t.juuzoku + t.konin)
        siji_sagyou.target2 = WAGI_KONIN;
    else
        siji_sagyou.target2 = WAGI_HEIWA;
}

int Gaikou_RyoumenSensou_Calc(int8_t a, int8_t b) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_RyoumenSensou_Calc"))
        return 0;
    // Over the houses other than a that b is at war with and a is not allied with, w is b's value
    // toward a: with values 30 and 60, w 60 gives 50, w 45 gives 25 and w 30 gives 0.
    int mn = KANKEI_VALUE_MAX;
    int mx = 0;
    bool any = false;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        const auto h = static_cast<int8_t>(i);
        if (h == a)
            continue;
        const daimyouk_kankei& bi = Gaikou_Cell(b, h);
        if (bi.kind != KANKEI_KOUSEN && bi.kind != KANKEI_SYUKUTEKI)
            continue;
        if (Gaikou_Cell(a, h).kind == KANKEI_DOUMEI)
            continue;
        any = true;
        mn = std::min<int>(mn, bi.value);
        mx = std::max<int>(mx, bi.value);
    }
    if (!any)
        return 0;
    const int w = Gaikou_Cell(b, a).value;
    return w >= mx ? 50 : w > mn ? 25 : 0;
}

int Gaikou_RyoumenSensouBushog_Calc(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Gaikou_RyoumenSensouBushog_Calc") ||
        !Bushog_Check(group, "Gaikou_RyoumenSensouBushog_Calc"))
        return 0;
    const bushog_kankei_daimyou* slots = bushog_table[group].house_slots;
    int w = -1;
    int mn = KANKEI_VALUE_MAX;
    int mx = 0;
    bool any = false;
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        const bushog_kankei_daimyou& s = slots[i];
        if (s.house == house) {
            // When the group keeps several slots for the house, only the first one's value is
            // used.
            if (w < 0)
                w = s.value1;
            continue;
        }
        if (s.house == DAIMYOUK_NONE || (s.kind != KANKEI_KOUSEN && s.kind != KANKEI_SYUKUTEKI))
            continue;
        any = true;
        mn = std::min<int>(mn, s.value1);
        mx = std::max<int>(mx, s.value1);
    }
    // A group with no slot for the house, or with no enemy slot, gives 0.
    if (w < 0 || !any)
        return 0;
    return w >= mx ? 50 : w > mn ? 25 : 0;
}

int64_t Gaikou_DoumeiKati_Calc(int8_t house) {
    if (!Daimyouk_Check(house, "Gaikou_DoumeiKati_Calc"))
        return 0;
    int64_t sum = 0;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        // Sums the castle value of every house the given house holds as KANKEI_DOUMEI.
        if (i != house && Gaikou_Cell(house, static_cast<int8_t>(i)).kind == KANKEI_DOUMEI)
            sum += Kati(static_cast<int8_t>(i));
    }
    return sum;
}

int64_t Gaikou_TekiKokudaka_Calc(int8_t house) {
    if (!Daimyouk_Check(house, "Gaikou_TekiKokudaka_Calc"))
        return 0;
    int64_t sum = 0;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        const int8_t kind = Gaikou_Cell(house, static_cast<int8_t>(i)).kind;
        // Sums the kokudaka of every house the given house holds as KANKEI_KOUSEN or
        // KANKEI_SYUKUTEKI.
        if (kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI)
            sum += Kokudaka(static_cast<int8_t>(i));
    }
    return sum;
}

int Gaikou_HusenSyuusei_Calc(int8_t a, int8_t b) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_HusenSyuusei_Calc"))
        return 0;
    int mx = 0;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        // HUSEN_SYUUSEI_JIBUN_FUKUMU decides whether A's cell toward itself counts toward the
        // maximum.
        if (i == a && !HUSEN_SYUUSEI_JIBUN_FUKUMU)
            continue;
        mx = std::max<int>(mx, Gaikou_Cell(a, static_cast<int8_t>(i)).value);
    }
    return Gaikou_Cell(a, b).value >= mx ? 20 : 0;
}

int Gaikou_DoumeiSyuusei_Calc(int8_t a, int8_t b) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_DoumeiSyuusei_Calc"))
        return 0;
    // A target that already has an ally gets -10 without any comparison.
    if (Daimyouk_Kankei_Find(b, KANKEI_DOUMEI) != LIST8_AKI)
        return -10;
    int mx = 0;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        const daimyouk_kankei& c = Gaikou_Cell(a, static_cast<int8_t>(i));
        if (c.kind == KANKEI_FUSEN)
            mx = std::max<int>(mx, c.value);
    }
    return Gaikou_Cell(a, b).value >= mx ? 20 : 0;
}

int64_t Gaikou_MeisyuHenkouAtai_Calc(int8_t a, int8_t b, int8_t leader) {
    if (!Gaikou_Pair_Check(a, b, "Gaikou_MeisyuHenkouAtai_Calc") ||
        !Gaikou_Pair_Check(a, leader, "Gaikou_MeisyuHenkouAtai_Calc"))
        return 0;
    const int64_t pa = Kati(a);
    const int64_t pl = std::max<int64_t>(1, Kati(leader));
    const int64_t x = std::max<int64_t>(1, Sukidosa(a, b));
    const int64_t y = std::max<int64_t>(1, Sukidosa(a, leader));
    // With MEISYU_HENKOU_Y_ATO the division comes before the factor y: pa 10, x 1, y 3 and pl 7
    // give 428 x 3 = 1,284 against 9,000 / 7 = 1,285.
    return MEISYU_HENKOU_Y_ATO ? pa * x * 300 / pl * y : pa * x * 300 * y / pl;
}
