// The route walks. None searches for a shortest path: each walks greedily from castle to castle
// toward the target, chooses each step by map distance and link cost, may step back a few times and
// gives up beyond a cost cap. The sixteen walks share one engine; each differs from the base land
// walk in six respects (sea links, admission, choice, step cost, step-back booking, cap and
// answer), written below as its row of policy. The rules that shape the answers are kept as the
// game has them, odd ones included; each is named where it is applied.
#include "data/siro_route_walks.h"

#include <bitset>
#include <cstdlib>
#include <utility>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/query_list_types.h"
#include "core/siro.h"
#include "core/suiiki_types.h"
#include "core/sys_joutai.h"
#include "data/kaiiki_route.h"
#include "data/siro_route.h"
#include "data/siro_zahyou.h"

namespace {

// Walks made, for the speed measurements only.
uint64_t walk_kaisuu = 0;

// ---- Kept rules ----

// A walk runs this many passes, plus one for each counted step back.
constexpr int kPassBase = 42;
constexpr int kPassBaseSearch3 = 40;
// The start of the pass after the seventh step back ends a walk, even when a route exists.
constexpr int kModoriMax = 7;
// The walks that keep no visited list give up when their step backs reach this.
constexpr int kModoriMaxNoList = 40;
// No candidate farther than this (Manhattan, map space) from the target is chosen at the first
// choice of a pass, nor one dearer than the starting best cost.
constexpr int kKyoriShoki = 500;
constexpr int kHiyouShoki = 120;
// A castle reached by sea costs 5; an abandoned port castle costs 40 in the walks that say so.
constexpr int kUmiHiyou = ROUTE_RINSETU_NASI_KYORI;
constexpr int kHaijouKouHiyou40 = 40;
// Sea castles are added while the total stays within the cap plus one.
constexpr int kUmiJougen = ROUTE_KYORI_JOUGEN + 1;
constexpr int kUmiJougenEnkyori = ROUTE_KYORI_JOUGEN_ENKYORI + 1;

// ---- Policy ----

enum class Umi : uint8_t {
    None,
    Port,          // from the current castle's port
    PortLong,      // the same up to the long cap, without the abandoned test
    StartPort,     // only when the start castle has a port; struck provinces left out
    OwnPorts,      // also from the house's ports among the road neighbours
    OwnPortsLong,  // the same up to the long cap
};
enum class Nyuujou : uint8_t {
    Open,       // own or related
    Gated,      // own; else a castle with a ruling group is refused, one without it when related
    Tozama,     // own; a castle with a ruling group exactly when the group is outside vassals
    NoTozama,   // own; a castle of outside vassals is refused, any other when related
    Group,      // the walk's group rules it
    HouseOnly,  // own
};
enum class Sentaku : uint8_t {
    NearCheap,           // from the current castle: way on, no farther, no dearer
    Near,                // from the current castle: way on, no farther
    FirstNearCheap,      // from the first candidate: way on, no farther, no dearer
    FirstNear,           // from the first candidate: way on, no farther
    FirstStrictCheaper,  // from the first candidate: no farther and strictly cheaper
    FirstUntested,       // from the first candidate: no farther, no dearer
};
enum class Hosuu : uint8_t {
    Base,   // an abandoned castle is free
    Sea,    // an abandoned port costs 5
    Sea40,  // an abandoned port costs 40
    None,   // nothing is counted
    Link,   // the link taken
};
enum class Modori : uint8_t {
    Base,            // both kinds of step back book the castle returned to and count
    Uncounted,       // a dead-end step back books but does not count
    UncountedNoEnd,  // as Uncounted, and a step back going nowhere does not end the walk
    NoList,          // nothing is booked; both kinds count
};
enum class Kotae : uint8_t {
    Cost,     // route_kekka: the total, 255 no route
    Sonzai,   // 1 a route, 0 none, -1 a start castle out of range
    Search3,  // 0 reached or passes out, 1 past the cap, 255 given up
};

struct walk_policy {
    Umi umi;
    Nyuujou nyuujou;
    Sentaku sentaku;
    Hosuu hosuu;
    Modori modori;
    Kotae kotae;
    int cap;            // 0: none (the general's walk takes its cap from its caller)
    bool cap_total;     // past the cap the walk answers its total, not 255
    bool later_kyori1;  // later candidates' costs by Siro_Rinsetu_Kyori (the first by Kyori2)
};

constexpr walk_policy kRiku = {Umi::None,          Nyuujou::Open, Sentaku::NearCheap,
                               Hosuu::Base,        Modori::Base,  Kotae::Cost,
                               ROUTE_KYORI_JOUGEN, false,         false};
constexpr walk_policy kRikuEnkyori = {Umi::None,    Nyuujou::Gated, Sentaku::NearCheap,         Hosuu::Base,
                                      Modori::Base, Kotae::Cost,    ROUTE_KYORI_JOUGEN_ENKYORI, true,
                                      false};
constexpr walk_policy kKyoriYuusen = {Umi::None,          Nyuujou::Open, Sentaku::Near,
                                      Hosuu::Base,        Modori::Base,  Kotae::Cost,
                                      ROUTE_KYORI_JOUGEN, false,         false};
constexpr walk_policy kKyoriYuusenEnkyori = {Umi::None,
                                             Nyuujou::Open,
                                             Sentaku::Near,
                                             Hosuu::Base,
                                             Modori::Base,
                                             Kotae::Cost,
                                             ROUTE_KYORI_JOUGEN_ENKYORI,
                                             false,
                                             false};
constexpr walk_policy kKassen = {Umi::Port,          Nyuujou::Gated, Sentaku::FirstNearCheap,
                                 Hosuu::Sea,         Modori::Base,   Kotae::Cost,
                                 ROUTE_KYORI_JOUGEN, false,          false};
constexpr walk_policy kKairoEnkyori = {Umi::PortLong, Nyuujou::Gated, Sentaku::FirstNearCheap,    Hosuu::Sea,
                                       Modori::Base,  Kotae::Cost,    ROUTE_KYORI_JOUGEN_ENKYORI, true,
                                       false};
constexpr walk_policy kKairo = {Umi::StartPort,     Nyuujou::Gated, Sentaku::FirstNearCheap,
                                Hosuu::Sea,         Modori::Base,   Kotae::Cost,
                                ROUTE_KYORI_JOUGEN, false,          true};
constexpr walk_policy kKairoKakutyou = {Umi::OwnPorts,      Nyuujou::Gated, Sentaku::FirstNear,
                                        Hosuu::Sea,         Modori::Base,   Kotae::Cost,
                                        ROUTE_KYORI_JOUGEN, false,          false};
constexpr walk_policy kKairoKakutyouEnkyori = {Umi::OwnPortsLong,
                                               Nyuujou::Gated,
                                               Sentaku::FirstNear,
                                               Hosuu::Sea,
                                               Modori::Base,
                                               Kotae::Cost,
                                               ROUTE_KYORI_JOUGEN_ENKYORI,
                                               false,
                                               false};
constexpr walk_policy kSikou = {Umi::Port,          Nyuujou::Tozama, Sentaku::FirstNearCheap,
                                Hosuu::Sea40,       Modori::Base,    Kotae::Cost,
                                ROUTE_KYORI_JOUGEN, false,           false};
constexpr walk_policy kAri = {Umi::Port,   Nyuujou::Open, Sentaku::FirstNearCheap,
                              Hosuu::None, Modori::Base,  Kotae::Sonzai,
                              0,           false,         false};
constexpr walk_policy kSearch = {Umi::None,
                                 Nyuujou::NoTozama,
                                 Sentaku::FirstNearCheap,
                                 Hosuu::Sea40,
                                 Modori::Uncounted,
                                 Kotae::Cost,
                                 ROUTE_KYORI_JOUGEN,
                                 false,
                                 false};
constexpr walk_policy kSearch2 = {Umi::None,          Nyuujou::Group, Sentaku::FirstStrictCheaper,
                                  Hosuu::Sea40,       Modori::NoList, Kotae::Cost,
                                  ROUTE_KYORI_JOUGEN, false,          false};
constexpr walk_policy kBushog = {
    Umi::Port, Nyuujou::Group, Sentaku::FirstUntested, Hosuu::None, Modori::UncountedNoEnd, Kotae::Sonzai, 0,
    false,     false};
constexpr walk_policy kSearch3 = {Umi::None,
                                  Nyuujou::HouseOnly,
                                  Sentaku::FirstUntested,
                                  Hosuu::Link,
                                  Modori::NoList,
                                  Kotae::Search3,
                                  0,
                                  false,
                                  false};

// Who walks: the house for admission and the way-on test, or the group.
struct walker {
    int8_t house = -1;
    int16_t group = -1;
};

// Choose's answer when a candidate's links are damaged.
constexpr int16_t kDamaged = -2;

// A fixed list of castle ids, as the walk's locals.
struct siro_list {
    int16_t id[SIRO_MAX];
    int n = 0;
    void Add(int16_t c) {
        if (n < SIRO_MAX)
            id[n++] = c;
    }
};

// The visited castles. The game keeps them as a list of at most SIRO_MAX entries searched up to
// SIRO_LIST_MAX; a set of bits answers the same while the list stays within both.
static_assert(SIRO_LIST_MAX >= SIRO_MAX);
struct houmon_list {
    std::bitset<SIRO_MAX> set;
    int n = 0;
    bool Has(int16_t c) const { return set[c]; }
    void Add(int16_t c) {
        if (n < SIRO_MAX) {
            ++n;
            set[c] = true;
        }
    }
};

bool Port(int16_t castle) {
    return siro_table[castle].port_level != -1;
}

bool Struck(int16_t castle) {
    const int8_t p = siro_table[castle].province;
    return Kuni_Id_Valid(p) && kuni_table[p].closed != 0;
}

// The castle's road links up to their end mark all name castles. A damaged link stops a walk:
// reading on past it would only make every step of the walk dearer.
bool Links_Whole(int16_t castle) {
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        if (link.neighbour == SIRO_NONE)
            return true;
        if (!Siro_Id_Valid(link.neighbour))
            return false;
    }
    return true;
}

