/*
 * Holds the siege's shared routines over both sides' unit arrays in kassen.side. The assault order
 * rewrites each side's array in place and then reruns the commander selection. The finish test,
 * the random pick and the soldier sums read the same arrays through Kassen_Butai_Kadou. The
 * casualty roll after a bout may mark a unit routed or destroyed, flag a general dead and run the
 * fates and the tie clearing for him.
 */
#include "siege_rules/koujousen_junban.h"

#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/sys.h"
#include "data/kakuritu.h"
#include "kassen_rules/busyo_unmei.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_hensei.h"
#include "kassen_rules/koujousen_gawa.h"

namespace {

bool Tousyu(int16_t g) {
    return Busho_Id_Valid(g) && Busyo_Syozoku_Get(0, g) == SYOZOKU_TOUSYU;
}
bool Yotugi(int16_t g) {
    return Busho_Id_Valid(g) && Busyo_Syozoku_Get(0, g) == SYOZOKU_YOTUGI;
}
bool Taisyou(int16_t g) {
    return Busho_Id_Valid(g) && busho_table[g].army_leader == 1;
}
bool GroupTousyu(int16_t g) {
    if (!Busho_Id_Valid(g))
        return false;
    const int16_t grp = busho_table[g].group;
    return Bushog_Id_Valid(grp) && bushog_table[grp].state == BUSHOG_LORD && bushog_table[grp].leader == g;
}

// Builds the sorted copy from its last cell down, so the first pass's units end up last; within
// one pass, earlier units take higher cells.
void Side_Junban(int side) {
    const int n = Kassen_ButaiKazu_Get(side);
    kassen_butai* units = kassen.side[side].butai;
    const int16_t soudaisyou = kassen.soudaisyou[side];
    kassen_butai sorted[kKassenButaiCount] = {};
    bool placed[kKassenButaiCount] = {};
    int cell = n - 1;
    auto pass = [&](auto takes) {
        for (int i = 0; i < n; ++i) {
            if (!placed[i] && takes(units[i].busyo)) {
                placed[i] = true;
                sorted[cell--] = units[i];
            }
        }
    };
    // Example, n 3 with unit 0 a head, unit 2 an heir and unit 1 neither: unit 0 goes to cell 2,
    // unit 2 to cell 1 and unit 1 to cell 0, giving the order 1, 2, 0. The catch-all pass places
    // every unit left, so all n cells are filled.
    pass([&](int16_t g) { return Tousyu(g) || g == soudaisyou; });
    pass(Yotugi);
    pass(Taisyou);
    pass(GroupTousyu);
    pass([](int16_t) { return true; });
    // Cells from n up are zeroed, so no stale unit stays behind the ordered ones.
    std::memset(units, 0, sizeof(kassen_butai) * kKassenButaiCount);
    std::copy(sorted, sorted + n, units);
    // The commander is chosen again after the units have moved.
    Kassen_Soudaisyou_Sentei(side);
}

bool Out(const kassen_butai& b) {
    return !Kassen_Butai_Kadou(b);
}

bool All(int side, bool (*test)(const kassen_butai&)) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        if (!test(kassen.side[side].butai[i]))
            return false;
    }
    return true;
}

bool OutOrActed(const kassen_butai& b) {
    return Out(b) || b.turn_joutai == 1;
}

void Marks_Clear(int side) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i)
        kassen.side[side].butai[i].turn_joutai = 0;
}

// Only a fort battle can end this way, when the side's camp castle has dropped below its fort
// level.
bool Jinsiro_Yabure(int side) {
    const siro* c = Koujousen_JinSiro(side);
    return kassen.tukejiro_sen == 1 && c != nullptr && c->level < c->siege_fort_level;
}

// The fall test of a general: 1 when he falls. Two draws at most.
bool Busyo_Sibou_Test(int16_t g) {
    const busho& b = busho_table[g];
    // Example: 20 years since appearing adds 800, and abilities 70, 60 and 50 add 720, so t is
    // 8020.
    const int t = 6500 + 10 * (100 - (int{sys.year} - int{b.appear_year})) +
                  4 * (Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, g) + Busyo_Nouryoku_Keisan(NOURYOKU_TOUSOTU, g) +
                       Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, g));
    // A first draw at or below t means he survives; only a higher draw leads to the second draw.
    if (Ransuu(10000) <= t)
        return false;
    // A general with a fixed class (not -1) never falls here.
    return Ransuu(10000) < kBusyoSibouSakai && b.fixed_class == -1;
}

// An attached general leaves his leader's list, which closes up.
void Yoriki_Hazusu(int16_t master, int slot) {
    int16_t* a = busho_table[master].attached;
    // Entries after the slot move one to the left and the last is set to -1; the slot must be
    // below BUSHO_ATTACHED_MAX.
    std::copy(a + slot + 1, a + BUSHO_ATTACHED_MAX, a + slot);
    a[BUSHO_ATTACHED_MAX - 1] = -1;
}

}  // namespace

void Koujousen_ButaiJunban_Set(uint8_t s) {
    // A byte of 1 orders side 1 first; any other value orders side 0 first.
    const int first = s == 1 ? 1 : 0;
    Side_Junban(first);
    Side_Junban(1 - first);
    kassen.tenkou_ransuu = 1;
}

bool Koujousen_Zenmetsu_Check(int side) {
    return All(side, Out);
}

