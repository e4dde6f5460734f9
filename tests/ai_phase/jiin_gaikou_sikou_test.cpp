// The temple sect's diplomacy turn: drift, peace by chance, outside vassals by chance, the notice of
// peace with the player's house; nothing paid, nobody marked.
#include <gtest/gtest.h>

#include <vector>

#include "ai_phase/sikou_jiin_gaikou.h"
#include "ai_phase/sikou_phase.h"
#include "core/bushog.h"
#include "core/siji_sentaku.h"
#include "gaikou_sikou_world.h"
#include "screens_politics/gaikou_teian.h"

namespace {

constexpr int8_t kT = DAIMYOUK_JISYA;
constexpr int16_t kGroup = 50;

class JiinGaikouSikou : public ::testing::Test {
protected:
    void SetUp() override { World(); }
    void TearDown() override { Sikou_Calls_Reset(); }
    static void World(int8_t player = 9) {
        Sikou_Gaikou_World(player);
        Gaikou_House(kT);
        Sikou_Keikaku_Empty(kT);
        sikou_gaikou_joutai = {};
        sys_joutai.acting_house = kT;
        Fixture_Link(Castle_Of(kT), Castle_Of(kB));  // B borders the sect by road
    }
};

// Scripted draws; the report of how they were used.
plat::rand_script_report Scripted(std::vector<int> draws, const std::function<void()>& op) {
    plat::rand_script_set(draws.data(), draws.size());
    op();
    return plat::rand_script_end();
}

// Both liking values rise while T's is below draw + 100 (always below 100, never past 250); both
// act counters fall while the second draw is below T's; two draws.
TEST_F(JiinGaikouSikou, RelationDrift) {
    struct Case {
        uint8_t value;
        uint8_t act;
        int d1;
        int d2;
        uint8_t value_after;
        uint8_t act_after;
    };
    const Case cases[] = {{99, 0, 0, 0, 100, 0},        {99, 0, 150, 150, 100, 0},
                          {200, 10, 100, 10, 200, 10},  {200, 10, 101, 9, 201, 9},
                          {250, 250, 150, 0, 250, 249}, {249, 0, 150, 0, 250, 0}};
    for (const Case& c : cases) {
        Fixture_KankeiPair(kT, kB, c.value, c.act);
        Cell(kB, kT).value = 3;  // T's cell is the one read
        const auto report = Scripted({c.d1, c.d2}, [] { Jiin_Kankei_Hendou(kT, kB); });
        EXPECT_EQ(report.used, 2u);
        EXPECT_EQ(Cell(kT, kB).value, c.value_after) << int(c.value) << " " << c.d1;
        EXPECT_EQ(Cell(kT, kB).act_counter, c.act_after) << int(c.act) << " " << c.d2;
        EXPECT_EQ(Cell(kB, kT).act_counter, c.act_after);
    }
}

// Peace needs (draw + 50) below value - act counter: 51 is the least, 150 is certain; a military
// ally on either side forbids it. Toward the player's house the result is 2.
TEST_F(JiinGaikouSikou, PeaceByChance) {
    struct Case {
        uint8_t value;
        uint8_t act;
        int draw;
        int8_t player;
        bool ally;
        int result;
    };
    const Case cases[] = {
        {100, 50, 0, 9, false, 0}, {101, 50, 0, 9, false, 1},  {150, 0, 99, 9, false, 1},
        {149, 0, 99, 9, false, 0}, {150, 0, 99, kB, false, 2}, {250, 0, 0, 9, true, 0},
    };
    for (const Case& c : cases) {
        World(c.player);
        Fixture_Kankei(kT, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
        Fixture_KankeiPair(kT, kB, c.value, c.act);
        if (c.ally) {
            Gaikou_House(3);
            Fixture_Kankei(kB, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
        }
        int result = -1;
        const auto report = Scripted({c.draw}, [&] { result = Jiin_Wagi_Hantei(kT, kB); });
        EXPECT_EQ(result, c.result) << int(c.value) << " " << c.draw;
        EXPECT_EQ(report.used, c.ally ? 0u : 1u);
        if (c.result == 0) {
            EXPECT_TRUE(sikou_kiroku.empty());
        } else {
            ASSERT_EQ(sikou_kiroku.size(), 1u);
            EXPECT_EQ(sikou_kiroku[0],
                      (Sikou_Kiroku{1, kT, kB, Head_Of(kT), siji_sagyou.castle_list2[0], 1}));
        }
    }
}

// Groups: peace at war by the same margin; outside vassals only of a group at peace and not yet
// outside vassals; a group at war made peace this turn is not taken in the same turn.
TEST_F(JiinGaikouSikou, GroupsByChance) {
    Fixture_Group(kGroup, BUSHOG_GOUZOKU, -1, 700);
    Fixture_GroupSlot(kGroup, kT, KANKEI_KOUSEN, 200);
    bool peace = false;
    Scripted({0}, [&] { peace = Jiin_BushogWagi_Hantei(kT, kGroup); });
    EXPECT_TRUE(peace);
    EXPECT_EQ(bushog_table[kGroup].house_slots[0].kind, KANKEI_NASI);
    EXPECT_TRUE(sikou_kiroku.empty());

    bool taken = false;
    Scripted({0}, [&] { taken = Jiin_Tozamaka_Hantei(kT, kGroup); });
    EXPECT_TRUE(taken);
    ASSERT_EQ(sikou_kiroku.size(), 1u);
    EXPECT_EQ(sikou_kiroku[0].command, 37);
    EXPECT_EQ(sikou_kiroku[0].group, kGroup);
    EXPECT_EQ(sikou_kiroku[0].envoy, Head_Of(kT));

    bushog_table[kGroup].state = BUSHOG_TOZAMA;
    const auto report = Scripted({0}, [&] { taken = Jiin_Tozamaka_Hantei(kT, kGroup); });
    EXPECT_FALSE(taken);
    EXPECT_EQ(report.used, 0u);
}

// A turn: a road neighbour that also lies in the surrounding provinces drifts once; a neighbour
// at war drifts before its peace roll. Peace with the player's house posts kind 54 and ends on the
// second call; nothing is paid, no general marked, no share carried over.
TEST_F(JiinGaikouSikou, WholeTurn) {
    Fixture_Rinkoku(Province_Of(kT), Province_Of(kB));
    Fixture_KankeiPair(kT, kB, 100, 0);
    auto report = Scripted({0, 0, 0, 0, 0, 0}, [] { EXPECT_TRUE(Sikou_JiinGaikou_Main()); });
    EXPECT_EQ(report.used, 2u) << "one drift of B";
    EXPECT_EQ(sikou_gaikou_joutai.jiin_rinsetu_list[0], kB);

    World(kB);
    Fixture_Kankei(kT, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_KankeiPair(kT, kB, 100, 0);
    daimyouk_keikaku& k = daimyouk_table[kT].keikaku;
    k.cp_armaments = 9;
    // The drift lifts the liking to 101 first, so the roll of 50 + 50 makes peace.
    report = Scripted({1, 0, 50}, [] { EXPECT_EQ(Sikou_Gaikou_Main(kT), 0); });
    EXPECT_EQ(report.used, 3u);
    EXPECT_EQ(sys_joutai.sub_state, JIIN_WAGI_TUUTI);
    EXPECT_EQ(sys_joutai.acting_house, kB);
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
    ASSERT_EQ(sikou_kiroku.size(), 1u);
    EXPECT_EQ(sikou_kiroku[0].command, 1);
    Gaikou_Sirase_End();
    EXPECT_EQ(Sikou_Gaikou_Main(kT), 1);
    EXPECT_EQ(sikou_kiroku.size(), 1u);
    EXPECT_EQ(k.cp_armaments, 9);
    EXPECT_EQ(k.cp_diplomacy, 200);
    EXPECT_EQ(busho_table[Head_Of(kT)].acted, 0);
    EXPECT_EQ(sikou_gaikou_joutai.stage, 0);
    EXPECT_EQ(sikou_gaikou_joutai.jiin_step, 0);
}

// A group by road: its drift, then its peace roll; a group at war that makes peace is not taken in
// the same turn; a group keeping no slot toward the sect is passed over without a draw.
TEST_F(JiinGaikouSikou, GroupsByRoad) {
    Fixture_Province(52, 520, 521);
    Fixture_Group(kGroup, BUSHOG_GOUZOKU, -1, 700);
    Fixture_Castle(520, 52, -1, 700, kGroup);
    Fixture_Link(Castle_Of(kT), 520);
    Fixture_GroupSlot(kGroup, kT, KANKEI_KOUSEN, 200);
    auto report = Scripted({0, 0, 0, 0}, [] { Sikou_JiinGaikou_Bushog(); });
    EXPECT_EQ(report.used, 3u);
    EXPECT_EQ(bushog_table[kGroup].house_slots[0].kind, KANKEI_NASI);
    EXPECT_TRUE(sikou_kiroku.empty());
    bushog_table[kGroup].house_slots[0].house = -1;
    report = Scripted({0}, [] { Sikou_JiinGaikou_Bushog(); });
    EXPECT_EQ(report.used, 0u);
}

}  // namespace
