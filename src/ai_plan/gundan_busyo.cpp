/*
 * Measures a castle's defensive strength from its garrison and the soldiers of generals standing
 * at it and nearby, finds travel days between castles by trying route walks in a fixed order, and
 * turns a house's generals into members of its army group records. Each defence question first
 * sums soldiers per castle in one walk over the general table, then reads those sums by who holds
 * the castle: a house, a general group, or no one. Gundan_Kouho_Make fills the candidate list that
 * Gundan_Busyo_Haibun then reads, so it must run first for the same house and group count. Both
 * ask their day questions through a Nissuu_Memo, so a repeated question costs one lookup.
 */
#include "ai_plan/gundan_busyo.h"

#include <array>
#include <iterator>
#include <unordered_map>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/engun_haken.h"
#include "core/sikou_gundan.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "data/busho_rules.h"
#include "data/query_list.h"
#include "data/sikou_hyouka.h"
#include "data/siro_route_walks.h"

namespace {

// Appeared, present, alive and well (attached or not).
bool Busyo_Genneki(const busho& b) {
    return b.appeared == 1 && b.absent == 0 && b.dead == 0 && b.illness == 0;
}

// The soldiers standing at each castle, summed in one walk over the generals, by the tests the
// defence weighs: of the castle's own house and free, of its own group (free or not), free of
// anyone.
struct BoueiHeisuu {
    // Attached generals' soldiers never count in house_free, group_free or any_free, only in
    // group.
    std::array<int64_t, SIRO_MAX> house_free{};
    std::array<int64_t, SIRO_MAX> group{};
    std::array<int64_t, SIRO_MAX> group_free{};
    std::array<int64_t, SIRO_MAX> any_free{};
};

// Also marks, when asked, every castle where any general stands, active or not.
void Bouei_Heisuu_Make(BoueiHeisuu& t, std::array<bool, SIRO_MAX>* manned = nullptr) {
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        const int16_t at = Busyo_Siro_Get(g);
        // The manned mark is set before the active test, so an absent, ill or dead general
        // standing at a valid castle still marks it.
        if (manned != nullptr && Siro_Id_Valid(at))
            (*manned)[at] = true;
        if (!Busyo_Genneki(b))
            continue;
        if (!Siro_Id_Valid(at))
            continue;
        const siro& s = siro_table[at];
        const bool free = b.attached_to == BUSHO_NONE;
        // One general can add to several sums: a free general of both the castle's house and its
        // group counts in group, group_free, any_free and house_free.
        if (b.group == s.group) {
            t.group[at] += b.soldiers;
            if (free)
                t.group_free[at] += b.soldiers;
        }
        if (!free)
            continue;
        t.any_free[at] += b.soldiers;
        if (b.house == s.house)
            t.house_free[at] += b.soldiers;
    }
}

double Bouei_Daimyouk(const BoueiHeisuu& t, int16_t castle, int8_t house) {
    const int64_t own = siro_table[castle].garrison + t.house_free[castle];
    // Only neighbours of the same house help, at half weight: own 1000 with neighbours of 300 and
    // 401 gives near 701 and a total of 1000 + 350 = 1350.
    int64_t near = 0;
    for (const siro_rinsetu& link : siro_table[castle].rinsetu) {
        if (!Siro_Id_Valid(link.neighbour) || siro_table[link.neighbour].house != house)
            continue;
        near += siro_table[link.neighbour].garrison + t.house_free[link.neighbour];
    }
    const int64_t total = own + near / 2;  // soldiers are whole: half of the neighbours' rounds down
    return static_cast<double>(total);
}

double Bouei_Bushog(const BoueiHeisuu& t, int16_t castle, int16_t group) {
    const siro& s = siro_table[castle];
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(s.province, &first, &end);
    int64_t sum = 0;
    // The province's castle id range is clamped to 0 and SIRO_MAX. Every castle of the group
    // inside it, including the asked castle when it lies there, adds its garrison plus all group
    // soldiers, attached ones too.
    for (int16_t c = first < 0 ? int16_t{0} : first; c < end && c < SIRO_MAX; ++c) {
        if (siro_table[c].group == group)
            sum += siro_table[c].garrison + t.group[c];
    }
    // Neighbours of the group add only free group soldiers; a neighbour that also lies in the
    // province range adds in both loops.
    for (const siro_rinsetu& link : s.rinsetu) {
        if (!Siro_Id_Valid(link.neighbour) || siro_table[link.neighbour].group != group)
            continue;
        sum += siro_table[link.neighbour].garrison + t.group_free[link.neighbour];
    }
    return static_cast<double>(sum);
}

