/*
 * Decides which commands toward local clans and outside vassals the acting house may use, sets
 * their costs, builds the groups each command may target, and fills the dialogue's step lists. An
 * availability test sets and checks the cost, builds the command's target groups and the envoys,
 * and asks whether some envoy reaches some group. Every target list starts from
 * Gaikou_GouzokuTaisyou_List and is narrowed with Bushog_Keep. The dialogue steps share
 * gaikou_bushog_list and the envoy lists of gaikou_sagyou, so step 1 works on the list step 0 left
 * and steps 11 and 12 on the list step 10 left.
 */
#include "commands/gouzoku.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_dantai.h"
#include "commands/gaikou_list.h"
#include "commands/meirei_hiyou.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gaikou_bushog_sagyou.h"
#include "core/gaikou_meirei_types.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/slot_list.h"

namespace {

using bushog_list = std::array<int16_t, BUSHOG_MAX>;

uint32_t T10(uint8_t rank) {
    return Hiyou_Get(HIYOU_T10, rank);
}
// Keeps, in order, the groups of the list that pass; -1 behind.
template <typename Keep>
void Bushog_Keep(bushog_span list, Keep keep) {
    size_t n = 0;
    // Stops at the first BUSHOG_NONE. The kept groups move to the front and keep their order.
    for (size_t i = 0; i < list.size() && list[i] != BUSHOG_NONE; ++i) {
        if (keep(list[i]))
            list[n++] = list[i];
    }
    std::fill(list.begin() + static_cast<std::ptrdiff_t>(n), list.end(), BUSHOG_NONE);
}

// The target list of a command into the list; 36 takes the base list, a number outside 35..38 none.
void Taisyou_List(int command, int8_t house, bushog_span list) {
    switch (command) {
        case MEIREI_GOUZOKU_WAGI:
            Gaikou_GouzokuWagiTaisyou_List(house, list);
            return;
        case MEIREI_GOUZOKU_SISYA:
            Gaikou_GouzokuTaisyou_List(house, list);
            return;
        case MEIREI_TOZAMAKA:
            Gaikou_TozamakaTaisyou_List(house, list);
            return;
        case MEIREI_JINEI_IDOU:
            Gaikou_JineiIdouTaisyou_List(house, list);
            return;
        default:
            std::ranges::fill(list, BUSHOG_NONE);
            return;
    }
}

// The availability steps of the four commands, stopping at the first that fails.
int Kanou(int command, bool money) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_GouzokuMenu_Set"))
        return 0;
    // For troop movement this cost reads whatever target house the work record already holds. Its
    // money is tested per group inside its target list, which leaves the last group's house and
    // cost in the records.
    Gaikou_GouzokuCost_Set(command);
    if (!Meirei_Cp_Check(a))
        return 0;
    if (money && !Meirei_Kane_Check(a))
        return 0;
    bushog_list groups;
    Taisyou_List(command, a, groups);
    // An empty target list fails before the envoys are gathered.
    if (groups[0] == BUSHOG_NONE)
        return 0;
    std::array<int16_t, BUSHO_MAX> envoys;
    Gaikou_TaisyouList_Make(a, envoys);
    if (envoys[0] == BUSHO_NONE)
        return 0;
    return Gaikou_BushogSisya_Check(groups, envoys);
}

}  // namespace

// ---- Menu and availability ----

void Gaikou_GouzokuMenu_Set() {
    // Each test rewrites the work records' cost, so afterwards they hold the values of the
    // troop-movement test.
    Gaikou_Koumoku_Set(MEIREI_GOUZOKU_FIRST, MEIREI_GOUZOKU_WAGI, Gaikou_GouzokuWagi_Check());
    Gaikou_Koumoku_Set(MEIREI_GOUZOKU_FIRST, MEIREI_GOUZOKU_SISYA, Gaikou_GouzokuSisya_Check());
    Gaikou_Koumoku_Set(MEIREI_GOUZOKU_FIRST, MEIREI_TOZAMAKA, Gaikou_Tozamaka_Check());
    Gaikou_Koumoku_Set(MEIREI_GOUZOKU_FIRST, MEIREI_JINEI_IDOU, Gaikou_JineiIdou_Check());
}

