/*
 * Builds and trims the command work record's general list for a battle choice, then weighs whether
 * to go out. Kassen_Engun_Kettei runs the relief path in order: it lists a house's generals
 * sitting in castles next to the target, gives them soldier sources from the house's castles
 * within route cost 40, drops candidates from the end while the house cannot pay, totals their
 * estimated strength into the battle record's own-side total, and tests that total against the
 * other side's. The general list, its count, the castle list and its costs all live in
 * siji_sagyou, shared by every function here. Reads of the count go through Count, which clamps
 * it. Strength and the ratio test use Ransuu draws, so repeated calls can differ.
 */
#include "battle_ai/engun_kettei.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/kakuritu.h"
#include "data/siro_route_walks.h"
#include "kassen_rules/kassen_engun.h"

namespace {

constexpr uint32_t kU16Max = 65535;
constexpr int kEngunHeisuuSaitei = 250;  // a relief candidate brings more than this
constexpr int kKyoriJougen = 40;         // route costs 0 to 40 count
constexpr uint32_t kSaijakuSakai = 10000;
// The sources a candidate's castles fill: 1 and 2 his own castles, 5 one more; 3 is cleared with
// them, 0 is his own force and 4 is not touched here.
constexpr int kJousyuGen[2] = {1, 2};
constexpr int kTuikaGen = 5;

// Holds a value at 65,535: 70,000 becomes 65,535, while 1,200 stays 1,200.
uint16_t Sat16(uint64_t v) {
    return static_cast<uint16_t>(std::min<uint64_t>(v, kU16Max));
}

// A writable reference for storing a new count; reads go through Count instead.
int16_t& Kazu() {
    return siji_sagyou.busyo_kazu;
}

// The count as a loop bound: a negative count reads as 0 and one above BUSHO_MAX reads as
// BUSHO_MAX, so no loop over the list leaves the array.
int Count() {
    return std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
}

// A tozama general loses the +10 and +20 strength terms in Kassen_BusyoSenryoku_Get; a general
// whose group id is invalid is never tozama.
bool Tozama(int16_t general) {
    const int16_t g = busho_table[general].group;
    return Bushog_Id_Valid(g) && bushog_table[g].state == BUSHOG_TOZAMA;
}

// The route cost as its callers read it: a signed byte, so "no route" is below 0.
int Kyori(route_kekka r) {
    // For example, a raw value of 200 reads as -56, and callers skip it as unreachable.
    return static_cast<int8_t>(r);
}

}  // namespace

// ---- The work list ----

void Kassen_Kouho_Clear() {
    // Every slot is reset to -1, not only the counted ones, so an id past the count is never read
    // back as a general.
    std::fill(std::begin(siji_sagyou.busyo_list), std::end(siji_sagyou.busyo_list), int16_t{-1});
    Kazu() = 0;
}

void Kassen_Kouho_Cut(int n) {
    // Does nothing when the list already holds n or fewer. Unlike the weakest-drop, the generals
    // that are cut keep their soldier sources.
    if (Count() <= n)
        return;
    std::fill(siji_sagyou.busyo_list + n, siji_sagyou.busyo_list + Count(), int16_t{-1});
    Kazu() = static_cast<int16_t>(n);
}

void Kassen_Kouho_Add(int16_t general) {
    // An add to a full list is silently ignored.
    if (Count() >= BUSHO_MAX)
        return;
    siji_sagyou.busyo_list[Count()] = general;
    Kazu() = static_cast<int16_t>(Count() + 1);
}

void Kassen_KouhoHeisi_Clear(int16_t general) {
    if (!Busho_Check(general, "Kassen_KouhoHeisi_Clear"))
        return;
    // Slots 0 and 4 keep their values.
    for (int k : {1, 2, 3, 5}) {
        busho_table[general].troop_sources[k].castle = -1;
        busho_table[general].troop_sources[k].soldiers = 0;
    }
}

void Kassen_KouhoSiro_Clear() {
    std::fill(std::begin(siji_sagyou.castle_list), std::end(siji_sagyou.castle_list), int16_t{-1});
    std::fill(std::begin(siji_sagyou.castle_list2), std::end(siji_sagyou.castle_list2), int16_t{0});
    std::memset(siji_sagyou.gyou_sentaku, 0, SIRO_MAX);
    siji_sagyou.castle_count = 0;
}

