// The upkeep of the forces no house commands and the temple followers' sorties at the end of the
// first strategy phase.
#include "ai_plan/senryaku_syuuryou.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/kuni_types.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/sikou_hyouka.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

// The soldier cap of the growth step: a general above it is skipped, and one at or below it grows
// and is clipped to it, so 2950 under his limit becomes 3050 and then 3000.
constexpr int kHeisuuJougen = 3000;         // soldiers an uprising leader grows to
// Provisions are topped up only while below this, so one step can pass it by up to 199.
constexpr int32_t kHyourouJougen = 100000;  // provisions a castle grows to
constexpr int kSiroKiboJougen = 100;        // a castle of this maximum level or more is left alone
constexpr int kTeppouJougen = 9999;
// Gun growth starts two years after this year: (year - 1540) / 2 is 0 for 1540 and 1541 and 1 from
// 1542, and earlier years come out 0 or negative and are held at 0.
constexpr uint16_t kTeppouNendo = 1540;       // the year firearms start to spread
constexpr uint16_t kMontoTeppouNendo = 1542;  // the year the followers start to gather guns
// Generals of kind 4 and up go to the followers' gun step, and kinds 0 to 3 go to the uprising
// leaders' gun step.
constexpr int8_t kKindMonto = 4;              // kinds 4 and 5: the temple followers' generals
constexpr int kSyutujinBusyoMax = 12;

// The castle the general belongs to: his residence, else his serving castle, else the castle he
// is stationed at; -1 none.
int16_t Busyo_Kyoten_Get(const busho& b) {
    if (b.residence != SIRO_NONE)
        return b.residence;
    if (b.serving_castle != SIRO_NONE)
        return b.serving_castle;
    return b.stationed_castle;
}

// True when any road neighbour of the castle belongs to the temple sect; the link list ends at its
// first empty entry, and links to bad ids are passed over.
bool Jiin_Rinsetu(const siro& s) {
    for (const siro_rinsetu& r : s.rinsetu) {
        if (r.neighbour == SIRO_NONE)
            break;
        if (Siro_Id_Valid(r.neighbour) && siro_table[r.neighbour].house == DAIMYOUK_JISYA)
            return true;
    }
    return false;
}

// A uniform pick from the first n castles; n must be above 0, and every caller checks this.
int16_t Draw_From(const int16_t* castles, int n) {
    return castles[plat::rand_next() % n];
}

}  // namespace

// Stops at the end of the general table or when out is full, whichever comes first; generals whose
// kind byte is -1, and inactive ones, are left out.
int Senryaku_SyuuryouBusyo_List(std::span<int16_t> out) {
    int n = 0;
    for (int16_t g = 0; g < BUSHO_MAX && n < static_cast<int>(out.size()); ++g)
        if (busho_table[g].fixed_class != -1 && Sikou_Busyo_Katudou(g))
            out[n++] = g;
    return n;
}

// Marks the listed generals by id, then takes each castle whose lord is a valid, marked general
// id.
int Senryaku_SyuuryouSiro_List(std::span<const int16_t> generals, std::span<int16_t> out) {
    std::array<bool, BUSHO_MAX> listed{};
    for (int16_t g : generals)
        listed[g] = true;
    int n = 0;
    for (int16_t c = 0; c < SIRO_MAX && n < static_cast<int>(out.size()); ++c) {
        const int16_t lord = siro_table[c].lord;
        if (Busho_Id_Valid(lord) && listed[lord])
            out[n++] = c;
    }
    return n;
}

void Senryaku_SiroKibo_Seityou(std::span<const int16_t> castles) {
    for (int16_t c : castles) {
        siro& s = siro_table[c];
        // Castles with a siege fort level set, and castles of maximum level 100 or more, are left
        // as they are.
        if (s.siege_fort_level != 0 || s.max_level >= kSiroKiboJougen)
            continue;
        // Below half the maximum the level rises by one, from half up to the maximum it rises by 0
        // or 1 at random, and at or above the maximum it is set to the maximum; with a maximum of
        // 20, level 9 becomes 10 and level 15 becomes 15 or 16.
        if (s.level < s.max_level / 2)
            ++s.level;
        else if (s.level < s.max_level)
            s.level = static_cast<uint8_t>(s.level + plat::rand_next() % 2);
        else
            s.level = s.max_level;
    }
}

