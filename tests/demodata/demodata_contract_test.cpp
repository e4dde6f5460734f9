// The contract of the demo world, over the tables each scenario's files hold: ids lie in their
// tables, castle ranges and map lists agree with the castles, ports are the sea-route table's,
// roads are mutual and join the whole country, placed generals stand at castles, relation cells
// come in the pairs the relation pass enforces, and the fixed ids the rules name hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <set>

#include "core/fixed_ids.h"
#include "data/kaiiki_route.h"
#include "data/koyomi.h"
#include "data/syuukei.h"
#include "demo_folder.h"
#include "world_rules.h"

namespace demo_test {
namespace {

// Checks, for each of scenarios 1 to 3, that a scenario's tables and the province maps keep the
// rules the game relies on when it loads them. A fixture reads each scenario's files once into a
// static cache indexed by scenario number, and reads the province maps once for all scenarios.
// SetUp first asserts that every table has its full fixed length, so the tests may index any id
// below a table's maximum. Each test then walks the tables, usually asserting that an id is valid
// before using it as an index, and names the offending general, castle, group or province through
// SCOPED_TRACE or streamed messages. The shared predicates here are IdOrNone, where an id is
// either -1 or inside a table of the given count, and Active, where a general must be appeared,
// present and alive.
bool IdOrNone(int id, int count) {
    return id == -1 || (id >= 0 && id < count);
}

// A general counts only when all three flags agree: appeared exactly 1, absent 0 and dead 0. Any
// other value, such as appeared 2, makes him inactive.
bool Active(const busho& b) {
    return b.appeared == 1 && b.absent == 0 && b.dead == 0;
}

class DemoContract : public testing::TestWithParam<int> {
protected:
    // The cache is a function-local static, so the scenario's files are read only once per
    // process, however many tests and instances use them. The array has 4 slots so the parameters
    // 1, 2 and 3 can index it directly, and slot 0 stays empty.
    const ScenarioFiles& S() {
        static std::array<std::optional<ScenarioFiles>, 4> cache;
        std::optional<ScenarioFiles>& slot = cache[GetParam()];
        if (!slot) {
            slot = Scenario_Read(GetParam());
        }
        return *slot;
    }
    // The province maps are the same for every scenario, so a single static copy serves all three
    // instances.
    const std::vector<ProvinceMapFiles>& Maps() {
        static const std::vector<ProvinceMapFiles> maps = Map_Read();
        return maps;
    }
    // A fatal assertion in SetUp makes gtest skip the test body. A table shorter than its maximum
    // therefore stops the test here, before any loop indexes past its end.
    void SetUp() override {
        const ScenarioFiles& s = S();
        ASSERT_EQ(s.generals.size(), size_t{BUSHO_MAX});
        ASSERT_EQ(s.groups.size(), size_t{BUSHOG_MAX});
        ASSERT_EQ(s.castles.size(), size_t{SIRO_MAX});
        ASSERT_EQ(s.provinces.size(), size_t{KUNI_MAX});
        ASSERT_EQ(s.houses.size(), size_t{DAIMYOUK_MAX});
        ASSERT_EQ(s.titles.size(), size_t{KANS_MAX});
        ASSERT_EQ(s.seas.size(), size_t{SUIIKI_MAX});
        ASSERT_EQ(Maps().size(), size_t{KUNI_MAX});
    }
    // A house is in play when its id is valid and it is not marked extinct. Any extinct value
    // other than 1 still counts as in play.
    bool InPlay(int house) { return Daimyouk_Id_Valid(house) && S().houses[house].extinct != 1; }
};

// Checks each table row by row: its stored id equals its index, and every reference it holds is -1
// or inside the table it names. Seas, titles and rename rows use stricter checks, because they
// have no -1 case.
TEST_P(DemoContract, EveryIdLiesInItsTableOrIsNone) {
    const ScenarioFiles& s = S();
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const busho& b = s.generals[i];
        SCOPED_TRACE("general " + std::to_string(i));
        EXPECT_EQ(b.id, i);
        EXPECT_TRUE(IdOrNone(b.house, DAIMYOUK_MAX));
        EXPECT_TRUE(IdOrNone(b.group, BUSHOG_MAX));
        // This relies on the mibun values running in order from MIBUN_RONIN to MIBUN_SAMURAI, so a
        // single range check covers every rank.
        EXPECT_TRUE(b.mibun >= MIBUN_RONIN && b.mibun <= MIBUN_SAMURAI);
        for (int castle : {b.residence, b.serving_castle, b.stationed_castle}) {
            EXPECT_TRUE(IdOrNone(castle, SIRO_MAX));
        }
        EXPECT_TRUE(IdOrNone(b.court_title, KANS_MAX));
        EXPECT_TRUE(IdOrNone(b.allegiance_house, DAIMYOUK_MAX));
        EXPECT_TRUE(IdOrNone(b.allegiance_group, BUSHOG_MAX));
        EXPECT_TRUE(IdOrNone(b.related_general, BUSHO_MAX));
        EXPECT_TRUE(IdOrNone(b.stay_province, KUNI_MAX));
        EXPECT_TRUE(IdOrNone(b.reference_general, BUSHO_MAX));
        EXPECT_TRUE(IdOrNone(b.attached_to, BUSHO_MAX));
        for (int16_t a : b.attached) {
            EXPECT_TRUE(IdOrNone(a, BUSHO_MAX));
        }
        for (const busho_troop_source& t : b.troop_sources) {
            EXPECT_TRUE(IdOrNone(t.castle, SIRO_MAX));
        }
        // Rank must lie from 1 to 10 inclusive. A rank of 0 fails here.
        EXPECT_GE(b.rank, 1);
        EXPECT_LE(b.rank, 10);
    }
    for (int i = 0; i < BUSHOG_MAX; ++i) {
        const bushog& g = s.groups[i];
        SCOPED_TRACE("group " + std::to_string(i));
        EXPECT_EQ(g.id, i);
        // Group states are only bounded above at this point. The lower bound is checked later, and
        // only for groups that are not free.
        EXPECT_LE(g.state, BUSHOG_HOUSE);
        EXPECT_TRUE(IdOrNone(g.leader, BUSHO_MAX));
        for (int16_t m : g.members) {
            EXPECT_TRUE(IdOrNone(m, BUSHO_MAX));
        }
        EXPECT_TRUE(IdOrNone(g.main_castle, SIRO_MAX));
        EXPECT_TRUE(IdOrNone(g.house, DAIMYOUK_MAX));
        for (const bushog_kankei_daimyou& slot : g.house_slots) {
            EXPECT_TRUE(IdOrNone(slot.house, DAIMYOUK_MAX));
        }
        for (const bushog_kankei_bushog& slot : g.group_slots) {
            EXPECT_TRUE(IdOrNone(slot.group, BUSHOG_MAX));
        }
    }
    for (int i = 0; i < SIRO_MAX; ++i) {
        const siro& c = s.castles[i];
        SCOPED_TRACE("castle " + std::to_string(i));
        EXPECT_EQ(c.id, i);
        EXPECT_TRUE(Kuni_Id_Valid(c.province));
        EXPECT_TRUE(IdOrNone(c.house, DAIMYOUK_MAX));
        EXPECT_TRUE(IdOrNone(c.group, BUSHOG_MAX));
        EXPECT_TRUE(IdOrNone(c.lord, BUSHO_MAX));
        EXPECT_TRUE(IdOrNone(c.sea_area, SUIIKI_MAX));
        EXPECT_TRUE(IdOrNone(c.former_house, DAIMYOUK_MAX));
        EXPECT_TRUE(IdOrNone(c.former_group, BUSHOG_MAX));
        EXPECT_TRUE(IdOrNone(c.siege_fort_house, DAIMYOUK_MAX));
        for (const siro_rinsetu& link : c.rinsetu) {
            EXPECT_TRUE(IdOrNone(link.neighbour, SIRO_MAX));
        }
        EXPECT_TRUE(c.rename_pending >= -1);
    }
    for (int i = 0; i < KUNI_MAX; ++i) {
        const kuni& k = s.provinces[i];
        EXPECT_EQ(k.id, i);
        for (int8_t n : k.neighbours1) {
            EXPECT_TRUE(IdOrNone(n, KUNI_MAX));
        }
        for (int8_t n : k.neighbours2) {
            EXPECT_TRUE(IdOrNone(n, KUNI_MAX));
        }
        EXPECT_TRUE(IdOrNone(k.dominant_house, DAIMYOUK_MAX));
        EXPECT_TRUE(IdOrNone(k.governor, BUSHO_MAX));
    }
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        const daimyouk& d = s.houses[i];
        SCOPED_TRACE("house " + std::to_string(i));
        EXPECT_EQ(d.id, i);
        EXPECT_TRUE(IdOrNone(d.head, BUSHO_MAX));
        EXPECT_TRUE(IdOrNone(d.main_castle, SIRO_MAX));
        EXPECT_TRUE(IdOrNone(d.court_title, KANS_MAX));
        for (int16_t h : d.heirs) {
            EXPECT_TRUE(IdOrNone(h, BUSHO_MAX));
        }
        for (const daimyouk_naiou& n : d.naiou) {
            EXPECT_TRUE(IdOrNone(n.general, BUSHO_MAX));
        }
        for (const daimyouk_taikou& t : d.taikou) {
            EXPECT_TRUE(IdOrNone(t.hegemon, DAIMYOUK_MAX));
        }
        for (int k = 0; k < DAIMYOUK_MAX; ++k) {
            // Every cell of the relation row is checked, including the house's cell toward itself,
            // which a later test requires to be KANKEI_JIBUN.
            EXPECT_TRUE(d.kankei[k].kind >= KANKEI_JIBUN && d.kankei[k].kind <= KANKEI_SYUKUTEKI);
        }
        for (int16_t c : d.keikaku.target_castles) {
            EXPECT_TRUE(IdOrNone(c, SIRO_MAX));
        }
        for (const keikaku_syoki_kuni& p : d.keikaku.initial_provinces) {
            // Initial provinces use 255 rather than -1 as their empty mark, so IdOrNone does not
            // apply to them.
            EXPECT_TRUE(p.province == 255 || Kuni_Id_Valid(p.province));
        }
        // The camp marks and the exposed-province marks start empty, as a new house's do.
        EXPECT_TRUE(std::ranges::all_of(d.keikaku.camp, [](uint8_t b) { return b == 0; }));
        EXPECT_TRUE(std::ranges::all_of(d.keikaku.exposed, [](uint8_t b) { return b == 0; }));
    }
    for (int i = 0; i < KANS_MAX; ++i) {
        EXPECT_EQ(s.titles[i].id, i);
    }
    for (int i = 0; i < SUIIKI_MAX; ++i) {
        EXPECT_EQ(s.seas[i].id, i);
        // Sea neighbours are unsigned bytes with no empty mark, so each of them must name a real
        // area.
        for (uint8_t n : s.seas[i].neighbours) {
            EXPECT_LT(n, SUIIKI_MAX);
        }
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        // Every house, extinct or not, must carry a valid top lord.
        EXPECT_TRUE(Daimyouk_Id_Valid(s.system.top_lord[h]));
    }
    // Rename rows have no empty mark: each row must name a castle or general inside its table.
    for (const kaisr& r : s.castle_renames) {
        EXPECT_LT(r.castle, SIRO_MAX);
    }
    for (const kaibs& r : s.general_renames) {
        EXPECT_LT(r.general, BUSHO_MAX);
    }
}

