/*
 * Rearranges the two battle unit arrays by kind, then finds the commanders again. The ordering
 * kinds put each unit into a Work scratch array at an entry derived from its soldiers or its row.
 * They copy the scratch back over the side and move the split unit and origin indices to where
 * those units went. The temporary-unit kinds add a group's members into their leader's unit and
 * keep the members in the saved store, add them or take them back again later, or return the saved
 * units to side 0. Every call except a refused kind 6 ends in Common_Ending, which relies on the
 * commander general fields still holding the old generals when it starts.
 */
#include "kassen_rules/kassen_narabekae.h"

#include <algorithm>
#include <iterator>

#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/kassen.h"
#include "core/rinji_hensei.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_rule_calls.h"
#include "platform/random.h"

namespace {

constexpr int kN = kKassenButaiCount;
// A row of 255 marks a unit as off the field; the soldiers order gives it to every unit of side 0
// and the other orders read it.
constexpr uint8_t kOffField = 255;

// The work of one call: the scratch array, which entries are taken and from which unit each came,
// the per-unit placement marks and general entries, and the split units as they were at entry.
struct Work {
    kassen_butai scratch[kN]{};
    bool taken[kN]{};
    // The old index each entry came from, -1 while the entry is empty; the split indices are
    // followed through it.
    int from[kN];
    bool unit_placed[kN]{};
    int16_t general[kN];
    // Copies taken at construction: Split_Follow overwrites the kassen fields while it scans, so
    // it compares against these fixed values and not the changing ones.
    int8_t split[2];
    int8_t origin[2];

    Work() {
        std::fill(std::begin(from), std::end(from), -1);
        std::fill(std::begin(general), std::end(general), int16_t{-1});
        for (int s = 0; s < 2; ++s) {
            split[s] = kassen.rinji_butai[s];
            origin[s] = kassen.rinji_modori[s];
        }
    }