bool Typhoon(int16_t castle) {
    const int8_t p = siro_table[castle].province;
    return Kuni_Id_Valid(p) && kuni_table[p].sea_closed != 0;
}

// One walk. The policy is a template argument, so each walk's rules are settled when it is built
// and a step tests only what can change within the walk. What it learns of a castle or a sea area
// goes to its memo, which lives for the walk or for the question that makes it.
template <const walk_policy& P>
class Walk {
public:
    Walk(int16_t start, int16_t target, walker who, siro_route_memo& memo, int cap = P.cap)
        : start_(start), target_(target), who_(who), cap_(cap), zahyou_(Siro_Zahyou_Table()), memo_(memo) {}

    int Run();

private:
    static constexpr bool kSonzai = P.kotae == Kotae::Sonzai;
    static constexpr bool kSearch3 = P.kotae == Kotae::Search3;
    static constexpr bool kOwnPorts = P.umi == Umi::OwnPorts || P.umi == Umi::OwnPortsLong;

    int Reached() const;
    static int Failed() { return kSonzai ? ROUTE_ARI_NASI : ROUTE_NASI; }
    static int Damaged(int16_t castle);
    static int Answer(int total);
    void Road_Neighbours();
    void Sea_Neighbours();
    void Sea_Row(int16_t port);
    void Sea_Row_Learn(int16_t port, const kaiiki_route_row& row, size_t r);
    void Rinsetu_Add(int16_t c);
    bool Admitted(int16_t c, bool by_sea_target) const;
    // The castle to step onto; -1 at a dead end, kDamaged when a candidate's links are damaged.
    int16_t Choose(int sea_from);
    int Step_Cost(int16_t from, int16_t onto) const;
    int Distance(int16_t c) const;
    int Cost(int16_t c, bool first) const;
    bool Related(int16_t c) const;
    bool Whole(int16_t c);
    bool Way_On(int16_t c);
    bool Sea_Open(int area, int area_c);
    bool Ships_Reach(int16_t port, int16_t c);