void Senryaku_Hyourou_Seityou(std::span<const int16_t> castles) {
    for (int16_t c : castles) {
        siro& s = siro_table[c];
        if (s.siege_fort_level != 0 || s.provisions >= kHyourouJougen)
            continue;
        // Castles low on food for their level grow twice as fast: a level 5 castle with 400
        // provisions gains 200, and with 500 it gains 100.
        s.provisions += s.provisions < 100 * s.level ? 200 : 100;
    }
}

void Senryaku_BusyoHei_Seityou(std::span<const int16_t> generals) {
    for (int16_t g : generals) {
        busho& b = busho_table[g];
        if (b.soldiers > kHeisuuJougen)
            continue;
        const int grown = b.soldiers + (b.soldiers < b.soldier_limit ? 100 : 50);
        b.soldiers = static_cast<uint16_t>(std::min(grown, kHeisuuJougen));
    }
}

void Senryaku_BusyoTeppou_Seityou(std::span<const int16_t> generals) {
    for (int16_t g : generals) {
        busho& b = busho_table[g];
        if (b.fixed_class >= kKindMonto)
            continue;
        const int16_t x = Busyo_Kyoten_Get(b);
        if (Siro_Id_Valid(x)) {
            // The gun cap comes from the NOURYOKU_TIBOU ability: 80 gives 80 / 8 + 10 = 20. A
            // general above it is cut to the cap and gets no growth this step.
            const int cap = Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, g) / 8 + 10;
            if (b.guns > cap) {
                b.guns = static_cast<uint16_t>(cap);
                continue;
            }
            const int k = std::max(0, (static_cast<int>(sys.year) - kTeppouNendo) / 2);
            if (k != 0) {
                // Half the castle's production above 10, after capping it at the gun cap; a
                // production below 10 makes it negative and takes guns away, but not below 0. With
                // production 30 and cap 20 the gain is min(20, 20) / 2 = 10.
                const int gain = std::min(siro_table[x].gun_production - 10, cap) / 2;
                int guns = std::max(0, b.guns + gain);
                if (guns >= kTeppouJougen + 1)
                    guns = kTeppouJougen;
                // After growth, guns are held to the soldier count, which is why the soldier step
                // runs before this one.
                b.guns = static_cast<uint16_t>(std::min<int>(guns, b.soldiers));
            }
            if (b.guns > cap)
                b.guns = static_cast<uint16_t>(cap);
        }
        if (b.guns > kTeppouJougen)
            b.guns = kTeppouJougen;
    }
}

void Senryaku_MontoTeppou_Seityou(std::span<const int16_t> generals) {
    for (int16_t g : generals) {
        busho& b = busho_table[g];
        if (b.fixed_class < kKindMonto)
            continue;
        // A follower's general with any castle gains one gun a step from 1542, while below 9999.
        if (Busyo_Kyoten_Get(b) != SIRO_NONE && sys.year >= kMontoTeppouNendo && b.guns < kTeppouJougen)
            ++b.guns;
        if (b.guns > kTeppouJougen)
            b.guns = kTeppouJougen;
    }
}