    // Overwrites whatever the entry held, so a second Put to one entry drops the earlier unit; the
    // entry must lie in 0 to kN-1.
    void Put(int entry, int old, const kassen_butai& u) {
        scratch[entry] = u;
        taken[entry] = true;
        from[entry] = old;
    }
    // The first free entry at or after r, else the first free one before it (an entry the rule
    // gives twice would otherwise lose a unit); -1 when all n are taken.
    int Free_From(int r, int n) const {
        for (int i = std::max(r, 0); i < n; ++i) {
            if (!taken[i])
                return i;
        }
        for (int i = 0; i < std::min(r, n); ++i) {
            if (!taken[i])
                return i;
        }
        return -1;
    }
    // Only the first n entries go back, with n clamped to 0..kN; the side's later entries keep
    // what they held.
    void Copy_Back(int side, int n) { std::copy_n(scratch, std::clamp(n, 0, kN), kassen.side[side].butai); }
    // The split unit and its origin follow their units to their new places.
    void Split_Follow(int side, int n) {
        if (split[side] == -1)
            return;
        // Example: the split unit was 3 and went to entry 0, so rinji_butai becomes 0; empty
        // entries (from -1) are skipped.
        for (int i = 0; i < n; ++i) {
            if (from[i] == -1)
                continue;
            if (from[i] == split[side])
                kassen.rinji_butai[side] = static_cast<int8_t>(i);
            if (from[i] == origin[side])
                kassen.rinji_modori[side] = static_cast<int8_t>(i);
        }
    }
    // After a rebuild: the commander unit is 1 when the split unit stands first, else 0 (the
    // common ending then finds the commander by his general).
    void Split_Refind(int side) {
        if (kassen.rinji_butai[side] != -1)
            kassen.soudaisyou_butai[side] = kassen.rinji_butai[side] == 0 ? 1 : 0;
    }
};

kassen_butai* Units(int side) {
    return kassen.side[side].butai;
}

int Count(int side) {
    return Kassen_ButaiKazu_Get(side);
}

int Draw_Percent() {
    // rand_next() % 101 lies in 0 to 100, so the percent runs from 50 to 150.
    return 50 + plat::rand_next() % 101;
}

uint16_t Sum_Capped(uint32_t a, uint32_t b, uint32_t cap) {
    // The sum is taken in 32 bits and capped before narrowing: 40000 plus 30000 with cap 60000
    // gives 60000 instead of wrapping.
    return static_cast<uint16_t>(std::min(a + b, cap));
}

// The general's guns, or null for a bad id (reported).
uint16_t* Teppou(int16_t general) {
    if (!Busho_Id_Valid(general)) {
        Debug_Trace_Out("Kassen_Butai_Narabekae", general, 0);
        return nullptr;
    }
    return &busho_table[general].guns;
}

void Common_Ending() {
    // The search reads the commander fields before they are rewritten below. The loop does not
    // stop at a match, so the last unit with the commander's general wins, and with no match the
    // old unit index stays.
    for (int s = 0; s < 2; ++s) {
        const int n = Count(s);
        const kassen_butai* u = Units(s);
        for (int i = 0; i < n; ++i) {
            // Side 1's commander unit is never its split half (the order sprites read it).
            if (u[i].busyo == kassen.soudaisyou[s] && (s == 0 || i != kassen.rinji_butai[1]))
                kassen.soudaisyou_butai[s] = static_cast<uint8_t>(i);
        }
    }
    // An index at or beyond the side's count gives -1, so an index left past a shrunken side
    // clears its field.
    const auto general_of = [](int side, uint8_t unit) {
        return unit < Count(side) ? Units(side)[unit].busyo : int16_t{-1};
    };
    for (int s = 0; s < 2; ++s) {
        // For each side, both the commander field and the second field are taken from the units
        // their indices now name.
        kassen.soudaisyou[s] = general_of(s, kassen.soudaisyou_butai[s]);
        kassen.soudaisyou[2 + s] = general_of(s, kassen.soudaisyou_butai[2 + s]);
    }
    // Both unit lists start again from their first rows, and their scroll thumbs with them: a
    // thumb left where a scrolled list stood would no longer match the rows shown.
    kassen.itiran_top = 0;
    kassen.itiran_top2 = 0;
    kassen_rule_calls.butai_list_thumb_set();
}

void Marks_Refresh() {
    // koudou_zumi becomes 1 exactly for a unit whose turn state is 1 and 0 for every other unit up
    // to the side's current count.
    for (int s : {1, 0}) {
        const int n = Count(s);
        for (int i = 0; i < n; ++i)
            kassen.side[s].koudou_zumi[i] = Units(s)[i].turn_joutai == 1 ? 1 : 0;
    }
}

void Heisuu_Order(Work& w) {
    const int n = Count(0);
    const kassen_butai* u = Units(0);
    for (int i = 0; i < n; ++i) {
        // A unit's rank is the count of units with strictly more soldiers; equal units share a
        // rank and Free_From moves the later one on. Example: soldiers 300, 300, 200 give ranks 0,
        // 0, 2, and the units land at entries 0, 1, 2. With n units each put once into n entries,
        // a free one is always found.
        int r = 0;
        for (int j = 0; j < n; ++j)
            r += u[j].heisuu > u[i].heisuu ? 1 : 0;
        w.Put(w.Free_From(r, n), i, u[i]);
    }
    w.Copy_Back(0, n);
    w.Split_Follow(0, n);
    // After the copy every unit of side 0 stands off the field, so deployment starts afresh.
    for (int i = 0; i < n; ++i)
        Units(0)[i].map_x = kOffField;
}

void Mihaiti_Order(Work& w) {
    const int n = Count(0);
    const kassen_butai* u = Units(0);
    for (int i = 0; i < n; ++i) {
        // An off-field unit ranks 0. A placed unit counts every unit on a higher row, and the
        // off-field ones count too, since 255 is above any row. Example: A off, B on row 4 and C
        // on row 7 give ranks 0, 2, 1, so the order is A, C, B.
        int r = 0;
        if (u[i].map_x != kOffField) {
            for (int j = 0; j < n; ++j)
                r += u[j].map_x > u[i].map_x ? 1 : 0;
        }
        w.Put(w.Free_From(r, n), i, u[i]);
    }
    w.Copy_Back(0, n);
    w.Split_Follow(0, n);
}

void Mihaiti2_Order(Work& w) {
    const int n = Count(0);
    const kassen_butai* u = Units(0);
    // A stable split: first the off-field units in their old order, then the rest in theirs; e
    // ends at n.
    int e = 0;
    for (bool off : {true, false}) {
        for (int i = 0; i < n; ++i) {
            if ((u[i].map_x == kOffField) == off)
                w.Put(e++, i, u[i]);
        }
    }
    w.Copy_Back(0, n);
    w.Split_Follow(0, n);
}

void Haiti_Order(Work& w) {
    const int n = Count(0);
    kassen_butai* u = Units(0);
    // Kind 0 is the formation, kind 1 the reserve, and the flank kind (2 when kibo is 0, else 3)
    // the units on row 0; off-field units keep kind 1.
    const uint8_t flank = kassen.kibo == 0 ? 2 : 3;
    for (int i = 0; i < n; ++i)
        u[i].haiti_kind = 1;
    for (int i = 0; i < n; ++i) {
        if (u[i].map_x != kOffField && u[i].map_x != 0)
            u[i].haiti_kind = 0;
    }
    for (int i = 0; i < n; ++i) {
        if (u[i].haiti_kind == 1 && u[i].map_x == 0)
            u[i].haiti_kind = flank;
    }
    // From the back: the routed units, then the reserves, then the ambush or detached units.
    int back = n - 1;
    // Each call takes only units not yet placed, so a routed unit goes to the very back whatever
    // its kind, and back steps down by one for each unit taken.
    const auto fill_back = [&](auto wanted) {
        for (int i = 0; i < n; ++i) {
            if (!w.unit_placed[i] && wanted(u[i])) {
                w.unit_placed[i] = true;
                w.Put(back--, i, u[i]);
            }
        }
    };
    fill_back([](const kassen_butai& b) { return b.haisou == 1; });
    fill_back([](const kassen_butai& b) { return b.haiti_kind == 1; });
    fill_back([flank](const kassen_butai& b) { return b.haiti_kind == flank; });
    // The formation by ascending row.
    for (int i = 0; i < n; ++i) {
        if (w.unit_placed[i] || u[i].haiti_kind != 0)
            continue;
        // The rank counts other formation units on lower rows, routed ones included, and Free_From
        // skips the entries the back already holds. Example: with n 5, a routed unit at entry 4, a
        // reserve at 3 and formation rows 2, 6, 2, the ranks are 0, 2, 0 and the units go to
        // entries 0, 2 and 1.
        int r = 0;
        for (int j = 0; j < n; ++j)
            r += j != i && u[j].haiti_kind == 0 && u[j].map_x < u[i].map_x ? 1 : 0;
        w.unit_placed[i] = true;
        w.Put(w.Free_From(r, n), i, u[i]);
    }
    w.Copy_Back(0, n);
    w.Split_Follow(0, n);
    w.Split_Refind(0);
}

// 0 when the rebuilt order lost a unit and was thrown away.
bool Haiti1_Order(Work& w) {
    const int n = Count(1);
    kassen_butai* u = Units(1);
    // taken counts takes, not distinct units. The new order is copied back only when it equals n;
    // otherwise the side keeps its order, though its kinds were already rewritten.
    int taken = 0;
    for (int i = 0; i < n; ++i) {
        if (u[i].haisou != 0 || u[i].map_x == kOffField || u[i].map_x == 0)
            continue;
        u[i].haiti_kind = 0;
        // Example: formation rows 3, 5, 5 give ranks 0, 1, 1. The second row-5 unit overwrites
        // entry 1, so e becomes 2, and the final check finds the first row-5 unit's general
        // missing unless another unit shares it.
        int r = 0;
        for (int j = 0; j < n; ++j) {
            r += j != i && u[j].haisou == 0 && u[j].map_x != kOffField && u[j].map_x != 0 &&
                         u[j].map_x < u[i].map_x
                     ? 1
                     : 0;
        }
        // Two formation units on one row share an entry; the check below finds the one lost.
        w.Put(r, i, u[i]);
        w.general[r] = u[i].busyo;
        w.unit_placed[i] = true;
        ++taken;
    }
    // e starts after the entries whose general was recorded by the formation pass.
    int e = static_cast<int>(
        std::count_if(std::begin(w.general), std::end(w.general), [](int16_t g) { return g != -1; }));
    const uint8_t flank = kassen.kibo == 0 ? 2 : 3;
    const auto take = [&](int i, bool (*wanted)(const kassen_butai&), uint8_t kind) {
        if (!wanted(u[i]))
            return;
        // The routed pass passes 255 so that the unit keeps its kind; puts stop at kN, but the
        // count still grows.
        if (kind != kOffField)
            u[i].haiti_kind = kind;
        if (e < kN)
            w.Put(e++, i, u[i]);
        ++taken;
    };
    for (int i = 0; i < n; ++i) {
        if (!w.unit_placed[i])
            take(
                i, [](const kassen_butai& b) { return b.map_x == 0; }, flank);
    }
    for (int i = 0; i < n; ++i) {
        if (!w.unit_placed[i])
            take(
                i, [](const kassen_butai& b) { return b.map_x == kOffField && b.haisou != 1; }, 1);
    }
    // This pass visits every unit, not only unplaced ones, so each routed unit is put after the
    // others.
    for (int i = 0; i < n; ++i)
        take(
            i, [](const kassen_butai& b) { return b.haisou == 1; }, kOffField);
    // Each unit's general must appear among the first n scratch entries. If one is missing, an
    // overwrite lost a unit, and the call returns before anything is copied, found again or
    // marked.
    if (taken == n) {
        for (int i = 0; i < n; ++i) {
            const int16_t g = u[i].busyo;
            if (std::none_of(w.scratch, w.scratch + n, [g](const kassen_butai& b) { return b.busyo == g; }))
                return false;
        }
        w.Copy_Back(1, n);
        w.Split_Follow(1, n);
    }
    // Also reached when the count did not match: the split index and the acted marks are then
    // refreshed over the unchanged order.
    w.Split_Refind(1);
    Marks_Refresh();
    return true;
}

void Syubi_Remove(int side) {
    const int n = Count(side);
    kassen_butai* u = Units(side);
    // Only the first unit with the garrison marker goes. The later units shift up one place, and
    // the old last entry stays behind past the new count.
    kassen_butai* syubi =
        std::find_if(u, u + n, [](const kassen_butai& b) { return b.busyo == kKassenSyubihei; });
    if (syubi == u + n)
        return;
    std::copy(syubi + 1, u + n, syubi);
    kassen.butai_kazu[side] = static_cast<uint8_t>(n - 1);
}

bool Kumi_Valid(int side, int* g) {
    *g = rinji_hensei.kumi[side].rinji_kazu;
    // The current group is the one at index rinji_kazu, so that count must lie in 0 to
    // kRinjiKumiCount-1.
    if (*g < 0 || *g >= kRinjiKumiCount) {
        Debug_Trace_Out("Kassen_Butai_Narabekae", side, *g);
        return false;
    }
    return true;
}

bool Kumi_Member(int side, int g, int16_t general) {
    // Entry 0 of a group is its leader and the search starts at 1, so the leader is never a member
    // and keeps his unit.
    const int16_t* k = rinji_hensei.kumi[side].rinji_kumi[g];
    return std::find(k + 1, k + 1 + kRinjiKumiMember, general) != k + 1 + kRinjiKumiMember;
}

void Mitumori_Redraw(kassen_butai& l) {
    const int p = Draw_Percent();
    const int q = Draw_Percent();
    // Example: 400 soldiers with a draw of 75 give an estimate of 300; the guns are scaled from
    // their present value, so repeated redraws compound.
    l.mitumori = static_cast<uint16_t>(l.heisuu * p / 100);
    l.teppou = static_cast<uint16_t>(l.teppou * q / 100);
}

void Leader_Teppou_Add(int side, int g, int16_t leader, int16_t member) {
    uint16_t* lt = Teppou(leader);
    const uint16_t* mt = Teppou(member);
    if (lt == nullptr || mt == nullptr)
        return;
    *lt = Sum_Capped(*lt, *mt, kBusyoTeppouJougen);
    // The group's gun total follows the leader's capped total after every add.
    rinji_hensei.kumi[side].kumi_teppou[g] = *lt;
}

void Rinji_Merge(int side) {
    int g = 0;
    if (!Kumi_Valid(side, &g))
        return;
    const int n = Count(side);
    // The leader is the selected unit, which must lie below the side's count.
    const int l = kassen.sentaku_butai;
    if (l >= n) {
        Debug_Trace_Out("Kassen_Butai_Narabekae", side, l);
        return;
    }
    kassen_butai* u = Units(side);
    kassen_butai& leader = u[l];
    rinji_hozon_side& hozon = rinji_hensei.hozon[side];
    const int16_t* kumi = rinji_hensei.kumi[side].rinji_kumi[g];
    for (int i = 0; i < n; ++i) {
        for (int m = 1; m <= kRinjiKumiMember; ++m) {
            if (kumi[m] != u[i].busyo)
                continue;
            // Side 0 adds the starting, fighting and present soldiers, each capped at 60000; side
            // 1 adds only the starting soldiers and sets the present soldiers to them. Example: a
            // leader with 300 plus a member with 200 makes 500.
            if (side == 0) {
                leader.heisuu_kaisi = Sum_Capped(leader.heisuu_kaisi, u[i].heisuu_kaisi, 60000);
                leader.sentou_heisuu = Sum_Capped(leader.sentou_heisuu, u[i].sentou_heisuu, 60000);
                leader.heisuu = Sum_Capped(leader.heisuu, u[i].heisuu, 60000);
            } else {
                leader.heisuu_kaisi = Sum_Capped(leader.heisuu_kaisi, u[i].heisuu_kaisi, 60000);
                leader.heisuu = leader.heisuu_kaisi;
            }
            // The member's guns are read before the leader's add and before the optional zeroing
            // below, so the store keeps what he brought.
            const uint16_t* own = Teppou(u[i].busyo);
            Leader_Teppou_Add(side, g, leader.busyo, u[i].busyo);
            if (hozon.hozon_kazu < 0 || hozon.hozon_kazu >= kN) {
                Debug_Trace_Out("Kassen_Butai_Narabekae", side, hozon.hozon_kazu);
                continue;
            }
            hozon.busyo_teppou[hozon.hozon_kazu] = own != nullptr ? static_cast<int16_t>(*own) : int16_t{0};
            Mitumori_Redraw(leader);
            // The member's unit is saved as it stands; Rinji_Again and Rinji_Kaisan read it back
            // from the store.
            hozon.hozon_butai[hozon.hozon_kazu] = u[i];
            ++hozon.hozon_kazu;
            // With the constant true this branch does not run and members keep their guns.
            if (!kRinjiTeppouMemberNokosu && own != nullptr)
                *Teppou(u[i].busyo) = 0;
        }
    }
    // The side is rebuilt with every non-member unit in its old order; the merged members drop out
    // and the count shrinks by their number.
    Work w;
    int e = 0;
    for (int i = 0; i < n; ++i) {
        if (!Kumi_Member(side, g, u[i].busyo))
            w.Put(e++, i, u[i]);
    }
    kassen.butai_kazu[side] = static_cast<uint8_t>(e);
    w.Copy_Back(side, e);
}

// Kinds 28 and 29: each saved member of group g added to its leader again, or taken back out.
void Rinji_Again(bool add) {
    int g = 0;
    if (!Kumi_Valid(0, &g))
        return;
    const uint8_t noted = kassen.sentaku_butai;
    const int n = Count(0);
    kassen_butai* u = Units(0);
    const int16_t* kumi = rinji_hensei.kumi[0].rinji_kumi[g];
    for (int i = 0; i < n; ++i) {
        // The leader is found through entry 0 of the group. The selection moves to him for this
        // call only and is put back at the end.
        if (u[i].busyo == kumi[0])
            kassen.sentaku_butai = static_cast<uint8_t>(i);
    }
    if (kassen.sentaku_butai >= n) {
        kassen.sentaku_butai = noted;
        return;
    }
    kassen_butai& leader = u[kassen.sentaku_butai];
    const rinji_hozon_side& hozon = rinji_hensei.hozon[0];
    const int saved = std::clamp<int>(hozon.hozon_kazu, 0, kN);
    for (int m = 1; m <= kRinjiKumiMember; ++m) {
        if (kumi[m] == -1)
            continue;
        const kassen_butai* s = nullptr;
        // When a member was saved more than once, the last saved copy is used; a member with no
        // saved unit is skipped.
        for (int k = 0; k < saved; ++k) {
            if (hozon.hozon_butai[k].busyo == kumi[m])
                s = &hozon.hozon_butai[k];
        }
        if (s == nullptr)
            continue;
        if (add) {
            leader.heisuu_kaisi = Sum_Capped(leader.heisuu_kaisi, s->heisuu_kaisi, 60000);
            leader.sentou_heisuu = Sum_Capped(leader.sentou_heisuu, s->sentou_heisuu, 60000);
            leader.heisuu = Sum_Capped(leader.heisuu, s->heisuu, 60000);
            Leader_Teppou_Add(0, g, leader.busyo, s->busyo);
        } else {
            // Take-back never leaves less than 10: 500 less 200 is 300, but 250 less 300 gives 10.
            // Guns are only added by kind 28 and are never taken back here.
            const auto take_back = [](uint16_t v, uint16_t less) {
                return v > less ? static_cast<uint16_t>(v - less) : uint16_t{10};
            };
            leader.heisuu_kaisi = take_back(leader.heisuu_kaisi, s->heisuu_kaisi);
            leader.sentou_heisuu = take_back(leader.sentou_heisuu, s->sentou_heisuu);
            leader.heisuu = take_back(leader.heisuu, s->heisuu);
        }
        Mitumori_Redraw(leader);
    }
    kassen.sentaku_butai = noted;
}

void Rinji_Kaisan() {
    rinji_kumi_side& k = rinji_hensei.kumi[0];
    const rinji_hozon_side& hozon = rinji_hensei.hozon[0];
    const int n = Count(0);
    const int saved = std::clamp<int>(hozon.hozon_kazu, 0, kN);
    const int groups = std::clamp<int>(k.rinji_kazu, 0, kRinjiKumiCount);
    int c = 0;
    // Saved units return in store order, one for each non-empty member slot walked group by group,
    // not matched by general, and are appended after side 0's present units.
    for (int g = 0; g < groups; ++g) {
        for (int m = 1; m <= kRinjiKumiMember; ++m) {
            if (k.rinji_kumi[g][m] == -1)
                continue;
            // A side never passes 13 units, and only merged members come back.
            if (n + c >= kN || c >= saved) {
                Debug_Trace_Out("Kassen_Butai_Narabekae", n + c, saved);
                continue;
            }
            Units(0)[n + c] = hozon.hozon_butai[c];
            ++c;
        }
    }
    kassen.butai_kazu[0] = static_cast<uint8_t>(n + c);
    // Once the units are back, every group's slots are cleared to -1 and the selection marks are
    // zeroed.
    for (int g = 0; g < groups; ++g)
        std::fill(std::begin(k.rinji_kumi[g]), std::end(k.rinji_kumi[g]), int16_t{-1});
    std::fill(std::begin(rinji_hensei.rinji_sentaku), std::end(rinji_hensei.rinji_sentaku), uint8_t{0});
}

}  // namespace