int Gaikou_GouzokuSisya_Check() {
    return Kanou(MEIREI_GOUZOKU_SISYA, true);
}
int Gaikou_GouzokuWagi_Check() {
    return Kanou(MEIREI_GOUZOKU_WAGI, true);
}
int Gaikou_Tozamaka_Check() {
    return Kanou(MEIREI_TOZAMAKA, true);
}
int Gaikou_JineiIdou_Check() {
    return Kanou(MEIREI_JINEI_IDOU, false);
}

// ---- Costs ----

void Gaikou_GouzokuCost_Set(int command) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_GouzokuCost_Set")) {
        Meirei_Hiyou_Set(0, 0);
        return;
    }
    const uint8_t ra = daimyouk_table[a].rank;
    switch (command) {
        case MEIREI_GOUZOKU_WAGI:
        case MEIREI_GOUZOKU_SISYA:
            // Peace and envoy cost 1 and Hiyou_T50 of the rank plus 10; for example, a T50 of 40
            // gives 50.
            Meirei_Hiyou_Set(1, Hiyou_T50(ra) + 10);
            return;
        case MEIREI_TOZAMAKA:
            Meirei_Hiyou_Set(2, 2 * T10(ra));
            return;
        case MEIREI_JINEI_IDOU: {
            const int8_t f = siji_sagyou.target_house;
            // Example: a T10 of 30 for the acting house's rank and 20 for the target house's rank
            // give 2 × (30 + 20) = 100. An invalid target house gives 0.
            const uint32_t money = Daimyouk_Id_Valid(f) ? 2 * (T10(ra) + T10(daimyouk_table[f].rank)) : 0;
            Meirei_Hiyou_Set(2, money);
            return;
        }
        default:
            Meirei_Hiyou_Set(0, 0);
            return;
    }
}

// ---- Groups the house may approach ----

void Gaikou_GouzokuTaisyou_List(int8_t house, bushog_span list) {
    std::ranges::fill(list, BUSHOG_NONE);
    if (!Daimyouk_Check(house, "Gaikou_GouzokuTaisyou_List"))
        return;
    size_t n = 0;
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        const bushog& b = bushog_table[g];
        // Free groups and groups already approached this turn are never listed.
        if (b.free == 1 || b.approached == 1)
            continue;
        // Local clans of any house are taken, and so are outside vassals of other houses; the
        // house's own outside vassals are not.
        if (b.state != BUSHOG_GOUZOKU && (b.state != BUSHOG_TOZAMA || b.house == house))
            continue;
        // The house must appear in the group's house slots.
        if (Slot_Kensaku(b.house_slots, house) >= BUSHOG_HOUSE_SLOT_MAX)
            continue;
        list[n++] = g;
    }
    // With no candidate, the reach sets are not built.
    if (n == 0)
        return;
    // The reach of the house, and the groups ruling a castle within it, worked out once.
    const gaikou_kuni_set reach = Gaikou_TouchakuKuni_Make(house);
    const gaikou_bushog_set by_castle = Gaikou_BushogKuni_Mark(reach);
    Bushog_Keep(list, [&](int16_t g) {
        const int16_t main = bushog_table[g].main_castle;
        const bool by_main = Siro_Id_Valid(main) && Kuni_Id_Valid(siro_table[main].province) &&
                             reach[siro_table[main].province];
        // A group is kept when its main castle's province is in the house's reach, or when it
        // rules some castle inside that reach.
        return by_main || by_castle[g];
    });
}

