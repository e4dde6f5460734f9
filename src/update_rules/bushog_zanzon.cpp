// Groups that belong to no house.
#include "update_rules/bushog_zanzon.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/id_list.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"

namespace {

// A remnant's leader must have reached this age before its pledged generals give up on it.
constexpr int kKetsubetuNenrei = 50;
// The goodwill that each house slot holding 0 is raised to when BushoG_Toryou_Koutai acts on a
// dormant or remnant group.
constexpr uint8_t kKoukanSaitei = 50;

// A record with free set to 1 is an unused table cell, and every pass skips it.
bool In_Use(const bushog& g) {
    return g.free != 1;
}

int Member_Count(const bushog& g) {
    return List_Kazu(g.members, BUSHOG_MEMBER_MAX);
}

// The general takes the lead; the old leader goes to the end of the members.
void Toryou_Set(bushog& g, int16_t general) {
    // The new leader is not moved, since he is already taken from the members; only the old one
    // goes to the end, by removal then append.
    const int16_t old = g.leader;
    g.leader = general;
    if (old == BUSHO_NONE)
        return;
    List_Sakujo(g.members, old, BUSHOG_MEMBER_MAX);
    List_Tuika(g.members, old, BUSHOG_MEMBER_MAX);
}

}  // namespace

void BushoG_Zanzon_Seiri() {
    for (int16_t group = 0; group < BUSHOG_MAX; ++group) {
        bushog& g = bushog_table[group];
        if (!In_Use(g) || g.state != BUSHOG_HOUSE)
            continue;
        // A castle remembers the group while half its support, rounded down, stays below its
        // countdown. Support 61 gives 30, so a countdown of 31 keeps the group a remnant and one
        // of 30 does not.
        const bool remembered = std::any_of(
            std::begin(siro_table), std::end(siro_table),
            [group](const siro& s) { return s.former_group == group && s.support / 2 < s.former_countdown; });
        if (!remembered)
            g.state = BUSHOG_UNUSED;
    }
}

void BushoG_Toryou_Koutai() {
    for (int16_t group = 0; group < BUSHOG_MAX; ++group) {
        bushog& g = bushog_table[group];
        if (!In_Use(g) || Member_Count(g) <= 1)
            continue;
        // Groups inside a house pass the lead only to a member who is not absent, and their
        // goodwill is left alone.
        if (g.state == BUSHOG_INSIDE) {
            const int16_t n = BushoG_Yuusyuu_Get(group, 1);
            if (n != BUSHO_NONE && n != g.leader)
                Toryou_Set(g, n);
            continue;
        }
        if (g.state != BUSHOG_UNUSED && g.state != BUSHOG_HOUSE)
            continue;
        const int16_t n = BushoG_Yuusyuu_Get(group, 0);
        // A dormant or remnant group acts when it has an abler member or when its used slots hold
        // no goodwill at all; with neither, it is left as it is.
        if (BushoG_KankeiZero_Check(group) != 1 && n == BUSHO_NONE)
            continue;
        if (n != BUSHO_NONE)
            Toryou_Set(g, n);
        for (bushog_kankei_daimyou& slot : g.house_slots) {
            if (slot.value1 == 0)
                slot.value1 = kKoukanSaitei;
        }
    }
}

int16_t BushoG_Yuusyuu_Get(int16_t group, int8_t mode) {
    if (!Bushog_Check(group, "BushoG_Yuusyuu_Get"))
        return BUSHO_NONE;
    const bushog& g = bushog_table[group];
    const uint16_t bar = Busho_Id_Valid(g.leader) ? Busyo_NouryokuGoukei_Get(g.leader) : 0;
    // Members are packed, so the first empty cell ends the list. The first member above the bar
    // wins, not the ablest, and with no valid leader the bar is 0.
    for (const int16_t m : g.members) {
        if (m == BUSHO_NONE)
            break;
        if (m == g.leader || !Busho_Check(m, "BushoG_Yuusyuu_Get"))
            continue;
        const busho& b = busho_table[m];
        if (b.appeared != 1 || (mode == 1 && b.absent != 0))
            continue;
        if (Busyo_NouryokuGoukei_Get(m) > bar)
            return m;
    }
    return BUSHO_NONE;
}

uint8_t BushoG_KankeiZero_Check(int16_t group) {
    if (!Bushog_Check(group, "BushoG_KankeiZero_Check"))
        return 0;
    // Used slots come first, so the scan stops at the first empty one; a group with no used slot
    // counts as holding no goodwill.
    for (const bushog_kankei_daimyou& slot : bushog_table[group].house_slots) {
        if (slot.house == DAIMYOUK_NONE)
            break;
        if (slot.value1 > 0)
            return 0;
    }
    return 1;
}

uint8_t Busyo_Ketsubetu_List(busyo_ketsubetu_span out) {
    std::ranges::fill(out, busyo_ketsubetu{});
    int n = 0;
    for (int16_t group = 0; group < BUSHOG_MAX; ++group) {
        bushog& g = bushog_table[group];
        if (!In_Use(g) || (g.state != BUSHOG_HOUSE && g.state != BUSHOG_UNUSED))
            continue;
        // The leader must be at least 50 by year subtraction: born in year 100, he qualifies from
        // year 150, since 150 > 149.
        if (!Busho_Id_Valid(g.leader) ||
            sys.year <= busho_table[g.leader].birth_year + (kKetsubetuNenrei - 1))
            continue;
        const auto away = std::count_if(
            std::begin(busho_table), std::end(busho_table),
            [group](const busho& b) { return b.allegiance_group == group && b.dead == 0 && b.absent == 1; });
        if (away < 2)
            continue;
        // Candidates are tried in id order, each with its own draw, and the first to pass leaves
        // the members and loses his pledge. At most one leaves a group, so out never takes more
        // than BUSHOG_MAX entries.
        for (int16_t id = 0; id < BUSHO_MAX; ++id) {
            busho& b = busho_table[id];
            if (b.allegiance_group != group || Busyo_Ketsubetu_Check(id) != 1)
                continue;
            List_Sakujo(g.members, id, BUSHOG_MEMBER_MAX);
            b.allegiance_group = BUSHOG_NONE;
            out[n++] = {group, id};
            break;
        }
    }
    return n > 0 ? 1 : 0;
}

uint8_t Busyo_Ketsubetu_Check(int16_t general) {
    if (!Busho_Check(general, "Busyo_Ketsubetu_Check"))
        return 0;
    const busho& b = busho_table[general];
    // The group's leader never parts. For anyone else the chance is his age in thousandths, so a
    // general of 60 parts on 60 draws in 1000.
    if (Bushog_Id_Valid(b.allegiance_group) && bushog_table[b.allegiance_group].leader == general)
        return 0;
    const int age = static_cast<int>(sys.year) - static_cast<int>(b.birth_year);
    return plat::rand_next() % 1000 < age ? 1 : 0;
}
