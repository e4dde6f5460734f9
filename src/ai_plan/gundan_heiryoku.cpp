/*
 * Fills the troop work pairs of each army group member from up to six sources: his own soldiers,
 * his residence, two castles he is lord of, the house's guard pool, and a castle of the house
 * head. It then tests the group's total as a percentage of its required strength. The *_Syutujin
 * steps each add sources and return 1 once their test passes. Gundan_Kakutei commits a group,
 * while Gundan_Kaisan gives back the guard and levy a failed group took. State shared across calls
 * lives in the tables: the pairs in busho_table, the castles' march and lent marks, and the
 * house's guard pool and allotted count.
 */
#include "ai_plan/gundan_heiryoku.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "ai_plan/gundan_busyo.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/siro_route_walks.h"

namespace {

// Jihei caps the sum at this after each attached general, so its uint16_t result holds it. For
// example, 30000 plus two attached generals of 20000 each gives 60000, not 70000.
constexpr int kJiheiJougen = 60000;  // own and attached soldiers of one general
constexpr int kKariWaku = 2;         // commanded castles that lend to one general
constexpr int kSaihaibunMax = 83;    // generals handed on in one pass
constexpr int kHatamotoKaisuu = 50;  // guard allotments to one general handed on
constexpr uint8_t kKariJirusi = 2;   // lent-garrison mark of a castle
// Indices into busho::army_work: 0 own, 1 residence, 2 and 3 lord-castle loans, 4 guard, 5 direct
// levy.
constexpr int kPairJihei = 0;
constexpr int kPairKyojou = 1;
constexpr int kPairJoukari1 = 2;
constexpr int kPairJoukari2 = 3;
constexpr int kPairHatamoto = 4;
constexpr int kPairTyokkatu = 5;

// Every source except own soldiers, which Heisuu_Total always adds.
constexpr std::initializer_list<int> kHatamotoPairs{kPairKyojou, kPairJoukari1, kPairJoukari2, kPairHatamoto,
                                                    kPairTyokkatu};

busho_troop_source& Pair(int16_t general, int k) {
    return busho_table[general].army_work[k];
}

void Pair_Clear(busho_troop_source& p) {
    p.castle = SIRO_NONE;
    p.soldiers = 0;
}

// The members of group g that index the general table.
template <typename F>
void Each_Member(int8_t g, F f) {
    if (g < 0 || g >= kSikouGundanCount)
        return;
    const sikou_gundan_rec& r = sikou_gundan[g];
    for (int m = 0; m < r.count && m < kSikouGundanBusyoMax; ++m) {
        if (Busho_Id_Valid(r.generals[m]))
            f(r.generals[m]);
    }
}

bool Kisetu_Turn() {
    return sys.turn == 2 || sys.turn == 4 || sys.turn == 5;
}

uint16_t Jihei(int16_t general) {
    const busho& b = busho_table[general];
    int sum = b.soldiers;
    for (int16_t a : b.attached) {
        if (Busho_Id_Valid(a))
            sum = std::min(sum + busho_table[a].soldiers, kJiheiJougen);
    }
    return static_cast<uint16_t>(std::min(sum, kJiheiJougen));
}

// Lent soldiers fall by 2 percent of the garrison per travel day. A garrison of 1000 at 10 days
// gives 800 with divisor 100 and 400 with divisor 200; at 40 days it gives 200 with divisor 100.
int32_t Kari_Heisuu(int16_t castle, int days, int divisor) {
    return siro_table[castle].garrison * (100 - 2 * days) / divisor;
}

// The strength percentage of the group's soldiers against its required strength (0 read as 1.0).
int64_t Percent(int8_t g, int64_t total) {
    sikou_gundan_rec& r = sikou_gundan[g];
    // A zero requirement is written back into the record as 1.0 and stays so for later tests. For
    // example, 3000 soldiers against 2000 required gives 150.
    if (r.required == 0.0)
        r.required = 1.0;
    return static_cast<int64_t>(static_cast<double>(total) * 100.0 / r.required);
}

// Pair 0 := his own soldiers; the total of those and of the listed pairs that name a castle.
int64_t Heisuu_Total(int8_t g, std::initializer_list<int> pairs) {
    int64_t total = 0;
    Each_Member(g, [&](int16_t m) {
        // Pair 0 is rewritten with his bare soldiers, dropping the attached generals' soldiers
        // that Jihei put there.
        Pair(m, kPairJihei).soldiers = busho_table[m].soldiers;
        total += busho_table[m].soldiers;
        for (int k : pairs) {
            if (Pair(m, k).castle != SIRO_NONE)
                total += Pair(m, k).soldiers;
        }
    });
    return total;
}

// A castle that may lend and its travel days to the target.
struct kouho {
    int days;
    int16_t castle;
};

// Sorts the first n castles (gathered in id order) by days, equal days keeping the lower id first.
void Nearest_First(std::array<kouho, SIRO_MAX>& list, int n) {
    std::stable_sort(list.begin(), list.begin() + n,
                     [](const kouho& a, const kouho& b) { return a.days < b.days; });
}

bool Dai_Nibun() {
    return sys_joutai.second_strategy == 1;
}

void Kyojou_Kari(int8_t house, int16_t general, int16_t target) {
    const busho& b = busho_table[general];
    // With no valid residence the pair keeps whatever it held. Otherwise it is cleared, then
    // refilled only when the residence lies within 40 travel days of the target, including the
    // road link cost.
    if (!Siro_Id_Valid(b.residence))
        return;
    busho_troop_source& p = Pair(general, kPairKyojou);
    Pair_Clear(p);
    const uint8_t d = Siro_Idou_Nissuu(b.residence, target, BUSHO_NONE, house);
    if (Nissuu_Nai(d)) {
        p.castle = b.residence;
        p.soldiers = static_cast<uint16_t>(Kari_Heisuu(b.residence, d, 100));
    }
}

int16_t Target(int8_t g) {
    return sikou_gundan[g].target_castle;
}

bool Group_Ok(int8_t g) {
    return g >= 0 && g < kSikouGundanCount;
}

// Guard troops, member by member; the test after each member who took some, or after every member.
int Hatamoto(int8_t house, int8_t g, bool every_member, int (*test)(int8_t, int8_t)) {
    if (!Group_Ok(g) || !Daimyouk_Id_Valid(house))
        return 0;
    daimyouk& d = daimyouk_table[house];
    Each_Member(g, [](int16_t m) { Pair_Clear(Pair(m, kPairHatamoto)); });
    const sikou_gundan_rec& r = sikou_gundan[g];
    for (int i = 0; i < r.count && i < kSikouGundanBusyoMax; ++i) {
        const int16_t m = r.generals[i];
        if (!Busho_Id_Valid(m))
            continue;
        busho_troop_source& p = Pair(m, kPairHatamoto);
        // Guard pairs were just cleared, so this asks about 0 soldiers. It passes when the
        // general's heisuu_fine and rank are above zero.
        if (Busyo_Hatamoto_Kanou(m, p.soldiers) == 1) {
            const int give = Daimyouk_Hatamoto_Wariate(house);
            // A zero share or a member of another house ends the whole pass with 0. Guard soldiers
            // already given to earlier members stay allotted.
            if (give == 0 || busho_table[m].house != house)
                return 0;
            p.castle = d.main_castle;
            p.soldiers = static_cast<uint16_t>(give);
            // guard_allotted grows with each give, so each later share from
            // Daimyouk_Hatamoto_Wariate is smaller.
            d.keikaku.guard_allotted += static_cast<uint32_t>(give);
            if (!every_member && test(house, g) == 1)
                return 1;
        }
        if (every_member && test(house, g) == 1)
            return 1;
    }
    return 0;
}

}  // namespace

