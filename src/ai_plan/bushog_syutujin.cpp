// The independent groups' turn at the end of the first strategy phase: growth, guns and the local
// clans' attacks.
#include "ai_plan/bushog_syutujin.h"

#include <algorithm>
#include <array>

#include "ai_plan/senryaku_syuuryou.h"
#include "commands/gunbi_seityou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/gun_slot.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/sikou_hyouka.h"
#include "data/siro_route_walks.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

constexpr int kTeppouJougen = 9999;
constexpr int kTeppouNendo = 1540;
constexpr uint8_t kTiansinJougen = 200;  // public order
constexpr uint8_t kKasiheiMark = 2;      // lent-garrison mark of a group's sortie
constexpr int kSyutujinPairMax = 3;      // castles a lord lends from (pairs 1 to 3)
// Index in army_work of the castle lent by the group leader, one per sortie general.
constexpr int kLeaderPair = 5;
// army_work pairs 1 up to this index are cleared for each general before lords' castles are filled
// in.
constexpr int kGuardPair = 4;

bool Group_Listed(const bushog& g) {
    // Only groups serving no house, in the outside-vassal or local-clan state, take part in the
    // turn.
    return g.house == -1 && (g.state == BUSHOG_TOZAMA || g.state == BUSHOG_GOUZOKU);
}

// The out span must hold SIRO_MAX entries, and castles are given in index order.
int Group_Castles(int16_t group, std::span<int16_t> out) {
    int n = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        if (siro_table[c].group == group)
            out[n++] = c;
    return n;
}

// The general beats the other on his ability sum (valour and strategy), then soldiers, then
// record number.
bool Busyo_Masaru(int16_t a, int16_t b) {
    const auto sum = [](int16_t g) {
        return Busyo_Nouryoku_Keisan(NOURYOKU_BUYUU, g) + Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, g);
    };
    if (sum(a) != sum(b))
        return sum(a) > sum(b);
    if (busho_table[a].soldiers != busho_table[b].soldiers)
        return busho_table[a].soldiers > busho_table[b].soldiers;
    // Ids are compared as unsigned 16-bit values, so a negative id ranks above every non-negative
    // one.
    return static_cast<uint16_t>(busho_table[a].id) > static_cast<uint16_t>(busho_table[b].id);
}

// The first member who beats every other, -1 none.
int16_t Saiyuu_Busyo(std::span<const int16_t> generals) {
    // A one-member list returns that member, since the inner loop skips himself, and an empty list
    // returns BUSHO_NONE.
    for (int16_t a : generals) {
        bool all = true;
        for (int16_t b : generals)
            if (b != a && !Busyo_Masaru(a, b)) {
                all = false;
                break;
            }
        if (all)
            return a;
    }
    return BUSHO_NONE;
}

// The castles a stage of the target choice yields: the road neighbours of the group's castles
// that pass the test, each once, never one the group rules itself.
struct kouho_siro {
    std::array<int16_t, SIRO_MAX> castle{};
    int count = 0;
    void Add(int16_t c) {
        // Duplicates are found by a linear scan of the entries added so far, so each castle
        // appears once however many own castles border it.
        if (std::find(castle.begin(), castle.begin() + count, c) == castle.begin() + count)
            castle[count++] = c;
    }
};

template <typename Test>
void Rinsetu_Add(int16_t group, std::span<const int16_t> castles, kouho_siro& k, Test test) {
    for (int16_t c : castles)
        for (const siro_rinsetu& r : siro_table[c].rinsetu) {
            if (r.neighbour == SIRO_NONE)
                break;
            // Each neighbour list ends at its first SIRO_NONE, and a neighbour must be valid and
            // held by another group before the test is applied.
            if (Siro_Id_Valid(r.neighbour) && siro_table[r.neighbour].group != group &&
                test(siro_table[r.neighbour]))
                k.Add(r.neighbour);
        }
}

int16_t Kouho_Draw(const kouho_siro& k) {
    // Callers draw only when count is positive; a single candidate is returned without using a
    // random number.
    if (k.count == 1)
        return k.castle[0];
    return k.castle[plat::rand_next() % k.count];
}