double Bouei_Senryoku(const BoueiHeisuu& t, int16_t castle) {
    if (!Siro_Id_Valid(castle))
        return 0.0;
    const siro& s = siro_table[castle];
    // A house holder wins over a group. With neither set, only the castle's own garrison and free
    // generals count, with no help from neighbours.
    if (s.house != DAIMYOUK_NONE)
        return Bouei_Daimyouk(t, castle, s.house);
    if (Bushog_Id_Valid(s.group))
        return Bouei_Bushog(t, castle, s.group);
    return static_cast<double>(s.garrison + t.any_free[castle]);
}

// General g is a candidate of the house in the pass for affiliation code `code` only if he meets
// several rules. Under DAIMYOUK_JISYA he also needs a fixed class other than -1. Any other house
// turns him away when his castle has a siege fort level. Every candidate needs kGundanKouhoHeisuu
// soldiers as counted by Busyo_Heisuu_Goukei.
bool Kouho_Busyo(int8_t house, int16_t g, uint8_t code) {
    const busho& b = busho_table[g];
    // A general already marching (lent to another house, or sent on the first follow-up march)
    // would otherwise stand in two armies.
    if (b.house != house || b.engaged == 1 || b.attached_to != BUSHO_NONE || !Busyo_Genneki(b))
        return false;
    if (house == DAIMYOUK_JISYA && b.fixed_class == -1)
        return false;
    if (Busyo_Syozoku_Get(0, g) != code)
        return false;
    const int16_t castle = Busyo_Siro_Get(g);
    if (!Siro_Id_Valid(castle))
        return false;
    if (house != DAIMYOUK_JISYA && siro_table[castle].siege_fort_level != 0)
        return false;
    return Busyo_Heisuu_Goukei(g) >= kGundanKouhoHeisuu;
}

// Route days from the castle to the target by land and sea, or by land when that is nearer;
// -1 out of reach.
int Kairo_Riku_Days(int16_t castle, int16_t target, int8_t house) {
    if (!Siro_Id_Valid(castle) || !Siro_Id_Valid(target))
        return -1;
    siro_route_memo memo(house);
    const int sea = Walk_Days(Siro_RouteKairo_Search(castle, target, house, memo));
    const int land = Walk_Days(Siro_RouteRiku_Search(castle, target, house, memo));
    // Each answer counts only within 0 to 40 days. Land replaces sea only when it is strictly
    // fewer days, so an unreachable sea walk of 45 leaves land's 20 as the answer.
    int best = Nissuu_Nai(sea) ? sea : -1;
    if (Nissuu_Nai(land) && (best == -1 || land < best))
        best = land;
    return best;
}

// Room is checked before adding. With 2 free generals at the target, the group accepts members
// while its count is 6 or less, so it can reach 7 members.
bool Gundan_Aki(const sikou_gundan_rec& r, int target_generals) {
    return r.count < kSikouGundanBusyoMax && r.count <= target_generals + 4;
}

// There is no bound check here; each caller tests the count against kSikouGundanBusyoMax first.
void Gundan_Kuwaeru(sikou_gundan_rec& r, int16_t general) {
    r.generals[r.count] = general;
    ++r.count;
}

}  // namespace

uint8_t Siro_Idou_Nissuu(int16_t from, int16_t to, int16_t general, int8_t house) {
    if (!Siro_Id_Valid(from) || !Siro_Id_Valid(to))
        return kIdouNissuuNasi;
    // d is the cost of the road link from `from` to `to` (the last matching link), or the no-link
    // distance. It is added to every walk's days, even when the walks start at the general's
    // castle.
    int d = ROUTE_RINSETU_NASI_KYORI;
    for (const siro_rinsetu& link : siro_table[from].rinsetu) {
        if (link.neighbour == to)
            d = link.travel_cost;
    }
    const int16_t start = general == BUSHO_NONE ? from : Busyo_Siro_Get(general);
    if (!Siro_Id_Valid(start))
        return kIdouNissuuNasi;
    using walk = route_kekka (*)(int16_t, int16_t, int8_t, siro_route_memo&);
    struct tries {
        walk fn;
        bool reverse;
    };
    static constexpr std::array<tries, 8> order{{
        {Siro_RouteRiku_Search, false},
        {Siro_RouteKairo_Search, false},
        {Siro_RouteRiku_Search, true},
        {Siro_RouteKairo_Search, true},
        {Siro_RouteKyoriYuusen_Search, true},
        {Siro_RouteKairoKakutyou_Search, true},
        {Siro_RouteKyoriYuusen_Search, false},
        {Siro_RouteKairoKakutyou_Search, false},
    }};
    // The walks of one question share what they learn of the tables.
    siro_route_memo memo(house);
    // The first walk whose days plus d stay within 40 gives the answer. A walk in reach whose sum
    // is not passes to the next: with a link cost of 3, a land walk of 38 gives 41, so a sea walk
    // of 30 is taken as 33.
    for (const tries& t : order) {
        const int r = Walk_Days(t.reverse ? t.fn(to, start, house, memo) : t.fn(start, to, house, memo));
        if (!Nissuu_Nai(r))
            continue;
        // Summed wide: a byte sum would wrap a far walk back into reach.
        const int days = r + d;
        if (Nissuu_Nai(days))
            return static_cast<uint8_t>(days);
    }
    return kIdouNissuuNasi;
}