    int16_t start_;
    int16_t target_;
    walker who_;
    int cap_;  // 0: none
    const siro_zahyou_rec* zahyou_;

    int16_t current_ = -1;
    int16_t previous_ = -1;
    int total_ = 0;  // wide: a dear step is tested against the cap as it is, never wrapped
    int last_step_ = 0;
    int modori_ = 0;
    int16_t damaged_ = -1;      // the castle whose links Choose found damaged
    bool target_near_ = false;  // the target is among rinsetu_
    houmon_list houmon_;
    siro_list rinsetu_;
    siro_list kouho_;
    siro_route_memo& memo_;  // what this walk and the question's earlier walks learnt
};

template <const walk_policy& P>
int Walk<P>::Answer(int total) {
    // A total pushed below 0 by the step-back booking reads as no route, as the callers always
    // took it; a dear last step is cut to the largest cost the byte holds.
    if (total < 0)
        return ROUTE_NASI;
    return total > ROUTE_KEKKA_MAX ? ROUTE_KEKKA_MAX : total;
}

template <const walk_policy& P>
int Walk<P>::Reached() const {
    if constexpr (kSonzai)
        return ROUTE_ARI;
    else if constexpr (kSearch3)
        return 0;
    else
        return Answer(total_);
}

// A walk that meets a damaged link ends there with no route, told once to the debug hook.
template <const walk_policy& P>
int Walk<P>::Damaged(int16_t castle) {
    Debug_Trace_Out("Siro_Route: link", castle, kSonzai ? ROUTE_ARI_NASI : ROUTE_NASI);
    return Failed();
}

