// Province dominance and the chief retainers who govern nothing, on small worlds.
#include "update_rules/kuni_sihai.h"

#include <gtest/gtest.h>

#include <array>

#include "core/fixed_ids.h"
#include "support/fixture_world.h"

namespace {

class KuniSihaiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        for (int8_t h : {1, 2, 3}) {
            Fixture_House(h, BUSHO_NONE, SIRO_NONE);
        }
        Fixture_Province(5, 50, 54);
        Fixture_Province(KUNI_SYUTO, 60, 62);
    }
    // The castles of province 5: owner and kokudaka each.
    static void Province5(std::array<std::pair<int8_t, int32_t>, 4> castles) {
        for (size_t i = 0; i < castles.size(); ++i) {
            siro& s = Fixture_Castle(static_cast<int16_t>(50 + i), 5, castles[i].first);
            s.kokudaka = castles[i].second;
        }
    }
};

TEST_F(KuniSihaiTest, RulerHoldsMoreThanThreeQuarters) {
    struct Case {
        const char* name;
        std::array<std::pair<int8_t, int32_t>, 4> castles;
        int8_t ruler;
    };
    const Case cases[] = {
        {"76 %", {{{1, 76000}, {2, 24000}, {-1, 0}, {-1, 0}}}, 1},
        {"75 % exactly", {{{1, 75000}, {2, 25000}, {-1, 0}, {-1, 0}}}, -1},
        {"75.9 % is 75 in whole percent", {{{1, 75900}, {2, 24100}, {-1, 0}, {-1, 0}}}, -1},
        {"unowned castles count in the total", {{{1, 70000}, {-1, 30000}, {-1, 0}, {-1, 0}}}, -1},
        {"all of it", {{{3, 10}, {3, 20}, {-1, 0}, {-1, 0}}}, 3},
        {"equal holders", {{{2, 50000}, {1, 50000}, {-1, 0}, {-1, 0}}}, -1},
        {"castles worth nothing", {{{1, 0}, {1, 0}, {-1, 0}, {-1, 0}}}, -1},
        {"nobody holds anything", {{{-1, 1}, {-1, 0}, {-1, 0}, {-1, 0}}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Province5(c.castles);
        kuni_table[5].dominant_house = 2;
        Kuni_Sihai_Saikeisan();
        EXPECT_EQ(kuni_table[5].dominant_house, c.ruler);
    }
}

// Of equal holders the lower house is the candidate: it rules when the two together leave little
// to anyone else.
TEST_F(KuniSihaiTest, EqualHoldersTheLowerHouseIsTheCandidate) {
    std::array<int64_t, DAIMYOUK_MAX> held{};
    held[7] = 40;
    held[4] = 40;
    EXPECT_EQ(Kuni_Sihai_Kettei(held, 50), 4);
    EXPECT_EQ(Kuni_Sihai_Kettei(held, 80), -1);
    EXPECT_EQ(Kuni_Sihai_Kettei(held, 0), -1);
}

// The governor goes whenever the ruler changes, to none as well; a new ruler of the capital
// province ends the court-noble bid.
TEST_F(KuniSihaiTest, ChangesOfRuler) {
    struct Case {
        int8_t before;
        int8_t owner;
        int16_t governor_after;
    };
    const Case cases[] = {{1, 1, 90}, {2, 1, -1}, {1, -1, -1}, {-1, 1, -1}};
    for (const Case& c : cases) {
        Province5({{{c.owner, 100}, {-1, 0}, {-1, 0}, {-1, 0}}});
        kuni_table[5].dominant_house = c.before;
        kuni_table[5].governor = 90;
        Kuni_Sihai_Saikeisan();
        EXPECT_EQ(kuni_table[5].governor, c.governor_after) << int{c.before} << " " << int{c.owner};
    }
    for (const bool change : {false, true}) {
        Fixture_Castle(60, KUNI_SYUTO, 2).kokudaka = 100;
        kuni_table[KUNI_SYUTO].dominant_house = change ? 1 : 2;
        sys.court_noble = 1;
        Kuni_Sihai_Keisan();
        EXPECT_EQ(kuni_table[KUNI_SYUTO].dominant_house, 2);
        EXPECT_EQ(sys.court_noble, change ? 0 : 1);
    }
}

// A chief retainer who governs no province becomes a senior general in the full pass only; his
// castles take the holder code of his group's state (2 gives 3, 3 gives 4, 4 gives 5).
TEST_F(KuniSihaiTest, ChiefRetainersWhoGovernNothing) {
    struct Case {
        const char* name;
        int16_t group;
        uint8_t state;
        bool governs;
        int8_t mibun_after;
        int8_t holder_after;
    };
    const Case cases[] = {
        {"governs a province", BUSHOG_NONE, 0, true, MIBUN_KAROU, 9},
        {"no group", BUSHOG_NONE, 0, false, MIBUN_SYUKUSYOU, 9},
        {"lord's group", 20, BUSHOG_LORD, false, MIBUN_SYUKUSYOU, 3},
        {"outside vassals", 20, BUSHOG_TOZAMA, false, MIBUN_SYUKUSYOU, 4},
        {"local clan", 20, BUSHOG_GOUZOKU, false, MIBUN_SYUKUSYOU, 5},
        {"the house's own band", 20, 1, false, MIBUN_SYUKUSYOU, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture_World_Reset();
        Fixture_House(1, BUSHO_NONE, SIRO_NONE);
        if (c.group != BUSHOG_NONE) {
            Fixture_Group(c.group, c.state, 1, BUSHO_NONE);
        }
        Fixture_General(70, 1, c.group, MIBUN_KAROU);
        for (int16_t castle : {10, 11}) {
            Fixture_Castle(castle, 2, 1, 70).holder_code = 9;
        }
        kuni_table[8].governor = c.governs ? 70 : BUSHO_NONE;
        kuni_table[8].dominant_house = -1;

        Kuni_Sihai_Saikeisan();
        EXPECT_EQ(busho_table[70].mibun, MIBUN_KAROU);
        kuni_table[8].governor = c.governs ? 70 : BUSHO_NONE;
        Kuni_Sihai_Keisan();
        EXPECT_EQ(busho_table[70].mibun, c.mibun_after);
        EXPECT_EQ(siro_table[10].holder_code, c.holder_after);
        EXPECT_EQ(siro_table[11].holder_code, c.holder_after);
    }
}

}  // namespace
