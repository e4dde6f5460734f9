// The costs of the commands toward groups, the temple sect, the court and the shogunate (35 to 53),
// and their judgements, each as one table.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "commands/bakufu.h"
#include "commands/gaikou_dantai_world.h"
#include "commands/gouzoku.h"
#include "commands/gouzoku_kouka.h"
#include "commands/jiin.h"
#include "commands/meirei_hiyou.h"
#include "commands/tozama.h"
#include "commands/tyoutei.h"
#include "support/hook_expect.h"

namespace {

// Routes a command to the cost setter whose range holds it. The last-number constants are compared
// in rising order, so the first bound not below the command wins. Any number above the court's
// last goes to the shogunate setter, and any number below the group range falls to the group
// setter.
void Cost_Set(int command) {
    if (command <= MEIREI_GOUZOKU_LAST)
        Gaikou_GouzokuCost_Set(command);
    else if (command <= MEIREI_TOZAMA_LAST)
        Gaikou_TozamaCost_Set(command);
    else if (command <= MEIREI_JIIN_LAST)
        Gaikou_JiinCost_Set(command);
    else if (command <= MEIREI_TYOUTEI_LAST)
        Gaikou_TyouteiCost_Set(command);
    else
        Gaikou_BakufuCost_Set(command);
}

// Every row is priced in a freshly built world. The setter is reached through Cost_Set, so the
// routing is checked along with the prices.
TEST(GaikouDantai, CostsOneTable) {
    // One pricing row: a trace label, the command, an optional setup run after the base world, and
    // the expected command points and money.
    struct Case {
        const char* what;
        int command;
        std::function<void()> setup;
        int cp;
        uint32_t money;
    };
    const Case cases[] = {
        {"35 peace with a group", 35, {}, 1, 160},
        {"36 envoy to a group", 36, {}, 1, 160},
        {"37 outside vassals made", 37, {}, 2, 60},
        {"38 won away from B", 38, [] { siji_sagyou.target_house = kB; }, 2, 260},
        {"38 without a target house", 38, [] { siji_sagyou.target_house = DAIMYOUK_NONE; }, 2, 0},
        {"39 envoy to an own group", 39, {}, 1, 155},
        {"40, the group with 5 active generals", 40,
         [] {
             // These four generals have no house and are made members of G. Together with leader
             // 500 they make the five active generals of the label.
             for (int16_t g = 501; g <= 504; ++g) {
                 Fixture_General(g, DAIMYOUK_NONE);
                 Fixture_Member(kG, g);
             }
         },
         6, 600},
        {"40, a group id outside 0..999", 40, [] { siji_sagyou.castle_list2[0] = 1000; }, 0, 600},
        {"40, no chosen row", 40, [] { siji_sagyou.chosen_castle2 = 1; }, 0, 600},
        {"41 expulsion", 41, {}, 1, 0},
        {"42 envoy to the sect", 42, {}, 1, 400},
        {"43 marriage into the sect", 43, {}, 1, 400},
        {"44 peace with the sect", 44, {}, 2, 500},
        {"45 alliance with the sect", 45, {}, 3, 1000},
        {"46 end of the alliance", 46, {}, 1, 0},
        {"47 envoy to the court", 47, {}, 1, 750},
        {"48 title 92 (class 18)", 48, [] { siji_sagyou.target_house = 92; }, 1, 100},
        {"48 title 4 (class 2)", 48, [] { siji_sagyou.target_house = 4; }, 3, 1700},
        {"48 title 120 priced as title 0", 48, [] { siji_sagyou.target_house = 120; }, 4, 1900},
        {"48 title -1 priced as title 0", 48, [] { siji_sagyou.target_house = -1; }, 4, 1900},
        {"49 cease-fire", 49, {}, 3, 2000},
        {"50 warrior nobility", 50, {}, 1, 0},
        {"51 envoy to the shogunate", 51, {}, 1, 750},
        {"52 the shogunate backed", 52, {}, 3, 1200},
        {"53 encirclement", 53, {}, 4, 2000},
    };
    // The setups write shared global tables, so each row rebuilds the whole world before its own
    // changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dantai_World();
        // The titles fixture runs before the row's setup, so a setup that picks a title through
        // target_house overrides the dialogue state left by the fixtures.
        Fixture_Titles();
        // An empty std::function marks a row with no setup. Calling it would throw
        // std::bad_function_call, hence the check.
        if (c.setup)
            c.setup();
        // 99 and 9999 are sentinels. A setter that never writes its cost fails the comparison
        // instead of passing on a leftover zero.
        Meirei_Hiyou_Set(99, 9999);
        Cost_Set(c.command);
        EXPECT_EQ(Meirei_Cp_Get(), c.cp);
        EXPECT_EQ(Meirei_Kane_Get(), c.money);
    }
    // Every setter prices a number not its own at nothing.
    Dantai_World();
    // Each setter is called directly, bypassing the routing. The world is built once before this
    // loop.
    for (auto setter : {Gaikou_GouzokuCost_Set, Gaikou_TozamaCost_Set, Gaikou_JiinCost_Set,
                        Gaikou_TyouteiCost_Set, Gaikou_BakufuCost_Set}) {
        // 34 and 54 lie just outside 35 to 53, and 0 is far below that range.
        for (int n : {0, 34, 54}) {
            // The sentinels are reset before every call, so each expected zero comes from that
            // call alone.
            Meirei_Hiyou_Set(99, 9999);
            setter(n);
            EXPECT_EQ(Meirei_Cp_Get(), 0) << n;
            EXPECT_EQ(Meirei_Kane_Get(), 0u) << n;
        }
    }
}