// Each province map owns a run of consecutive castle ids [first_castle, end_castle). The runs must
// tile 0 to SIRO_MAX in province order. For example, if province 0 holds castles 0 to 4, its end
// is 5 and province 1 must start at 5.
TEST_P(DemoContract, CastleRangesCoverEveryCastleAndAgreeWithTheCastles) {
    const ScenarioFiles& s = S();
    const auto& maps = Maps();
    int next = 0;
    for (int p = 0; p < KUNI_MAX; ++p) {
        const ProvinceMapFiles& m = maps[p];
        SCOPED_TRACE("province " + std::to_string(p));
        EXPECT_EQ(m.first_castle, next) << "ranges follow each other without gap or overlap";
        EXPECT_GT(m.end_castle, m.first_castle);
        // A run holds at least 1 and at most 30 castles, matching the 30 own-mark slots checked
        // below.
        EXPECT_LE(m.end_castle - m.first_castle, 30);
        // The next map's range must start where this one ended. That is what rules out gaps and
        // overlaps.
        next = m.end_castle;
        for (int c = m.first_castle; c < m.end_castle && c < SIRO_MAX; ++c) {
            EXPECT_EQ(s.castles[c].province, p) << "castle " << c;
        }
        EXPECT_EQ(m.origin_x, 0);
        EXPECT_EQ(m.origin_y, 0);
        // The own marks: the castles of the range, in order, on the 480 x 480 picture.
        for (int i = 0; i < 30; ++i) {
            const int c = m.first_castle + i;
            const MapMarkEntry& e = m.own[i];
            if (c < m.end_castle) {
                EXPECT_EQ(e.castle, c);
                // Both coordinates stay at or below 448 on the picture.
                EXPECT_LE(e.x, 448);
                EXPECT_LE(e.y, 448);
            } else {
                EXPECT_EQ(e.castle, -1);
            }
        }
        // Map list 1: the ports of the province's own castles.
        std::vector<int> ports;
        for (int c = m.first_castle; c < m.end_castle; ++c) {
            // Ports are collected in ascending castle order, so the map's port list must also be
            // in that order, not merely hold the same castles.
            if (s.castles[c].port_level >= 1) {
                ports.push_back(c);
            }
        }
        std::vector<int> listed;
        // The port list ends at its first -1, and each listed port must also be the castle of the
        // matching entry in list 1.
        for (int i = 0; i < 30 && m.port_ids[i] != -1; ++i) {
            listed.push_back(m.port_ids[i]);
            EXPECT_EQ(m.lists[0][i].castle, m.port_ids[i]);
        }
        EXPECT_EQ(listed, ports);
        // Lists 2 and 3: castles of other provinces, each the far end of a road from this map.
        for (const MapMarkEntry& e : m.lists[1]) {
            if (e.castle == -1) {
                continue;
            }
            ASSERT_TRUE(Siro_Id_Valid(e.castle));
            EXPECT_NE(s.castles[e.castle].province, p);
            bool joined = false;
            for (const siro_rinsetu& link : s.castles[e.castle].rinsetu) {
                // The loop keeps scanning after a match and only ORs the results. Any single road
                // from the shown castle to a castle of this province is enough.
                joined = joined || (Siro_Id_Valid(link.neighbour) && s.castles[link.neighbour].province == p);
            }
            EXPECT_TRUE(joined) << "castle " << e.castle << " shown without a road into the province";
        }
        for (const MapMarkEntry& e : m.lists[2]) {
            if (e.castle != -1) {
                ASSERT_TRUE(Siro_Id_Valid(e.castle));
                // Entries of list 3 are only required to be ports. They need no road into the
                // province.
                EXPECT_GE(s.castles[e.castle].port_level, 1);
            }
        }
    }
    // After the last province, the chain of ranges must end exactly at SIRO_MAX, so every castle
    // belongs to some province.
    EXPECT_EQ(next, SIRO_MAX);
    // The list ranges count the entries over the whole file.
    int running[3] = {0, 0, 0};
    // Each list's first/end pair is a running offset over all maps, counting only non-empty
    // entries. For example, if province 0 uses 3 entries of list 1, its range is 0 to 3, and
    // province 1's range must start at 3.
    for (int p = 0; p < KUNI_MAX; ++p) {
        for (int l = 0; l < 3; ++l) {
            int used = 0;
            for (const MapMarkEntry& e : maps[p].lists[l]) {
                used += e.castle != -1 ? 1 : 0;
            }
            EXPECT_EQ(maps[p].list_first[l], running[l]);
            EXPECT_EQ(maps[p].list_end[l], running[l] + used);
            running[l] += used;
        }
    }
    // List 1 holds exactly one entry per sea-route row, so the ports shown across all maps number
    // as many as the route table's rows.
    EXPECT_EQ(running[0], KAIIKI_ROUTE_ROWS);
    EXPECT_LE(running[1], SIRO_MAX);
    EXPECT_LE(running[2], KAIIKI_ROUTE_ROWS);
}

