// Castle works and provisions of a computer house: the exposure class, the working order, which
// castle gets works and which provisions, the amounts lowered to what the share pays, the limit of
// three commands, and the temple sect's free works.
#include "ai_phase/sikou_husin.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai_phase/gunbi_sekai.h"
#include "commands/gunbi_hiyou.h"
#include "core/siro.h"
#include "support/scripted_draws.h"

namespace {

class SikouHusinTest : public GunbiSekaiTest {
protected:
    // Castle 0 (main) and castles 1, 4, 5 of the house in province 0; castle 2 of house 2 and 3 of
    // house 3 in province 1. General 10 of politics 100 stands at castle 1.
    void SetUp() override {
        GunbiSekaiTest::SetUp();
        Fixture_Province(0, 0, 2);
        Fixture_Province(1, 2, 4);
        Fixture_Castle(0, 0, kJike, 900);
        Fixture_Castle(1, 0, kJike);
        Fixture_Castle(2, 1, kTeki);
        Fixture_Castle(3, 1, kTasya);
        General(10, kJike, 1, 100, 50);
        for (int16_t c : {0, 1}) {
            siro_table[c].level = 2;
            siro_table[c].max_level = 10;
            siro_table[c].provisions = 100000;
            siro_table[c].kokudaka = 100000;
        }
    }
};

// The decided reading of the three code tests: the relation kind toward the neighbour's owner.
TEST_F(SikouHusinTest, ExposureClassTable) {
    const uint8_t by_kind[] = {0, 0, 0, 1, 0, 3, 5, 3, 5};
    for (int8_t kind = 0; kind <= 8; ++kind)
        EXPECT_EQ(Sikou_KankeiKikendo_Get(kind), by_kind[kind]) << int(kind);
    EXPECT_EQ(Sikou_KankeiKikendo_Get(KANKEI_JIBUN), 0);
}

// The class of a castle by its neighbour: own castle and unowned neighbour none, an ally 1, a
// friend 2, no relation 4, a sworn enemy 5, a hostile-bloc house 6, and the main castle 5 where no
// earlier row holds.
TEST_F(SikouHusinTest, ExposureClassOfACastle) {
    const struct {
        const char* name;
        int16_t castle;
        int8_t owner;  // of the neighbour, -1 none
        int8_t kind;
        bool bloc;
        uint8_t kikendo;
    } cases[] = {
        {"own castle", 1, kJike, 0, false, 0},
        {"unowned neighbour", 1, DAIMYOUK_NONE, 0, false, 0},
        {"military alliance", 1, kTeki, KANKEI_DOUMEI, false, 1},
        {"pact, a friend", 1, kTeki, KANKEI_FUSEN, false, 2},
        {"no relation", 1, kTeki, KANKEI_NASI, false, 4},
        {"sworn enemy", 1, kTeki, KANKEI_SYUKUTEKI, false, 5},
        {"at war, outside the blocs", 1, kTeki, KANKEI_KOUSEN, false, 0},
        {"at war, the main castle", 0, kTeki, KANKEI_KOUSEN, false, 5},
        {"at war, a hostile bloc", 1, kTeki, KANKEI_KOUSEN, true, 6},
    };
    for (const auto& c : cases) {
        SetUp();
        Fixture_Link(c.castle, 2);
        siro_table[2].house = c.owner;
        if (c.owner == kTeki)
            Fixture_Kankei(kJike, kTeki, c.kind, c.kind);
        if (c.bloc)
            Hostile(kTeki);
        EXPECT_EQ(Sikou_Siro_Kikendo_Get(kJike, c.castle), c.kikendo) << c.name;
        TearDown();
    }
}

// A castle next to a hostile-bloc house comes before every castle of a lower class whatever its
// value; castles of one class by plot value, equal values in castle-list order.
TEST_F(SikouHusinTest, WorkingOrder) {
    Fixture_Province(0, 0, 2);
    Fixture_Province(2, 4, 8);
    for (int16_t c = 4; c < 8; ++c)
        Fixture_Castle(c, 2, kJike);
    Fixture_Castle(8, 1, kTasya);
    Fixture_Link(4, 2);  // hostile bloc: class 6, value 10
    Fixture_Link(5, 3);  // no relation: class 4, value 500
    Fixture_Link(6, 3);  // class 4, value 500
    Fixture_Link(7, 8);  // class 4, value 900
    Hostile(kTeki);
    Fixture_Kankei(kJike, kTeki, KANKEI_KOUSEN, KANKEI_KOUSEN);
    const int32_t values[] = {10, 500, 500, 900};
    for (int i = 0; i < 4; ++i)
        Fixture_Strength(static_cast<int16_t>(4 + i), values[i]);
    Lists();
    int16_t order[SIRO_MAX];
    ASSERT_EQ(Sikou_HusinSiro_Junban(kJike, order), 1);
    EXPECT_EQ((std::vector<int16_t>(order, order + 5)), (std::vector<int16_t>{4, 7, 5, 6, -1}));
    Daimyouk_Ryouchi_List_Make(kTasya + 10);
    EXPECT_EQ(Sikou_HusinSiro_Junban(kJike, order), 0);
}

// Works while a castle's level is not high (another castle's level x 10 not above its maximum x 8,
// the main castle below its maximum); provisions for a high castle that is short; a castle with a
// siege fort before it is passed over without blocking the next.
TEST_F(SikouHusinTest, WorksOrProvisions) {
    const struct {
        const char* name;
        int16_t castle;
        uint8_t level;
        int32_t provisions;
        bool siege_fort;
        std::vector<int> commands;
    } cases[] = {
        {"level 8 of 10", 1, 8, 100000, false, {12}},
        {"level 9 of 10, well supplied", 1, 9, 100000, false, {}},
        {"level 9 of 10, short", 1, 9, 0, false, {13}},
        {"main castle below its maximum", 0, 9, 100000, false, {12}},
        {"main castle at its maximum, short", 0, 10, 0, false, {13}},
        {"siege fort before it", 1, 2, 0, true, {}},
    };
    for (const auto& c : cases) {
        SetUp();
        Fixture_Link(c.castle, 3);
        siro_table[c.castle].level = c.level;
        siro_table[c.castle].provisions = c.provisions;
        siro_table[c.castle].siege_fort_level = c.siege_fort ? 1 : 0;
        Lists();
        Sikou_Husin_Hyourou(kJike);
        EXPECT_EQ(Gunbi_Kiroku_Commands(), c.commands) << c.name;
        for (const Gunbi_Kiroku& k : Gunbi_Kiroku_List()) {
            EXPECT_EQ(k.general, 10) << c.name;
            EXPECT_EQ(k.command == 12 ? k.works_castle : k.castle, c.castle) << c.name;
        }
        TearDown();
    }
}

// Works amounts 3, 2, 1 by class capped at the room left, lowered by 2 when the share does not
// pay; provisions lowered by 200 up to ten times.
TEST_F(SikouHusinTest, AmountsLoweredToTheShare) {
    const struct {
        const char* name;
        bool hostile;
        uint8_t level;
        uint8_t max_level;
        int share_case;   // 0 plenty, 1 just above the lowered cost, 2 at it
        uint32_t amount;  // 0 no command
    } cases[] = {
        {"class 4: 2 levels", false, 2, 10, 0, 2},
        {"class 6: 3 levels", true, 2, 10, 0, 3},
        {"class 6, one level of room", true, 4, 5, 0, 1},
        {"class 6, share pays one level", true, 2, 10, 1, 1},
        {"class 6, share pays none", true, 2, 10, 2, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Fixture_Link(1, c.hostile ? 2 : 3);
        if (c.hostile)
            Hostile(kTeki);
        Fixture_Kankei(kJike, kTeki, KANKEI_KOUSEN, KANKEI_KOUSEN);
        siro_table[1].level = c.level;
        siro_table[1].max_level = c.max_level;
        const uint32_t one = Gunbi_HusinCost_Calc(1, 10, 1);
        if (c.share_case > 0)
            Keikaku().armaments_budget = one + (c.share_case == 1 ? 1 : 0);
        Lists();
        EXPECT_EQ(Sikou_Husin_Jikkou(kJike, 1), c.amount ? 1 : 0) << c.name;
        if (c.amount == 0) {
            EXPECT_TRUE(Gunbi_Kiroku_List().empty()) << c.name;
        } else {
            ASSERT_EQ(Gunbi_Kiroku_List().size(), 1u) << c.name;
            EXPECT_EQ(Gunbi_Kiroku_List()[0].amount, c.amount) << c.name;
        }
        TearDown();
    }
    const struct {
        uint32_t share;
        uint32_t amount;
    } provisions[] = {{100000, 4000}, {601, 2000}, {600, 0}};
    for (const auto& c : provisions) {
        SetUp();
        busho_table[10].politics = 100;
        siro_table[1].level = siro_table[1].max_level = 20;
        siro_table[1].provisions = 0;
        siro_table[1].kokudaka = 100000;
        siro_table[1].town = 5000;
        Keikaku().armaments_budget = c.share;
        EXPECT_EQ(Sikou_Hyourou_Jikkou(kJike, 1), c.amount ? 1 : 0) << c.share;
        EXPECT_EQ(Gunbi_Kiroku_List().empty() ? 0u : Gunbi_Kiroku_List()[0].amount, c.amount) << c.share;
        EXPECT_EQ(Keikaku().armaments_budget, c.share - Gunbi_HyourouCost_Calc(c.amount)) << c.share;
        TearDown();
    }
}

// Three commands at most, though more castles wait.
TEST_F(SikouHusinTest, AtMostThreeCommands) {
    Fixture_Province(2, 4, 9);
    for (int16_t c = 4; c < 9; ++c) {
        Fixture_Castle(c, 2, kJike);
        siro_table[c].max_level = 10;
        Fixture_Link(c, 3);
        General(static_cast<int16_t>(20 + c), kJike, c, 60, 50);
    }
    Lists();
    Sikou_Husin_Hyourou(kJike);
    EXPECT_EQ(Gunbi_Kiroku_Commands(), (std::vector<int>{12, 12, 12}));
    EXPECT_EQ(Keikaku().cp_armaments, 7);
}

// The temple sect's gun-producing castles: below half the maximum one level a phase, then a level
// on an even draw; provisions 2000 while below level maximum x 100, else 1000.
TEST_F(SikouHusinTest, TempleSectWorksForNothing) {
    Fixture_House(DAIMYOUK_JISYA, 950, 5);
    Fixture_Group(30, BUSHOG_LORD, DAIMYOUK_JISYA, 950);
    busho& abbot = General(950, DAIMYOUK_JISYA, 5);
    abbot.group = 30;
    Fixture_Castle(5, 2, DAIMYOUK_JISYA, 950, 30);
    siro& s = siro_table[5];
    s.gun_production = 11;
    s.level = 2;
    s.max_level = 10;
    for (int turn = 0; turn < 3; ++turn)
        Sikou_Husin_Hyourou(DAIMYOUK_JISYA);
    EXPECT_EQ(s.level, 5);
    EXPECT_EQ(s.provisions, 4000);
    {
        ScriptedDraws draws({1, 0});
        Sikou_Husin_Hyourou(DAIMYOUK_JISYA);
        Sikou_Husin_Hyourou(DAIMYOUK_JISYA);
    }
    EXPECT_EQ(s.level, 6);
    EXPECT_EQ(s.provisions, 6000);
    EXPECT_TRUE(Gunbi_Kiroku_List().empty());
}

}  // namespace
