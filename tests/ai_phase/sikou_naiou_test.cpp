// Betrayal work and subversion of a computer house: the tidy betrayal-work list, the targets and
// their strength test, the agent, the shortage of generals, whether it wants a general, the
// offered stipend and the cells and shares of each command.
#include "ai_phase/sikou_naiou.h"

#include <gtest/gtest.h>

#include <vector>

#include "ai_phase/gunbi_sekai.h"
#include "ai_phase/sikou_phase.h"
#include "core/bushog.h"
#include "core/kuni.h"
#include "core/siro.h"

namespace {

class SikouNaiouTest : public GunbiSekaiTest {
protected:
    // The house holds castles 0 and 1 (province 0); house 2 holds castle 2 and house 3 castle 3
    // (province 1, next to province 0). General 10 of the house, of intellect 130, stands at 1.
    void SetUp() override {
        GunbiSekaiTest::SetUp();
        Fixture_Province(0, 0, 2);
        Fixture_Province(1, 2, 4);
        Fixture_Rinkoku(0, 1);
        Fixture_Castle(0, 0, kJike, 900);
        Fixture_Castle(1, 0, kJike);
        Fixture_Castle(2, 1, kTeki);
        Fixture_Castle(3, 1, kTasya);
        Fixture_Link(0, 1);
        Fixture_Link(1, 2);
        General(10, kJike, 1, 50, 130);
        Fixture_Gunbi_Kouho({10});
        Fixture_Strength(0, 1000);
        Fixture_Strength(1, 0);
        Fixture_Strength(2, 1000);
        Fixture_Strength(3, 1000);
        Lists();
    }
    // A general of another house standing at the castle: code 3 with a residence, code 4 without.
    static busho& Target(int16_t g, int8_t house, int16_t castle, bool residence, uint8_t ability = 60) {
        busho& b = Fixture_General(g, house);
        (residence ? b.residence : b.serving_castle) = castle;
        b.valour = b.leadership = b.strategy = b.politics = ability;
        return b;
    }
};

// Entries of generals who came over leave; the others keep their order and progress.
TEST_F(SikouNaiouTest, TidyingTheList) {
    Fixture_General(30, kJike);
    Target(31, kTeki, 2, true);
    Target(32, kTeki, 2, true);
    daimyouk_naiou* list = daimyouk_table[kJike].naiou;
    list[0] = {30, 90, 0};
    list[1] = {31, 40, 0};
    list[2] = {32, 70, 0};
    Daimyouk_Gun_Seiri(kJike);
    EXPECT_EQ(list[0].general, 31);
    EXPECT_EQ(list[0].turns, 40);
    EXPECT_EQ(list[1].general, 32);
    EXPECT_EQ(list[1].turns, 70);
    for (int i = 2; i < DAIMYOUK_NAIOU_MAX; ++i)
        EXPECT_EQ(list[i].general, BUSHO_NONE) << i;
}

// own / theirs (integer) at most 5 for a governor, 3 for a castle holder, 1 for the others; a
// house of strength 0 passes whatever the code.
TEST_F(SikouNaiouTest, StrengthTestOfTheTargets) {
    const struct {
        const char* name;
        int32_t own;
        int32_t theirs;
        bool governor;
        bool residence;
        bool chosen;
    } cases[] = {
        {"governor at 6 times", 6000, 1000, true, true, false},
        {"governor at 5.9 times", 5900, 1000, true, true, true},
        {"castle holder at 4 times", 4000, 1000, false, true, false},
        {"castle holder at 3 times", 3999, 1000, false, true, true},
        {"no residence at twice", 2000, 1000, false, false, false},
        {"no residence at 1.9 times", 1900, 1000, false, false, true},
        {"house of strength 0", 900000, 0, false, false, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Fixture_Strength(0, c.own);
        Fixture_Strength(2, c.theirs);
        Target(20, kTeki, 2, c.residence);
        if (c.governor)
            kuni_table[1].governor = 20;
        int16_t slots[2];
        Sikou_NaiouTaisyou_Select(kJike, slots);
        EXPECT_EQ(slots[0], c.chosen ? 20 : BUSHO_NONE) << c.name;
        TearDown();
    }
}

// A listed general worked on less than 30 gets the continued work at its cost; at 30 he is no
// candidate. Two candidates tied at the top: only the second is worked on.
TEST_F(SikouNaiouTest, ListedTargetsAndTies) {
    const struct {
        const char* name;
        uint8_t listed_turns;  // 0 not listed
        bool tie;
        std::vector<int> commands;
        std::vector<int> targets;
    } cases[] = {
        {"new target", 0, false, {24}, {20}},
        {"listed, progress 29", 29, false, {25}, {20}},
        {"listed, progress 30", 30, false, {}, {}},
        {"two tied at the top", 0, true, {24}, {21}},
    };
    for (const auto& c : cases) {
        SetUp();
        Target(20, kTeki, 2, true);
        if (c.tie)
            Target(21, kTeki, 2, true);
        if (c.listed_turns != 0)
            Fixture_Naiou(kJike, 20, c.listed_turns);
        Sikou_Naiou(kJike);
        EXPECT_EQ(Gunbi_Kiroku_Commands(), c.commands) << c.name;
        std::vector<int> targets;
        for (const Gunbi_Kiroku& k : Gunbi_Kiroku_List()) {
            targets.push_back(k.target_general);
            EXPECT_EQ(k.agent, 10) << c.name;
        }
        EXPECT_EQ(targets, c.targets) << c.name;
        TearDown();
    }
}

// Grouped generals against a third of the grouped castles plus 3; whether the house wants a
// general by the average ability total of its grouped generals, and with none counted.
TEST_F(SikouNaiouTest, ShortOfGeneralsAndWanted) {
    const struct {
        const char* name;
        int castles;
        int generals;
        uint8_t ability;         // each counted general's four abilities
        uint8_t target_ability;  // and one more of bravery when `plus_one`
        bool plus_one;
        int fusoku;
        int wanted;
    } cases[] = {
        {"12 castles, 6 generals", 12, 6, 50, 90, false, 1, 1},
        {"12 castles, 7 generals", 12, 7, 50, 90, false, 0, 0},
        {"30 castles, 10 generals of total 300, target 301", 30, 10, 75, 75, true, 1, 1},
        {"30 castles, 10 generals of total 300, target 300", 30, 10, 75, 75, false, 1, 0},
        {"no counted general", 0, 0, 0, 1, false, 1, 1},
    };
    for (const auto& c : cases) {
        SetUp();
        Fixture_Group(40, BUSHOG_LORD, kJike, 100);
        for (int i = 0; i < c.castles; ++i)
            Fixture_Castle(static_cast<int16_t>(100 + i), 5, kJike, BUSHO_NONE, 40);
        for (int i = 0; i < c.generals; ++i) {
            busho& b = Fixture_General(static_cast<int16_t>(100 + i), kJike, 40);
            b.valour = b.leadership = b.strategy = b.politics = c.ability;
        }
        busho& t = Target(20, kTasya, 3, false, c.target_ability);
        t.valour = static_cast<uint8_t>(t.valour + (c.plus_one ? 1 : 0));
        EXPECT_EQ(Sikou_BusyoFusoku_Check(kJike), c.fusoku) << c.name;
        EXPECT_EQ(Sikou_Busyo_Kakae_Hantei(kJike, 20), c.wanted) << c.name;
        TearDown();
    }
}

TEST_F(SikouNaiouTest, OfferedStipend) {
    const struct {
        int32_t stipend;
        int32_t offer;
    } cases[] = {{0, 2000}, {1999, 2000}, {3000, 4000}, {4000, 6000}};
    for (const auto& c : cases) {
        busho_table[20].stipend = c.stipend;
        EXPECT_EQ(Sikou_Tyouryaku_Houroku(20), c.offer) << c.stipend;
    }
}

// A castle lord of a neighbouring group (a governor needs a CP share of 5, a castle holder 4),
// else a commander without a castle (CP share 2); the offered stipend is set only when the
// commander changed sides.
TEST_F(SikouNaiouTest, SubversionCpAndCells) {
    const struct {
        const char* name;
        int kind;  // 0 governor, 1 castle holder, 2 commander
        uint8_t cp;
        bool changes_sides;
        std::vector<int> commands;
        uint8_t cp_after;
    } cases[] = {
        {"governor, CP 4", 0, 4, false, {}, 4},
        {"governor, CP 5", 0, 5, false, {27}, 1},
        {"castle holder, CP 3", 1, 3, false, {}, 3},
        {"castle holder, CP 4", 1, 4, false, {27}, 1},
        {"commander, CP 1", 2, 1, false, {}, 1},
        {"commander, CP 2", 2, 2, false, {26}, 0},
        {"commander who comes over", 2, 2, true, {26}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        if (c.kind < 2) {
            Fixture_Group(40, BUSHOG_LORD, kTeki, 20);
            bushog_table[40].main_castle = 2;
            siro_table[2].group = 40;
            busho& lord = Target(20, kTeki, 2, true);
            lord.group = 40;
            if (c.kind == 0)
                kuni_table[1].governor = 20;
        } else {
            busho& cmd = Target(21, kTasya, 3, false, 90);
            cmd.fixed_class = 0;
            cmd.stipend = 3000;
            cmd.soldiers = 500;
        }
        Keikaku().cp_armaments = c.cp;
        if (c.changes_sides)
            sikou_calls.gunbi_samurai_tyouryaku = [] {
                Gunbi_Kiroku_Add(26);
                busho_table[siji_sagyou.value_word2].house = kJike;
            };
        Sikou_Tyouryaku(kJike);
        EXPECT_EQ(Gunbi_Kiroku_Commands(), c.commands) << c.name;
        EXPECT_EQ(Keikaku().cp_armaments, c.cp_after) << c.name;
        if (!c.commands.empty()) {
            const Gunbi_Kiroku& k = Gunbi_Kiroku_List()[0];
            EXPECT_EQ(k.agent, 10) << c.name;
            EXPECT_EQ(k.target_general, c.kind < 2 ? 20 : 21) << c.name;
            if (c.kind == 2) {
                EXPECT_EQ(k.amount, 4000u) << c.name;
                EXPECT_EQ(k.base, 4000u) << c.name;
                EXPECT_EQ(Keikaku().armaments_budget, 100000u - 750u) << c.name;
                EXPECT_EQ(busho_table[21].stipend, c.changes_sides ? 4000 : 3000) << c.name;
            }
        }
        TearDown();
    }
}

// The agent: a free general of the house at its castles of the province or a neighbour, neither
// head nor governor, not excluded, whose helped intellect reaches the threshold; the best
// effective intellect, the lower id on ties.
TEST_F(SikouNaiouTest, AgentChoice) {
    const struct {
        const char* name;
        int change;  // 0 none, 1 acted, 2 excluded (+130), 3 attached, 4 governor, 5 tie with 11
        int16_t agent;
    } cases[] = {
        {"the best intellect", 0, 10}, {"acted", 1, 12},    {"excluded", 2, 12},
        {"attached", 3, 12},           {"governor", 4, 12}, {"tied with a higher id", 5, 10},
    };
    for (const auto& c : cases) {
        SetUp();
        busho& b = busho_table[10];
        General(12, kJike, 0, 50, 100);
        if (c.change == 1)
            b.acted = 1;
        if (c.change == 2)
            b.exclusion_count = 1;
        if (c.change == 3)
            Fixture_Attach(12, 10);
        if (c.change == 4)
            kuni_table[0].governor = 10;
        if (c.change == 5)
            General(11, kJike, 1, 50, 130);
        EXPECT_EQ(Sikou_BouryakuBusyo_Select(kJike, 1, 90), c.agent) << c.name;
        TearDown();
    }
}

}  // namespace