void Gaikou_GouzokuWagiTaisyou_List(int8_t house, bushog_span list) {
    Gaikou_GouzokuTaisyou_List(house, list);
    Bushog_Keep(list, [house](int16_t g) {
        const bushog_kankei_daimyou* slots = bushog_table[g].house_slots;
        const uint8_t k = Slot_Kensaku(slots, house);
        // Peace is offered only to groups whose slot for this house records war.
        return k < BUSHOG_HOUSE_SLOT_MAX && slots[k].kind == KANKEI_KOUSEN;
    });
}

void Gaikou_TozamakaTaisyou_List(int8_t house, bushog_span list) {
    Gaikou_GouzokuTaisyou_List(house, list);
    Bushog_Keep(list, [](int16_t g) {
        // Only local clans tied to no house can be made outside vassals.
        return bushog_table[g].state == BUSHOG_GOUZOKU && bushog_table[g].house == DAIMYOUK_NONE;
    });
}

void Gaikou_JineiIdouTaisyou_List(int8_t house, bushog_span list) {
    Gaikou_GouzokuTaisyou_List(house, list);
    Bushog_Keep(list, [house](int16_t g) {
        const bushog& b = bushog_table[g];
        if (b.state != BUSHOG_TOZAMA || b.house == DAIMYOUK_NONE)
            return false;
        // The target house and cost are written per group, so the money test matches that group's
        // house. The last group tested leaves its values in the work records.
        siji_sagyou.target_house = b.house;
        Gaikou_GouzokuCost_Set(MEIREI_JINEI_IDOU);
        return Meirei_Kane_Check(house);
    });
}

int Gaikou_BushogSiroKuni_Check(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Gaikou_BushogSiroKuni_Check") ||
        !Bushog_Check(group, "Gaikou_BushogSiroKuni_Check"))
        return 0;
    const gaikou_kuni_set reach = Gaikou_TouchakuKuni_Make(house);
    for (const siro& s : siro_table) {
        // A castle with an invalid province is skipped, never used as an index.
        if (s.group == group && Kuni_Id_Valid(s.province) && reach[s.province])
            return 1;
    }
    return 0;
}

// ---- The dialogue's step lists ----

void Gaikou_GouzokuList_Make(int step) {
    const int8_t a = sys_joutai.acting_house;
    gaikou_sagyou_rec& w = gaikou_sagyou;
    // The group list lives in gaikou_bushog_list, so it persists between the steps.
    const bushog_span groups(gaikou_bushog_list);
    switch (step) {
        case 0:
            Taisyou_List(sys_joutai.meirei_bangou, a, groups);
            Gaikou_TaisyouList_Make(a, w.sisya);
            // Drops the groups no envoy reaches, before their main-castle provinces are listed.
            Gaikou_BushogSisya_Filter(groups, w.sisya);
            Gaikou_BushogKuni_List(groups, w.daimyouk_kuni);
            Gaikou_KuniList_Set(w.daimyouk_kuni, 0);
            return;
        case 1:
            // Narrows the list step 0 left, in place, to the groups of the chosen province.
            Gaikou_BushogKuni_Filter(groups, static_cast<int8_t>(siji_sagyou.chosen_province));
            Gaikou_SiroList_Set2(groups);
            return;
        case 10: {
            const int16_t group = Gaikou_Bushog_Get();
            // Starts from every envoy that step 0 stored, then keeps those that reach the chosen
            // group; no group leaves none.
            std::ranges::copy(w.sisya, std::begin(w.touchaku));
            if (group == BUSHOG_NONE)
                std::ranges::fill(w.touchaku, BUSHO_NONE);
            else
                Gaikou_SisyaBushogList_Filter(group, w.touchaku);
            Gaikou_BusyoStep_List(0, w.touchaku, 2);
            return;
        }
        case 11:
        case 12:
            // Steps 11 and 12 pass 1 and 2 and reuse the envoys step 10 stored in touchaku.
            Gaikou_BusyoStep_List(step - 10, w.touchaku, 2);
            return;
        default:
            return;
    }
}