bool Rinsetu_Check(int16_t c, std::span<const int16_t> castles) {
    for (int16_t own : castles)
        for (const siro_rinsetu& r : siro_table[own].rinsetu) {
            if (r.neighbour == SIRO_NONE)
                break;
            if (r.neighbour == c)
                return true;
        }
    return false;
}

// A castle lending to the sortie, with its travel cost to the rally castle.
struct kasi_siro {
    int16_t castle;
    int cost;
    // The garrison the castle lends, reduced by 2 percent per step of travel cost.
    uint16_t soldiers;
};

}  // namespace

void BushoG_Teppou_Haibun(int16_t group) {
    std::array<int16_t, SIRO_MAX> castles{};
    int nc = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        if (siro_table[c].group == group && siro_table[c].gun_production > 10)
            castles[nc++] = c;
    std::array<int16_t, BUSHO_MAX> generals{};
    int ng = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g)
        if (busho_table[g].group == group)
            generals[ng++] = g;
    const std::span<const int16_t> gs(generals.data(), ng);
    // At most one castle per general is served, and each round picks the best of all the group's
    // generals again after the gains of earlier rounds.
    for (int p = 0; p < nc && p < ng; ++p) {
        const int16_t best = Saiyuu_Busyo(gs);
        if (best == BUSHO_NONE)
            continue;
        // Example: year 1560 gives c = 10; a strategy of 80 gives e = 20, so 1000 soldiers gain
        // 1000 * 10 / 100 = 100 guns. Years 1539 to 1541 give c = 0 and no guns, and an earlier
        // year ends the whole handout.
        const int c = (static_cast<int>(sys.year) - kTeppouNendo) / 2;
        if (c < 0)
            return;
        const int e = Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, best) / 8 + 10;
        busho& b = busho_table[best];
        const int guns = b.soldiers * std::min(c, e) / 100;
        if (guns <= 0)
            continue;
        // Guns are capped at 9999.
        b.guns = static_cast<uint16_t>(std::min(b.guns + guns, kTeppouJougen));
        Busyo_Keiken_Zouka(best);
        Busyo_Nouryoku1_Zouka(best);
        siro& s = siro_table[castles[p]];
        // The p-th qualifying castle gains 1 public order, capped at 200.
        s.public_order = static_cast<uint8_t>(std::min<int>(s.public_order + 1, kTiansinJougen));
    }
}

int16_t BushoG_Kougeki_Siro_Sentei(int16_t group, std::span<const int16_t> castles) {
    const bushog& g = bushog_table[group];
    kouho_siro k;
    // An own castle under siege is relieved first.
    for (int16_t c : castles)
        if (siro_table[c].siege_fort_level != 0)
            k.Add(c);
    if (k.count > 0)
        return Kouho_Draw(k);
    // Target stages run in order: houses on warning or hostile terms, then warned groups, then on
    // half the turns neutral groups, neutral houses and finally free-standing castles.
    for (const bushog_kankei_daimyou& e : g.house_slots)
        if ((e.house != -1 && e.kind == BUSHOG_KANKEI_KEIKAI) || e.kind == BUSHOG_KANKEI_TEKITAI)
            Rinsetu_Add(group, castles, k, [&](const siro& s) { return s.house == e.house; });
    if (k.count > 0)
        return Kouho_Draw(k);
    for (const bushog_kankei_bushog& e : g.group_slots)
        if (e.group != BUSHOG_NONE && e.value1 == BUSHOG_KANKEI_KEIKAI)
            Rinsetu_Add(group, castles, k, [&](const siro& s) { return s.group == e.group; });
    if (k.count > 0)
        return Kouho_Draw(k);
    // Only on half the turns does a clan without an enemy attack a neutral neighbour.
    if (plat::rand_next() % 100 < 50)
        return SIRO_NONE;
    for (const bushog_kankei_bushog& e : g.group_slots)
        if (e.group != BUSHOG_NONE && e.value1 == BUSHOG_KANKEI_NASI)
            Rinsetu_Add(group, castles, k, [&](const siro& s) { return s.group == e.group; });
    if (k.count > 0)
        return Kouho_Draw(k);
    for (const bushog_kankei_daimyou& e : g.house_slots)
        if (e.house != -1 && e.kind == BUSHOG_KANKEI_NASI)
            Rinsetu_Add(group, castles, k, [&](const siro& s) { return s.house == e.house; });
    if (k.count > 0)
        return Kouho_Draw(k);
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        if (siro_table[c].holder_code == STANDING_KUMI && siro_table[c].group != group &&
            Rinsetu_Check(c, castles))
            k.Add(c);
    return k.count > 0 ? Kouho_Draw(k) : SIRO_NONE;
}

