/*
 * Decides which of a computer house's army groups march, and files them into the house's army
 * slots. Syutujin_Kettei walks the groups in order and picks the first raising method that holds
 * for each one. It releases a group when no method holds or when money or free slots run short,
 * and otherwise pays the cost and commits it. Only after every group is decided are the groups not
 * dropped filed through Gundan_GunSlot_Set. The follow-up marches build group 0 from a besieged
 * castle, or several groups from the plan's target slots, then run one group through
 * Sikou_Gundan_Syutujin1, which does the same test, pay, commit and file steps for that group
 * alone; the temple house skips the tests and costs in both paths.
 */
#include "ai_plan/gundan_syutujin.h"

#include <algorithm>
#include <array>

#include "ai_plan/gundan_busyo.h"
#include "ai_plan/gundan_heiryoku.h"
#include "ai_plan/sikou_syutujin.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/sikou_gundan.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/random.h"

namespace {

using gundan_flags = std::array<uint8_t, kSikouGundanCount>;

// Keeps a caller's group count inside the group table, so a negative n walks no groups at all.
int Groups(int8_t n) {
    return std::clamp<int>(n, 0, kSikouGundanCount);
}

// True when the last Gundan_Kouho_Make left no candidate generals; the follow-up marches then stop
// before any general is handed out.
bool Kouho_Nasi() {
    return gundan_kouho.count == 0;
}

// Counts the house's empty plan slots; Syutujin_Kettei takes this once and then counts it down
// itself as groups commit.
int Free_Slots(int8_t house) {
    int free = 0;
    for (int s = 0; s < kGunSlotPlanCount; ++s) {
        if (gun_slot_table[house].slot[s].state == kGunSlotEmpty)
            ++free;
    }
    return free;
}

// The first way of raising troops that holds, in the order of the season form; 0 none.
uint8_t Houhou_Sagasu(int8_t house, int8_t g, gundan_kisetu form) {
    // Own troops come first in both forms; after that the campaign form prefers lent garrisons and
    // levies to guard troops, and the off-season form tries guard troops first.
    if (Gundan_Jihei_Syutujin(house, g) == 1)
        return GUNDAN_HOUHOU_JIHEI;
    if (form == GUNDAN_KISETU) {
        if (Gundan_Karihei_Syutujin(house, g, form) == 1)
            return GUNDAN_HOUHOU_KARIHEI;
        if (Gundan_Tyokkatu_Syutujin(house, g, form) == 1)
            return GUNDAN_HOUHOU_TYOKKATU;
        if (Gundan_Hatamoto_Syutujin(house, g) == 1)
            return GUNDAN_HOUHOU_HATAMOTO;
        return GUNDAN_HOUHOU_NASI;
    }
    if (Gundan_Hatamoto_Syutujin(house, g) == 1)
        return GUNDAN_HOUHOU_HATAMOTO;
    if (Gundan_Karihei_Syutujin(house, g, form) == 1)
        return GUNDAN_HOUHOU_KARIHEI;
    if (Gundan_Tyokkatu_Syutujin(house, g, form) == 1)
        return GUNDAN_HOUHOU_TYOKKATU;
    return GUNDAN_HOUHOU_NASI;
}

// Pays the march cost from the funds and the budget, neither going below 0.
void Hiyou_Harau(int8_t house, int cost, int64_t& budget) {
    daimyouk& d = daimyouk_table[house];
    // Done in 64 bits so that a cost larger than the funds clamps to 0 instead of wrapping: money
    // 300 and cost 500 leave 0.
    d.money = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(d.money) - cost));
    budget = std::max<int64_t>(0, budget - cost);
}