// ---- Judgements ----

void Kokudaka(int16_t castle, int32_t k) {
    // Writes the castle's kokudaka, which the judgements below compare between A, B, G's castle
    // and the shogunate.
    siro_table[castle].kokudaka = k;
}
void A84(int16_t castle, int32_t v) {
    // Writes the castle's troop_support field. The cases label its value as the "+84" total.
    siro_table[castle].troop_support = v;
}

// G becomes B's outside vassals with A's and B's slots; B's standing bytes 5 and 10; both houses
// worth a million and the group's castle nothing.
void Tozama_Of_B(uint8_t a_value, uint8_t f_value) {
    Fixture_RulingGroup(kG, BUSHOG_TOZAMA, kB, kGLeader, kGCastle, STANDING_TOZAMA);
    // Every slot of G is emptied first, so only the two slots written next are found by Slot().
    for (bushog_kankei_daimyou& s : bushog_table[kG].house_slots)
        s.house = DAIMYOUK_NONE;
    // A's slot carries no relation kind, only the value given as a_value.
    Fixture_GroupSlot(kG, kA, KANKEI_NASI, a_value);
    // B's slot is marked as served and holds f_value, the "F" of the cases.
    Fixture_GroupSlot(kG, kB, BUSHOG_KANKEI_SERVED, f_value);
    daimyouk_table[kB].character = 5;
    daimyouk_table[kB].standing = 10;
    Kokudaka(Castle_Of(kA), 1000000);
    Kokudaka(Castle_Of(kB), 1000000);
    Kokudaka(kGCastle, 0);
}

// Registers the temple sect as a house and gives A and the sect a relation pair of value 100.
// Cases may overwrite that pair afterwards.
void Sect() {
    Gaikou_House(DAIMYOUK_JISYA);
    Fixture_KankeiPair(kA, DAIMYOUK_JISYA, 100);
}

// House 100 worth 1000, protected by B (kind 4 toward B).
void Shogunate(int32_t va, int32_t vs, int32_t vp) {
    Gaikou_House(DAIMYOUK_SYOUGUN);
    // The relation cells between the shogunate and B get kinds KANKEI_MEISYU and KANKEI_SYUSUJI.
    Fixture_Kankei(DAIMYOUK_SYOUGUN, kB, KANKEI_MEISYU, KANKEI_SYUSUJI);
    Kokudaka(Castle_Of(kA), va);
    Kokudaka(Castle_Of(DAIMYOUK_SYOUGUN), vs);
    Kokudaka(Castle_Of(kB), vp);
}

struct Case {
    const char* what;
    int (*hantei)(int);
    std::function<void()> setup;
    std::optional<int64_t> score;  // none: the judgement fails whatever the draw
    // The answer expected from mode 0, which must take no random draw.
    int mode0;
    // Mode 1 draws values from 0 to range − 1.
    int range;
    int draws = 1;  // draws with mode 1
};