int16_t BushoG_SyuuketuSiro_Get(int16_t group, int16_t target) {
    std::array<int16_t, SIRO_RINSETU_MAX> own{};
    int n = 0;
    for (const siro_rinsetu& r : siro_table[target].rinsetu) {
        if (r.neighbour == SIRO_NONE)
            break;
        if (Siro_Id_Valid(r.neighbour) && siro_table[r.neighbour].group == group)
            own[n++] = r.neighbour;
    }
    if (n == 0)
        return SIRO_NONE;
    // The rally castle is the own castle bordering the target with the greatest strength, the
    // lower castle number winning ties.
    int16_t best = own[0];
    for (int i = 1; i < n; ++i) {
        const int64_t w = Siro_Senryoku_Get(own[i]);
        const int64_t bw = Siro_Senryoku_Get(best);
        if (w > bw || (w == bw && own[i] < best))
            best = own[i];
    }
    return best;
}

int BushoG_Syutujin_Busyo(int16_t rally, int16_t group, std::span<int16_t> out) {
    int n = 0;
    for (int16_t g = 0; g < BUSHO_MAX && n < static_cast<int>(out.size()); ++g) {
        if (busho_table[g].group != group || !Sikou_Busyo_Katudou(g))
            continue;
        const int16_t c = Busyo_Siro_Get(g);
        if (!Siro_Id_Valid(c))
            continue;
        // The route result is read as a signed byte, and negative or over-long distances leave the
        // general out.
        const int d = static_cast<int8_t>(Siro_Route_Search2(c, rally, group));
        if (d >= 0 && d <= ROUTE_KYORI_JOUGEN)
            out[n++] = g;
    }
    return n;
}

void BushoG_Heiryoku_Set(int16_t group, int16_t rally, std::span<const int16_t> generals,
                         std::span<const int16_t> castles) {
    const int16_t leader = bushog_table[group].leader;
    std::array<kasi_siro, SIRO_MAX> leader_list{};
    std::array<kasi_siro, SIRO_MAX> lord_list{};
    int nl = 0;
    int nk = 0;
    for (int16_t c : castles) {
        if (Siro_RouteBushog_Search(c, rally, group) != ROUTE_ARI)
            continue;
        const int d = static_cast<int8_t>(Siro_Route_Search2(c, rally, group));
        if (d < 0 || d > ROUTE_KYORI_JOUGEN)
            continue;
        // Example: a garrison of 1000 at distance 5 lends 1000 * 90 / 100 = 900.
        const kasi_siro k{c, d, static_cast<uint16_t>(siro_table[c].garrison * (100 - 2 * d) / 100)};
        if (siro_table[c].lord == leader)
            leader_list[nl++] = k;
        else
            lord_list[nk++] = k;
    }
    // Both lists are ordered farthest first, lower castle number first on equal cost.
    const auto farthest_first = [](const kasi_siro& a, const kasi_siro& b) {
        return a.cost != b.cost ? a.cost > b.cost : a.castle < b.castle;
    };
    std::sort(leader_list.begin(), leader_list.begin() + nl, farthest_first);
    std::sort(lord_list.begin(), lord_list.begin() + nk, farthest_first);

    for (int16_t g : generals) {
        busho& b = busho_table[g];
        b.army_work[0].soldiers = b.soldiers;
        for (int pair = 1; pair <= kGuardPair; ++pair)
            b.army_work[pair] = {SIRO_NONE, 0};
        int pair = 1;
        // Each general takes up to three castles he lords from the non-leader list, farthest
        // first, and each castle taken is marked as lending.
        for (int i = 0; i < nk && pair <= kSyutujinPairMax; ++i) {
            if (siro_table[lord_list[i].castle].lord != g)
                continue;
            b.army_work[pair++] = {lord_list[i].castle, lord_list[i].soldiers};
            siro_table[lord_list[i].castle].march_mark = kKasiheiMark;
        }
    }
    // The p-th general gets the p-th farthest castle of the leader; leader castles beyond the
    // number of generals lend nothing.
    for (size_t p = 0; p < generals.size(); ++p) {
        busho& b = busho_table[generals[p]];
        b.army_work[kLeaderPair] = {SIRO_NONE, 0};
        if (static_cast<int>(p) < nl) {
            b.army_work[kLeaderPair] = {leader_list[p].castle, leader_list[p].soldiers};
            siro_table[leader_list[p].castle].march_mark = kKasiheiMark;
        }
    }
}

