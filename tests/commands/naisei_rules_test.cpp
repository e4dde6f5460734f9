// When each politics command is offered, who may execute it and which castles it may target.
#include "commands/naisei_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "commands/meirei_hiyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_world.h"
#include "core/kuni.h"
#include "core/rule_settei.h"
#include "core/siji_sentaku.h"
#include "core/sys.h"
#include "data/kaiiki_route.h"

namespace {

// A castle every command 2 to 9 may work: open land, room in the town and the mine, a port, a
// separation rate below the ceiling, low levy counters and a road that can be improved (to the
// castle after it).
void Ready_Castle(int16_t c) {
    siro& s = siro_table[c];
    s.kokudaka = 20000;
    s.development = 5000;
    s.town = 100;
    s.max_town = 1000;
    Fixture_Mine(c, 100, 5000);
    s.port_level = 10;
    s.separation_rate = 10;
    s.separation_step = 2;
    Fixture_Link(c, static_cast<int16_t>(c + 1), 6);
}

// Everything offered at rank 4: a general of 政治力 160 at castle 11 and one at the main castle.
daimyouk& Ready_World(uint8_t rank) {
    daimyouk& d = Naisei_World(rank);
    Ready_Castle(11);
    Naisei_Busyo(200, 11, 160);
    Naisei_Busyo(201, kHonjou, 100);
    return d;
}

std::vector<int> Menu(int8_t house) {
    sys_joutai.acting_house = house;
    Naisei_Menu_Set();
    return std::vector<int>(siji_sentaku.item_state, siji_sentaku.item_state + 9);
}

TEST(NaiseiRules, MenuByRank) {
    struct {
        uint8_t rank;
        std::vector<int> items;  // commands 1 to 9
    } cases[] = {
        {RANK_JITOU, {2, 2, 2, 2, 2, 2, 0, 0, 2}},
        {RANK_KOKUJIN, {2, 2, 2, 2, 2, 0, 0, 0, 0}},
        {RANK_SYUGO, {0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {RANK_SENGOKU_DAIMYOU, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rank));
        Ready_World(c.rank);
        EXPECT_EQ(Menu(kIe), c.items);
    }
}

TEST(NaiseiRules, MenuGreysWhatCannotBePaidOrWasDone) {
    daimyouk& d = Ready_World(RANK_SENGOKU_DAIMYOU);
    d.keikaku.command_points = 2;
    EXPECT_EQ(Menu(kIe), (std::vector<int>{2, 0, 0, 2, 0, 0, 0, 0, 0}));
    Ready_World(RANK_SENGOKU_DAIMYOU);
    rule_settei.command_mark[1] = 1;
    EXPECT_EQ(Menu(kIe)[0], 2);
    EXPECT_EQ(Naisei_TurnFlag_Check(1), 0);
    EXPECT_EQ(Naisei_TurnFlag_Check(10), 0);
    EXPECT_EQ(Naisei_MenuIndex_Get(1), 9);
}

// Kept on purpose: another number answers what the last test answered.
TEST(NaiseiRules, KanouCheckRepeatsItsLastAnswer) {
    Ready_World(RANK_JITOU);
    EXPECT_EQ(Naisei_Kanou_Check(7), 1);
    EXPECT_EQ(Naisei_Kanou_Check(12), 1);
    EXPECT_EQ(Naisei_Kanou_Check(2), 0);
    EXPECT_EQ(Naisei_Kanou_Check(0), 0);
}

// 本城移動 does not test the treasury: the price of the general chosen in a dialog may exceed it.
// The treasury only decides who may execute it.
TEST(NaiseiRules, MainCastleMoveLeavesTheTreasuryToItsCandidates) {
    daimyouk& d = Ready_World(RANK_SENGOKU_DAIMYOU);
    d.money = static_cast<int32_t>(Naisei_HonjouIdouCost_Calc(201));
    Naisei_Busyo(202, kHonjou, 10);
    Sentaku_Busyo_Set(202);
    EXPECT_GT(Naisei_HonjouIdouCost_Calc(202), static_cast<uint32_t>(d.money));
    EXPECT_EQ(Menu(kIe)[0], 0);
    int16_t generals[BUSHO_MAX];
    EXPECT_EQ(Naisei_JikkouBusyo_List(kIe, 1, generals), 1);
    EXPECT_EQ(generals[0], 201);
    d.money -= 1;
    EXPECT_EQ(Menu(kIe)[0], 2);
}

TEST(NaiseiRules, SeparationCeiling) {
    struct {
        uint16_t year;
        int8_t step;
        uint8_t rate;
        bool below;
    } cases[] = {
        {1502, 0, 4, true},   {1502, 0, 5, false}, {1560, 2, 69, true},
        {1560, 2, 70, false}, {1560, 8, 99, true}, {1560, 8, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 1000 + c.rate);
        Naisei_World();
        sys.year = c.year;
        siro_table[11].separation_step = c.step;
        siro_table[11].separation_rate = c.rate;
        EXPECT_EQ(Siro_Heinou_Check(11), c.below);
        int16_t targets[SIRO_MAX];
        Naisei_TaisyouSiro_List(kIe, 6, targets);
        EXPECT_EQ(std::count(targets, targets + SIRO_MAX, 11), c.below ? 1 : 0);
    }
}

// The second disaster mark (typhoon) keeps only 築港 away; the first keeps every command away.
TEST(NaiseiRules, DisasterMarks) {
    for (int mark = 1; mark <= 2; ++mark) {
        SCOPED_TRACE(mark);
        Naisei_World();
        Ready_Castle(16);
        Naisei_Busyo(200, 16, 200);
        if (mark == 1)
            Fixture_Disaster(2);
        else
            kuni_table[2].sea_closed = 1;
        for (int n = 2; n <= 9; ++n) {
            SCOPED_TRACE(n);
            const bool open = mark == 2 && n != 5;
            int16_t targets[SIRO_MAX];
            Naisei_TaisyouSiro_List(kIe, n, targets);
            EXPECT_EQ(std::count(targets, targets + SIRO_MAX, 16), open ? 1 : 0);
            int16_t generals[BUSHO_MAX];
            Naisei_JikkouBusyo_List(kIe, n, generals);
            EXPECT_EQ(std::count(generals, generals + BUSHO_MAX, 200), open ? 1 : 0);
        }
    }
}

TEST(NaiseiRules, WorkableRoads) {
    struct {
        uint8_t cost;
        uint8_t works;
        int8_t owner_kind;  // the neighbour's house toward the acting house; -2 the house's own
        bool workable;
    } cases[] = {
        {4, 2, -2, true},
        {3, 2, -2, false},
        {9, 3, -2, false},
        {9, 0, KANKEI_DOUMEI, true},
        {9, 0, KANKEI_SYUSUJI, true},
        {9, 0, KANKEI_FUSEN, false},
        {9, 0, KANKEI_KOUSEN, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cost * 100 + c.works * 10 + c.owner_kind);
        Naisei_World();
        Fixture_Link(11, 12, c.cost);
        siro_table[11].rinsetu[0].road_works = c.works;
        if (c.owner_kind != -2) {
            Fixture_House(2, BUSHO_NONE, BUSHO_NONE);
            siro_table[12].house = 2;
            Fixture_Kankei(kIe, 2, c.owner_kind, c.owner_kind);
        }
        uint8_t slots[SIRO_RINSETU_MAX];
        EXPECT_EQ(Siro_MitibusinRinsetu_List(11, slots), c.workable);
        EXPECT_EQ(slots[0], c.workable ? 0 : 255);
    }
}

TEST(NaiseiRules, LevyCounters) {
    for (uint8_t counter : {20, 21}) {
        Naisei_World();
        siro_table[11].levy_strain = counter;
        siro_table[12].tax_strain = counter;
        int16_t targets[SIRO_MAX];
        Naisei_TaisyouSiro_List(kIe, 7, targets);
        EXPECT_EQ(std::count(targets, targets + SIRO_MAX, 11), counter == 20 ? 1 : 0);
        Naisei_TaisyouSiro_List(kIe, 8, targets);
        EXPECT_EQ(std::count(targets, targets + SIRO_MAX, 12), counter == 20 ? 1 : 0);
    }
}

std::vector<uint8_t> Kuni(int8_t house, int n, std::initializer_list<int16_t> targets) {
    int16_t list[SIRO_MAX];
    std::fill(std::begin(list), std::end(list), SIRO_NONE);
    std::copy(targets.begin(), targets.end(), list);
    uint8_t provinces[KUNI_MAX];
    Naisei_TaisyouKuni_List(house, n, list, provinces);
    return std::vector<uint8_t>(provinces, std::find(provinces, provinces + KUNI_MAX, 255));
}

// A province is offered whole only with two or more targets, and only while the house can pay.
TEST(NaiseiRules, WholeProvinceChoices) {
    daimyouk& d = Naisei_World(RANK_SENGOKU_DAIMYOU, 100000);
    EXPECT_EQ(Kuni(kIe, 2, {11, 16, 21, 17, 22, 23}), (std::vector<uint8_t>{2, 3}));
    // Enough for 30 castles: no province dropped however many targets it holds.
    d.money = 30000;
    d.keikaku.command_points = 60;
    EXPECT_EQ(Kuni(kIe, 2, {11, 16, 21, 17, 22, 23}), (std::vector<uint8_t>{2, 3}));
    // Short of that, a province of three targets costs 3,000 and is dropped at 2,500.
    d.money = 2500;
    EXPECT_EQ(Kuni(kIe, 2, {11, 16, 21, 17, 22, 23}), (std::vector<uint8_t>{2}));
    d.money = 1000;
    EXPECT_EQ(Kuni(kIe, 2, {11, 16, 21, 17, 22, 23}), (std::vector<uint8_t>{}));
    // 兵農分離 prices every province by its castles, even for a house rich in CP.
    d.keikaku.command_points = 255;
    d.money = 1000;
    siro_table[16].kokudaka = siro_table[17].kokudaka = 9999;    // 100 each
    siro_table[21].kokudaka = siro_table[22].kokudaka = 200000;  // 2,000 each
    EXPECT_EQ(Kuni(kIe, 6, {16, 21, 17, 22}), (std::vector<uint8_t>{2}));
}

// The main castle's neighbours by road and by sea.
TEST(NaiseiRules, MainCastleNeighbourProvinces) {
    Naisei_World();
    std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> rows{};
    for (kaiiki_route_row& r : rows)
        r.fill(KAIIKI_ROUTE_END);
    rows[0][0] = kHonjou;
    rows[0][1] = 22;
    Kaiiki_Route_Rows_Set(&rows);
    siro_table[kHonjou].port_level = 5;
    Fixture_Link(kHonjou, 16);
    int16_t targets[SIRO_MAX];
    std::fill(std::begin(targets), std::end(targets), SIRO_NONE);
    targets[0] = 22;
    targets[1] = 16;
    targets[2] = 11;
    uint8_t provinces[KUNI_MAX];
    EXPECT_EQ(Naisei_HonjouRinsetuKuni_List(kHonjou, targets, provinces), 2);
    EXPECT_EQ(std::vector<uint8_t>(provinces, provinces + 3), (std::vector<uint8_t>{2, 3, 255}));
    Kaiiki_Route_Rows_Set(nullptr);
}

}  // namespace