// A castle is a port exactly when it starts a row of the sea-route table. The first word of each
// row names the port whose routes that row lists.
TEST_P(DemoContract, PortCastlesAreTheSeaRouteTablesCastles) {
    const ScenarioFiles& s = S();
    std::set<int> table_ports;
    for (const kaiiki_route_row& row : kaiiki_route_table) {
        table_ports.insert(row[0]);
    }
    std::set<int> ports;
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& castle = s.castles[c];
        if (castle.port_level >= 1) {
            ports.insert(c);
            EXPECT_TRUE(Suiiki_Id_Valid(castle.sea_area)) << "port " << c;
        } else {
            // Port levels are either -1 or 1 and above. A level of 0 fails here, as does any value
            // below -1.
            EXPECT_EQ(castle.port_level, -1) << "castle " << c << ": no port level between none and 1";
            EXPECT_EQ(castle.sea_area, -1) << "castle " << c;
        }
    }
    // The comparison is between sets, so two rows starting with the same port would still pass. A
    // port missing from the table, or a table row starting at a non-port, fails.
    EXPECT_EQ(ports, table_ports);
}

// Sea areas form a symmetric graph where each area has exactly four distinct neighbours other than
// itself.
TEST_P(DemoContract, SeaAreasHaveFourNeighboursAndEachRouteStaysInJoinedAreas) {
    const ScenarioFiles& s = S();
    for (int a = 0; a < SUIIKI_MAX; ++a) {
        const std::set<int> n(std::begin(s.seas[a].neighbours), std::end(s.seas[a].neighbours));
        // Duplicate neighbour entries collapse in the set, so a repeated neighbour shows up as
        // fewer than 4.
        EXPECT_EQ(n.size(), 4u) << "area " << a;
        EXPECT_FALSE(n.count(a));
        for (int b : n) {
            const auto& back = s.seas[b].neighbours;
            EXPECT_NE(std::find(std::begin(back), std::end(back), a), std::end(back)) << a << " and " << b;
        }
    }
    // The areas of a port and of every port it reaches form one joined set of areas.
    for (const kaiiki_route_row& row : kaiiki_route_table) {
        std::set<int> areas = {s.castles[row[0]].sea_area};
        // A route row lists the ports it reaches after the starting port. It ends at
        // KAIIKI_ROUTE_END or at the row's last word, whichever comes first.
        for (int w = 1; w < KAIIKI_ROUTE_WORDS && row[w] != KAIIKI_ROUTE_END; ++w) {
            areas.insert(s.castles[row[w]].sea_area);
        }
        // This is a flood fill restricted to the route's own areas, started from the smallest of
        // them. If it reaches every area in the set, the areas are connected without passing
        // through any other area.
        std::set<int> reached = {*areas.begin()};
        for (bool grew = true; grew;) {
            grew = false;
            // Each round walks a snapshot of reached while new areas go into reached itself. The
            // outer loop repeats until a round adds nothing. For example, with areas {2, 5, 7},
            // where 2 touches 5 and 5 touches 7, the rounds add 5 and then 7 before stopping.
            for (int a : std::set<int>(reached)) {
                for (uint8_t n : s.seas[a].neighbours) {
                    if (areas.count(n) && reached.insert(n).second) {
                        grew = true;
                    }
                }
            }
        }
        EXPECT_EQ(reached, areas) << "the sea routes of port " << row[0] << " leave their areas";
    }
}