int Gundan_Jihei_Hantei(int8_t /*house*/, int8_t g) {
    if (!Group_Ok(g))
        return 0;
    int64_t total = 0;
    Each_Member(g, [&](int16_t m) {
        for (busho_troop_source& p : busho_table[m].army_work)
            Pair_Clear(p);
        // Every pair is cleared, then pair 0 takes own plus attached soldiers. The group passes at
        // 150 percent.
        Pair(m, kPairJihei).soldiers = Jihei(m);
        total += Pair(m, kPairJihei).soldiers;
    });
    return Percent(g, total) >= 150 ? 1 : 0;
}

int Gundan_Karihei_Hantei(int8_t /*house*/, int8_t g) {
    if (!Group_Ok(g))
        return 0;
    return Percent(g, Heisuu_Total(g, {kPairKyojou, kPairJoukari1, kPairJoukari2})) >= 150 ? 1 : 0;
}

int Gundan_Tyokkatu_Hantei(int8_t /*house*/, int8_t g) {
    if (!Group_Ok(g))
        return 0;
    return Percent(g, Heisuu_Total(g, {kPairKyojou, kPairJoukari1, kPairJoukari2, kPairTyokkatu})) >= 150 ? 1
                                                                                                          : 0;
}

int Gundan_Hatamoto_Hantei(int8_t /*house*/, int8_t g) {
    if (!Group_Ok(g))
        return 0;
    const int64_t p = Percent(g, Heisuu_Total(g, kHatamotoPairs));
    // Passes at 100 percent on turns 2, 4 and 5, and at 120 on other turns.
    return p >= (Kisetu_Turn() ? 100 : 120) ? 1 : 0;
}