template <const walk_policy& P>
bool Walk<P>::Whole(int16_t c) {
    if (!memo_.whole_known[c]) {
        memo_.whole_known[c] = true;
        memo_.whole[c] = Links_Whole(c);
    }
    return memo_.whole[c];
}

// Siro_RouteSaki_Check against the previous castle, for a castle whose links are whole (so the
// check reports nothing): a way on exists unless the only neighbours giving one are the previous
// castle.
template <const walk_policy& P>
bool Walk<P>::Way_On(int16_t c) {
    if (!memo_.saki_known[c]) {
        memo_.saki_known[c] = true;
        int16_t first = -1;
        bool more = false;
        for (const siro_rinsetu& link : siro_table[c].rinsetu) {
            const int16_t n = link.neighbour;
            if (n == -1)
                break;
            if (n == first || !Siro_RouteSaki_Ok(who_.house, n))
                continue;
            if (first != -1) {
                more = true;
                break;
            }
            first = n;
        }
        memo_.saki_first[c] = first;
        memo_.saki_more[c] = more;
    }
    return memo_.saki_first[c] != -1 && (memo_.saki_first[c] != previous_ || memo_.saki_more[c]);
}

// Suiiki_Renraku for the player's house, a valid one.
template <const walk_policy& P>
bool Walk<P>::Sea_Open(int area, int area_c) {
    const uint32_t bit = uint32_t{1} << area_c;
    if ((memo_.areas_known[area] & bit) == 0) {
        memo_.areas_known[area] |= bit;
        if (Suiiki_Renraku(area, area_c, memo_.player))
            memo_.areas_open[area] |= bit;
    }
    return (memo_.areas_open[area] & bit) != 0;
}

// Siro_KaijouRenraku_Check(port, c) == 1, for a port and a castle that are valid ids.
template <const walk_policy& P>
bool Walk<P>::Ships_Reach(int16_t port, int16_t c) {
    const int area = siro_table[port].sea_area;
    const int area_c = siro_table[c].sea_area;
    return Suiiki_Id_Valid(area) && Daimyouk_Id_Valid(memo_.player) && Suiiki_Id_Valid(area_c) &&
           Sea_Open(area, area_c);
}

template <const walk_policy& P>
int Walk<P>::Distance(int16_t c) const {
    return std::abs(zahyou_[c].x - zahyou_[target_].x) + std::abs(zahyou_[c].y - zahyou_[target_].y);
}

template <const walk_policy& P>
int Walk<P>::Cost(int16_t c, bool first) const {
    const bool kyori2 = P.sentaku >= Sentaku::FirstNearCheap && !(P.later_kyori1 && !first);
    const uint8_t cost = kyori2 ? Siro_Rinsetu_Kyori2(current_, c) : Siro_Rinsetu_Kyori(current_, c);
    // Costs are compared as signed bytes: a stored cost of 128 or more passes for a cheap one.
    return static_cast<int8_t>(cost);
}

template <const walk_policy& P>
bool Walk<P>::Related(int16_t c) const {
    const int8_t owner = siro_table[c].house;
    if (!Daimyouk_Id_Valid(owner))
        return false;
    const int8_t kind = daimyouk_table[owner].kankei[who_.house].kind;
    return kind >= KANKEI_DOUMEI && kind <= KANKEI_SYUSUJI;
}