// done marks each dropped group and method holds the way each committed group raised its troops;
// both arrays are passed as they stand to Gundan_Busyo_Saihaibun whenever a group drops, so at
// that moment every group after it still shows method 0.
void Syutujin_Kettei(int8_t house, int8_t n, gundan_kisetu form) {
    if (!Daimyouk_Id_Valid(house))
        return;
    const int groups = Groups(n);
    gundan_flags done{};
    gundan_flags method{};
    daimyouk& d = daimyouk_table[house];
    // The budget is a local sum of the two plan fields; on this path only the house's money is
    // lowered by payments, and the plan fields are left as they are.
    int64_t budget = static_cast<int64_t>(d.keikaku.sortie_budget) + d.keikaku.armaments_budget;
    // Each commit uses up one slot, so a group that would need a slot beyond the free ones is
    // released instead of committed.
    int slots_left = Free_Slots(house);
    for (int i = 0; i < groups; ++i) {
        const auto g = static_cast<int8_t>(i);
        sikou_gundan_rec& r = sikou_gundan[i];
        // The temple house gets its troops set with no method test, cost or slot check; a group
        // left with no members is marked done and is never filed.
        if (house == DAIMYOUK_JISYA) {
            Gundan_Heiryoku_Set101(house, g);
            if (r.count == 0)
                done[i] = 1;
            continue;
        }
        // The campaign form drops a group that has no rally castle, and the off-season form drops
        // one with no target or no members; neither form checks the other form's fields.
        const bool unusable = form == GUNDAN_KISETU ? r.rally_castle == SIRO_NONE
                                                    : r.target_castle == SIRO_NONE || r.count == 0;
        const uint8_t m = unusable ? uint8_t{GUNDAN_HOUHOU_NASI} : Houhou_Sagasu(house, g, form);
        if (m == GUNDAN_HOUHOU_NASI) {
            Gundan_Kaisan(house, g);
            done[i] = 1;
            // The target is cleared only on this path; a group released for lack of money or slots
            // keeps its target and is only marked done.
            r.target_castle = SIRO_NONE;
            Gundan_Busyo_Saihaibun(house, n, done, method);
            continue;
        }
        const int cost = Gundan_Syutujin_Hiyou(house, g);
        // With no army slot left for it the group is released before anything is paid: the
        // money, levies and generals would otherwise go to a march never filed.
        if (budget < cost || slots_left <= 0) {
            Gundan_Kaisan(house, g);
            done[i] = 1;
            Gundan_Busyo_Saihaibun(house, n, done, method);
            continue;
        }
        // Payment comes only once the group is sure to be committed, so a released group costs
        // nothing.
        Hiyou_Harau(house, cost, budget);
        method[i] = m;
        Gundan_Kakutei(house, g);
        --slots_left;
    }
    // Filing waits until every group is decided, so a group committed early can still receive
    // generals handed round when a later group drops.
    for (int i = 0; i < groups; ++i) {
        if (done[i] == 0)
            Gundan_GunSlot_Set(house, static_cast<int8_t>(i));
    }
}

// A castle counts here when its id is valid and its siege fort level is nonzero.
bool Sonsyou(int16_t castle) {
    return Siro_Id_Valid(castle) && siro_table[castle].siege_fort_level != 0;
}

// One castle of the list, drawn when it holds two or more; -1 for an empty list.
int16_t Hitotu_Erabu(const std::array<int16_t, SIRO_MAX>& list, int n) {
    // A list of one is returned without drawing, so no random number is used up.
    if (n == 0)
        return SIRO_NONE;
    if (n == 1)
        return list[0];
    return list[plat::rand_next() % n];
}

int8_t Owner(int16_t castle) {
    return siro_table[castle].house;
}

// Lowers the march budget fields by the cost (the sortie share first), neither below 0.
void Yosan_Herasu(daimyouk_keikaku& k, int cost) {
    // A negative cost takes nothing. The sortie share pays first and armaments pays the rest, each
    // capped at what the field holds: sortie 30, armaments 50 and cost 50 leave 0 and 30.
    const uint32_t c = static_cast<uint32_t>(std::max(cost, 0));
    const uint32_t from_sortie = std::min(k.sortie_budget, c);
    k.sortie_budget -= from_sortie;
    k.armaments_budget -= std::min(k.armaments_budget, c - from_sortie);
}

}  // namespace

void Gundan_Syutujin_Kisetu(int8_t house, int8_t n) {
    Syutujin_Kettei(house, n, GUNDAN_KISETU);
}

void Gundan_Syutujin_Kisetugai(int8_t house, int8_t n) {
    Syutujin_Kettei(house, n, GUNDAN_KISETUGAI);
}