int Gundan_Hanbun_Hantei(int8_t /*house*/, int8_t g) {
    if (!Group_Ok(g))
        return 0;
    return Percent(g, Heisuu_Total(g, kHatamotoPairs)) >= 50 ? 1 : 0;
}

int Gundan_Jihei_Syutujin(int8_t house, int8_t g) {
    return Gundan_Jihei_Hantei(house, g);
}

int Gundan_Karihei_Syutujin(int8_t house, int8_t g, gundan_kisetu /*form*/) {
    if (Dai_Nibun() || !Group_Ok(g) || !Daimyouk_Id_Valid(house))
        return 0;
    // Sources are added over all members in three rounds: residence loans, then loans from castles
    // each member is lord of, then a levy for MIBUN_SAMURAI members only. None of this happens in
    // the second strategy phase.
    const int16_t target = Target(g);
    Each_Member(g, [&](int16_t m) { Kyojou_Kari(house, m, target); });
    Each_Member(g, [&](int16_t m) { Busyo_JouheiKari_Get(house, m, target); });
    Each_Member(g, [&](int16_t m) {
        if (busho_table[m].mibun == MIBUN_SAMURAI)
            Busyo_ChokkatuKari_Set(house, m, target);
    });
    if (Gundan_Karihei_Hantei(house, g) == 1)
        return 1;
    // The captains' levies go; the lent-garrison marks they set stay for the phase.
    Each_Member(g, [](int16_t m) {
        if (busho_table[m].mibun == MIBUN_SAMURAI)
            Pair_Clear(Pair(m, kPairTyokkatu));
    });
    return 0;
}

int Gundan_Tyokkatu_Syutujin(int8_t house, int8_t g, gundan_kisetu form) {
    if (Dai_Nibun() || !Group_Ok(g) || !Daimyouk_Id_Valid(house))
        return 0;
    std::array<kari_siro, kKariSiroMax> list{};
    if (Chokkatu_KariSiro_List(house, Target(g), form, list) == 0)
        return 0;
    const sikou_gundan_rec& r = sikou_gundan[g];
    // Every member in turn takes the levy of list[0], the same castle for all, and the group is
    // tested after each.
    for (int i = 0; i < r.count && i < kSikouGundanBusyoMax; ++i) {
        const int16_t m = r.generals[i];
        if (!Busho_Id_Valid(m))
            continue;
        Pair(m, kPairTyokkatu).castle = list[0].castle;
        Pair(m, kPairTyokkatu).soldiers = static_cast<uint16_t>(list[0].soldiers);
        if (Gundan_Tyokkatu_Hantei(house, g) == 1)
            return 1;
    }
    // Reached when no member passed after taking the levy, or when no member id is valid; the test
    // is asked once more.
    return Gundan_Tyokkatu_Hantei(house, g);
}

int Gundan_Hatamoto_Syutujin(int8_t house, int8_t g) {
    return Hatamoto(house, g, false, Gundan_Hatamoto_Hantei);
}

int Gundan_HatamotoHan_Syutujin(int8_t house, int8_t g) {
    if (Dai_Nibun())
        return 0;
    return Hatamoto(house, g, true, Gundan_Hanbun_Hantei);
}

int Gundan_Heiryoku_Set101(int8_t /*house*/, int8_t g) {
    if (!Group_Ok(g))
        return 0;
    Each_Member(g, [](int16_t m) {
        for (busho_troop_source& p : busho_table[m].army_work)
            Pair_Clear(p);
        Pair(m, kPairJihei).soldiers = Jihei(m);
    });
    // Returns 1 whenever the group has any member entries, with no test against required strength.
    return sikou_gundan[g].count > 0 ? 1 : 0;
}