template <const walk_policy& P>
bool Walk<P>::Admitted(int16_t c, bool by_sea_target) const {
    if (by_sea_target)
        return true;
    const siro& s = siro_table[c];
    const bool own = s.house == who_.house;
    switch (P.nyuujou) {
        case Nyuujou::Open:
            return own || Related(c);
        case Nyuujou::Gated:
            return own || (s.group == -1 && Related(c));
        case Nyuujou::Tozama:
            if (own)
                return true;
            if (s.group != -1)
                return Bushog_Id_Valid(s.group) && bushog_table[s.group].state == BUSHOG_TOZAMA;
            return Related(c);
        case Nyuujou::NoTozama:
            if (own)
                return true;
            if (Bushog_Id_Valid(s.group) && bushog_table[s.group].state == BUSHOG_TOZAMA)
                return false;
            return Related(c);
        case Nyuujou::Group:
            return s.group == who_.group;
        case Nyuujou::HouseOnly:
            return own;
    }
    return false;
}

template <const walk_policy& P>
void Walk<P>::Rinsetu_Add(int16_t c) {
    if (rinsetu_.n < SIRO_MAX) {
        rinsetu_.id[rinsetu_.n++] = c;
        target_near_ = target_near_ || c == target_;
    }
}

template <const walk_policy& P>
void Walk<P>::Road_Neighbours() {
    rinsetu_.n = 0;
    target_near_ = false;
    for (const siro_rinsetu& link : siro_table[current_].rinsetu) {
        const int16_t n = link.neighbour;
        if (n == -1)
            break;
        // No route enters a province struck by a disaster this turn, but the walk over the
        // general's own castles. (The links are whole: Run looked at them first.)
        if (kSearch3 || !Struck(n))
            Rinsetu_Add(n);
    }
}

template <const walk_policy& P>
void Walk<P>::Sea_Row(int16_t port) {
    const kaiiki_route_row* row = Kaiiki_Route_Row(port);
    if (row == nullptr)
        return;
    const auto r = static_cast<size_t>(row - Kaiiki_Route_Rows().data());
    if (!memo_.row_known[r])
        Sea_Row_Learn(port, *row, r);
    if (memo_.row_whole[r]) {
        for (int i = 0; i < memo_.row_n[r]; ++i) {
            if (P.umi != Umi::StartPort || ((memo_.row_calm[r] >> i) & 1) != 0)
                Rinsetu_Add(memo_.row_castles[r][i]);
        }
        return;
    }
    // A row naming a castle outside the table is read anew each time, so each reading reports it.
    for (int i = 1; i < KAIIKI_ROUTE_WORDS && (*row)[i] != -1; ++i) {
        const int16_t c = (*row)[i];
        if (!Siro_Check(c, "Siro_Route") || !Ships_Reach(port, c))
            continue;
        if (P.umi == Umi::StartPort && (Struck(c) || Typhoon(c)))
            continue;
        Rinsetu_Add(c);
    }
}

// The castles of a row of valid castles that the port's ships reach, in the row's order, each
// marked when it lies outside struck and typhoon provinces (the start-port walk's extra test).
template <const walk_policy& P>
void Walk<P>::Sea_Row_Learn(int16_t port, const kaiiki_route_row& row, size_t r) {
    memo_.row_known[r] = true;
    for (int i = 1; i < KAIIKI_ROUTE_WORDS && row[i] != -1; ++i) {
        if (!Siro_Id_Valid(row[i]))
            return;
    }
    memo_.row_whole[r] = true;
    int n = 0;
    uint64_t calm = 0;
    for (int i = 1; i < KAIIKI_ROUTE_WORDS && row[i] != -1; ++i) {
        const int16_t c = row[i];
        if (!Ships_Reach(port, c))
            continue;
        if (!Struck(c) && !Typhoon(c))
            calm |= uint64_t{1} << n;
        memo_.row_castles[r][n++] = c;
    }
    memo_.row_n[r] = static_cast<uint8_t>(n);
    memo_.row_calm[r] = calm;
}