void Gundan_GunSlot_Set(int8_t house, int8_t g) {
    if (!Daimyouk_Id_Valid(house) || g < 0 || g >= kSikouGundanCount)
        return;
    sikou_gundan_rec& r = sikou_gundan[g];
    // A group with no target or no members is never filed.
    if (r.target_castle == SIRO_NONE || r.count < 1)
        return;
    // A lone general whose work pairs hold no soldiers at all leaves the group unfiled.
    if (r.count == 1 && Busho_Id_Valid(r.generals[0])) {
        int sum = 0;
        for (const busho_troop_source& p : busho_table[r.generals[0]].army_work)
            sum += p.soldiers;
        if (sum == 0)
            return;
    }
    // Duplicate members are removed, keeping the first of each: {5, 7, 5} with count 3 becomes {5,
    // 7} with count 2, and the tail is refilled with none.
    int kept = 0;
    for (int i = 0; i < r.count && i < kSikouGundanBusyoMax; ++i) {
        const int16_t m = r.generals[i];
        if (std::find(r.generals, r.generals + kept, m) == r.generals + kept)
            r.generals[kept++] = m;
    }
    std::fill(r.generals + kept, std::end(r.generals), BUSHO_NONE);
    r.count = static_cast<int16_t>(kept);
    // Only a member who brings soldiers of his own joins the army; one without stays behind,
    // though he is marked as having acted and his troop sources are written like the others'.
    // With nobody to join it there is no army to file.
    const int n = std::min<int>(r.count, kSikouGundanBusyoMax);
    const auto joins = [](int16_t m) {
        return Busho_Id_Valid(m) && busho_table[m].army_work[0].soldiers != 0;
    };
    if (std::none_of(r.generals, r.generals + n, joins))
        return;
    // The first empty slot in index order is taken; with none free, nothing is written.
    gun_slot* slot = nullptr;
    for (int s = 0; s < kGunSlotPlanCount && slot == nullptr; ++s) {
        if (gun_slot_table[house].slot[s].state == kGunSlotEmpty)
            slot = &gun_slot_table[house].slot[s];
    }
    if (slot == nullptr)
        return;
    slot->state = 1;
    // The slot is flagged when the target castle belongs to the player's house.
    slot->player_flag =
        Siro_Id_Valid(r.target_castle) && Owner(r.target_castle) == sys_joutai.player_house ? 1 : 0;
    slot->target_castle = r.target_castle;
    slot->rally_castle = r.rally_castle;
    // The members who join close up in the group's order and the count is theirs: every entry
    // within the count is a general, as the battle launch and the forming of the units read it.
    slot->member_count = 0;
    std::fill(std::begin(slot->members), std::end(slot->members), BUSHO_NONE);
    for (int j = 0; j < n; ++j) {
        const int16_t m = r.generals[j];
        if (!Busho_Id_Valid(m))
            continue;
        busho& b = busho_table[m];
        if (joins(m))
            slot->members[slot->member_count++] = m;
        b.acted = 1;
        // Pairs 0 and 4 are copied as they are; any other pair is copied only when its castle is
        // valid, and is otherwise cleared to no castle and 0 soldiers.
        for (int k = 0; k < BUSHO_TROOP_SOURCE_MAX; ++k) {
            const busho_troop_source& w = b.army_work[k];
            if (k == 0 || k == 4 || Siro_Id_Valid(w.castle))
                b.troop_sources[k] = w;
            else
                b.troop_sources[k] = {SIRO_NONE, 0};
        }
    }
}

// Up to four targets are tried in order: the main castle when besieged, one besieged castle drawn
// from all of them, and two separate draws from the besieged castles whose lord counts as the
// house's own, which may pick the same castle twice.
void Sikou_SonsyouSiro_Syutujin(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return;
    std::array<int16_t, 4> kouho{SIRO_NONE, SIRO_NONE, SIRO_NONE, SIRO_NONE};
    const int16_t main_castle = daimyouk_table[house].main_castle;
    if (Sonsyou(main_castle))
        kouho[0] = main_castle;
    std::array<int16_t, SIRO_MAX> all{};
    std::array<int16_t, SIRO_MAX> own{};
    int n_all = 0;
    int n_own = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (!Sonsyou(c))
            continue;
        all[n_all++] = c;
        if (Siro_Jousyu_Jike_Hantei(house, siro_table[c].lord) == 1)
            own[n_own++] = c;
    }
    kouho[1] = Hitotu_Erabu(all, n_all);
    kouho[2] = Hitotu_Erabu(own, n_own);
    kouho[3] = Hitotu_Erabu(own, n_own);

    // Only group 0 is used for this march.
    Sikou_Gundan_Work_Reset(house);
    sikou_gundan_rec& r = sikou_gundan[0];
    // The first candidate with a rally castle is taken and the search stops, so if that candidate
    // fails the ownership check below, no later candidate is tried.
    for (int16_t t : kouho) {
        if (t == SIRO_NONE)
            continue;
        const int16_t rally = Gundan_SyuuketuSiro_Get(house, t);
        if (rally != SIRO_NONE) {
            r.target_castle = t;
            r.rally_castle = rally;
            break;
        }
    }
    if (r.target_castle == SIRO_NONE)
        return;
    // A march toward one of the house's own castles never goes out.
    if (Owner(r.rally_castle) == Owner(r.target_castle)) {
        Sikou_Gundan_Clear(r);
        return;
    }
    Nissuu_Memo nissuu(house);
    Gundan_Kouho_Make(house, 1, &nissuu);
    if (Kouho_Nasi())
        return;
    Gundan_Busyo_Haibun(house, 1, &nissuu);
    // The required strength scales with the siege fort level: level 3 asks for 300.
    r.required = 100.0 * siro_table[r.target_castle].siege_fort_level;
    Sikou_Gundan_Syutujin1(house, 0);
}