double Siro_Bouei_Senryoku(int16_t castle) {
    if (!Siro_Id_Valid(castle))
        return 0.0;
    BoueiHeisuu t;
    Bouei_Heisuu_Make(t);
    return Bouei_Senryoku(t, castle);
}

uint8_t Nissuu_Memo::operator()(int16_t from, int16_t to, int16_t general) {
    // The key packs from, to and the starting castle in 16 bits each, not the general. Two
    // generals at one castle therefore share an answer, since Siro_Idou_Nissuu uses the general
    // only to find his castle.
    const int16_t start = general == BUSHO_NONE ? from : Busyo_Siro_Get(general);
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint16_t>(from)) << 32) |
                         (static_cast<uint64_t>(static_cast<uint16_t>(to)) << 16) |
                         static_cast<uint16_t>(start);
    if (const auto it = kept_.find(key); it != kept_.end())
        return it->second;
    const unsigned reported = Debug_Hook_Count();
    const uint8_t days = Siro_Idou_Nissuu(from, to, general, house_);
    if (Debug_Hook_Count() == reported)
        kept_.emplace(key, days);
    return days;
}

int Nissuu_Memo::Kairo_Riku(int16_t castle, int16_t target) {
    const uint32_t key =
        (static_cast<uint32_t>(static_cast<uint16_t>(castle)) << 16) | static_cast<uint16_t>(target);
    if (const auto it = kairo_riku_.find(key); it != kairo_riku_.end())
        return it->second;
    const unsigned reported = Debug_Hook_Count();
    const int days = Kairo_Riku_Days(castle, target, house_);
    if (Debug_Hook_Count() == reported)
        kairo_riku_.emplace(key, days);
    return days;
}

void Gundan_Hituyou_Set(int n, bool with_level) {
    BoueiHeisuu t;
    Bouei_Heisuu_Make(t);
    // Groups without a target keep their old required value. With defence 1350 and castle level 3,
    // with_level gives 1650.
    for (int i = 0; i < n && i < kSikouGundanCount; ++i) {
        sikou_gundan_rec& r = sikou_gundan[i];
        if (r.target_castle == SIRO_NONE)
            continue;
        r.required = Bouei_Senryoku(t, r.target_castle);
        if (with_level)
            r.required += 100.0 * siro_table[r.target_castle].level;
    }
}

void Siro_Bouei_Senryoku_List(std::span<const int16_t> castles, std::span<double> out,
                              std::array<bool, SIRO_MAX>* manned) {
    BoueiHeisuu t;
    Bouei_Heisuu_Make(t, manned);
    for (size_t i = 0; i < castles.size() && i < out.size(); ++i)
        out[i] = Bouei_Senryoku(t, castles[i]);
}

int Busyo_Heisuu_Goukei(int16_t general) {
    if (!Busho_Id_Valid(general))
        return 0;
    const busho& b = busho_table[general];
    int sum = b.soldiers;
    for (int16_t a : b.attached) {
        if (Busho_Id_Valid(a))
            sum += busho_table[a].soldiers;
    }
    // The whole castle table is scanned; every castle this general is lord of adds its full
    // garrison.
    for (const siro& s : siro_table) {
        if (s.lord == general)
            sum += s.garrison;
    }
    return sum;
}

void Gundan_Kouho_Make(int8_t house, int8_t n, Nissuu_Memo* shared) {
    Gundan_Kouho_Clear();
    if (!Daimyouk_Id_Valid(house))
        return;
    const bool jiin = house == DAIMYOUK_JISYA;
    const uint8_t last_code = jiin ? SYOZOKU_SONOTA : SYOZOKU_KYOJOU;
    Nissuu_Memo own(house);
    Nissuu_Memo& nissuu = shared != nullptr && shared->House() == house ? *shared : own;
    // The list is ordered by affiliation code first and general id second, and stops filling at
    // kGundanKouhoMax.
    for (uint8_t code = SYOZOKU_TOUSYU; code <= last_code; ++code) {
        for (int16_t g = 0; g < BUSHO_MAX && gundan_kouho.count < kGundanKouhoMax; ++g) {
            if (!Kouho_Busyo(house, g, code))
                continue;
            const int16_t castle = Busyo_Siro_Get(g);
            // A general is listed once, for the first of the n groups he can reach. Both day
            // questions start from his own castle because g is given.
            for (int j = 0; j < n && j < kSikouGundanCount; ++j) {
                const sikou_gundan_rec& r = sikou_gundan[j];
                const bool reach = jiin ? nissuu.Kairo_Riku(castle, r.target_castle) != -1
                                        : nissuu(r.target_castle, castle, g) != kIdouNissuuNasi &&
                                              nissuu(r.rally_castle, r.target_castle, g) != kIdouNissuuNasi;
                if (reach) {
                    gundan_kouho.generals[gundan_kouho.count++] = g;
                    break;
                }
            }
        }
    }
}