int Syutujin_Aki_Get() {
    // The first record whose attack state is not 1 counts as free, and -1 means every record is
    // busy.
    for (int r = 0; r < kSyutujinCount; ++r)
        if (syutujin_table[r].attack.state != 1)
            return r;
    return -1;
}

int Syutujin_Kiroku(std::span<const int16_t> generals, int16_t rally, int16_t target) {
    // With every record in use the sortie is not made: reusing a record would wipe out a live one.
    const int r = Syutujin_Aki_Get();
    if (r < 0)
        return 0;
    Syutujin_Rec_Set(syutujin_table[r], generals, rally, target);
    return 1;
}

int BushoG_Syutujin(int16_t group, int /*order*/) {
    std::array<int16_t, SIRO_MAX> castles{};
    const int nc = Group_Castles(group, castles);
    if (nc == 0)
        return 0;
    const bushog& g = bushog_table[group];
    if (g.state != BUSHOG_GOUZOKU || g.house != -1)
        return 0;
    const std::span<const int16_t> cs(castles.data(), nc);
    const int16_t target = BushoG_Kougeki_Siro_Sentei(group, cs);
    if (target == SIRO_NONE)
        return 0;
    const int16_t rally = BushoG_SyuuketuSiro_Get(group, target);
    if (rally == SIRO_NONE)
        return 0;
    std::array<int16_t, BUSHO_MAX> generals{};
    const int ng = BushoG_Syutujin_Busyo(rally, group, generals);
    // A free record is confirmed before the garrisons are assigned, so no castle is marked for a
    // sortie that cannot be recorded.
    if (ng == 0 || Syutujin_Aki_Get() < 0)
        return 0;
    const std::span<const int16_t> gs(generals.data(), ng);
    BushoG_Heiryoku_Set(group, rally, gs, cs);
    Syutujin_Kiroku(gs, rally, target);
    ++sys_joutai.sortie_count2;
    return 1;
}

void Senryaku_Syuuryou_BushoG() {
    // The group sortie count is reset at the start of each turn.
    sys_joutai.sortie_count2 = 0;
    std::array<int16_t, BUSHOG_MAX> list{};
    int n = 0;
    for (int16_t g = 0; g < BUSHOG_MAX; ++g)
        if (Group_Listed(bushog_table[g]))
            list[n++] = g;
    if (n == 0)
        return;

    for (int i = 0; i < n; ++i)
        for (siro& s : siro_table) {
            if (s.group != list[i] || s.siege_fort_level != 0)
                continue;
            // Example with max_level 10: level 4 becomes 5, level 7 stays 7 or becomes 8 at
            // random, and provisions of 900 gain 200 while 1100 gains 100.
            if (s.level < s.max_level / 2)
                ++s.level;
            else if (s.level < s.max_level)
                s.level = static_cast<uint8_t>(s.level + (plat::rand_next() & 1));
            else
                s.level = s.max_level;
            s.provisions += s.provisions < 100 * s.max_level ? 200 : 100;
        }
    if (sys.firearms != 0)
        for (int i = 0; i < n; ++i)
            BushoG_Teppou_Haibun(list[i]);

    std::array<int16_t, BUSHOG_MAX> order{};
    std::array<bool, BUSHOG_MAX> taken{};
    for (int i = 0; i < n; ++i) {
        // Each group goes to a random free slot, retrying until one is found, so order is a random
        // permutation of list.
        int slot = plat::rand_next() % n;
        while (taken[slot])
            slot = plat::rand_next() % n;
        taken[slot] = true;
        order[slot] = list[i];
    }
    int k = 0;
    // k counts the sorties made so far and is passed as the order argument, which BushoG_Syutujin
    // does not read.
    for (int i = 0; i < n; ++i)
        k += BushoG_Syutujin(order[i], k);
}
