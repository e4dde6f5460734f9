// Unrest and castle plots of a computer house: the province stirred up and what it costs, the
// target castles plotted against, the kind of plot each gets, and the temple sect's free plots.
#include "ai_phase/sikou_huon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_phase/gunbi_sekai.h"
#include "core/kuni.h"
#include "core/siro.h"

namespace {

class SikouHuonTest : public GunbiSekaiTest {
protected:
    // The house holds castles 0 and 1 (province 0); province 1, next to it, holds castles 2 and 3
    // of house 2 (a hostile bloc) and 4 and 5 without an owner, castle 4 restless; province 2,
    // next to it too, castles 6 and 7 of house 2. General 10 (of intellect 130) stands at
    // castle 1.
    void SetUp() override {
        GunbiSekaiTest::SetUp();
        Fixture_Province(0, 0, 2);
        Fixture_Province(1, 2, 6);
        Fixture_Province(2, 6, 8);
        Fixture_Rinkoku(0, 1);
        Fixture_Rinkoku(0, 2);
        Fixture_Castle(0, 0, kJike, 900);
        Fixture_Castle(1, 0, kJike);
        for (int16_t c = 2; c < 8; ++c)
            Fixture_Castle(c, c < 6 ? 1 : 2, c < 4 || c > 5 ? kTeki : DAIMYOUK_NONE);
        for (int16_t c = 2; c < 8; ++c)
            Fixture_Strength(c, 100);
        siro_table[4].support = 70;
        Hostile(kTeki);
        General(10, kJike, 1, 50, 130);
        Fixture_Gunbi_Kouho({10});
    }
};

// Province 1 qualifies while the house owns none of it, every owner is of a hostile bloc, none of
// the house's targets lies in it and a castle is restless; four castles cost 200 (the share must
// be above it).
TEST_F(SikouHuonTest, UnrestProvince) {
    const struct {
        const char* name;
        int change;  // 1 own castle, 2 house outside the blocs, 3 target inside, 4 risk 69
        uint32_t share;
        bool stirred;
    } cases[] = {
        {"qualifies", 0, 100000, true},
        {"the house owns a castle there", 1, 100000, false},
        {"a house outside the blocs owns one", 2, 100000, false},
        {"one of its targets lies there", 3, 100000, false},
        {"every castle below 70", 4, 100000, false},
        {"share of 200 against the cost of 200", 0, 200, false},
        {"share of 201", 0, 201, true},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.change == 1)
            siro_table[5].house = kJike;
        if (c.change == 2)
            siro_table[5].house = kTasya;
        if (c.change == 3)
            Keikaku().target_castles[3] = 3;
        if (c.change == 4)
            siro_table[4].support = 69;
        Keikaku().armaments_budget = c.share;
        Lists();
        Sikou_Huon(kJike);
        ASSERT_EQ(Gunbi_Kiroku_List().size(), c.stirred ? 1u : 0u) << c.name;
        if (c.stirred) {
            EXPECT_EQ(Gunbi_Kiroku_List()[0].command, 28);
            EXPECT_EQ(Gunbi_Kiroku_List()[0].province, 1);
            EXPECT_EQ(Gunbi_Kiroku_List()[0].general, 10);
            EXPECT_EQ(Keikaku().armaments_budget, c.share - 200);
            EXPECT_EQ(Keikaku().cp_armaments, 9);
        }
        TearDown();
    }
}

// (soldiers + garrison + 200 x level) / 2 against the provisions, taken exactly: below them the
// provisions are reduced, else two generals or more mean confusion, else damage. The comparison
// holds for provisions near the top of the 32-bit range.
TEST_F(SikouHuonTest, PlotKind) {
    const struct {
        const char* name;
        int32_t provisions;
        uint16_t garrison;
        int generals;
        uint8_t kind;
    } cases[] = {
        {"need 800 below 801", 801, 1000, 0, 0},          {"need 800 at 800", 800, 1000, 0, 2},
        {"at 800 with two generals", 800, 1000, 2, 1},    {"need 800.5 against 800", 800, 1001, 0, 2},
        {"provisions near 2^31", INT32_MAX, 65535, 0, 0}, {"provisions above 2^31", -2, 65535, 0, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        siro& s = siro_table[2];
        s.level = 3;
        s.garrison = c.garrison;
        s.provisions = c.provisions;
        for (int i = 0; i < c.generals; ++i)
            General(static_cast<int16_t>(20 + i), kTeki, 2);
        EXPECT_EQ(Sikou_SiroBouryaku_Syurui(2), c.kind) << c.name;
        TearDown();
    }
}

// The first three targets, one plot each by kind, a target plotted already this turn passed over
// (it still takes one of the three places); the agent and the target in their cells; the temple
// sect plots without CP and without money.
TEST_F(SikouHuonTest, CastlePlots) {
    const struct {
        const char* name;
        bool plotted;
        bool temple;
        std::vector<int> commands;
        std::vector<int> targets;
    } cases[] = {
        {"four targets", false, false, {16, 15, 15}, {2, 3, 6}},
        {"the first plotted already", true, false, {15, 15}, {3, 6}},
        {"the temple sect", false, true, {16, 15, 15}, {2, 3, 6}},
    };
    for (const auto& c : cases) {
        SetUp();
        int8_t house = kJike;
        if (c.temple) {
            house = DAIMYOUK_JISYA;
            sys_joutai.acting_house = house;
            Fixture_House(house, BUSHO_NONE, 1);
            siro_table[0].house = siro_table[1].house = house;
            busho_table[10].house = house;
        }
        daimyouk_keikaku& k = Keikaku(house);
        std::ranges::fill(k.target_castles, SIRO_NONE);
        k.target_castles[0] = 2;
        k.target_castles[1] = KEIKAKU_SLOT_CLOSED;
        k.target_castles[2] = 3;
        k.target_castles[4] = 6;
        k.target_castles[6] = 7;
        if (c.temple) {
            k.cp_armaments = 0;
            k.armaments_budget = 0;
        }
        for (int16_t t : {2, 3, 6, 7})
            siro_table[t].level = 2;
        siro_table[2].provisions = 100000;
        siro_table[2].plot_done = c.plotted ? 1 : 0;
        Sikou_SiroBouryaku(house);
        EXPECT_EQ(Gunbi_Kiroku_Commands(), c.commands) << c.name;
        std::vector<int> targets;
        for (const Gunbi_Kiroku& r : Gunbi_Kiroku_List()) {
            targets.push_back(r.target_castle);
            EXPECT_EQ(r.agent, 10) << c.name;
        }
        EXPECT_EQ(targets, c.targets) << c.name;
        if (c.temple) {
            EXPECT_EQ(k.armaments_budget, 0u) << c.name;
            EXPECT_EQ(k.cp_armaments, 0) << c.name;
        } else {
            // 60 for reducing provisions at level 2, 100 for each damage.
            EXPECT_EQ(k.armaments_budget, 100000u - (c.plotted ? 200u : 260u)) << c.name;
        }
        TearDown();
    }
}

}  // namespace