int Gundan_Syutujin_Hiyou(int8_t house, int8_t g) {
    if (!Group_Ok(g) || !Daimyouk_Id_Valid(house))
        return 0;
    const int rank = daimyouk_table[house].rank;
    int cost = 0;
    Each_Member(g, [&](int16_t m) {
        double soldiers = 0;
        for (const busho_troop_source& p : busho_table[m].army_work)
            soldiers += p.soldiers;
        const double a = Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, m);
        // Truncated per member: 3000 soldiers, ability 80 and rank 2 give (1000 - 80) * (300 * 5)
        // / 4500 = 306.
        cost += static_cast<int>((1000.0 - a) * (soldiers / 10.0 * (rank + 3)) / 4500.0);
    });
    return cost;
}

void Gundan_Kakutei(int8_t house, int8_t g) {
    if (!Group_Ok(g) || !Daimyouk_Id_Valid(house))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // reinforcement_lent keeps these castles out of later Chokkatu_KariSiro_List results until
    // Gundan_Kaisan clears it.
    Each_Member(g, [](int16_t m) {
        const int16_t c = Pair(m, kPairTyokkatu).castle;
        if (Siro_Id_Valid(c))
            siro_table[c].reinforcement_lent = 1;
    });
    // The guard soldiers handed out leave the pool, never taking it below 0, before the allotted
    // count restarts at 0.
    k.guard_pool_work -= std::min(k.guard_pool_work, k.guard_allotted);
    k.guard_allotted = 0;
    Each_Member(g, [](int16_t m) { busho_table[m].engaged = 1; });
}

void Gundan_Kaisan(int8_t house, int8_t g) {
    if (!Group_Ok(g) || !Daimyouk_Id_Valid(house))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    Each_Member(g, [&](int16_t m) {
        // Only the guard pair's castle is cleared, so Heisuu_Total stops counting it. Its soldiers
        // stay until the next Hatamoto pass and are taken off the allotted count, never below 0.
        busho_troop_source& guard = Pair(m, kPairHatamoto);
        guard.castle = SIRO_NONE;
        k.guard_allotted -= std::min<uint32_t>(k.guard_allotted, guard.soldiers);
        busho_troop_source& levy = Pair(m, kPairTyokkatu);
        if (Siro_Id_Valid(levy.castle))
            siro_table[levy.castle].reinforcement_lent = 0;
        Pair_Clear(levy);
    });
}

void Gundan_Busyo_Saihaibun(int8_t house, int8_t n, std::span<const uint8_t, kSikouGundanCount> done,
                            std::span<const uint8_t, kSikouGundanCount> method) {
    const int groups = std::clamp<int>(n, 0, kSikouGundanCount);
    std::array<int16_t, kSaihaibunMax> pool{};
    int count = 0;
    // A dropped group keeps its member list, so a general handed on before is listed again by
    // every later call, and by each dropped group he passed through: he is free only while no
    // group still in play holds him, and he enters the pool once. Otherwise he would join two
    // groups, and the later one's evaluation would rewrite the troops of the march he already
    // belongs to (a released group's guard troops riding with a committed one, never paid).
    const auto in_play = [&](int16_t m) {
        for (int j = 0; j < groups; ++j) {
            const sikou_gundan_rec& r = sikou_gundan[j];
            if (done[j] != 0 || r.target_castle == SIRO_NONE)
                continue;
            const int n_members = std::clamp<int>(r.count, 0, kSikouGundanBusyoMax);
            if (std::find(r.generals, r.generals + n_members, m) != r.generals + n_members)
                return true;
        }
        return false;
    };
    // Only dropped groups (done, with no target) give up members, and engaged generals stay out.
    for (int i = 0; i < groups; ++i) {
        if (done[i] == 0 || sikou_gundan[i].target_castle != SIRO_NONE)
            continue;
        Each_Member(static_cast<int8_t>(i), [&](int16_t m) {
            if (busho_table[m].engaged != 0 || count >= kSaihaibunMax || in_play(m) ||
                std::find(pool.begin(), pool.begin() + count, m) != pool.begin() + count)
                return;
            pool[count++] = m;
        });
    }
    // Open groups, in index order, take every pooled general who can reach their target until
    // full, so earlier groups are served first. A taken entry becomes BUSHO_NONE.
    for (int j = 0; j < groups; ++j) {
        sikou_gundan_rec& r = sikou_gundan[j];
        if (done[j] != 0 || r.target_castle == SIRO_NONE)
            continue;
        for (int p = 0; p < count; ++p) {
            if (pool[p] == BUSHO_NONE || Busyo_Mokuhyou_Toutatu(house, r.target_castle, pool[p]) == 0)
                continue;
            if (r.count >= kSikouGundanBusyoMax)
                break;
            r.generals[r.count] = pool[p];
            ++r.count;
            Gundan_Busyo_Heiryoku_Set(house, static_cast<int8_t>(j), r.count - 1, method[j]);
            // A group already committed marches with him: he is marked so no later pass takes him.
            if (method[j] != GUNDAN_HOUHOU_NASI)
                busho_table[pool[p]].engaged = 1;
            pool[p] = BUSHO_NONE;
        }
    }
}