void Gundan_Busyo_Haibun(int8_t house, int8_t n, Nissuu_Memo* shared) {
    // Each group's member count restarts at 0. at_target keeps the free generals marked at its
    // target for the room test.
    const int groups = n < 0 ? 0 : (n > kSikouGundanCount ? kSikouGundanCount : n);
    std::array<int, kSikouGundanCount> at_target{};
    for (int j = 0; j < groups; ++j) {
        const int16_t t = sikou_gundan[j].target_castle;
        at_target[j] = Siro_Id_Valid(t) ? siro_mark[t].free_generals : 0;
        sikou_gundan[j].count = 0;
    }
    Nissuu_Memo own(house);
    Nissuu_Memo& nissuu = shared != nullptr && shared->House() == house ? *shared : own;
    for (int i = 0; i < gundan_kouho.count && i < kGundanKouhoMax; ++i) {
        const int16_t g = gundan_kouho.generals[i];
        const int16_t castle = Busyo_Siro_Get(g);
        // The nearest group is the one whose rally castle he can reach with the fewest
        // rally-to-target days; on a tie the lower index wins.
        int first = -1;
        int first_days = 0;
        for (int j = 0; j < groups; ++j) {
            const sikou_gundan_rec& r = sikou_gundan[j];
            if (nissuu(r.rally_castle, castle, g) == kIdouNissuuNasi)
                continue;
            const int t = nissuu(r.rally_castle, r.target_castle, g);
            if (Nissuu_Nai(t) && (first == -1 || t < first_days)) {
                first = j;
                first_days = t;
            }
        }
        if (first == -1)
            continue;
        if (Gundan_Aki(sikou_gundan[first], at_target[first])) {
            Gundan_Kuwaeru(sikou_gundan[first], g);
            continue;
        }
        // The nearest group is full: the others by route days from his castle, each distinct
        // distance tried in turn.
        int prev = first_days;
        // Each window k covers groups k and later and skips the distance last tried (prev). With
        // target distances 10, 10 and 15 and group 0 full, k=0 picks group 0 at 10. Then k=1 skips
        // group 1's 10 and picks group 2 at 15.
        for (int k = 0; k < groups; ++k) {
            int pick = -1;
            int pick_days = 0;
            for (int j = k; j < groups; ++j) {
                const int c = nissuu.Kairo_Riku(castle, sikou_gundan[j].target_castle);
                if (c == -1 || c == prev)
                    continue;
                if (pick == -1 || c < pick_days) {
                    pick = j;
                    pick_days = c;
                }
            }
            if (pick == -1)
                continue;
            prev = pick_days;
            sikou_gundan_rec& r = sikou_gundan[pick];
            // A picked group takes him only if it has room and both reach questions are answered;
            // otherwise the next window is tried with prev updated.
            if (!Gundan_Aki(r, at_target[pick]) || nissuu(r.rally_castle, castle, g) == kIdouNissuuNasi ||
                nissuu(r.rally_castle, r.target_castle, g) == kIdouNissuuNasi)
                continue;
            Gundan_Kuwaeru(r, g);
            break;
        }
    }
    // The generals lent to the house join the group marching on the castle they were sent to;
    // with that group full they join none and stay sent for the phase.
    if (!Daimyouk_Id_Valid(house) || house >= kEngunHakenCount)
        return;
    const engun_haken_rec& e = engun_haken[house];
    if (e.count == 0)
        return;
    // The last group whose target is the castle the generals were sent to is the one they join.
    int joined = -1;
    for (int j = 0; j < groups; ++j) {
        if (sikou_gundan[j].target_castle == e.castle)
            joined = j;
    }
    if (joined == -1)
        return;
    sikou_gundan_rec& r = sikou_gundan[joined];
    // Lent generals keep their order and need only the hard member cap, not Gundan_Aki's room
    // rule; any beyond the cap are left out.
    for (int k = 0; k < e.count && k < static_cast<int>(std::size(e.generals)); ++k) {
        if (r.count >= kSikouGundanBusyoMax)
            break;
        Gundan_Kuwaeru(r, e.generals[k]);
    }
}