// The link_to lambda returns the first link of castle from that leads to castle to, or nullptr. It
// scans all link slots, including those after a -1.
TEST_P(DemoContract, RoadsAreMutualAndJoinTheWholeCountry) {
    const ScenarioFiles& s = S();
    auto link_to = [&](int from, int to) -> const siro_rinsetu* {
        for (const siro_rinsetu& link : s.castles[from].rinsetu) {
            if (link.neighbour == to) {
                return &link;
            }
        }
        return nullptr;
    };
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& castle = s.castles[c];
        // Link lists are packed: once a slot holds -1, every later slot must be -1 too.
        bool ended = false;
        std::set<int> seen;
        for (const siro_rinsetu& link : castle.rinsetu) {
            if (link.neighbour == -1) {
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "castle " << c << ": a link after the end of the list";
            // The neighbour is asserted valid before link_to and the province lookups index by it.
            ASSERT_TRUE(Siro_Id_Valid(link.neighbour));
            EXPECT_NE(link.neighbour, c);
            EXPECT_TRUE(seen.insert(link.neighbour).second)
                << "castle " << c << " links " << link.neighbour << " twice";
            // A road must exist in both directions with identical cost, value, terrain and
            // place-name bytes. The name is compared over its fixed length, so bytes after a
            // terminator count too.
            const siro_rinsetu* back = link_to(link.neighbour, c);
            ASSERT_NE(back, nullptr) << c << " -> " << link.neighbour << " has no road back";
            EXPECT_EQ(back->travel_cost, link.travel_cost);
            EXPECT_EQ(back->road_value, link.road_value);
            EXPECT_EQ(back->terrain, link.terrain);
            EXPECT_EQ(std::memcmp(back->place_name, link.place_name, SIRO_RINSETU_PLACE_LEN), 0);
            EXPECT_LE(link.terrain, 3);
            // A link's travel cost is 0 to 9: (leadership + base) x (10 - cost) in a battle.
            EXPECT_LE(link.travel_cost, 9) << c << " -> " << link.neighbour;
            // Roads leave a province only toward its neighbours.
            const int p = castle.province;
            const int q = s.castles[link.neighbour].province;
            // Roads inside one province need no check. A road that crosses provinces must lead to
            // a province listed in neighbours1, though that list is not checked here for symmetry.
            if (p != q) {
                const auto& n = s.provinces[p].neighbours1;
                EXPECT_NE(std::find(std::begin(n), std::end(n), q), std::end(n))
                    << c << " -> " << link.neighbour;
            }
        }
    }
    // One network: every castle reaches castle 0.
    std::vector<bool> reached(SIRO_MAX, false);
    std::vector<int> queue = {0};
    reached[0] = true;
    // Breadth-first search from castle 0. The queue is a vector walked by index, so pushing onto
    // it while looping is valid, and each castle is pushed once, when it is first reached.
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const siro_rinsetu& link : s.castles[queue[i]].rinsetu) {
            if (link.neighbour >= 0 && !reached[link.neighbour]) {
                reached[link.neighbour] = true;
                queue.push_back(link.neighbour);
            }
        }
    }
    // The queue's length equals the number of castles reached. Only a connected road network
    // reaches all SIRO_MAX of them.
    EXPECT_EQ(queue.size(), size_t{SIRO_MAX});
    EXPECT_NE(link_to(MICHI_TOKUBETU_SIRO, MICHI_TOKUBETU_RINSETU), nullptr) << "castles 17 and 19";
    // The road markers of each map name roads that touch the province.
    for (int p = 0; p < KUNI_MAX; ++p) {
        const ProvinceMapFiles& m = Maps()[p];
        // road_count must fit the 49 marker slots. Markers are reported numbered from 1, hence v +
        // 1 in the messages.
        ASSERT_GE(m.road_count, 0);
        ASSERT_LE(m.road_count, 49);
        for (int v = 0; v < 49; ++v) {
            const auto [a, b] = m.roads[v];
            // Slots beyond road_count must hold -1 at both ends.
            if (v >= m.road_count) {
                EXPECT_EQ(a, -1);
                EXPECT_EQ(b, -1);
                continue;
            }
            ASSERT_TRUE(Siro_Id_Valid(a) && Siro_Id_Valid(b)) << "province " << p << " road " << v + 1;
            EXPECT_NE(link_to(a, b), nullptr) << "province " << p << " road " << v + 1;
            // A marker's first castle must lie in the province. Its second castle may lie outside
            // it.
            EXPECT_EQ(s.castles[a].province, p);
        }
    }
    // Province 0 names 48 roads, so that marker 50 (the road of castles 17 and 19) lies below its limit.
    EXPECT_EQ(Maps()[KUNI_BUNKATU].road_count, 48);
}

// For each active general, this checks the castle he stands at, his residence and his attachment.
// It then checks every castle's lord and every surviving house's head.
TEST_P(DemoContract, PlacedGeneralsStandAtCastlesThatExistAndHoldingsAgree) {
    const ScenarioFiles& s = S();
    std::map<int, int> residence_of;
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const busho& b = s.generals[i];
        if (!Active(b)) {
            continue;
        }
        SCOPED_TRACE("general " + std::to_string(i));
        // Busyo_Siro_Get: stationed castle, else serving castle, else residence.
        const int castle = (b.stationed == 1 && b.stationed_castle >= 0) ? b.stationed_castle
                           : b.serving_castle >= 0                       ? b.serving_castle
                                                                         : b.residence;
        ASSERT_TRUE(Siro_Id_Valid(castle)) << "an active general without a castle";
        const siro& c = s.castles[castle];
        // A general with no house (-1) must stand at a castle whose house is also -1.
        EXPECT_EQ(c.house, b.house) << "he stands at a castle of his own house (or of none, with none)";
        if (b.residence >= 0) {
            EXPECT_EQ(s.castles[b.residence].lord, i) << "a residence is a castle he holds";
            // emplace fails on a second general with the same residence, so residences are unique.
            EXPECT_TRUE(residence_of.emplace(b.residence, i).second)
                << "two generals reside at " << b.residence;
        }
        if (b.mibun == MIBUN_KAROU || b.mibun == MIBUN_SYUKUSYOU || b.mibun == MIBUN_TOUSYU) {
            EXPECT_GE(b.residence, 0) << "heads, chief retainers and senior generals hold a castle";
        }
        if (b.attached_to >= 0) {
            // Attachment works in both directions: the attached general serves at his master's
            // residence, and the master's attached list names him back.
            const busho& master = s.generals[b.attached_to];
            EXPECT_EQ(b.serving_castle, master.residence);
            EXPECT_NE(std::find(std::begin(master.attached), std::end(master.attached), i),
                      std::end(master.attached));
        }
        EXPECT_GT(b.stipend, 0);
    }
    for (int c = 0; c < SIRO_MAX; ++c) {
        const siro& castle = s.castles[c];
        SCOPED_TRACE("castle " + std::to_string(c));
        // Every castle has a lord, who must be active and of the castle's house. When the castle
        // has a group, the lord must also be in that group.
        ASSERT_TRUE(Busho_Id_Valid(castle.lord)) << "every castle is held";
        const busho& lord = s.generals[castle.lord];
        EXPECT_TRUE(Active(lord));
        EXPECT_EQ(lord.house, castle.house);
        if (castle.group >= 0) {
            EXPECT_EQ(lord.group, castle.group);
        }
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const daimyouk& d = s.houses[h];
        // An extinct house keeps no head. Its other fields are not checked here.
        if (d.extinct == 1) {
            EXPECT_EQ(d.head, -1);
            continue;
        }
        ASSERT_TRUE(Busho_Id_Valid(d.head)) << "house " << h;
        EXPECT_EQ(s.generals[d.head].residence, d.main_castle) << "house " << h;
        // The head must be the first entry of the heir list, and his residence must be the house's
        // main castle.
        EXPECT_EQ(d.heirs[0], d.head) << "the head heads his heir list";
        EXPECT_EQ(s.castles[d.main_castle].house, h);
    }
}