int16_t Senryaku_JiinKougeki_Siro_Sentei(int8_t province) {
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    std::array<int16_t, SIRO_MAX> t{};
    int nt = 0;
    for (int16_t c = first; c < end; ++c)
        if (siro_table[c].house != DAIMYOUK_JISYA && Jiin_Rinsetu(siro_table[c]))
            t[nt++] = c;
    if (nt == 0)
        return SIRO_NONE;

    // The owner's relation kind toward the temple sect; -1 for a castle without an owner.
    const auto kind_of = [](int16_t c) -> int {
        const int8_t h = siro_table[c].house;
        if (h < 0 || h >= DAIMYOUK_MAX)
            return -1;
        return daimyouk_table[h].kankei[DAIMYOUK_JISYA].kind;
    };
    std::array<int16_t, SIRO_MAX> pick{};
    int n = 0;
    // First choice is a random castle whose owner's relation to the sect is KANKEI_KOUSEN or
    // KANKEI_SYUKUTEKI.
    for (int i = 0; i < nt; ++i)
        if (kind_of(t[i]) == KANKEI_KOUSEN || kind_of(t[i]) == KANKEI_SYUKUTEKI)
            pick[n++] = t[i];
    if (n > 0)
        return Draw_From(pick.data(), n);
    // When no owner qualifies, the followers stay home half the time, and the other owners are
    // tried only after this draw; n is still 0 here, so pick is refilled from its start.
    if (plat::rand_next() % 100 < 50)
        return SIRO_NONE;
    // Second choice is owners in KANKEI_NASI; unowned castles give -1 and never match here.
    for (int i = 0; i < nt; ++i)
        if (kind_of(t[i]) == KANKEI_NASI)
            pick[n++] = t[i];
    if (n > 0)
        return Draw_From(pick.data(), n);
    // Last choice is castles whose general group is in the BUSHOG_GOUZOKU state, owned or not.
    for (int i = 0; i < nt; ++i) {
        const int16_t grp = siro_table[t[i]].group;
        if (Bushog_Id_Valid(grp) && bushog_table[grp].state == BUSHOG_GOUZOKU)
            pick[n++] = t[i];
    }
    return n > 0 ? Draw_From(pick.data(), n) : SIRO_NONE;
}

int16_t Senryaku_Siro_KatiSaidai_Get(std::span<const int16_t> castles) {
    int16_t best = SIRO_NONE;
    int64_t best_worth = 0;
    for (int16_t c : castles) {
        const int64_t w = Siro_Senryoku_Get(c);
        // Because best_worth starts at 0, castles of worth 0 or less are never chosen, and an
        // empty span gives -1; among equal worth the lower id wins whatever the span's order.
        if (w > best_worth || (w == best_worth && best != SIRO_NONE && c < best)) {
            best = c;
            best_worth = w;
        }
    }
    return best;
}

int16_t Senryaku_JiinSyutujin_Siro_Get(int16_t target) {
    std::array<int16_t, SIRO_RINSETU_MAX> s{};
    int n = 0;
    for (const siro_rinsetu& r : siro_table[target].rinsetu) {
        if (r.neighbour == SIRO_NONE)
            break;
        if (Siro_Id_Valid(r.neighbour) && siro_table[r.neighbour].house == DAIMYOUK_JISYA)
            s[n++] = r.neighbour;
    }
    // A single sect neighbour is taken whatever its worth, several are settled by worth, and none
    // gives -1.
    if (n == 1)
        return s[0];
    return Senryaku_Siro_KatiSaidai_Get(std::span<const int16_t>(s.data(), n));
}

int Senryaku_JiinSyutujin_Busyo_Sentei(int8_t province, std::span<const int16_t> generals,
                                       std::span<const int8_t> provinces, std::span<int16_t, 12> out) {
    std::array<int16_t, BUSHO_MAX> w{};
    int n = 0;
    for (size_t i = 0; i < generals.size(); ++i)
        if (provinces[i] == province)
            w[n++] = generals[i];
    // Sorted by most soldiers, then lower id, so the result does not depend on the input order.
    std::stable_sort(w.begin(), w.begin() + n, [](int16_t a, int16_t b) {
        if (busho_table[a].soldiers != busho_table[b].soldiers)
            return busho_table[a].soldiers > busho_table[b].soldiers;
        return a < b;
    });
    n = std::min(n, kSyutujinBusyoMax);
    std::copy_n(w.begin(), n, out.begin());
    return n;
}