int Kassen_Zenmetsu_Hantei(uint8_t side) {
    // The acting side is tested first, so when both sides are finished the acting side's result
    // wins.
    if (side == 0) {
        if (All(0, OutOrActed)) {
            Marks_Clear(0);
            return 1;
        }
        if (All(1, Out)) {
            Marks_Clear(1);
            return 2;
        }
        return Jinsiro_Yabure(1) ? 2 : 0;
    }
    if (All(0, Out)) {
        Marks_Clear(0);
        return 1;
    }
    if (All(1, OutOrActed)) {
        Marks_Clear(1);
        return 2;
    }
    return Jinsiro_Yabure(0) ? 1 : 0;
}

int Kassen_KadouButai_Select(int side, int count) {
    // The count is cut to the side's unit count; the draw then chooses the r-th usable unit among
    // them.
    count = std::min(count, Kassen_ButaiKazu_Get(side));
    int n = 0;
    for (int i = 0; i < count; ++i)
        n += Kassen_Butai_Kadou(kassen.side[side].butai[i]) ? 1 : 0;
    if (n == 0)
        return 0;
    int r = Ransuu(n);
    for (int i = 0; i < count; ++i) {
        if (Kassen_Butai_Kadou(kassen.side[side].butai[i]) && r-- == 0)
            return i;
    }
    return 0;
}

uint32_t Kassen_Heisuu_Goukei(int side) {
    // Integer division drops the remainder: 1,250 soldiers give 12.
    return Koujousen_Heisuu_Wa(side, false, true) / 100;
}

uint32_t Koujousen_SankaHeisuu_Get(uint8_t s, int side, int16_t castle) {
    if (!Siro_Id_Valid(castle))
        return 0;
    const uint32_t cap =
        uint32_t{siro_table[castle].fighting_capacity} * (side == Koujousen_KougekiGawa(s) ? 2 : 1);
    uint32_t sum = 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(side); ++i) {
        const kassen_butai& b = kassen.side[side].butai[i];
        if (!Kassen_Butai_Kadou(b))
            continue;
        // The first unit whose soldiers would bring the sum to the cap ends the sum, so smaller
        // units after it are never tried. Example, cap 1,000 and units of 400, 500 and 200: the
        // sum is 900.
        if (sum + b.heisuu >= cap)
            break;
        sum += b.heisuu;
    }
    return sum;
}

void Koujousen_BusyoHigai_Hantei(uint8_t s, int role, int unit, int64_t loss) {
    const int side = role == 0 ? Koujousen_KougekiGawa(s) : Koujousen_BougyoGawa(s);
    kassen_butai* u = Kassen_Butai_Get(side, unit);
    if (u == nullptr)
        return;
    const int16_t g = u->busyo;
    const int a = Koujousen_Nouryoku_Get(g, NOURYOKU_BUYUU);
    // The draw is taken before the early returns, so the random sequence advances on every call.
    const int r1 = Ransuu(2 * a + (role == 0 ? 600 : 400));
    if (u->sentou_heisuu == 0 || loss <= 0 || g == kassen.soudaisyou[side])
        return;
    // With the ratio divided first, loss 300 of 1,000 gives 0 and loss 2,500 gives 200; an event
    // needs r1 below this ratio.
    const int64_t wariai = kHigaiWarizanSaki ? loss / u->sentou_heisuu * 100 : loss * 100 / u->sentou_heisuu;
    if (r1 >= wariai)
        return;
    // The garrison has no general: only its unit is destroyed, with t built from the garrison's
    // three abilities.
    if (g == kKassenSyubihei) {
        const int t = 6500 + 4 * (kassen.syubihei_nouryoku[0] + kassen.syubihei_nouryoku[1] +
                                  kassen.syubihei_nouryoku[2]);
        if (Ransuu(10000) > t && Ransuu(10000) < kBusyoSibouSakai)
            u->haisou = u->zenmetu = 1;
        return;
    }
    if (!Busho_Id_Valid(g))
        return;
    busho& b = busho_table[g];
    const int yoriki = Busyo_YorikiKazu_Get(g);
    if (yoriki == 0) {
        if (Busyo_Sibou_Test(g)) {
            u->haisou = u->zenmetu = 1;
            b.dead = 1;
            // The fates run before the ties are cleared.
            Kassen_Busyo_Unmei();
            Busyo_Sibou_Seiri(g);
        }
        return;
    }
    // With attached generals, draw 0 puts the general himself at risk and draw k puts attached
    // entry k-1 at risk.
    const int k = Ransuu(yoriki + 1);
    // The unit is routed whichever general is at risk, and is destroyed only when its own general
    // falls.
    u->haisou = 1;
    if (k == 0) {
        if (Busyo_Sibou_Test(g)) {
            u->zenmetu = 1;
            b.dead = 1;
            Kassen_Busyo_Unmei();
            Busyo_Sibou_Seiri(g);
        }
        return;
    }
    const int16_t y = b.attached[k - 1];
    if (!Busho_Id_Valid(y))
        return;
    if (Busyo_Sibou_Test(y)) {
        busho_table[y].dead = 1;
        // The fallen attached general leaves his leader's list before his ties are cleared.
        Yoriki_Hazusu(g, k - 1);
        Unmei_Yoriki_Exec2(y);
    }
}