void Kassen_KouhoSiro_Add(int16_t castle, int16_t cost) {
    // Castles past SIRO_MAX entries are dropped. The cost at the same index is what Gen_Set later
    // hands to the soldier function.
    const int m = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
    if (m >= SIRO_MAX)
        return;
    siji_sagyou.castle_list[m] = castle;
    siji_sagyou.castle_list2[m] = cost;
    siji_sagyou.castle_count = static_cast<int16_t>(m + 1);
}

int Kassen_Busyo_Kadou(int16_t general) {
    // An invalid id counts as unable to take the field.
    if (!Busho_Id_Valid(general))
        return 0;
    const busho& b = busho_table[general];
    return b.dead == 0 && b.appeared != 0 && b.absent == 0 && b.illness == 0 ? 1 : 0;
}

// ---- Candidates ----

void Kassen_EngunBusyo_List(int8_t house) {
    // The list is cleared before the checks, so a failed check leaves it empty rather than holding
    // an earlier side's generals.
    Kassen_Kouho_Clear();
    const int16_t target = kassen.mokuteki_siro;
    if (!Daimyouk_Set_Check(house, "Kassen_EngunBusyo_List") || !Siro_Check(target, "Kassen_EngunBusyo_List"))
        return;
    int16_t near[SIRO_RINSETU_MAX];
    int near_count = 0;
    for (const siro_rinsetu& r : siro_table[target].rinsetu) {
        const int16_t k = r.neighbour;
        if (!Siro_Id_Valid(k))
            continue;
        const siro& c = siro_table[k];
        if (Kuni_Id_Valid(c.province) && kuni_table[c.province].closed == 1)
            continue;
        // Neighbours of the target that the house holds, that lie outside closed provinces and
        // that have siege fort level 0.
        if (c.siege_fort_level == 0 && c.house == house)
            near[near_count++] = k;
    }
    // Generals are taken in id order until 12 are listed, so lower ids win when more qualify. More
    // than 250 soldiers are needed: 251 passes, 250 fails.
    for (int g = 0; g < BUSHO_MAX && Count() < kKouhoJougen; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house || b.soldiers <= kEngunHeisuuSaitei || b.engaged != 0 || b.attached_to != -1 ||
            Kassen_Busyo_Kadou(static_cast<int16_t>(g)) == 0)
            continue;
        const int16_t at = Busyo_Siro_Get(static_cast<int16_t>(g));
        if (std::find(near, near + near_count, at) != near + near_count)
            Kassen_Kouho_Add(static_cast<int16_t>(g));
    }
    // The candidates' earlier sources are reset so that Kassen_EngunHeisi_Set fills them from
    // scratch.
    for (int i = 0; i < Count(); ++i)
        Kassen_KouhoHeisi_Clear(siji_sagyou.busyo_list[i]);
}

void Kassen_SiroBusyo_List(int16_t castle) {
    Kassen_Kouho_Clear();
    if (!Siro_Check(castle, "Kassen_SiroBusyo_List"))
        return;
    const siro& c = siro_table[castle];
    // One full pass is made per standing, so the list is grouped by standing before the final sort
    // reorders it by soldiers. This list is bounded only by BUSHO_MAX, not by 12.
    for (int8_t standing = MIBUN_TOUSYU; standing <= MIBUN_SYUKUSYOU; ++standing) {
        for (int g = 0; g < BUSHO_MAX; ++g) {
            busho& b = busho_table[g];
            if (b.mibun != standing)
                continue;
            // A castle side of -1 matches no general.
            const bool ours = (c.house != -1 && b.house == c.house) || (c.group != -1 && b.group == c.group);
            if (!ours || b.attached_to != -1 || b.engaged != 0 ||
                Kassen_Busyo_Kadou(static_cast<int16_t>(g)) == 0 ||
                Busyo_Siro_Get(static_cast<int16_t>(g)) != castle)
                continue;
            Kassen_Kouho_Add(static_cast<int16_t>(g));
            // The engaged mark keeps the general out of later lists, including
            // Kassen_EngunBusyo_List, which skips engaged generals.
            b.engaged = 1;
        }
    }
    Kassen_KouhoHeisuu_Sort();
}