int Kassen_Butai_Narabekae(uint8_t kind) {
    // One Work serves every ordering kind; the merge kind builds its own, and the other
    // temporary-unit kinds need none.
    Work w;
    switch (kind) {
        case NARABEKAE_HEISUU:
            Heisuu_Order(w);
            break;
        case NARABEKAE_MIHAITI:
            Mihaiti_Order(w);
            break;
        case NARABEKAE_HAITI:
            Haiti_Order(w);
            break;
        case NARABEKAE_SYUBI0:
            Syubi_Remove(0);
            break;
        case NARABEKAE_SYUBI1:
            Syubi_Remove(1);
            break;
        case NARABEKAE_HAITI_MARK:
            Haiti_Order(w);
            Marks_Refresh();
            break;
        case NARABEKAE_HAITI1:
            if (!Haiti1_Order(w))
                return 0;
            break;
        case NARABEKAE_MIHAITI2:
            Mihaiti2_Order(w);
            break;
        case NARABEKAE_RINJI0:
            Rinji_Merge(0);
            break;
        case NARABEKAE_RINJI1:
            Rinji_Merge(1);
            break;
        case NARABEKAE_RINJI_SAI:
            Rinji_Again(true);
            break;
        case NARABEKAE_RINJI_MODOSI:
            Rinji_Again(false);
            break;
        case NARABEKAE_RINJI_KAISAN:
            Rinji_Kaisan();
            break;
        // An unknown kind rearranges nothing but still runs the common ending and returns 1.
        default:
            break;
    }
    Common_Ending();
    return 1;
}