template <const walk_policy& P>
void Walk<P>::Sea_Neighbours() {
    const siro& here = siro_table[current_];
    const bool abandoned = here.abandoned == 1;
    if constexpr (P.umi == Umi::Port) {
        if (Port(current_) && total_ + kUmiHiyou <= kUmiJougen && !abandoned)
            Sea_Row(current_);
    } else if constexpr (P.umi == Umi::PortLong) {
        if (Port(current_) && total_ + kUmiHiyou <= kUmiJougenEnkyori)
            Sea_Row(current_);
    } else if constexpr (P.umi == Umi::StartPort) {
        if (Port(start_) && total_ + kUmiHiyou <= kUmiJougen && !abandoned)
            Sea_Row(current_);
    } else if constexpr (kOwnPorts) {
        constexpr int jougen = P.umi == Umi::OwnPorts ? kUmiJougen : kUmiJougenEnkyori;
        // Here an empty slot is passed over, not an end of the links.
        for (const siro_rinsetu& link : here.rinsetu) {
            const int16_t n = link.neighbour;
            if (!Siro_Id_Valid(n))
                continue;
            const siro& s = siro_table[n];
            if (s.house == who_.house && Port(n) && s.abandoned != 1 && total_ + kUmiHiyou <= jougen)
                Sea_Row(n);
        }
        if (Port(start_) && total_ + kUmiHiyou <= jougen && !abandoned)
            Sea_Row(current_);
    }
}

template <const walk_policy& P>
int16_t Walk<P>::Choose(int sea_from) {
    constexpr bool visited_test = P.nyuujou != Nyuujou::Group && !kSearch3;
    kouho_.n = 0;
    for (int i = 0; i < rinsetu_.n; ++i) {
        const int16_t c = rinsetu_.id[i];
        if (c == previous_ || (visited_test && houmon_.Has(c)))
            continue;
        // A target found through a neighbouring port stands as a candidate whatever its owner.
        if (Admitted(c, kOwnPorts && i >= sea_from && c == target_))
            kouho_.Add(c);
    }
    if (kouho_.n == 0)
        return -1;
    // The way-on test reads each candidate's links.
    for (int i = 0; i < kouho_.n; ++i) {
        if (!Whole(kouho_.id[i])) {
            damaged_ = kouho_.id[i];
            return kDamaged;
        }
    }

    int16_t best = current_;
    int best_kyori = kKyoriShoki;
    int best_hiyou = kHiyouShoki;
    int from = 0;
    if constexpr (P.sentaku >= Sentaku::FirstNearCheap) {
        best = kouho_.id[0];
        best_kyori = Distance(best);
        best_hiyou = Cost(best, true);
        from = 1;
    }
    for (int i = from; i < kouho_.n; ++i) {
        const int16_t c = kouho_.id[i];
        const int kyori = Distance(c);
        const int hiyou = Cost(c, false);
        // The way on is judged from the previous castle, not the current one; among equals the
        // later candidate wins.
        bool better = false;
        switch (P.sentaku) {
            case Sentaku::NearCheap:
            case Sentaku::FirstNearCheap:
                better = kyori <= best_kyori && hiyou <= best_hiyou && Way_On(c);
                break;
            case Sentaku::Near:
            case Sentaku::FirstNear:
                better = kyori <= best_kyori && Way_On(c);
                break;
            case Sentaku::FirstStrictCheaper:
                better = kyori <= best_kyori && hiyou < best_hiyou;
                break;
            case Sentaku::FirstUntested:
                better = kyori <= best_kyori && hiyou <= best_hiyou;
                break;
        }
        if (better) {
            best = c;
            best_kyori = kyori;
            best_hiyou = hiyou;
        }
    }
    return best;
}

template <const walk_policy& P>
int Walk<P>::Step_Cost(int16_t from, int16_t onto) const {
    const siro& s = siro_table[onto];
    const bool abandoned = s.abandoned == 1;
    switch (P.hosuu) {
        case Hosuu::Base:
            return abandoned ? 0 : Siro_Rinsetu_Kyori(from, onto);
        case Hosuu::Sea:
        case Hosuu::Sea40:
            if (abandoned)
                return !Port(onto) ? 0 : P.hosuu == Hosuu::Sea ? kUmiHiyou : kHaijouKouHiyou40;
            return Siro_Rinsetu_Kyori(from, onto);
        case Hosuu::None:
            return 0;
        case Hosuu::Link:
            return Siro_Rinsetu_Kyori(from, onto);
    }
    return 0;
}