void Kassen_KouhoHeisuu_Sort() {
    const int n = Count();
    auto soldiers = [](int16_t g) { return Busho_Id_Valid(g) ? busho_table[g].soldiers : 0; };
    // The id tie-break gives a full order. For example, 300 soldiers (id 7), 300 (id 2) and 100
    // (id 9) sort to 9, 2, 7. Invalid ids sort as 0 soldiers.
    std::stable_sort(siji_sagyou.busyo_list, siji_sagyou.busyo_list + n, [&](int16_t a, int16_t b) {
        const int sa = soldiers(a);
        const int sb = soldiers(b);
        return sa != sb ? sa < sb : a < b;
    });
}

namespace {

using Gen_Heisuu = std::function<uint16_t(int16_t, int16_t, int16_t)>;

// Castle k (listed at j, already struck from the list) becomes the general's source `slot`.
void Gen_Set(int16_t general, int slot, int16_t k, int j, const Gen_Heisuu& soldiers) {
    // A mark of 2 lets the castle count in full, since Kassen_BusyoSenryoku_Get multiplies a
    // source by march_mark / 2.
    siro_table[k].march_mark = 2;
    busho_troop_source& s = busho_table[general].troop_sources[slot];
    s.castle = k;
    // The cost at position j stays readable after the castle id there has been struck.
    s.soldiers = soldiers(general, k, siji_sagyou.castle_list2[j]);
}

// The first pass: a general's own listed castles, the first two as sources 1 and 2.
void Jousyu_Gen_Wariate(int16_t g, int m, const Gen_Heisuu& soldiers) {
    // A general's third and later own castles are struck too but give no source, so no other
    // candidate can draw on them.
    int taken = 0;
    for (int j = 0; j < m; ++j) {
        const int16_t k = siji_sagyou.castle_list[j];
        if (!Siro_Id_Valid(k) || siro_table[k].lord != g)
            continue;
        siji_sagyou.castle_list[j] = -1;
        if (taken < 2)
            Gen_Set(g, kJousyuGen[taken], k, j, soldiers);
        ++taken;
    }
}

// The second pass: the first castle still listed as source 5.
void Tuika_Gen_Wariate(int16_t g, int m, const Gen_Heisuu& soldiers) {
    for (int j = 0; j < m; ++j) {
        const int16_t k = siji_sagyou.castle_list[j];
        // A struck castle (-1) fails this check, so each castle serves at most one general across
        // both passes.
        if (!Siro_Id_Valid(k))
            continue;
        siji_sagyou.castle_list[j] = -1;
        Gen_Set(g, kTuikaGen, k, j, soldiers);
        return;
    }
}

}  // namespace

void Kassen_KouhoGen_Wariate(const std::function<uint16_t(int16_t, int16_t, int16_t)>& soldiers) {
    const int n = Count();
    const int m = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
    // The own-castle pass covers the whole list before any candidate takes an extra castle, and
    // extras then go in list order, so earlier candidates pick first.
    for (int i = 0; i < n; ++i) {
        if (Busho_Id_Valid(siji_sagyou.busyo_list[i]))
            Jousyu_Gen_Wariate(siji_sagyou.busyo_list[i], m, soldiers);
    }
    for (int i = 0; i < n; ++i) {
        if (Busho_Id_Valid(siji_sagyou.busyo_list[i]))
            Tuika_Gen_Wariate(siji_sagyou.busyo_list[i], m, soldiers);
    }
}

void Kassen_EngunHeisi_Set(int8_t house) {
    Kassen_KouhoSiro_Clear();
    const int16_t target = kassen.mokuteki_siro;
    if (!Daimyouk_Set_Check(house, "Kassen_EngunHeisi_Set") || !Siro_Check(target, "Kassen_EngunHeisi_Set"))
        return;
    // The house's castles are taken in id order; only route costs 0 to 40 are kept.
    for (int k = 0; k < SIRO_MAX; ++k) {
        if (siro_table[k].house != house)
            continue;
        const int d = Kyori(Siro_RouteKassen_Search(static_cast<int16_t>(k), target, house));
        if (d >= 0 && d <= kKyoriJougen)
            Kassen_KouhoSiro_Add(static_cast<int16_t>(k), static_cast<int16_t>(d));
    }
    Kassen_KouhoGen_Wariate([](int16_t, int16_t k, int16_t d) {
        // The garrison less 1% per route cost: a garrison of 2,000 at cost 15 gives 2,000 × 85 /
        // 100 = 1,700.
        return static_cast<uint16_t>(uint32_t{siro_table[k].garrison} * static_cast<uint32_t>(100 - d) / 100);
    });
}