// The forms the data repair run keeps posts in, so that a fresh load has nothing to mend.
TEST_P(DemoContract, GroupsHeirsAndStandingsAreInTheFormTheRepairRunKeeps) {
    // lords collects every castle's lord, so lord status below can be looked up by general id.
    const ScenarioFiles& s = S();
    std::set<int> lords;
    for (const siro& c : s.castles) {
        lords.insert(c.lord);
    }
    std::map<int, int> slot_group;  // general -> the group whose member slots hold him
    for (int g = 0; g < BUSHOG_MAX; ++g) {
        const bushog& gr = s.groups[g];
        if (gr.free == 1) {
            continue;
        }
        SCOPED_TRACE("group " + std::to_string(g));
        // Free group slots are skipped. Every group in use must have a state from BUSHOG_INSIDE to
        // BUSHOG_GOUZOKU and a valid leader.
        ASSERT_TRUE(gr.state >= BUSHOG_INSIDE && gr.state <= BUSHOG_GOUZOKU);
        ASSERT_TRUE(Busho_Id_Valid(gr.leader));
        EXPECT_EQ(gr.members[0], gr.leader);
        // Member slots stop at the first -1, and the leader must fill slot 0. Each member must be
        // active and carry this group and the group's house.
        for (int16_t m : gr.members) {
            if (m == -1) {
                break;
            }
            EXPECT_TRUE(Active(s.generals[m]));
            EXPECT_EQ(s.generals[m].group, g);
            EXPECT_EQ(s.generals[m].house, gr.house);
            EXPECT_TRUE(slot_group.emplace(m, g).second) << "general " << m << " in two groups";
        }
        const int castles = static_cast<int>(
            std::count_if(s.castles.begin(), s.castles.end(), [&](const siro& c) { return c.group == g; }));
        // A group of state BUSHOG_INSIDE holds no castles and no main castle. Any other state
        // needs a main castle that the group owns and that the leader resides at.
        if (gr.state == BUSHOG_INSIDE) {
            EXPECT_EQ(castles, 0);
            EXPECT_EQ(gr.main_castle, -1);
        } else {
            ASSERT_TRUE(Siro_Id_Valid(gr.main_castle));
            EXPECT_EQ(s.castles[gr.main_castle].group, g);
            EXPECT_EQ(s.generals[gr.leader].residence, gr.main_castle);
        }
        // A group has no house exactly when its state is BUSHOG_GOUZOKU.
        EXPECT_EQ(gr.house == -1, gr.state == BUSHOG_GOUZOKU);
        // The served house's slot is the first slot for that house and has kind 3; no other slot does.
        for (const bushog_kankei_daimyou& slot : gr.house_slots) {
            if (slot.house == -1) {
                continue;
            }
            // The rule is checked slot by slot. Every non-empty slot naming the served house must
            // have kind BUSHOG_KANKEI_SERVED, and every other slot must not. A gouzoku group may
            // not have this kind in any slot.
            EXPECT_EQ(slot.kind == BUSHOG_KANKEI_SERVED,
                      slot.house == gr.house && gr.state != BUSHOG_GOUZOKU);
        }
    }
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const busho& b = s.generals[i];
        if (!Active(b)) {
            continue;
        }
        SCOPED_TRACE("general " + std::to_string(i));
        // The converse of the member check above: a general who names a group must appear in some
        // group's member slots.
        if (b.group >= 0) {
            EXPECT_EQ(slot_group.count(i), 1u) << "a group's generals stand in its member slots";
        }
        const bool lord = lords.count(i) > 0;
        // Holding a castle is tied to mibun in both directions: exactly the TOUSYU, KAROU and
        // SYUKUSYOU generals are lords.
        EXPECT_EQ(lord, b.mibun == MIBUN_TOUSYU || b.mibun == MIBUN_KAROU || b.mibun == MIBUN_SYUKUSYOU);
        if (b.attached_to >= 0) {
            EXPECT_EQ(b.mibun, MIBUN_SAMURAI);
        }
        if (b.attached[0] != -1) {
            // This relies on mibun order. Only a general ranked at or below MIBUN_SYUKUSYOU may
            // have generals attached to him.
            EXPECT_LE(b.mibun, MIBUN_SYUKUSYOU);
        }
    }
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (!InPlay(h)) {
            continue;
        }
        // The heir list stops at the first -1. Each heir must be active, outside any group and
        // loyal to this house. The head's mibun must be TOUSYU, and every other heir's must be
        // YOTUGI.
        for (int16_t heir : s.houses[h].heirs) {
            if (heir == -1) {
                break;
            }
            const busho& b = s.generals[heir];
            EXPECT_TRUE(Active(b)) << "house " << h << " heir " << heir;
            EXPECT_EQ(b.house, h);
            EXPECT_EQ(b.group, -1);
            EXPECT_EQ(b.allegiance_group, -1);
            EXPECT_EQ(b.allegiance_house, h);
            EXPECT_EQ(b.mibun, heir == s.houses[h].head ? MIBUN_TOUSYU : MIBUN_YOTUGI);
        }
    }
    for (const siro& c : s.castles) {
        // A castle either has both mine fields or neither: -1 in one must pair with -1 in the
        // other.
        EXPECT_EQ(c.mine == -1, c.max_mine == -1) << "castle " << c.id;
    }
}

