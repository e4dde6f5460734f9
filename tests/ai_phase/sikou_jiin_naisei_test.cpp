// The temple sect's politics turn: its castles' growth, its retirements, and its free personnel
// commands.
#include "ai_phase/sikou_jiin_naisei.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_phase.h"
#include "ai_plan/sikou_senryaku.h"
#include "core/sys.h"
#include "support/fixture_world.h"
#include "support/sikou_haiti_world.h"

namespace {

constexpr int8_t JIIN = 101;
constexpr int16_t T1 = 90;

class SikouJiinNaiseiTest : public ::testing::Test {
protected:
    void SetUp() override { Haiti_World(5, 100, 100000, JIIN); }
    void TearDown() override { Haiti_World_End(); }
};

// In the first turn of a year the separation rate grows by its step up to 100; the castle town
// grows by a hundredth of its maximum in every phase, up to the maximum.
TEST_F(SikouJiinNaiseiTest, CastlesGrow) {
    const struct {
        uint8_t turn;
        uint8_t rate;
        int8_t step;
        uint16_t town;
        uint16_t max_town;
        uint8_t rate_after;
        uint16_t town_after;
    } cases[] = {
        {0, 97, 5, 1000, 1250, 100, 1012}, {1, 97, 5, 1000, 1250, 97, 1012}, {5, 97, 5, 1000, 1250, 97, 1012},
        {0, 50, 5, 1245, 1250, 55, 1250},  {3, 50, 5, 1250, 1250, 50, 1250}, {2, 50, 5, 60, 99, 50, 60},
    };
    for (const auto& c : cases) {
        SetUp();
        sys.turn = c.turn;
        siro& s = Haiti_Siro(10);
        s.separation_rate = c.rate;
        s.separation_step = c.step;
        s.town = c.town;
        s.max_town = c.max_town;
        // Another house's castle does not grow.
        siro& other = Haiti_Siro(11);
        other.house = HAITI_TEKI;
        other.town = 1000;
        other.max_town = 1250;
        Sikou_JiinSiro_Seityou();
        EXPECT_EQ(s.separation_rate, c.rate_after) << int{c.turn} << " " << c.town;
        EXPECT_EQ(s.town, c.town_after) << int{c.turn} << " " << c.town;
        EXPECT_EQ(other.town, 1000);
    }
}

// Every old, weak general outside the five best politicians retires in the same phase, an
// uprising leader (attribute byte 3) never; nothing is paid and no one is marked.
TEST_F(SikouJiinNaiseiTest, EveryCandidateRetiresFreeOfCharge) {
    busho_table[HAITI_TOUSYU].politics = 90;
    for (int16_t g = 401; g <= 404; ++g)
        Haiti_Busyo(g, MIBUN_SYUKUSYOU, 0, 80).birth_year = 1540;
    for (int16_t g = 405; g <= 408; ++g) {
        busho& b = Haiti_Busyo(g, MIBUN_SAMURAI, 0, 50);
        b.birth_year = 1500;
        b.fixed_class = -1;
    }
    busho_table[407].fixed_class = 3;
    Haiti_Recorder_Install();
    Sikou_Naisei_Main(JIIN);
    std::vector<int16_t> retired;
    for (const haiti_kiroku& k : haiti_kiroku_list) {
        EXPECT_EQ(k.command, 19);
        retired.push_back(k.general);
    }
    EXPECT_EQ(retired, (std::vector<int16_t>{405, 406, 408}));
    const daimyouk_keikaku& k = daimyouk_table[JIIN].keikaku;
    EXPECT_EQ(k.cp_personnel, 100);
    EXPECT_EQ(k.armaments_budget, 100000u);
    for (int16_t g = 401; g <= 408; ++g)
        EXPECT_EQ(busho_table[g].acted, 0) << g;
}

// The sect's four free decisions run whatever its shares; its defensive transfer alone tests the
// shares the scenario gave it.
TEST_F(SikouJiinNaiseiTest, DefensiveTransferAloneTestsTheShares) {
    const struct {
        uint8_t cp_personnel;
        uint32_t money;
        std::vector<int> commands;
    } cases[] = {
        {100, 100000, {10, 13}},
        {0, 100000, {10}},
        {100, 599, {10}},
    };
    for (const auto& c : cases) {
        Haiti_World(5, c.cp_personnel, c.money, JIIN);
        Haiti_Recorder_Install();
        Haiti_Mokuhyou({T1});
        for (int16_t castle = 10; castle <= 13; ++castle) {
            Haiti_Siro(castle);
            Haiti_Kyori(T1, castle, static_cast<uint8_t>(castle - 5));
        }
        // A captain for a new lordship, a rear general cut off from the target for the front.
        Haiti_Busyo(301, MIBUN_SAMURAI, 4).rank = 5;
        Haiti_Busyo(321, MIBUN_SYUKUSYOU, 2);
        Haiti_Siro(30, 321);
        Haiti_Ryouchi(321, {30});
        Haiti_Siro(40);
        daimyouk_table[JIIN].keikaku.exposed[4] = 1;
        Sikou_JiinNaisei_Main(JIIN);
        EXPECT_EQ(Haiti_Commands(), c.commands) << int{c.cp_personnel} << " " << c.money;
        EXPECT_EQ(daimyouk_table[JIIN].keikaku.cp_personnel, c.cp_personnel);
        EXPECT_EQ(busho_table[301].acted, 0);
    }
}

}  // namespace