TEST(GaikouDantai, JudgementsOneTable) {
    const Case cases[] = {
        {"35, no war, +84 totals 12.9 : 1", Gaikou_GouzokuWagiHantei_Calc, [] { A84(Castle_Of(kA), 1290); },
         1235 * 12, 0, GOUZOKU_WAGI_RAN},
        {"35, +84 totals 13 : 1", Gaikou_GouzokuWagiHantei_Calc, [] { A84(Castle_Of(kA), 1300); }, 1235 * 13,
         1, GOUZOKU_WAGI_RAN},
        {"35, the group without A's slot", Gaikou_GouzokuWagiHantei_Calc,
         [] {
             A84(Castle_Of(kA), 1300);
             // With A's slot gone, G keeps no slot toward A. This row makes one of the three
             // reports expected for the group peace judgement.
             Slot(kG, kA)->house = DAIMYOUK_NONE;
         },
         std::nullopt, 0, GOUZOKU_WAGI_RAN, 0},
        {"35, a product past 32 bits", Gaikou_GouzokuWagiHantei_Calc,
         [] {
             // 1235 × 2000000000 overflows 32 bits, so the expected score is written as a 64-bit
             // product.
             A84(Castle_Of(kA), 2000000000);
             A84(kGCastle, 1);
         },
         1235LL * 2000000000, 1, GOUZOKU_WAGI_RAN},
        {"37, vA = 10 vG", Gaikou_TozamakaHantei_Calc, {}, std::nullopt, 0, TOZAMAKA_RAN},
        {"37, a product past 32 bits", Gaikou_TozamakaHantei_Calc,
         [] {
             Kokudaka(Castle_Of(kA), 2000000000);
             Kokudaka(kGCastle, 1);
         },
         1235LL * (2000000000 - 10), 1, TOZAMAKA_RAN},
        {"37, vA = 16.9 vG (R = 6)", Gaikou_TozamakaHantei_Calc,
         [] {
             Kokudaka(Castle_Of(kA), 16900);
             Kokudaka(kGCastle, 1000);
         },
         7410, 0, TOZAMAKA_RAN},
        {"37, vA = 17 vG (R = 7)", Gaikou_TozamakaHantei_Calc,
         [] {
             Kokudaka(Castle_Of(kA), 17000);
             Kokudaka(kGCastle, 1000);
         },
         8645, 1, TOZAMAKA_RAN},
        {"38, A's slot 150, F's 40", Gaikou_JineiIdouHantei_Calc, [] { Tozama_Of_B(150, 40); },
         8235 - 3 * 2575, 0, JINEI_IDOU_RAN},
        {"38, F's slot 30", Gaikou_JineiIdouHantei_Calc, [] { Tozama_Of_B(150, 30); }, 2010, 1,
         JINEI_IDOU_RAN},
        {"38, A's slot 100, F's 120", Gaikou_JineiIdouHantei_Calc, [] { Tozama_Of_B(100, 120); }, -13990, 0,
         JINEI_IDOU_RAN},
        {"38, F keeps no slot", Gaikou_JineiIdouHantei_Calc,
         [] {
             Tozama_Of_B(150, 30);
             // B's slot is removed after Tozama_Of_B has written it. The case then expects failure
             // with no draw and one of the three reports for this judgement.
             Slot(kG, kB)->house = DAIMYOUK_NONE;
         },
         std::nullopt, 0, JINEI_IDOU_RAN, 0},
        {"44, +84 total 1,999,999", Gaikou_JiinWagiHantei_Calc,
         [] {
             Sect();
             A84(Castle_Of(kA), 1999999);
         },
         std::nullopt, 0, JIIN_WAGI_RAN},
        {"44, +84 total 2,000,000", Gaikou_JiinWagiHantei_Calc,
         [] {
             Sect();
             A84(Castle_Of(kA), 2000000);
         },
         1235, 0, JIIN_WAGI_RAN},
        {"44, +84 total 4,000,000", Gaikou_JiinWagiHantei_Calc,
         [] {
             Sect();
             A84(Castle_Of(kA), 4000000);
         },
         2470, 1, JIIN_WAGI_RAN},
        {"44, the sect likes A most among its enemies (b = 50)", Gaikou_JiinWagiHantei_Calc,
         [] {
             Sect();
             A84(Castle_Of(kA), 2000000);
             // House 3 is added with the sect's cells toward it set to KANKEI_KOUSEN and a
             // relation pair of 30. A's 100 then compares with another of the sect's enemies.
             Gaikou_House(3);
             Fixture_Kankei(DAIMYOUK_JISYA, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
             Fixture_KankeiPair(DAIMYOUK_JISYA, 3, 30);
         },
         1735, 1, JIIN_WAGI_RAN},
        {"45, relation 100", Gaikou_JiinDoumeiHantei_Calc, Sect, 535, 0, JIIN_DOUMEI_RAN},
        {"45, relation 200", Gaikou_JiinDoumeiHantei_Calc,
         [] {
             Sect();
             // Rewrites the A–sect pair that Sect() set to 100.
             Fixture_KankeiPair(kA, DAIMYOUK_JISYA, 200);
         },
         835, 1, JIIN_DOUMEI_RAN},
        {"45, act counter 200", Gaikou_JiinDoumeiHantei_Calc,
         [] {
             Sect();
             // The fourth argument sets the act counter of the pair to 200, with the relation
             // still 100.
             Fixture_KankeiPair(kA, DAIMYOUK_JISYA, 100, 200);
         },
         -65, 0, JIIN_DOUMEI_RAN},
        {"49, vB = vA", Gaikou_TeisenHantei_Calc, {}, -20, 0, TEISEN_RAN},
        {"49, vB = 5 vA", Gaikou_TeisenHantei_Calc, [] { Kokudaka(Castle_Of(kB), 5000); }, 20, 0, TEISEN_RAN},
        {"49, vB = 10.5 vA", Gaikou_TeisenHantei_Calc, [] { Kokudaka(Castle_Of(kB), 10500); }, 75, 0,
         TEISEN_RAN},
        {"49, vB = 11 vA", Gaikou_TeisenHantei_Calc, [] { Kokudaka(Castle_Of(kB), 11000); }, 80, 1,
         TEISEN_RAN},
        {"49, vA = 0", Gaikou_TeisenHantei_Calc, [] { Kokudaka(Castle_Of(kA), 0); }, std::nullopt, 0,
         TEISEN_RAN},
        {"52, vA 2000, vS 1000, the protector 2000", Gaikou_SuitaiHantei_Calc,
         [] { Shogunate(2000, 1000, 2000); }, 60, 0, BAKUFU_RAN},
        {"52, the protector 1000", Gaikou_SuitaiHantei_Calc, [] { Shogunate(2000, 1000, 1000); }, 160, 1,
         BAKUFU_RAN},
        {"52, vA = vS", Gaikou_SuitaiHantei_Calc, [] { Shogunate(1000, 1000, 1000); }, std::nullopt, 0,
         BAKUFU_RAN, 0},
        {"53, vA = vB", Gaikou_HouimouHantei_Calc, {}, 60, 0, BAKUFU_RAN},
        {"53, vA 1000, vB 800", Gaikou_HouimouHantei_Calc, [] { Kokudaka(Castle_Of(kB), 800); }, 85, 1,
         BAKUFU_RAN},
    };
    // The groups keeping no slot are reported at each of their three judgements.
    Expect_Hook("Gaikou_GouzokuWagiHantei_Calc", 3);
    // The expected report counts are registered before the loop, so any rows outside the three
    // named ones that report would break the counts.
    Expect_Hook("Gaikou_JineiIdouHantei_Calc", 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is rebuilt before mode 0 and before every forced draw. No call then sees state
        // left by an earlier call.
        const auto world = [&] {
            Dantai_World();
            if (c.setup)
                c.setup();
        };
        world();
        int answer = -1;
        // Mode 0 must decide without consuming a draw. The answer starts at −1 so a judgement that
        // never writes it is caught.
        EXPECT_EQ(Draw_Count([&] { answer = c.hantei(0); }), 0);
        EXPECT_EQ(answer, c.mode0);
        std::vector<std::pair<int, int>> draws;  // draw, answer
        // The draws to try come from the score. With no score, or a non-positive one, both ends of
        // the range must fail. A score of range or more makes both ends succeed. Otherwise success
        // holds exactly for draws below the score. For example, a score of 60 under a larger range
        // checks draws 0 and 59 for 1, and 60 and range − 1 for 0.
        if (!c.score || *c.score <= 0)
            draws = {{0, 0}, {c.range - 1, 0}};
        else if (*c.score >= c.range)
            draws = {{0, 1}, {c.range - 1, 1}};
        else
            draws = {{0, 1},
                     {static_cast<int>(*c.score) - 1, 1},
                     {static_cast<int>(*c.score), 0},
                     {c.range - 1, 0}};
        for (const auto& [draw, expected] : draws) {
            world();
            Next_Draw_Set(draw);
            // c.draws is 1 by default. Rows that fail before reaching the random number set it to
            // 0, so mode 1 must then take no draw at all.
            EXPECT_EQ(Draw_Count([&] { answer = c.hantei(1); }), c.draws);
            EXPECT_EQ(answer, expected) << "draw " << draw;
        }
    }
}

}  // namespace