void Gundan_Busyo_Heiryoku_Set(int8_t house, int8_t g, int m, uint8_t method) {
    if (!Group_Ok(g) || m < 0 || m >= kSikouGundanBusyoMax || !Daimyouk_Id_Valid(house))
        return;
    const int16_t general = sikou_gundan[g].generals[m];
    const int16_t target = Target(g);
    if (!Busho_Id_Valid(general) || !Siro_Id_Valid(target))
        return;
    busho& b = busho_table[general];
    b.army_work[kPairJihei].soldiers = Jihei(general);
    // Pairs 1 to 4 are cleared, but pair 5 keeps what it held unless a levy castle is found below.
    for (int k = kPairKyojou; k <= kPairHatamoto; ++k)
        Pair_Clear(b.army_work[k]);
    if (method >= GUNDAN_HOUHOU_JIHEI && Siro_Id_Valid(b.residence)) {
        // Residence days here come from a land walk, then a sea walk, with no road link cost,
        // unlike Kyojou_Kari.
        int d = Walk_Days(Siro_RouteRiku_Search(b.residence, target, house));
        if (!Nissuu_Nai(d))
            d = Walk_Days(Siro_RouteKairo_Search(b.residence, target, house));
        if (Nissuu_Nai(d)) {
            b.army_work[kPairKyojou].castle = b.residence;
            b.army_work[kPairKyojou].soldiers = static_cast<uint16_t>(Kari_Heisuu(b.residence, d, 100));
        }
    }
    if (method >= GUNDAN_HOUHOU_JIHEI)
        Busyo_JouheiKari_Get(house, general, target);
    if (method >= GUNDAN_HOUHOU_KARIHEI) {
        std::array<kari_siro, kKariSiroMax> list{};
        // The levy castle gets no march mark or lent mark here.
        if (Chokkatu_KariSiro_List(house, target, GUNDAN_KISETU, list) > 0) {
            b.army_work[kPairTyokkatu].castle = list[0].castle;
            b.army_work[kPairTyokkatu].soldiers = static_cast<uint16_t>(list[0].soldiers);
        }
    }
    if (method >= GUNDAN_HOUHOU_TYOKKATU) {
        daimyouk& d = daimyouk_table[house];
        busho_troop_source& guard = b.army_work[kPairHatamoto];
        // Each round adds a share of at most 100 until the guard reaches heisuu_fine or 100 per
        // rank. With a pool of 600 and nothing allotted, shares of 100 continue until 300 are
        // allotted; then a share of 0 ends the loop.
        for (int i = 0; i < kHatamotoKaisuu && Busyo_Hatamoto_Kanou(general, guard.soldiers) == 1; ++i) {
            const int give = Daimyouk_Hatamoto_Wariate(house);
            if (give == 0 || b.house != house)
                break;
            guard.castle = d.main_castle;
            guard.soldiers = static_cast<uint16_t>(guard.soldiers + give);
            d.keikaku.guard_allotted += static_cast<uint32_t>(give);
        }
    }
}

int Busyo_Mokuhyou_Toutatu(int8_t house, int16_t target, int16_t general) {
    const int16_t castle = Busyo_Siro_Get(general);
    if (!Siro_Id_Valid(castle) || !Siro_Id_Valid(target))
        return 0;
    // The sea route is tried first, then land; within 40 days either way counts.
    if (Nissuu_Nai(Walk_Days(Siro_RouteKairo_Search(castle, target, house))))
        return 1;
    return Nissuu_Nai(Walk_Days(Siro_RouteRiku_Search(castle, target, house))) ? 1 : 0;
}