void Sikou_Mokuhyou_Syutujin(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return;
    Sikou_Gundan_Work_Reset(house);
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    int n = 0;
    // Each usable target slot becomes the next group, so groups 0 to n-1 have no gaps. A missing
    // rally castle is looked up and written back into the plan slot, and a slot whose rally castle
    // is still invalid is skipped.
    for (int i = 0; i < KEIKAKU_TARGET_SLOT_MAX; ++i) {
        const int16_t t = k.target_castles[i];
        if (!Siro_Id_Valid(t) || Sikou_Siro_Kougeki_Kanou(house, t) == 0)
            continue;
        if (k.rally_castles[i] == SIRO_NONE)
            k.rally_castles[i] = Gundan_SyuuketuSiro_Get(house, t);
        if (!Siro_Id_Valid(k.rally_castles[i]))
            continue;
        sikou_gundan[n].target_castle = t;
        sikou_gundan[n].rally_castle = k.rally_castles[i];
        ++n;
    }
    if (n == 0)
        return;
    // A group whose rally castle has the same owner as its target is emptied but still counted in
    // n.
    for (int i = 0; i < n; ++i) {
        sikou_gundan_rec& r = sikou_gundan[i];
        if (Owner(r.rally_castle) == Owner(r.target_castle)) {
            r.target_castle = SIRO_NONE;
            r.rally_castle = SIRO_NONE;
        }
    }
    Nissuu_Memo nissuu(house);
    Gundan_Kouho_Make(house, static_cast<int8_t>(n), &nissuu);
    if (Kouho_Nasi())
        return;
    Gundan_Busyo_Haibun(house, static_cast<int8_t>(n), &nissuu);
    Gundan_Hituyou_Set(n, false);
    // One of the n groups is drawn; if it is one emptied above, it has no rally castle,
    // Sikou_Gundan_Syutujin1 releases it, and nothing marches.
    Sikou_Gundan_Syutujin1(house, static_cast<int8_t>(plat::rand_next() % n));
}

void Sikou_Gundan_Syutujin1(int8_t house, int8_t g) {
    if (!Daimyouk_Id_Valid(house) || g < 0 || g >= kSikouGundanCount)
        return;
    // The temple house is filed directly, with no method test, no cost and no budget change.
    if (house == DAIMYOUK_JISYA) {
        Gundan_GunSlot_Set(house, g);
        return;
    }
    if (sikou_gundan[g].rally_castle == SIRO_NONE) {
        Gundan_Kaisan(house, g);
        return;
    }
    // Methods are tried in the campaign order, with guard troops judged at half strength; the cost
    // is only asked for when one of them holds.
    const bool holds =
        Gundan_Jihei_Syutujin(house, g) == 1 || Gundan_Karihei_Syutujin(house, g, GUNDAN_KISETU) == 1 ||
        Gundan_Tyokkatu_Syutujin(house, g, GUNDAN_KISETU) == 1 || Gundan_HatamotoHan_Syutujin(house, g) == 1;
    const int cost = holds ? Gundan_Syutujin_Hiyou(house, g) : 0;
    daimyouk& d = daimyouk_table[house];
    // Unlike Syutujin_Kettei, this path lowers both the money and the plan's budget fields.
    const int64_t budget = static_cast<int64_t>(d.keikaku.sortie_budget) + d.keikaku.armaments_budget;
    if (!holds || budget < cost || Free_Slots(house) == 0) {
        Gundan_Kaisan(house, g);
        return;
    }
    // The copy in left is thrown away; Hiyou_Harau is called here for the money, and Yosan_Herasu
    // lowers the plan fields.
    int64_t left = budget;
    Hiyou_Harau(house, cost, left);
    Yosan_Herasu(d.keikaku, cost);
    Gundan_Kakutei(house, g);
    Gundan_GunSlot_Set(house, g);
}

// For a valid group of this house, group state 3 rules the lord out and state 2 counts him in even
// if his own house differs; every other case falls back to the lord's own house.
int Siro_Jousyu_Jike_Hantei(int8_t house, int16_t lord) {
    if (!Busho_Id_Valid(lord))
        return 0;
    const busho& b = busho_table[lord];
    if (Bushog_Id_Valid(b.group) && bushog_table[b.group].house == house) {
        if (bushog_table[b.group].state == 3)
            return 0;
        if (bushog_table[b.group].state == 2)
            return 1;
    }
    return b.house == house ? 1 : 0;
}