// ---- What a house can pay ----

uint16_t Kassen_EngunHiyou_Check(int8_t house, uint8_t mode) {
    if (!Daimyouk_Set_Check(house, "Kassen_EngunHiyou_Check"))
        return 0;
    const uint32_t rank = daimyouk_table[house].rank;
    uint64_t cost = 0;
    for (int i = 0; i < Count(); ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        if (!Busho_Id_Valid(g))
            continue;
        const uint64_t politics = Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, g);
        // Computed left to right in integers. For example, 3,000 march soldiers, rank 2 and
        // politics 100 give 300 × 5 × 900 / 4500 = 300.
        cost += uint64_t{busho_table[g].march_soldiers} / 10 * (rank + 3) * (1000 - politics) / 4500;
    }
    // The sum is a 16-bit value: it holds at its largest rather than wrapping to a cheap army.
    const uint16_t sum = Sat16(cost);
    if (mode == 1)
        return sum;
    // Money exactly equal to the cost also counts as unable to pay: 300 against a cost of 300
    // answers 1.
    return static_cast<uint32_t>(daimyouk_table[house].money) <= sum ? 1 : 0;
}

void Kassen_EngunHiyou_Seiri(int8_t house) {
    if (house == -1)
        return;
    // Each round drops the last candidate, clears its sources and prices the whole list again.
    while (Count() > 0 && Kassen_EngunHiyou_Check(house, 0) == 1) {
        const int last = Count() - 1;
        Kassen_KouhoHeisi_Clear(siji_sagyou.busyo_list[last]);
        siji_sagyou.busyo_list[last] = -1;
        Kazu() = static_cast<int16_t>(last);
    }
}

void Kassen_KouhoSaijaku_Jogai() {
    // The cut runs first, so the candidate dropped is always among the first 12.
    Kassen_Kouho_Cut(kKouhoJougen);
    const int n = Count();
    if (n == 0)
        return;
    int drop = -1;
    uint32_t least = 0;
    for (int i = 0; i < n; ++i) {
        const int16_t g = siji_sagyou.busyo_list[i];
        uint32_t w = 0;
        if (Busho_Id_Valid(g)) {
            // Every source slot is summed, including 0 and 4.
            for (const busho_troop_source& s : busho_table[g].troop_sources)
                w += s.soldiers;
        }
        // The strict < keeps the earlier candidate when two are equally weak.
        if (w < kSaijakuSakai && (drop == -1 || w < least)) {
            drop = i;
            least = w;
        }
    }
    if (drop == -1)
        drop = 0;
    Kassen_KouhoHeisi_Clear(siji_sagyou.busyo_list[drop]);
    // Later candidates shift down one place, keeping their order.
    std::copy(siji_sagyou.busyo_list + drop + 1, siji_sagyou.busyo_list + n, siji_sagyou.busyo_list + drop);
    siji_sagyou.busyo_list[n - 1] = -1;
    Kazu() = static_cast<int16_t>(n - 1);
}

// ---- Strength ----