int Busyo_Hatamoto_Kanou(int16_t general, int amount) {
    if (!Busho_Id_Valid(general))
        return 0;
    const busho& b = busho_table[general];
    // Both bounds are strict: at rank 3, a guard of 299 may take more, but 300 may not.
    return amount < b.heisuu_fine && amount < 100 * b.rank ? 1 : 0;
}

int Daimyouk_Hatamoto_Wariate(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return 0;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (k.guard_pool_work == 0)
        return 0;
    // Signed: more allotted than half the pool gives nothing, not a wrapped large share.
    const int64_t share =
        static_cast<int64_t>(k.guard_pool_work / 2) - static_cast<int64_t>(k.guard_allotted);
    // A pool of 1000 with nothing allotted gives 500, clamped to 100. A pool of 500 with 180
    // allotted gives 70.
    return static_cast<int>(std::clamp<int64_t>(share, 0, 100));
}

void Busyo_JouheiKari_Get(int8_t house, int16_t general, int16_t target) {
    if (!Busho_Id_Valid(general))
        return;
    std::array<kouho, SIRO_MAX> all{};
    int n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (siro_table[c].lord != general)
            continue;
        const int d = Siro_Idou_Nissuu(c, target, BUSHO_NONE, house);
        if (Nissuu_Nai(d))
            all[n++] = {d, c};
    }
    Nearest_First(all, n);
    // The two nearest castles this general is lord of, within 40 days including road link cost,
    // each lend and get the lent-garrison mark. Both pairs are cleared even when fewer castles
    // qualify.
    for (int i = 0; i < kKariWaku; ++i) {
        busho_troop_source& p = Pair(general, kPairJoukari1 + i);
        Pair_Clear(p);
        if (i >= n)
            continue;
        p.castle = all[i].castle;
        p.soldiers = static_cast<uint16_t>(Kari_Heisuu(all[i].castle, all[i].days, 100));
        siro_table[all[i].castle].march_mark = kKariJirusi;
    }
}

int Chokkatu_KariSiro_List(int8_t house, int16_t target, gundan_kisetu form, kari_siro_span out) {
    // Every out entry is cleared first, so a return of 0 leaves all of them as SIRO_NONE.
    for (kari_siro& k : out)
        k = {SIRO_NONE, 0};
    if (!Daimyouk_Id_Valid(house) || !Siro_Id_Valid(target))
        return 0;
    const int16_t head = daimyouk_table[house].head;
    if (!Busho_Id_Valid(head))
        return 0;
    std::array<kouho, SIRO_MAX> all{};
    int n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        // Only castles of the house head that are not already lending a levy.
        if (s.lord != head || s.reinforcement_lent != 0)
            continue;
        int d = 0;
        // The GUNDAN_KISETU form uses travel days with road link cost and keeps the nearest
        // kKariSiroMax after sorting. The other form tries a sea walk, then a land walk, takes the
        // first kKariSiroMax castles in id order, and lends half as much (divisor 200).
        if (form == GUNDAN_KISETU) {
            d = Siro_Idou_Nissuu(c, target, BUSHO_NONE, house);
        } else {
            d = Walk_Days(Siro_RouteKairo_Search(c, target, house));
            if (!Nissuu_Nai(d))
                d = Walk_Days(Siro_RouteRiku_Search(c, target, house));
        }
        if (Nissuu_Nai(d))
            all[n++] = {d, c};
        if (form == GUNDAN_KISETUGAI && n == kKariSiroMax)
            break;
    }
    if (form == GUNDAN_KISETU)
        Nearest_First(all, n);
    const int taken = std::min(n, kKariSiroMax);
    const int divisor = form == GUNDAN_KISETU ? 100 : 200;
    for (int i = 0; i < taken; ++i)
        out[i] = {all[i].castle, Kari_Heisuu(all[i].castle, all[i].days, divisor)};
    return taken;
}

void Busyo_ChokkatuKari_Set(int8_t house, int16_t general, int16_t target) {
    if (!Busho_Id_Valid(general))
        return;
    std::array<kari_siro, kKariSiroMax> list{};
    if (Chokkatu_KariSiro_List(house, target, GUNDAN_KISETU, list) == 0)
        return;
    Pair(general, kPairTyokkatu).castle = list[0].castle;
    Pair(general, kPairTyokkatu).soldiers = static_cast<uint16_t>(list[0].soldiers);
    // Only the nearest castle lends; it gets the march mark now, and its lent mark only when
    // Gundan_Kakutei commits.
    siro_table[list[0].castle].march_mark = kKariJirusi;
}