template <const walk_policy& P>
int Walk<P>::Run() {
    ++walk_kaisuu;
    current_ = previous_ = start_;
    constexpr bool no_list = P.modori == Modori::NoList;
    constexpr bool counted = P.modori == Modori::Base || no_list;
    constexpr int pass_base = kSearch3 ? kPassBaseSearch3 : kPassBase;
    // A target reached by sea costs 5. The walks that look at the start castle's port answer so
    // only when it has one; without it their target must be stepped onto as a candidate.
    const bool second_test =
        P.umi == Umi::Port || P.umi == Umi::PortLong || (P.umi != Umi::None && Port(start_));
    for (int pass = 0; pass < modori_ + pass_base; ++pass) {
        if (no_list ? modori_ >= kModoriMaxNoList : modori_ == kModoriMax && houmon_.Has(current_))
            return Failed();
        if (current_ == target_)
            return Reached();
        if (!Whole(current_))
            return Damaged(current_);
        Road_Neighbours();
        // The last step into the target is not capped and always costs the first link to it.
        if (!kSearch3 && target_near_) {
            if constexpr (kSonzai)
                return ROUTE_ARI;
            for (const siro_rinsetu& link : siro_table[current_].rinsetu) {
                if (link.neighbour == target_)
                    return Answer(total_ + link.travel_cost);
            }
        }
        const int sea_from = rinsetu_.n;
        Sea_Neighbours();
        if (second_test && target_near_)
            return kSonzai ? ROUTE_ARI : Answer(total_ + kUmiHiyou);

        const int16_t best = Choose(sea_from);
        if (best == kDamaged)
            return Damaged(damaged_);
        if (best == -1) {
            // Dead end: back to the previous castle, which is booked; the castle left is not.
            if (!no_list)
                houmon_.Add(previous_);
            if (current_ == previous_) {
                if (P.modori == Modori::UncountedNoEnd)
                    continue;
                return kSearch3 ? ROUTE_NASI : Failed();
            }
            current_ = previous_;
            // The step back takes off the most recent forward step, even one already taken back.
            total_ -= last_step_;
            if (counted)
                ++modori_;
            continue;
        }
        if (best != current_) {
            previous_ = current_;
            current_ = best;
            last_step_ = Step_Cost(previous_, current_);
            total_ += last_step_;
        } else {
            // Stuck: no candidate qualified; the walker returns whence it came.
            if (!no_list)
                houmon_.Add(previous_);
            if (current_ == previous_) {
                if (P.modori == Modori::UncountedNoEnd)
                    continue;
                return kSearch3 ? ROUTE_NASI : Failed();
            }
            std::swap(current_, previous_);
            total_ -= last_step_;
            ++modori_;
        }
        if constexpr (kSearch3) {
            if (cap_ < total_)
                return 1;
        } else if (cap_ != 0 && total_ > cap_) {
            return P.cap_total ? Answer(total_) : ROUTE_NASI;
        }
    }
    return kSearch3 ? 0 : Failed();
}

// A walk for a house: the ids are checked before any table is read. The question's memo serves
// when it was made for the same house and player.
template <const walk_policy& P>
int Walk_House(int16_t start, int16_t target, int8_t house, siro_route_memo* shared = nullptr) {
    if (!Siro_Check(start, "Siro_Route")) {
        return P.kotae == Kotae::Sonzai ? ROUTE_ARI_FUSEI : ROUTE_NASI;
    }
    if (!Siro_Check(target, "Siro_Route") || !Daimyouk_Check(house, "Siro_Route"))
        return P.kotae == Kotae::Sonzai ? ROUTE_ARI_NASI : ROUTE_NASI;
    if (shared != nullptr && shared->house == house && shared->player == sys_joutai.player_house)
        return Walk<P>(start, target, {house, -1}, *shared).Run();
    siro_route_memo own(house);
    return Walk<P>(start, target, {house, -1}, own).Run();
}

int8_t Busho_House(int16_t general) {
    return Busho_Check(general, "Siro_Route") ? busho_table[general].house : int8_t{-1};
}

}  // namespace

siro_route_memo::siro_route_memo(int8_t walker) : house(walker), player(sys_joutai.player_house) {}

route_kekka Siro_RouteRiku_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kRiku>(start, target, house));
}

