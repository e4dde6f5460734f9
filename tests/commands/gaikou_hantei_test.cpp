// The judgements of the house-diplomacy proposals, the peace terms and the two-front modifier.
#include "commands/gaikou_hantei.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "commands/gaikou_world.h"
#include "core/bushog.h"

namespace {

enum class Hantei { kWagi, kSouWagi, kHusen, kDoumei, kSinjuu, kJuuzoku, kMeisyu };

// Forwards the flag to the matching Gaikou_*_Calc. kMeisyu's function takes no flag, so its case
// ignores it. The trailing -1 is reached only if h holds a value outside the enumerators.
int Call(Hantei h, int flag) {
    switch (h) {
        case Hantei::kWagi:
            return Gaikou_WagiHantei_Calc(flag);
        case Hantei::kSouWagi:
            return Gaikou_SouWagiHantei_Calc(flag);
        case Hantei::kHusen:
            return Gaikou_HusenHantei_Calc(flag);
        case Hantei::kDoumei:
            return Gaikou_DoumeiHantei_Calc(flag);
        case Hantei::kSinjuu:
            return Gaikou_SinjuuHantei_Calc(flag);
        case Hantei::kJuuzoku:
            return Gaikou_JuuzokuYoukyuuHantei_Calc(flag);
        case Hantei::kMeisyu:
            return Gaikou_MeisyuHenkouHantei_Calc();
    }
    return -1;
}

// Gives the span of the draw each judgement uses; the loop below tries range - 1 as the highest
// draw. kHusen and kDoumei share HUSEN_RAN, and kSinjuu and kJuuzoku share SINJUU_RAN.
int Range(Hantei h) {
    switch (h) {
        case Hantei::kWagi:
            return WAGI_RAN;
        case Hantei::kSouWagi:
            return SOUWAGI_RAN;
        case Hantei::kHusen:
        case Hantei::kDoumei:
            return HUSEN_RAN;
        case Hantei::kSinjuu:
        case Hantei::kJuuzoku:
            return SINJUU_RAN;
        case Hantei::kMeisyu:
            return MEISYU_HENKOU_RAN;
    }
    return 0;
}

// Writes troop_support on the castles of kA and kB. The case names call this value "+84".
void A84(int32_t a, int32_t b) {
    siro_table[Castle_Of(kA)].troop_support = a;
    siro_table[Castle_Of(kB)].troop_support = b;
}
// Writes kokudaka on the castles of kA and kB, the pA/pB and PA/PB of the case names.
void Kati(int32_t a, int32_t b) {
    siro_table[Castle_Of(kA)].kokudaka = a;
    siro_table[Castle_Of(kB)].kokudaka = b;
}
// A third house at war with B, with B's relation value toward it.
void Teki_Of_B(int8_t h, uint8_t value) {
    Gaikou_House(h);
    // Sets war in both directions before the pair value, so the third house counts as one of B's
    // enemies.
    Fixture_Kankei(kB, h, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_KankeiPair(kB, h, value);
}

// One row of the judgement table. Setup runs on top of Gaikou_World, plus the war between A and B
// for the two peace judgements. The score is the draw at which the answer with flag 1 turns from 1
// to 0.
struct Case {
    const char* what;
    Hantei hantei;
    std::function<void()> setup;
    std::optional<int64_t> score;  // none: the judgement fails whatever the draw
    int mode0;                     // the answer against the threshold
    int draws = 1;                 // draws with flag 1
};

// Each row is checked twice. With flag 0 the call must make no draw and return mode0. With flag 1
// it must make c.draws draws, and the answer must be 1 below the score and 0 from the score on.
// Example: score 1535 gives 1 at draws 0 and 1534, and 0 at draws 1535 and range - 1, when 1535 <
// range.
TEST(GaikouHantei, Judgements) {
    const Case cases[] = {
        {"peace, B at war with nobody else", Hantei::kWagi, {}, 1235, 0},
        {"peace, relation value 130", Hantei::kWagi, [] { Fixture_KankeiPair(kA, kB, 130); }, 1535, 1},
        {"peace, A's +84 twice B's", Hantei::kWagi, [] { A84(200, 100); }, 2470, 1},
        {"peace, A's +84 below B's", Hantei::kWagi, [] { A84(999, 1000); }, 0, 0},
        {"peace, B at war with C, liked 30 (m = 50)", Hantei::kWagi, [] { Teki_Of_B(3, 30); }, 1735, 1},
        {"general peace, PA = PB", Hantei::kSouWagi, {}, 91, 1},
        {"general peace, PA 1000, PB 1200", Hantei::kSouWagi, [] { Kati(1000, 1200); }, 71, 0},
        {"general peace, PA 1000, PB 1234", Hantei::kSouWagi, [] { Kati(1000, 1234); }, 67, 0},
        {"general peace, PA 1000 with an ally of 1000, PB 2000", Hantei::kSouWagi,
         [] {
             // A's ally of 1000 with PA 1000 against PB 2000 expects the same score, 91, as the PA
             // = PB row. So the ally's kokudaka is counted on A's side.
             Kati(1000, 2000);
             Gaikou_House(3, RANK_SYUGODAI, 1000);
             Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
         },
         91, 1},
        {"general peace, PA 0", Hantei::kSouWagi, [] { Kati(0, 1000); }, std::nullopt, 0},
        {"pact, A likes a third house more (m = 0)", Hantei::kHusen,
         [] {
             Gaikou_House(3);
             Fixture_KankeiPair(kA, 3, 200);
         },
         1235, 0},
        {"pact, value 130, a third house 200", Hantei::kHusen,
         [] {
             Fixture_KankeiPair(kA, kB, 130);
             Gaikou_House(3);
             Fixture_KankeiPair(kA, 3, 200);
         },
         1535, 1},
        {"pact, B liked most (m = 20)", Hantei::kHusen, {}, 1435, 0},
        {"pact, A's own cell liked more (m = 0)", Hantei::kHusen, [] { Cell(kA, kA).value = 101; }, 1235, 0},
        {"pact, A's +84 three times B's", Hantei::kHusen, [] { A84(300, 100); }, 4305, 1},
        {"pact, act counter 150", Hantei::kHusen,
         [] {
             // The fourth argument sets the act counter to 150. That drives the score to -265, so
             // every draw fails.
             Fixture_KankeiPair(kA, kB, 100, 150);
             Gaikou_House(3);
             Fixture_KankeiPair(kA, 3, 200);
         },
         -265, 0},
        {"alliance, B allied with a third house (m = -10)", Hantei::kDoumei,
         [] {
             Gaikou_House(3);
             Fixture_Kankei(kB, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
         },
         1135, 0},
        {"alliance, B the best pact partner, value 130 (m = 20)", Hantei::kDoumei,
         [] {
             // A pact in both directions, so B is among A's pact partners. Against the third
             // house's 120, B's 130 makes B the best one.
             Fixture_Kankei(kA, kB, KANKEI_FUSEN, KANKEI_FUSEN);
             Fixture_KankeiPair(kA, kB, 130);
             Gaikou_House(3);
             Fixture_Kankei(kA, 3, KANKEI_FUSEN, KANKEI_FUSEN);
             Fixture_KankeiPair(kA, 3, 120);
         },
         1735, 1},
        {"alliance, a better pact partner (m = 0)", Hantei::kDoumei,
         [] {
             Fixture_Kankei(kA, kB, KANKEI_FUSEN, KANKEI_FUSEN);
             Gaikou_House(3);
             Fixture_Kankei(kA, 3, KANKEI_FUSEN, KANKEI_FUSEN);
             Fixture_KankeiPair(kA, 3, 120);
         },
         1235, 0},
        {"vassalage, pA = 6 pB", Hantei::kSinjuu, [] { Kati(6000, 1000); }, -765, 0},
        {"vassalage, pA = 15 pB", Hantei::kSinjuu, [] { Kati(15000, 1000); }, 3735, 0},
        {"vassalage, pA = 16 pB", Hantei::kSinjuu, [] { Kati(16000, 1000); }, 4235, 1},
        {"vassalage, pA = 15.5 pB", Hantei::kSinjuu, [] { Kati(15500, 1000); }, 3985, 1},
        {"subordination, vA = 11 vB, nobody at war", Hantei::kJuuzoku, [] { A84(1100, 100); }, 3735, 0},
        {"subordination, B's enemies as rich as B", Hantei::kJuuzoku,
         [] {
             A84(1100, 100);
             Teki_Of_B(3, 50);
         },
         4035, 1},
        {"subordination, vA = 12 vB, B a vassal of L", Hantei::kJuuzoku,
         [] {
             A84(1200, 100);
             Gaikou_House(3);
             // House 3 is linked to B with the vassal and leader kinds, which the row name reads
             // as B being a vassal of L.
             Fixture_Kankei(3, kB, KANKEI_SINJUU, KANKEI_MEISYU);
         },
         3935, 1},
        {"subordination, B's +84 total 0", Hantei::kJuuzoku, [] { A84(1100, 0); }, std::nullopt, 0},
        {"change of leader, B without a leader", Hantei::kMeisyu, {}, std::nullopt, 0, 0},
        {"change of leader, pA = pL = 143,166, x = 100, y = 1", Hantei::kMeisyu,
         [] {
             // pA equals pL at 143,166 with y = 1. The expected score is written as the sum 75 +
             // 30000 + 160 rather than a single number.
             Kati(143166, 1000);
             Gaikou_House(3, RANK_SYUGODAI, 143166);
             Fixture_Kankei(kB, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Fixture_KankeiPair(kA, 3, 1);
         },
         75 + 30000 + 160, 1},
        {"change of leader, pA 1000, pL 3000, x = y = 1", Hantei::kMeisyu,
         [] {
             Fixture_KankeiPair(kA, kB, 1);
             Gaikou_House(3, RANK_SYUGODAI, 3000);
             Fixture_Kankei(kB, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Fixture_KankeiPair(kA, 3, 1);
         },
         335, 1},
    };
    // SCOPED_TRACE tags every failure inside the loop with the row's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int range = Range(c.hantei);
        // The world is rebuilt before every call. Each call, with flag 0 or at any draw, then
        // starts from the row's setup and not from what an earlier call left behind.
        const auto world = [&] {
            Gaikou_World();
            // Peace is proposed to a house at war with A; the other proposals to a house at peace.
            if (c.hantei == Hantei::kWagi || c.hantei == Hantei::kSouWagi)
                Fixture_Kankei(kA, kB, KANKEI_KOUSEN, KANKEI_KOUSEN);
            if (c.setup)
                c.setup();
        };
        // The leader-change judgement has no flag-0 form, so only its drawn runs are checked.
        if (c.hantei != Hantei::kMeisyu) {
            world();
            int answer = -1;
            // Draw_Count returns how many draws the lambda made. The flag-0 form must make none.
            EXPECT_EQ(Draw_Count([&] { answer = Call(c.hantei, 0); }), 0);
            EXPECT_EQ(answer, c.mode0);
        }
        // With a draw: the answer at the draws around the score.
        std::vector<std::pair<int, int>> draws;  // draw, answer
        // Picks the draws to try. With no score, or a score ≤ 0, every draw fails, so only both
        // ends are tried and expect 0. With a score ≥ range every draw passes. Otherwise the
        // boundary is tried on both sides: score 1235 gives 1 at draws 0 and 1234, and 0 at draws
        // 1235 and range - 1.
        if (!c.score || *c.score <= 0) {
            draws = {{0, 0}, {range - 1, 0}};
        } else if (*c.score >= range) {
            draws = {{0, 1}, {range - 1, 1}};
        } else {
            draws = {
                {0, 1}, {static_cast<int>(*c.score) - 1, 1}, {static_cast<int>(*c.score), 0}, {range - 1, 0}};
        }
        for (const auto& [draw, expected] : draws) {
            world();
            // Fixes the value of the next draw, so the answer at exactly that draw can be checked.
            Next_Draw_Set(draw);
            int answer = -1;
            EXPECT_EQ(Draw_Count([&] { answer = Call(c.hantei, 1); }), c.draws);
            EXPECT_EQ(answer, expected) << "draw " << draw;
        }
    }
}

// With no leader, or a leader at war or sworn enemy with B, the answer is 1 without a draw. A
// leader in a pact or alliance with B gives 0 without a draw. Only KANKEI_NASI draws, comparing kL
// with kB. Example: kL 10,000 against kB 1000 passes at draw 0, while 10,500 fails at draw 0 but
// passes at draw 100.
TEST(GaikouHantei, OfferOfSubordination) {
    struct Case {
        const char* what;
        int8_t leader_kind;  // L's kind toward B; -2: A has no leader
        int32_t kb;
        int32_t kl;
        int draw;  // -1: no draw is made
        int answer;
    };
    const Case cases[] = {
        {"A without a leader", -2, 1000, 1000000, -1, 1},
        {"A's leader at war with B", KANKEI_KOUSEN, 1000, 1000000, -1, 1},
        {"A's leader B's sworn enemy", KANKEI_SYUKUTEKI, 1000, 1000000, -1, 1},
        {"A's leader in a pact with B", KANKEI_FUSEN, 1000, 1, -1, 0},
        {"A's leader allied with B", KANKEI_DOUMEI, 1000, 1, -1, 0},
        {"kL 10,000 against kB 1000 at draw 0", KANKEI_NASI, 1000, 10000, 0, 1},
        {"kL 10,500 at draw 0", KANKEI_NASI, 1000, 10500, 0, 0},
        {"kL 10,500 at draw 100", KANKEI_NASI, 1000, 10500, 100, 1},
        {"kB 65,536 and kL 100,000 at draw 0", KANKEI_NASI, 65536, 100000, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        Gaikou_House(3, RANK_SYUGODAI, c.kl);
        siro_table[Castle_Of(kB)].kokudaka = c.kb;
        // Links A to house 3 as its leader, then sets 3's kind toward B in both directions. The -2
        // row skips both steps.
        if (c.leader_kind != -2) {
            Fixture_Kankei(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
            Fixture_Kankei(3, kB, c.leader_kind, c.leader_kind);
        }
        if (c.draw >= 0)
            Next_Draw_Set(c.draw);
        int answer = -1;
        // Exactly one draw is expected when the row gives one, and none when it gives -1.
        EXPECT_EQ(Draw_Count([&] { answer = Gaikou_HiJuuzokuHantei_Calc(kB); }), c.draw >= 0 ? 1 : 0);
        EXPECT_EQ(answer, c.answer);
    }
}

// For each draw r from 0 to 99, r below juuzoku gives subordination, the next konin draws give
// marriage, and the rest give plain peace. Example: "ratio 150 with a daughter" means draws 0–39
// give subordination, 40–59 marriage, and 60–99 peace.
TEST(GaikouHantei, PeaceTerms) {
    struct Case {
        const char* what;
        int32_t pb;  // against pA 1000
        uint8_t daughters;
        int juuzoku;  // cells of code 2, then 3, the rest 1
        int konin;
    };
    const Case cases[] = {
        {"ratio 150 with a daughter", 1500, 1, 40, 20},
        {"ratio 301 without", 3010, 0, 100, 0},
        {"ratio 300 with a daughter", 3000, 2, 40, 40},
        {"ratio 201 with a daughter", 2010, 1, 40, 40},
        {"ratio 120 without", 1200, 0, 40, 0},
        {"ratio 80 with a daughter", 800, 1, 0, 20},
        {"ratio 81 without", 810, 0, 40, 0},
        {"ratio 301 with a daughter", 3010, 1, 60, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int r = 0; r < 100; ++r) {
            Gaikou_World();
            sys_joutai.player_house = kB;  // A's answer is the one it stored
            // A stored acceptance. The only draw expected is then the one choosing the terms.
            siji_sagyou.target2 = WAGI_HEIWA;
            Kati(1000, c.pb);
            // The daughter count goes into the marriages field. Rows without one expect no
            // marriage share.
            daimyouk_table[kA].marriages = c.daughters;
            Next_Draw_Set(r);
            EXPECT_EQ(Draw_Count([] { Gaikou_WagiKaitou_Calc(kA, kB); }), 1);
            const int expected = r < c.juuzoku             ? WAGI_JUUZOKU
                                 : r < c.juuzoku + c.konin ? WAGI_KONIN
                                                           : WAGI_HEIWA;
            ASSERT_EQ(siji_sagyou.target2, expected) << "draw " << r;
        }
    }
    // The player's refused judgement stores 0 and draws no terms; a computer house's stored refusal
    // draws nothing.
    Gaikou_World();
    // The failing peace row (+84 999 against 1000): one judgement draw, then the refusal is
    // stored.
    A84(999, 1000);
    EXPECT_EQ(Draw_Count([] { Gaikou_WagiKaitou_Calc(kA, kB); }), 1);
    EXPECT_EQ(siji_sagyou.target2, WAGI_KYOHI);
    Gaikou_World();
    sys_joutai.player_house = kB;
    siji_sagyou.target2 = WAGI_KYOHI;
    EXPECT_EQ(Draw_Count([] { Gaikou_WagiKaitou_Calc(kA, kB); }), 0);
    EXPECT_EQ(siji_sagyou.target2, WAGI_KYOHI);
    // The player's accepted judgement draws the terms after it.
    Gaikou_World();
    // Two draws: the judgement's draw, and after it the draw for the terms.
    A84(300, 100);
    EXPECT_EQ(Draw_Count([] { Gaikou_WagiKaitou_Calc(kA, kB); }), 2);
    EXPECT_NE(siji_sagyou.target2, WAGI_KYOHI);
}

// m follows w, B's value toward A, against its two non-allied enemies valued 30 and 60. w = 30
// gives 0, 45 gives 25, and 60 gives 50. An enemy allied with A drops out: with only the 30-valued
// enemy left, w = 45 already gives 50, and a sole allied enemy gives 0.
TEST(GaikouHantei, TwoFrontModifier) {
    struct Case {
        const char* what;
        bool two_enemies;  // B at war with 3 (liked 30) and sworn enemy of 4 (liked 60)
        std::function<void()> setup;
        int m;
    };
    const Case cases[] = {
        {"no other enemy of B", false, {}, 0},
        {"B's only enemy is A's ally", false,
         [] {
             Teki_Of_B(3, 30);
             Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
         },
         0},
        {"w = 60 against 30 and 60", true, [] { Fixture_KankeiPair(kB, kA, 60); }, 50},
        {"w = 45 against 30 and 60", true, [] { Fixture_KankeiPair(kB, kA, 45); }, 25},
        {"w = 30 against 30 and 60", true, [] { Fixture_KankeiPair(kB, kA, 30); }, 0},
        {"w = 45, the enemy liked 60 allied with A", true,
         [] {
             Fixture_KankeiPair(kB, kA, 45);
             Fixture_Kankei(kA, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
         },
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        if (c.two_enemies) {
            Teki_Of_B(3, 30);
            Teki_Of_B(4, 60);
            // House 4 becomes a sworn enemy after Teki_Of_B set war, so B has one enemy of each
            // kind.
            Fixture_Kankei(kB, 4, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
        }
        if (c.setup)
            c.setup();
        EXPECT_EQ(Gaikou_RyoumenSensou_Calc(kA, kB), c.m);
    }
    // The group form: the group's slots toward houses other than H at war with it.
    Gaikou_World();
    // A group of kind BUSHOG_GOUZOKU belonging to no house. With no slots yet, the modifier is 0.
    Fixture_General(300, -1);
    Fixture_Group(7, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 300);
    EXPECT_EQ(Gaikou_RyoumenSensouBushog_Calc(kA, 7), 0);
    Fixture_GroupSlot(7, kB, KANKEI_KOUSEN, 30);
    Fixture_GroupSlot(7, 3, KANKEI_SYUKUTEKI, 60);
    EXPECT_EQ(Gaikou_RyoumenSensouBushog_Calc(kA, 7), 0);  // no slot for A
    // With A's slot at 45 against enemies valued 30 and 60, the group form gives 25, the same as
    // the house form.
    Fixture_GroupSlot(7, kA, KANKEI_NASI, 45);
    EXPECT_EQ(Gaikou_RyoumenSensouBushog_Calc(kA, 7), 25);
    // Slot 2 is A's, the third slot added. At 60 it gives 50 and at 30 gives 0, matching the house
    // rows.
    bushog_table[7].house_slots[2].value1 = 60;
    EXPECT_EQ(Gaikou_RyoumenSensouBushog_Calc(kA, 7), 50);
    bushog_table[7].house_slots[2].value1 = 30;
    EXPECT_EQ(Gaikou_RyoumenSensouBushog_Calc(kA, 7), 0);
}

// The sums behind the judgements, and the weight of a change of leader held in 64 bits.
TEST(GaikouHantei, AuxiliaryComputations) {
    Gaikou_World();
    Gaikou_House(3, RANK_SYUGODAI, 700);
    Gaikou_House(4, RANK_SYUGODAI, 400);
    Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(kA, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
    // The sum of the allies' kokudaka, 700 + 400. B has no allies, so its sum is 0.
    EXPECT_EQ(Gaikou_DoumeiKati_Calc(kA), 1100);
    EXPECT_EQ(Gaikou_DoumeiKati_Calc(kB), 0);
    Fixture_Kankei(kB, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
    Fixture_Kankei(kB, 4, KANKEI_SYUKUTEKI, KANKEI_SYUKUTEKI);
    // Houses at war and sworn enemies are both counted: 700 + 400.
    EXPECT_EQ(Gaikou_TekiKokudaka_Calc(kB), 1100);
    EXPECT_EQ(Gaikou_DoumeiSyuusei_Calc(kA, 3), -10);  // 3 has a military ally (A)
    // pA x x x 300 / pL x y, divided before y multiplies: 1000 x 7 x 300 / 700 = 3000, x 3.
    Fixture_KankeiPair(kA, kB, 7);
    Fixture_KankeiPair(kA, 3, 3);
    EXPECT_EQ(Gaikou_MeisyuHenkouAtai_Calc(kA, kB, 3), 9000);
    Fixture_KankeiPair(kA, kB, 1);
    Fixture_KankeiPair(kA, 3, 2);
    // 1000 × 1 × 300 / 700 truncates to 428, then y = 2 multiplies it to 856.
    EXPECT_EQ(Gaikou_MeisyuHenkouAtai_Calc(kA, kB, 3), 428 * 2);
    siro_table[Castle_Of(kA)].kokudaka = 2000000000;
    Fixture_KankeiPair(kA, kB, 250);
    // 2,000,000,000 × 250 × 300 is far past 32 bits, so the product must stay in int64_t until it
    // is divided.
    EXPECT_EQ(Gaikou_MeisyuHenkouAtai_Calc(kA, kB, 3), int64_t{2000000000} * 250 * 300 / 700 * 2);
}

}  // namespace
