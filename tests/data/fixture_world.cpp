/*
 * Builds a small test world by writing straight into the global tables. Reset clears the
 * registered tables, then gives every general, group, castle, house, province and sea area an
 * unused state with its id fields at -1. The other helpers then fill in single records on top of
 * that. Reset must run first, and a later call on the same record overwrites what an earlier call
 * set. Group enrols its leader through Member, and Road, Relation and Attach write both sides of a
 * tie so the two records agree.
 */
#include "data/fixture_world.h"

#include <algorithm>

#include "data/id_list.h"
#include "data/kuni.h"
#include "data/scenario_load.h"
#include "data/suiiki.h"
#include "data/table_registry.h"
#include "update/kousin_sinkou.h"

namespace fixture {

void Reset() {
    // The loops below run after the registry reset and set each cross-reference to -1, so no
    // record points at another until a helper links them.
    Table_Registry_ResetAll();
    for (int i = 0; i < BUSHO_MAX; ++i) {
        busho& b = busho_table[i];
        // Each record's id equals its slot, so busho_table[i].id == i.
        b.id = static_cast<int16_t>(i);
        b.house = -1;
        b.group = -1;
        b.mibun = MIBUN_RONIN;
        b.residence = -1;
        b.serving_castle = -1;
        b.stationed_castle = -1;
        b.court_title = -1;
        b.allegiance_house = -1;
        b.allegiance_group = -1;
        b.related_general = -1;
        b.stay_province = -1;
        b.fixed_class = -1;
        b.reference_general = -1;
        std::fill(std::begin(b.attached), std::end(b.attached), int16_t{-1});
        b.attached_to = -1;
    }
    for (int i = 0; i < BUSHOG_MAX; ++i) {
        bushog& g = bushog_table[i];
        g.id = static_cast<int16_t>(i);
        // A group slot stays free until Group claims it.
        g.free = 1;
        g.leader = -1;
        std::fill(std::begin(g.members), std::end(g.members), int16_t{-1});
        g.main_castle = -1;
        g.house = -1;
        for (auto& s : g.house_slots)
            s = {-1, 0, 0, 0};
        for (auto& s : g.group_slots)
            s = {-1, 0, 0};
    }
    for (int i = 0; i < SIRO_MAX; ++i) {
        siro& s = siro_table[i];
        s.id = static_cast<int16_t>(i);
        s.house = -1;
        s.group = -1;
        s.lord = -1;
        s.holder_code = -1;
        s.port_level = -1;
        s.sea_area = -1;
        s.mine = -1;
        s.former_house = -1;
        s.former_group = -1;
        s.mark_house = -1;
        for (auto& link : s.rinsetu)
            link.neighbour = -1;
    }
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        daimyouk& d = daimyouk_table[i];
        d.id = static_cast<uint8_t>(i);
        d.head = -1;
        d.main_castle = -1;
        d.court_title = -1;
        // No house is in play until House clears this flag.
        d.extinct = 1;
        std::fill(std::begin(d.heirs), std::end(d.heirs), int16_t{-1});
        for (auto& cell : d.kankei)
            cell.kind = KANKEI_NASI;
        // A house's cell toward itself is KANKEI_JIBUN and every other cell is KANKEI_NASI; for
        // example, house 3 gets kankei[3] = JIBUN. Relation can later change any cell.
        d.kankei[i].kind = KANKEI_JIBUN;
    }
    for (int i = 0; i < KUNI_MAX; ++i) {
        kuni& k = kuni_table[i];
        k.id = static_cast<uint8_t>(i);
        std::fill(std::begin(k.neighbours1), std::end(k.neighbours1), int8_t{-1});
        std::fill(std::begin(k.neighbours2), std::end(k.neighbours2), int8_t{-1});
        k.dominant_house = -1;
        k.governor = -1;
        // {0, 0} is an empty castle range; Province sets the real one.
        kuni_siro_range[i] = {0, 0};
    }
    for (int i = 0; i < SUIIKI_MAX; ++i) {
        suiiki_table[i].id = static_cast<uint8_t>(i);
        std::fill(std::begin(suiiki_table[i].neighbours), std::end(suiiki_table[i].neighbours), SUIIKI_NONE);
    }
    // The update phase's castle-less list starts with every cell LIST8_AKI.
    std::fill(std::begin(kousin_sinkou.siro_nasi_list), std::end(kousin_sinkou.siro_nasi_list), LIST8_AKI);
}

// The range is half-open: Province(0, 0, 10) stores {0, 10} and marks castles 0 to 9. When end
// equals first, the range is still stored but no castle is marked.
void Province(int8_t province, int16_t first, int16_t end) {
    kuni_siro_range[province] = {first, end};
    for (int16_t c = first; c < end; ++c)
        siro_table[c].province = province;
}

// Sets only owner, lord and group; every other field keeps what Reset or earlier calls left.
// Returning the record lets a test set more fields in the same expression.
siro& Castle(int16_t castle, int8_t house, int16_t lord, int16_t group) {
    siro& s = siro_table[castle];
    s.house = house;
    s.lord = lord;
    s.group = group;
    return s;
}

// Clearing extinct is what puts the house in play.
daimyouk& House(int8_t house, int16_t head, int16_t main_castle) {
    daimyouk& d = daimyouk_table[house];
    d.extinct = 0;
    d.head = head;
    d.main_castle = main_castle;
    return d;
}

// Rank follows the house: -1 gives MIBUN_RONIN and any other house gives MIBUN_SAMURAI.
busho& General(int16_t general, int8_t house, int16_t serving_castle) {
    busho& b = busho_table[general];
    b.appeared = 1;
    b.absent = 0;
    b.dead = 0;
    b.house = house;
    b.mibun = house == -1 ? MIBUN_RONIN : MIBUN_SAMURAI;
    b.serving_castle = serving_castle;
    return b;
}

bushog& Group(int16_t group, uint8_t state, int8_t house, int16_t leader, int16_t main_castle) {
    bushog& g = bushog_table[group];
    g.free = 0;
    g.state = state;
    g.house = house;
    g.leader = leader;
    g.main_castle = main_castle;
    // With leader -1 the group has no leader and no member entry.
    if (leader != -1)
        Member(group, leader);
    return g;
}

void Member(int16_t group, int16_t general) {
    busho_table[general].group = group;
    // List_TuikaUniq skips an id already in the list, so adding the same member twice leaves one
    // cell.
    List_TuikaUniq(bushog_table[group].members, general, BUSHOG_MEMBER_MAX);
}

namespace {

// Writes into the first slot whose neighbour is -1. When every slot is taken, nothing is written.
void Link(int16_t from, int16_t to) {
    for (auto& link : siro_table[from].rinsetu) {
        if (link.neighbour == -1) {
            link.neighbour = to;
            return;
        }
    }
}

}  // namespace

// Link does not look for an existing entry, so calling Road twice for the same pair fills two
// slots on each side.
void Road(int16_t a, int16_t b) {
    Link(a, b);
    Link(b, a);
}

// The two kinds are set separately, so a one-sided relation can be built.
void Relation(int8_t a, int8_t b, int8_t kind_ab, int8_t kind_ba) {
    daimyouk_table[a].kankei[b].kind = kind_ab;
    daimyouk_table[b].kankei[a].kind = kind_ba;
}

void Attach(int16_t master, int16_t follower) {
    List_Tuika16(busho_table[master].attached, follower, BUSHO_ATTACHED_MAX);
    // The follower goes into the master's first free attached cell, and his attached_to is simply
    // overwritten.
    busho_table[follower].attached_to = master;
}

}  // namespace fixture