route_kekka Siro_RouteRiku_Search(int16_t start, int16_t target, int8_t house, siro_route_memo& memo) {
    return static_cast<route_kekka>(Walk_House<kRiku>(start, target, house, &memo));
}

route_kekka Siro_RouteRikuKanryaku_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kRiku>(start, target, house));
}

route_kekka Siro_RouteRikuKanryaku_Search(int16_t start, int16_t target, int8_t house,
                                          siro_route_memo& memo) {
    return static_cast<route_kekka>(Walk_House<kRiku>(start, target, house, &memo));
}

route_kekka Siro_RouteRikuEnkyori_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kRikuEnkyori>(start, target, house));
}

route_kekka Siro_RouteKyoriYuusen_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kKyoriYuusen>(start, target, house));
}

route_kekka Siro_RouteKyoriYuusen_Search(int16_t start, int16_t target, int8_t house, siro_route_memo& memo) {
    return static_cast<route_kekka>(Walk_House<kKyoriYuusen>(start, target, house, &memo));
}

route_kekka Siro_RouteKyoriYuusenEnkyori_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kKyoriYuusenEnkyori>(start, target, house));
}

route_kekka Siro_RouteKassen_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kKassen>(start, target, house));
}

route_kekka Siro_RouteKairoEnkyori_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kKairoEnkyori>(start, target, house));
}

route_kekka Siro_RouteKairo_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kKairo>(start, target, house));
}

route_kekka Siro_RouteKairo_Search(int16_t start, int16_t target, int8_t house, siro_route_memo& memo) {
    return static_cast<route_kekka>(Walk_House<kKairo>(start, target, house, &memo));
}

route_kekka Siro_RouteKairoKakutyou_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kKairoKakutyou>(start, target, house));
}

route_kekka Siro_RouteKairoKakutyou_Search(int16_t start, int16_t target, int8_t house,
                                           siro_route_memo& memo) {
    return static_cast<route_kekka>(Walk_House<kKairoKakutyou>(start, target, house, &memo));
}

route_kekka Siro_RouteKairoKakutyouEnkyori_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kKairoKakutyouEnkyori>(start, target, house));
}

route_kekka Siro_RouteSikou_Search(int16_t start, int16_t target, int8_t house) {
    return static_cast<route_kekka>(Walk_House<kSikou>(start, target, house));
}

int Siro_Route_Ari(int16_t start, int16_t target, int8_t house) {
    return Walk_House<kAri>(start, target, house);
}

route_kekka Siro_Route_Search(int16_t start, int16_t target, int16_t general) {
    // The walk is made for the general's house; a general of no house has no route.
    return static_cast<route_kekka>(Walk_House<kSearch>(start, target, Busho_House(general)));
}

uint64_t Siro_Route_Walk_Kaisuu() {
    return walk_kaisuu;
}

route_kekka Siro_Route_Search2(int16_t start, int16_t target, int16_t group) {
    if (!Siro_Check(start, "Siro_Route_Search2") || !Siro_Check(target, "Siro_Route_Search2") ||
        !Bushog_Check(group, "Siro_Route_Search2"))
        return ROUTE_NASI;
    siro_route_memo memo(-1);
    return static_cast<route_kekka>(Walk<kSearch2>(start, target, {-1, group}, memo).Run());
}

int Siro_RouteBushog_Search(int16_t start, int16_t target, int16_t group) {
    if (!Siro_Check(start, "Siro_RouteBushog_Search"))
        return ROUTE_ARI_FUSEI;
    if (!Siro_Check(target, "Siro_RouteBushog_Search") || !Bushog_Check(group, "Siro_RouteBushog_Search"))
        return ROUTE_ARI_NASI;
    siro_route_memo memo(-1);
    return Walk<kBushog>(start, target, {-1, group}, memo).Run();
}

uint8_t Siro_Route_Search3(uint8_t cap, int16_t start, int16_t target, int16_t general) {
    const int8_t house = Busho_House(general);
    if (!Siro_Check(start, "Siro_Route_Search3") || !Siro_Check(target, "Siro_Route_Search3") ||
        !Daimyouk_Check(house, "Siro_Route_Search3"))
        return ROUTE_NASI;
    siro_route_memo memo(house);
    return static_cast<uint8_t>(Walk<kSearch3>(start, target, {house, -1}, memo, cap).Run());
}