TEST_P(DemoContract, HouseRelationsSatisfyThePairingRules) {
    const ScenarioFiles& s = S();
    // The answers lambda reports whether kind m is an allowed answer to kind k. For example,
    // KANKEI_JUUZOKU from house i toward j must be answered by KANKEI_MEISYU from j toward i, and
    // KANKEI_MEISYU accepts any of the three subordinate kinds back.
    auto answers = [](int k, int m) {
        switch (k) {
            case KANKEI_NASI:
            case KANKEI_KOUSEN:
            case KANKEI_FUSEN:
            case KANKEI_DOUMEI:
            case KANKEI_SYUKUTEKI:
                return m == k;
            case KANKEI_JUUZOKU:
            case KANKEI_SINJUU:
            case KANKEI_SYUSUJI:
                return m == KANKEI_MEISYU;
            case KANKEI_MEISYU:
                return m == KANKEI_JUUZOKU || m == KANKEI_SINJUU || m == KANKEI_SYUSUJI;
            default:
                return false;
        }
    };
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        if (!InPlay(i)) {
            continue;
        }
        const daimyouk& a = s.houses[i];
        EXPECT_EQ(a.kankei[i].kind, KANKEI_JIBUN) << "house " << i << " toward itself";
        int overlords = 0;
        int under = 0;
        for (int j = 0; j < DAIMYOUK_MAX; ++j) {
            // Only pairs where both houses are in play are checked. Relation cells toward extinct
            // houses may hold anything.
            if (j == i || !InPlay(j)) {
                continue;
            }
            const daimyouk_kankei& ab = a.kankei[j];
            const daimyouk_kankei& ba = s.houses[j].kankei[i];
            EXPECT_TRUE(answers(ab.kind, ba.kind))
                << i << " -> " << j << ": " << int(ab.kind) << "/" << int(ba.kind);
            // The value, counter and truce are stored in both cells of a pair and must match.
            EXPECT_EQ(ab.value, ba.value);
            EXPECT_EQ(ab.act_counter, ba.act_counter);
            EXPECT_EQ(ab.truce, ba.truce);
            // A house's overlord is a house it marks KANKEI_MEISYU. Houses under it are those it
            // marks with kinds in the range KANKEI_JUUZOKU to KANKEI_SYUSUJI.
            overlords += ab.kind == KANKEI_MEISYU ? 1 : 0;
            under += (ab.kind >= KANKEI_JUUZOKU && ab.kind <= KANKEI_SYUSUJI) ? 1 : 0;
        }
        // A house has at most one overlord, and cannot both have an overlord and hold houses under
        // it.
        EXPECT_LE(overlords, 1) << "house " << i;
        EXPECT_TRUE(overlords == 0 || under == 0)
            << "house " << i << " stands under a house and has houses under it";
        const int top = s.system.top_lord[i];
        EXPECT_EQ(s.system.independent[i], overlords == 0 ? 1 : 0);
        // The independent flag follows the overlord count. The top lord is the house itself when
        // independent; otherwise it must be a house marked KANKEI_MEISYU.
        EXPECT_TRUE(overlords == 0 ? top == i : a.kankei[top].kind == KANKEI_MEISYU);
    }
}