uint32_t Kassen_BusyoSenryoku_Get(int16_t general, int16_t castle) {
    if (!Busho_Check(general, "Kassen_BusyoSenryoku_Get"))
        return 0;
    const busho& b = busho_table[general];
    const bool tozama = Tozama(general);
    // The own force and its base are 16-bit values: they hold at their largest rather than wrap.
    uint64_t own = b.soldiers;
    for (int16_t a : b.attached) {
        if (Busho_Id_Valid(a))
            own += busho_table[a].soldiers;
    }
    // A draw plus 80, plus 10 for a non-tozama general: an own force of 1,000 with a draw of 5
    // gives 1,000 × 95 / 100 = 950.
    const uint64_t base = Sat16(Sat16(own) * uint64_t(Ransuu(11) + 80 + (tozama ? 0 : 10)) / 100);
    const int bonus = tozama ? 0 : 20;
    uint64_t total = base;
    for (int k = 1; k <= 5; ++k) {
        const int16_t src = b.troop_sources[k].castle;
        if (!Siro_Id_Valid(src))
            continue;
        // A general of no house has no route: the walk would answer so and report it.
        const bool walks = Siro_Id_Valid(castle) && b.house != -1;
        const int d = walks ? Kyori(Siro_Route_Search(src, castle, general)) : -1;
        // A source that is unreachable, or further than cost 40 from the battle castle, adds
        // nothing.
        if (d < 0 || d > kKyoriJougen)
            continue;
        const siro& c = siro_table[src];
        // For sources 4 and 5, castles with a holder code from STANDING_GOUZOKU to STANDING_KUMI
        // are skipped.
        if (k >= 4 && c.holder_code >= STANDING_GOUZOKU && c.holder_code <= STANDING_KUMI)
            continue;
        const uint64_t v = uint64_t{c.garrison} * static_cast<uint64_t>(100 - 2 * d) / 100;
        // A garrison of 2,000 at cost 10 with mark 2 gives 2,000 × 80 / 100 × 2 / 2 = 1,600; mark
        // 0 gives nothing.
        const uint16_t part = Sat16(v * c.march_mark / 2);
        if (part == 0)
            continue;
        // Source 4 scales by a draw of Ransuu(11) + 80, the others by a draw of Ransuu(21) + 60,
        // each with +20 unless the general is tozama.
        const int scale = k == 4 ? Ransuu(11) + 80 + bonus : Ransuu(21) + 60 + bonus;
        total += Sat16(uint64_t{part} * static_cast<uint64_t>(scale) / 100);
    }
    return static_cast<uint32_t>(total);
}

void Kassen_KouhoSenryoku_Goukei() {
    uint64_t sum = 0;
    // Each candidate draws afresh, so two totals of the same list can differ.
    for (int i = 0; i < Count(); ++i)
        sum += Kassen_BusyoSenryoku_Get(siji_sagyou.busyo_list[i], kassen.kassen_siro);
    kassen.heisuu_goukei[0] = static_cast<uint32_t>(std::min<uint64_t>(sum, UINT32_MAX));
}

int Kassen_SyutugekiHiritu_Check() {
    auto ratio = [] {
        const uint64_t e = kassen.heisuu_goukei[1];
        const uint64_t o = kassen.heisuu_goukei[0];
        // The other side's total × 100 / own total. Either total at 0 gives 0, which falls through
        // to the low-ratio branches.
        return e == 0 || o == 0 ? uint64_t{0} : e * 100 / o;
    };
    uint64_t r = ratio();
    for (;;) {
        if (r >= 200)
            return 0;
        if (r >= 120)
            return static_cast<uint64_t>(Ransuu(80)) < r - 120 ? 0 : 1;
        if (r >= 50)
            return 1;
        // Below a ratio of 50, only army-slot battles trim their list; every other source goes
        // out.
        if (sys_joutai.battle_source != BATTLE_SOURCE_GUNSLOT)
            return 1;
        if (Count() == 0)
            return 0;
        if (Count() == 1)
            return 1;
        // Drops the weakest candidate and re-totals; the loop then reruns the tests on the new
        // ratio.
        Kassen_KouhoSaijaku_Jogai();
        Kassen_KouhoSenryoku_Goukei();
        r = ratio();
        if (Count() == 1)
            return r < 200 ? 1 : 0;
    }
}

// ---- The relief decision ----

int Kassen_Engun_Kettei(int16_t house) {
    if (house == -1 || !Daimyouk_Check(house, "Kassen_Engun_Kettei"))
        return 0;
    const auto h = static_cast<int8_t>(house);
    // The list that call leaves is discarded by the clear that follows.
    Kassen_EngunKouho_List(kassen.sikou_kougeki);
    Kassen_Kouho_Clear();
    Kassen_EngunBusyo_List(h);
    if (Count() == 0)
        return 0;
    Kassen_EngunHeisi_Set(h);
    Kassen_EngunHiyou_Seiri(h);
    if (Count() == 0)
        return 0;
    Kassen_Kouho_Cut(kKouhoJougen);
    Kassen_KouhoSenryoku_Goukei();
    if (Kassen_SyutugekiHiritu_Check() == 1)
        return 1;
    // On staying, every candidate is dropped with its sources cleared, which leaves the work list
    // empty.
    while (Count() > 0)
        Kassen_KouhoSaijaku_Jogai();
    return 0;
}