void Senryaku_KasiHei_Clear(std::span<const int16_t> generals) {
    // Pair 0 is kept; pairs 1 to BUSHO_TROOP_SOURCE_MAX - 1 are set to no castle and 0.
    for (int16_t g : generals)
        for (int pair = 1; pair < BUSHO_TROOP_SOURCE_MAX; ++pair)
            busho_table[g].army_work[pair] = {SIRO_NONE, 0};
}

void Syutujin_Rec_Set(syutujin& rec, std::span<const int16_t> generals, int16_t source, int16_t target) {
    gun_slot& a = rec.attack;
    const int8_t owner = siro_table[target].house;
    a.state = 1;
    a.player_flag = owner != -1 && owner == sys_joutai.player_house ? 1 : 0;
    a.target_castle = target;
    a.rally_castle = source;
    const int n = std::min<int>(static_cast<int>(generals.size()), kSyutujinBusyoMax);
    a.member_count = static_cast<int8_t>(n);
    std::copy_n(generals.begin(), n, a.members);
}

void Senryaku_Syutujin_Touroku(int entry, std::span<const int16_t> generals, int16_t source, int16_t target) {
    Syutujin_Rec_Set(syutujin_table[entry], generals, source, target);
    ++sys_joutai.sortie_count1;
}

void Senryaku_Jiin_Syutujin(std::span<const int16_t> generals) {
    // The counter restarts here, so afterwards it equals the number of records written from entry
    // 0.
    sys_joutai.sortie_count1 = 0;
    std::array<int16_t, BUSHO_MAX> l{};
    std::array<int8_t, BUSHO_MAX> prov{};
    std::array<bool, KUNI_MAX> marked{};
    int n = 0;
    for (int16_t g : generals) {
        // Only followers' generals (kind 4 and up) that are not engaged and have a valid castle
        // are gathered, each with that castle's province.
        if (busho_table[g].fixed_class < kKindMonto || busho_table[g].engaged != 0)
            continue;
        const int16_t c = Busyo_Siro_Get(g);
        if (!Siro_Id_Valid(c))
            continue;
        const int8_t p = siro_table[c].province;
        l[n] = g;
        prov[n++] = p;
        // A general is listed even when his province id is bad, but only valid provinces are
        // marked, and only marked provinces are looked at below.
        if (Kuni_Id_Valid(p))
            marked[p] = true;
    }
    int entry = 0;
    // At most one sortie per province, written in province id order; a province with no target, or
    // no sect castle next to its target, writes nothing and uses no entry.
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (!marked[p])
            continue;
        const int16_t t = Senryaku_JiinKougeki_Siro_Sentei(p);
        if (!Siro_Id_Valid(t))
            continue;
        const int16_t s = Senryaku_JiinSyutujin_Siro_Get(t);
        if (s == SIRO_NONE)
            continue;
        std::array<int16_t, kSyutujinBusyoMax> w{};
        const int k = Senryaku_JiinSyutujin_Busyo_Sentei(p, std::span<const int16_t>(l.data(), n),
                                                         std::span<const int8_t>(prov.data(), n), w);
        const std::span<const int16_t> ws(w.data(), k);
        Senryaku_KasiHei_Clear(ws);
        Senryaku_Syutujin_Touroku(entry++, ws, s, t);
    }
}

void Senryaku_Syuuryou_Siro_Busho() {
    std::array<int16_t, BUSHO_MAX> g{};
    std::array<int16_t, SIRO_MAX> k{};
    const int ng = Senryaku_SyuuryouBusyo_List(g);
    const std::span<const int16_t> gs(g.data(), ng);
    const int nk = Senryaku_SyuuryouSiro_List(gs, k);
    const std::span<const int16_t> ks(k.data(), nk);
    // Castles grow before generals, and soldiers grow before guns because the uprising leaders'
    // guns are held to their soldiers; the sorties come last over the same general list.
    Senryaku_SiroKibo_Seityou(ks);
    Senryaku_Hyourou_Seityou(ks);
    Senryaku_BusyoHei_Seityou(gs);
    Senryaku_BusyoTeppou_Seityou(gs);
    Senryaku_MontoTeppou_Seityou(gs);
    Senryaku_Jiin_Syutujin(gs);
}