TEST_P(DemoContract, FixedIdsHold) {
    const ScenarioFiles& s = S();
    // The capital: castle 310 in province 30, ruled by a house of rank 5 or more with a vassal
    // clan (state 2) of two castles or more.
    EXPECT_EQ(s.castles[SIRO_SYUTO].province, KUNI_SYUTO);
    const int ruler = s.provinces[KUNI_SYUTO].dominant_house;
    ASSERT_TRUE(InPlay(ruler));
    EXPECT_GE(s.houses[ruler].rank, RANK_HASYA);
    int best_clan = 0;
    for (int g = 0; g < BUSHOG_MAX; ++g) {
        // best_clan is the largest castle count among the ruler's non-free groups of state
        // BUSHOG_LORD.
        if (s.groups[g].free != 1 && s.groups[g].state == BUSHOG_LORD && s.groups[g].house == ruler) {
            best_clan = std::max<int>(best_clan, std::count_if(s.castles.begin(), s.castles.end(),
                                                               [&](const siro& c) { return c.group == g; }));
        }
    }
    EXPECT_GE(best_clan, 2);
    // The dominant house of every province owns more than three quarters of its castle value.
    for (int p = 0; p < KUNI_MAX; ++p) {
        // The province's stored dominant house must equal the one recomputed from the castles by
        // demo::DominantHouse.
        EXPECT_EQ(s.provinces[p].dominant_house, demo::DominantHouse(s.castles, p)) << "province " << p;
    }
    // Firearms arrive at the ports of provinces 60, 63 and 64, in region 9.
    for (int p : TEPPOU_DENRAI_KUNI) {
        EXPECT_EQ(s.provinces[p].region1, TIHOU1_KYUUSYUU);
        EXPECT_TRUE(std::any_of(s.castles.begin(), s.castles.end(),
                                [&](const siro& c) { return c.province == p && c.port_level > 0; }))
            << "province " << p;
    }
    // The gun castles make guns from the year firearms reach them (近畿, 1550) on.
    for (const teppou_zousan& z : TEPPOU_ZOUSAN) {
        const siro& c = s.castles[z.castle];
        EXPECT_EQ(s.provinces[c.province].region2, 5);
        // A gun castle has gun_production of 0 or more exactly when the scenario starts in 1550 or
        // later. A start in 1549 must leave it below 0.
        EXPECT_EQ(c.gun_production >= 0, s.system.year >= 1550) << "castle " << z.castle;
    }
    // The coastal clans hold their ports.
    for (int16_t c : SUIGUN_SIRO) {
        // A coastal-clan castle belongs to no house but to a group of state BUSHOG_GOUZOKU, and
        // must itself be a port.
        EXPECT_EQ(s.castles[c].house, -1) << "castle " << c;
        ASSERT_TRUE(Bushog_Id_Valid(s.castles[c].group)) << "castle " << c;
        EXPECT_EQ(s.groups[s.castles[c].group].state, BUSHOG_GOUZOKU) << "castle " << c;
        EXPECT_GE(s.castles[c].port_level, 1);
    }
    // Houses: 40 to 60 in play below 94, ranks 0 to 5 all present; the free slots and house 99
    // extinct; the shogun's house and the temple sect in play with castles, the sect's in its provinces.
    std::set<int> ranks;
    int in_play = 0;
    // Only houses below DAIMYOUK_KATUDOU_MAX are counted. In-play houses there must number 40 to
    // 60 and use exactly the ranks 0 to 5, each at least once.
    for (int h = 0; h < DAIMYOUK_KATUDOU_MAX; ++h) {
        if (InPlay(h)) {
            ++in_play;
            ranks.insert(s.houses[h].rank);
        }
    }
    EXPECT_GE(in_play, 40);
    EXPECT_LE(in_play, 60);
    EXPECT_EQ(ranks, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Every house from DAIMYOUK_AKI_FIRST to DAIMYOUK_MUHON inclusive must be extinct.
    for (int h = DAIMYOUK_AKI_FIRST; h <= DAIMYOUK_MUHON; ++h) {
        EXPECT_EQ(s.houses[h].extinct, 1) << "house " << h;
    }
    for (int h : {DAIMYOUK_SYOUGUN, DAIMYOUK_JISYA}) {
        EXPECT_TRUE(InPlay(h));
        EXPECT_GT(
            std::count_if(s.castles.begin(), s.castles.end(), [&](const siro& c) { return c.house == h; }),
            0);
    }
    for (const siro& c : s.castles) {
        // Each castle of DAIMYOUK_JISYA must lie in a province listed in IKKOU_KUNI.
        if (c.house == DAIMYOUK_JISYA) {
            EXPECT_NE(std::find(std::begin(IKKOU_KUNI), std::end(IKKOU_KUNI), c.province),
                      std::end(IKKOU_KUNI));
        }
    }
    // Generals: 1,500 to 2,500 in the scenario, none above 2899; the reserved records free.
    int generals = 0;
    for (int i = 0; i < BUSHO_MAX; ++i) {
        const busho& b = s.generals[i];
        // Records above BUSHO_SCENARIO_LAST must be absent or dead and belong to no house. Only
        // records up to that id that are not dead are counted.
        if (i > BUSHO_SCENARIO_LAST) {
            EXPECT_TRUE(b.absent == 1 || b.dead == 1) << "general " << i;
            EXPECT_EQ(b.house, -1) << "general " << i;
        }
        if (i <= BUSHO_SCENARIO_LAST && b.dead == 0) {
            ++generals;
        }
    }
    EXPECT_GE(generals, 1500);
    EXPECT_LE(generals, 2500);
    for (int i = BUSHO_IKKI_FIRST; i <= BUSHO_IKKI_LAST; ++i) {
        EXPECT_EQ(s.generals[i].fixed_class, BUSHO_KIND_IKKI);
    }
    for (int i = BUSHO_MONTO_FIRST; i <= BUSHO_MONTO_LAST; ++i) {
        EXPECT_EQ(s.generals[i].fixed_class, BUSHO_KIND_MONTO);
    }
    // The name is only checked to be non-empty: its first byte must not be the terminator.
    EXPECT_NE(s.generals[BUSHO_MONTO_SOUDAISYOU].family_name[0], '\0') << "the sect's commander has a name";
}

TEST_P(DemoContract, ProvincesFollowTheRegionRanges) {
    const ScenarioFiles& s = S();
    // Region ranges are half-open [first, end). region1 is checked for regions 1 and up, and
    // region2 for regions 0 and up.
    for (int r = 1; r < TIHOU_MAX; ++r) {
        for (int p = TIHOU_KUNI_RANGE1[r].first; p < TIHOU_KUNI_RANGE1[r].end; ++p) {
            EXPECT_EQ(s.provinces[p].region1, r) << "province " << p;
        }
    }
    for (int r = 0; r < TIHOU_MAX; ++r) {
        for (int p = TIHOU_KUNI_RANGE2[r].first; p < TIHOU_KUNI_RANGE2[r].end; ++p) {
            EXPECT_EQ(s.provinces[p].region2, r) << "province " << p;
        }
    }
    for (int p = 0; p < KUNI_MAX; ++p) {
        const kuni& k = s.provinces[p];
        // strnlen is bounded by KUNI_NAME_LEN, so an unterminated name is measured without reading
        // past its field. Lengths of 1 to 5 bytes pass.
        EXPECT_GT(strnlen(k.name, KUNI_NAME_LEN), 0u);
        EXPECT_LE(strnlen(k.name, KUNI_NAME_LEN), 5u) << "a name ends inside its 6 bytes";
        for (int8_t n : k.neighbours1) {
            // Negative entries are empty slots. Each real neighbour must list this province back
            // in its own neighbours1.
            if (n >= 0) {
                const auto& back = s.provinces[n].neighbours1;
                EXPECT_NE(std::find(std::begin(back), std::end(back), p), std::end(back))
                    << p << " and " << int(n);
            }
        }
    }
}

TEST_P(DemoContract, CalendarAgreesWithTheEraTable) {
    // The start date must lie in the era table: the stored era and era year must equal what the
    // calendar functions give for the start year and turn.
    const sys_record& sy = S().system;
    EXPECT_EQ(sy.year, Scenario_StartYear(GetParam()));
    EXPECT_LE(sy.turn, 5);
    EXPECT_EQ(sy.nengou, Koyomi_Nengou_Get(sy.year, sy.turn));
    EXPECT_EQ(sy.nengou_year, Koyomi_NengouNen_Get(sy.year, sy.turn));
    // The time limit must fall in a later year than the start. Its turn is at most 5, and the era
    // index computed for it must be below 39.
    EXPECT_GT(sy.limit_year, sy.year);
    EXPECT_LE(sy.limit_turn, 5);
    EXPECT_LT(Koyomi_Nengou_Get(sy.limit_year, sy.limit_turn), 39)
        << "the time limit lies inside the era table";
    // The firearms flag is 1 exactly when the start year is 1544 or later.
    EXPECT_EQ(sy.firearms, sy.year >= 1544 ? 1 : 0);
}

TEST_P(DemoContract, CourtTitlesHaveTheirNamesClassesAndOrder) {
    const ScenarioFiles& s = S();
    struct Case {
        int id;
        const char* name;
        int kaikyuu;
    };
    // Each case pins the title name and class at a given id. Ids not listed are bound only by the
    // order check below.
    const Case cases[] = {
        {0, "征夷大将軍", 0}, {2, "関白", 0},       {3, "太政大臣", 1}, {18, "修理大夫", 10},
        {19, "左衛門督", 11}, {33, "大蔵大輔", 12}, {46, "兵庫頭", 13}, {66, "太宰少弐", 14},
        {69, "内膳正", 15},   {82, "采女正", 16},   {83, "内蔵助", 17}, {91, "右近衛将監", 17},
        {92, "左京進", 18},   {95, "右衛門尉", 18},
    };
    for (const Case& c : cases) {
        // The name is built up to strnlen of its field, so a name filling all KANS_NAME_LEN bytes
        // without a terminator still compares correctly.
        EXPECT_EQ(std::string(s.titles[c.id].name, strnlen(s.titles[c.id].name, KANS_NAME_LEN)), c.name)
            << c.id;
        EXPECT_EQ(s.titles[c.id].kaikyuu, c.kaikyuu) << c.id;
    }
    // Classes never fall as ids rise. For example, id 82 at class 16 and id 83 at class 17 force
    // every id between them to classes 16 to 17.
    for (int id = 1; id < KANS_MAX; ++id) {
        EXPECT_GE(s.titles[id].kaikyuu, s.titles[id - 1].kaikyuu) << "classes fall in title order";
    }
}

TEST_P(DemoContract, RenamesAgreeWithThePendingCounts) {
    const ScenarioFiles& s = S();
    std::map<int, int> castle_rows;
    // Every rename row must fall in a year after the scenario's start, and rows are counted per
    // castle.
    for (const kaisr& r : s.castle_renames) {
        EXPECT_GT(r.year, s.system.year);
        ++castle_rows[r.castle];
    }
    for (int c = 0; c < SIRO_MAX; ++c) {
        // rename_pending is the row count minus one, or -1 with no rows. For example, a castle
        // with two pending rows stores 1, and one with a single row stores 0.
        EXPECT_EQ(s.castles[c].rename_pending, castle_rows.count(c) ? castle_rows[c] - 1 : -1)
            << "castle " << c;
    }
    std::map<int, int> general_rows;
    for (const kaibs& r : s.general_renames) {
        EXPECT_GT(r.year, s.system.year);
        ++general_rows[r.general];
    }
    for (int g = 0; g < BUSHO_MAX; ++g) {
        EXPECT_EQ(s.generals[g].rename_pending, general_rows.count(g) ? general_rows[g] - 1 : -1)
            << "general " << g;
    }
}

// Where the rare battles of the update phase start from: castles of a house whose support lets
// them raise a force against their lord (below 50), none tested before the fourth turn and none in
// the provinces where the first scenario's scripted houses hold castles; two houses at war with
// ships in ports of one sea area; and, outside the first scenario, a vassal clan beside its house's
// seat whose leader outweighs three times the house's ablest head or heir and whose castles outweigh
// twice the seat.
TEST_P(DemoContract, TheRareBattlesHaveWhereToStart) {
    const ScenarioFiles& s = S();
    // Only scenario 1 has scripted houses. Castles of these houses mark their provinces as off
    // limits for the restless castles below.
    const std::set<int> scripted = GetParam() == 1 ? std::set<int>{2, 3, 10, 21, 22} : std::set<int>{};
    std::set<int> scripted_provinces;
    for (const siro& c : s.castles) {
        if (scripted.count(c.house))
            scripted_provinces.insert(c.province);
    }
    int restless = 0;
    for (const siro& c : s.castles) {
        // Castles with support below 60 are the candidates. Each must belong to a house in play,
        // must not be tested for an uprising before turn 4, and must lie outside the scripted
        // provinces. At least 8 of them must fall below 50.
        if (c.support >= 60)
            continue;
        EXPECT_TRUE(InPlay(c.house)) << c.id;
        EXPECT_GE(c.uprising_turns, 4) << c.id;
        EXPECT_EQ(scripted_provinces.count(c.province), 0u) << c.id;
        restless += c.support < 50 ? 1 : 0;
    }
    EXPECT_GE(restless, 8);

    bool rivals = false;
    // The search stops at the first sea area that has a qualifying pair. A pair needs two port
    // castles of different in-play houses in that area, each holding ships, where a's house marks
    // b's house KANKEI_KOUSEN or KANKEI_SYUKUTEKI.
    for (int area = 0; area < SUIIKI_MAX && !rivals; ++area) {
        for (const siro& a : s.castles) {
            for (const siro& b : s.castles) {
                const int ka =
                    InPlay(a.house) ? s.houses[a.house].kankei[b.house < 0 ? 0 : b.house].kind : -1;
                rivals = rivals || (a.port_level >= 0 && b.port_level >= 0 && a.sea_area == area &&
                                    b.sea_area == area && InPlay(a.house) && InPlay(b.house) &&
                                    a.house != b.house && a.ships[0] + a.ships[1] + a.ships[2] > 0 &&
                                    b.ships[0] + b.ships[1] + b.ships[2] > 0 &&
                                    (ka == KANKEI_KOUSEN || ka == KANKEI_SYUKUTEKI));
            }
        }
    }
    EXPECT_TRUE(rivals);

    // The vassal-clan case is only required outside scenario 1.
    if (GetParam() == 1)
        return;
    const auto total = [&](int g) {
        const busho& b = s.generals[g];
        // A general's weight is the plain sum of four abilities.
        return b.valour + b.leadership + b.strategy + b.politics;
    };
    bool clan_found = false;
    for (const bushog& gr : s.groups) {
        if (gr.free == 1 || gr.state != BUSHOG_LORD || !InPlay(gr.house) || gr.leader < 0)
            continue;
        const daimyouk& d = s.houses[gr.house];
        int core = 0;
        // core is the largest weight among the house's listed heirs, which include the head. For
        // example, a best total of 200 requires a clan leader above 600.
        for (int16_t g : d.heirs) {
            if (g >= 0)
                core = std::max(core, total(g));
        }
        int64_t clan_value = 0;
        // Castle values are summed in 64 bits, and the seat's value is widened before doubling, so
        // the comparison does not overflow.
        for (const siro& c : s.castles)
            clan_value += c.group == gr.id ? Siro_Kati_Calc(c) : 0;
        bool beside = false;
        // The clan counts as beside the seat when the seat's road list links directly to the
        // clan's main castle.
        for (const siro_rinsetu& l : s.castles[d.main_castle].rinsetu)
            beside = beside || l.neighbour == gr.main_castle;
        clan_found = clan_found || (beside && total(gr.leader) > 3 * core &&
                                    clan_value > 2 * int64_t{Siro_Kati_Calc(s.castles[d.main_castle])});
    }
    EXPECT_TRUE(clan_found);
}

// The suite runs once for each of scenarios 1, 2 and 3, named rhgs1 to rhgs3. These values index
// the fixture's four-slot cache.
INSTANTIATE_TEST_SUITE_P(Scenarios, DemoContract, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "rhgs" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace demo_test
