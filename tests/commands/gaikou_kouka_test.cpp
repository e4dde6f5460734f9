// The effects of the house-diplomacy commands: each case pins the draws it makes (their ranges in
// order) and checks both cells of every pair it writes.
#include "commands/gaikou_kouka.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "commands/consistency.h"
#include "commands/gaikou_hantei.h"
#include "commands/gaikou_world.h"
#include "core/bushog.h"
#include "support/hook_expect.h"

namespace {

// A computer house's effect: the answer is the one stored.
void Computer(int16_t answer) {
    sys_joutai.player_house = 50;
    siji_sagyou.target2 = answer;
}

void Kind(int8_t a, int8_t b, int8_t ab, int8_t ba) {
    Fixture_Kankei(a, b, ab, ba);
}

// The pair's cells agree in every field the writers keep equal.
void Expect_Pair(int8_t a, int8_t b, int8_t kind_ab, int value, int base, int act, int truce = 0,
                 int tie = 0) {
    SCOPED_TRACE(::testing::Message() << "houses " << int{a} << " and " << int{b});
    // Both directions must agree on value, base, act counter, truce and marriage tie.
    for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
        const daimyouk_kankei& c = Cell(x, y);
        EXPECT_EQ(c.value, value);
        EXPECT_EQ(c.base_value, base);
        EXPECT_EQ(c.act_counter, act);
        EXPECT_EQ(c.truce, truce);
        EXPECT_EQ(c.marriage, tie);
    }
    // Only A's kind is checked here, because the two directions can differ, for example MEISYU
    // against JUUZOKU.
    EXPECT_EQ(Cell(a, b).kind, kind_ab);
}

int Clamp(int v, int lo, int hi) {
    return std::clamp(v, lo, hi);
}

// One effect case: setup runs on a fresh world before seeding, exec is the command, ranges are the
// draws it must make in order, and check gets the values those draws will take.
struct Case {
    const char* what;
    std::function<void()> setup;
    std::function<void()> exec;
    std::vector<int> ranges;  // the draws the effect makes, in order
    std::function<void(const std::vector<int>&)> check;
};

void Run_Case(const Case& c) {
    SCOPED_TRACE(c.what);
    // Each case is repeated over 12 seeds so the checks hold across the drawn ranges, not for one
    // value only.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        Gaikou_World();
        c.setup();
        // Seeding comes after setup, so the draws read ahead by Peek_Draws are the ones exec then
        // makes.
        plat::rand_seed(seed);
        const std::vector<int> d = Peek_Draws(c.ranges);
        // The command must make exactly as many draws as ranges lists; one draw more or fewer
        // shifts every later value.
        EXPECT_EQ(Draw_Count(c.exec), static_cast<int>(c.ranges.size()));
        c.check(d);
        // An empty string from Consistency_Check means the world broke none of its cross-table
        // rules.
        EXPECT_EQ(Consistency_Check(), "");
    }
}

// kKihon is 235. For a draw d in 0..30, 235 / (d + 30) runs from 7 down to 3, so a gain of that
// plus 10 lies in 13..17 and the clamps to 1..20 never bite. For d in 0..15, 235 / (d + 15) runs
// from 15 down to 7.
constexpr int kKihon = 80 + 80 + 5 * 15;  // e + h + 5s of the base world

TEST(GaikouKouka, PeacePactsAndAlliances) {
    const Case cases[] = {
        {"refused peace",
         [] { Kind(kA, kB, 1, 1), Fixture_KankeiPair(kA, kB, 120), Computer(0); },
         Gaikou_Wagi_Exec,
         {20},
         [](const std::vector<int>& d) {
             // A refusal drifts the value by 80 to 99 percent, sets the act counter to 10, and
             // sets the pair to KOUSEN.
             Expect_Pair(kA, kB, KANKEI_KOUSEN, 120 * (80 + d[0]) / 100, 50, 10);
         }},
        {"plain peace",
         [] {
             Kind(kA, kB, 1, 1);
             Gaikou_House(3);
             Kind(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
             Computer(1);
         },
         Gaikou_Wagi_Exec,
         {5},
         [](const std::vector<int>& d) {
             // Answer 1 ends the war with a truce of 5..9 turns and leaves the value at 100.
             Expect_Pair(kA, kB, KANKEI_NASI, 100, 50, 0, d[0] + 5);
             // A's alliance with 3 falls back to a pact.
             EXPECT_EQ(Cell(kA, 3).kind, KANKEI_FUSEN);
             EXPECT_EQ(Cell(3, kA).kind, KANKEI_FUSEN);
         }},
        {"peace with subordination",
         [] {
             Kind(kA, kB, 1, 1);
             for (int8_t h = 3; h <= 7; ++h)
                 Gaikou_House(h);
             Kind(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Kind(kA, 4, KANKEI_FUSEN, KANKEI_FUSEN);
             Kind(kA, 5, KANKEI_DOUMEI, KANKEI_DOUMEI);
             Kind(kA, 6, KANKEI_SINJUU, KANKEI_MEISYU);
             Kind(kA, 7, KANKEI_KOUSEN, KANKEI_KOUSEN);
             Computer(2);
         },
         Gaikou_Wagi_Exec,
         {31},
         [](const std::vector<int>& d) {
             // Answer 2 makes A the leader over B. A's ties with 3 through 6, whether leader,
             // pact, alliance or vassal, all drop to NASI, and only the war with 7 stays.
             Expect_Pair(kA, kB, KANKEI_MEISYU, 100 + Clamp(kKihon / (d[0] + 30), 1, 20), 50, 0);
             EXPECT_EQ(Cell(kB, kA).kind, KANKEI_JUUZOKU);
             for (int8_t h = 3; h <= 6; ++h) {
                 EXPECT_EQ(Cell(kA, h).kind, KANKEI_NASI) << int{h};
                 EXPECT_EQ(Cell(h, kA).kind, KANKEI_NASI) << int{h};
             }
             EXPECT_EQ(Cell(kA, 7).kind, KANKEI_KOUSEN);
         }},
        {"peace with a marriage",
         [] {
             Kind(kA, kB, 1, 1);
             daimyouk_table[kA].marriages = 2;
             Computer(3);
         },
         Gaikou_Wagi_Exec,
         {5, 16},
         [](const std::vector<int>& d) {
             // Answer 3 draws the truce first (20..24), then the gain (7..15 within the clamp to
             // 5..50). It raises the base by 5, sets the tie to 1 and uses one of A's two
             // marriages.
             Expect_Pair(kA, kB, KANKEI_NASI, 100 + Clamp(kKihon / (d[1] + 15), 5, 50), 55, 0, d[0] + 20, 1);
             EXPECT_EQ(daimyouk_table[kA].marriages, 1);
         }},
        {"peace with a marriage, no daughter left",
         [] {
             Kind(kA, kB, 1, 1);
             daimyouk_table[kA].marriages = 0;
             Computer(3);
         },
         Gaikou_Wagi_Exec,
         {5, 16},
         [](const std::vector<int>&) { EXPECT_EQ(daimyouk_table[kA].marriages, 0); }},
        {"peace with an answer of no code",
         [] { Kind(kA, kB, 1, 1), Computer(4); },
         Gaikou_Wagi_Exec,
         {},
         [](const std::vector<int>&) { Expect_Pair(kA, kB, KANKEI_KOUSEN, 100, 50, 0); }},
        {"pact refused",
         [] { Computer(0); },
         Gaikou_Husen_Exec,
         {31},
         [](const std::vector<int>& d) {
             // Even a refused pact raises the value; only acceptance raises the base from 50 to
             // 55.
             Expect_Pair(kA, kB, KANKEI_NASI, 100 + Clamp(kKihon / (d[0] + 30) + 10, 1, 20), 50, 0);
         }},
        {"pact accepted",
         [] { Computer(1); },
         Gaikou_Husen_Exec,
         {31},
         [](const std::vector<int>& d) {
             // Acceptance writes FUSEN and adds 5 to the base on top of the same gain as a
             // refusal.
             Expect_Pair(kA, kB, KANKEI_FUSEN, 100 + Clamp(kKihon / (d[0] + 30) + 10, 1, 20), 55, 0);
         }},
        {"pact judged by the player",
         [] {},
         Gaikou_Husen_Exec,
         {HUSEN_RAN, 31},
         [](const std::vector<int>& d) {
             // Score 1435 (B is the house A likes most).
             Expect_Pair(kA, kB, d[0] < 1435 ? KANKEI_FUSEN : KANKEI_NASI,
                         100 + Clamp(kKihon / (d[1] + 30) + 10, 1, 20), d[0] < 1435 ? 55 : 50, 0);
         }},
        {"alliance accepted",
         [] { Kind(kA, kB, 2, 2), Computer(1); },
         Gaikou_Doumei_Exec,
         {31},
         [](const std::vector<int>& d) {
             Expect_Pair(kA, kB, KANKEI_DOUMEI, 100 + Clamp(kKihon / (d[0] + 30) + 10, 1, 20), 55, 0);
         }},
        {"alliance refused",
         [] { Kind(kA, kB, 2, 2), Computer(0); },
         Gaikou_Doumei_Exec,
         {31},
         [](const std::vector<int>& d) {
             // A refused alliance keeps the pact, and the value still gains.
             Expect_Pair(kA, kB, KANKEI_FUSEN, 100 + Clamp(kKihon / (d[0] + 30) + 10, 1, 20), 50, 0);
         }},
    };
    for (const Case& c : cases)
        Run_Case(c);
}

// General peace between the camps {3, 5, A} and {4, 5, B}: eight pairs, one truce draw each, in
// camp order; 5's own cell untouched.
TEST(GaikouKouka, GeneralPeace) {
    const auto camps = [] {
        Kind(kA, kB, 1, 1);
        for (int8_t h = 3; h <= 5; ++h)
            Gaikou_House(h);
        Kind(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Kind(kA, 5, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Kind(kB, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Kind(kB, 5, KANKEI_DOUMEI, KANKEI_DOUMEI);
        Kind(3, 4, KANKEI_KOUSEN, KANKEI_KOUSEN);
    };
    // The pairs run from each of A's camp {3, 5, A} to each of B's camp {4, 5, B}, in the order
    // the truce draws are made. House 5 is on both sides, and its pair with itself is skipped.
    const int8_t pairs[8][2] = {{3, 4}, {3, 5}, {3, kB}, {5, 4}, {5, kB}, {kA, 4}, {kA, 5}, {kA, kB}};
    Run_Case({"accepted", [&] { camps(), Computer(1); }, Gaikou_SouWagi_Exec, std::vector<int>(8, 5),
              [&](const std::vector<int>& d) {
                  for (int i = 0; i < 8; ++i) {
                      SCOPED_TRACE(i);
                      EXPECT_EQ(Cell(pairs[i][0], pairs[i][1]).kind, KANKEI_NASI);
                      EXPECT_EQ(Cell(pairs[i][1], pairs[i][0]).kind, KANKEI_NASI);
                      EXPECT_EQ(Cell(pairs[i][0], pairs[i][1]).truce, d[i] + 5);
                      EXPECT_EQ(Cell(pairs[i][1], pairs[i][0]).truce, d[i] + 5);
                  }
                  // House 5's own cell keeps its self kind and gets no truce.
                  EXPECT_EQ(Cell(5, 5).kind, KANKEI_JIBUN);
                  EXPECT_EQ(Cell(5, 5).truce, 0);
              }});
    // The player's judgement first: with equal camps the score is 91, so a draw of 0 accepts.
    Gaikou_World();
    camps();
    Next_Draw_Set(0);
    // The player's judgement makes one draw before the eight truce draws.
    EXPECT_EQ(Draw_Count([] { Gaikou_SouWagi_Exec(); }), 1 + 8);
    EXPECT_EQ(Cell(kA, kB).kind, KANKEI_NASI);
    // Refused: the drift against B's and A's allies and A.
    Run_Case({"refused",
              [&] { camps(), Computer(0); },
              Gaikou_SouWagi_Exec,
              {20, 20, 20, 20, 20},
              [](const std::vector<int>& d) {
                  // A's allies 3 and 5, then B's 4 and 5, then A; 5 drifts twice.
                  EXPECT_EQ(Cell(kB, 3).value, 0);
                  EXPECT_EQ(Cell(kB, kA).value, 100 * (80 + d[4]) / 100);
                  EXPECT_EQ(Cell(kB, 5).act_counter, 20);
                  EXPECT_EQ(Cell(kB, kA).kind, KANKEI_KOUSEN);
              }});
}

TEST(GaikouKouka, RankedTies) {
    const Case cases[] = {
        {"independence from a leader married this turn",
         [] {
             Kind(kA, kB, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Cell(kA, kB).marriage = Cell(kB, kA).marriage = 1;
             Gaikou_House(3);
             Kind(kB, 3, KANKEI_KOUSEN, KANKEI_KOUSEN);
             Fixture_KankeiPair(kA, 3, 30, 40, 50);
             Cell(kA, 3).marriage = Cell(3, kA).marriage = 1;
         },
         Gaikou_Dokuritu_Exec,
         {4, 5, 51},
         [](const std::vector<int>& d) {
             // Breaking from a leader married this turn costs 1..4 standing, and the second draw
             // lowers the value by 10..14.
             EXPECT_EQ(daimyouk_table[kA].standing, 10 - (d[0] + 1));
             Expect_Pair(kA, kB, KANKEI_NASI, 100 - (d[1] + 10), 45, 5);
             // A war ally of the former leader, married to A this turn, gains 0..50, clamped to
             // 50..250. Its base rises from 50 to 60, its act counter clears and its tie is
             // cleared.
             Expect_Pair(kA, 3, KANKEI_NASI, Clamp(30 + d[2], 50, 250), 60, 0);
         }},
        {"independence with an older marriage",
         [] {
             Kind(kA, kB, KANKEI_MEISYU, KANKEI_SINJUU);
             Cell(kA, kB).marriage = Cell(kB, kA).marriage = 2;
         },
         Gaikou_Dokuritu_Exec,
         {5},
         [](const std::vector<int>& d) {
             // An older tie of 2 costs no standing and makes only the one value draw, and the tie
             // stays.
             EXPECT_EQ(daimyouk_table[kA].standing, 10);
             Expect_Pair(kA, kB, KANKEI_NASI, 100 - (d[0] + 10), 45, 5, 0, 2);
         }},
        {"vassalage accepted",
         [] { Kind(kA, kB, KANKEI_JUUZOKU, KANKEI_MEISYU), Computer(1); },
         Gaikou_SinjuuYoukyuu_Exec,
         {31},
         [](const std::vector<int>& d) {
             Expect_Pair(kA, kB, KANKEI_SINJUU, 100 + Clamp(kKihon / (d[0] + 30) + 10, 1, 20), 55, 0);
             EXPECT_EQ(Cell(kB, kA).kind, KANKEI_MEISYU);
         }},
        {"vassalage refused",
         [] { Kind(kA, kB, KANKEI_JUUZOKU, KANKEI_MEISYU), Computer(0); },
         Gaikou_SinjuuYoukyuu_Exec,
         {},
         [](const std::vector<int>&) { Expect_Pair(kA, kB, KANKEI_NASI, 80, 40, 0); }},
        {"change of leader",
         [] {
             Gaikou_House(3);
             daimyouk_table[3].standing = 10;
             Kind(kB, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Fixture_KankeiPair(kA, 3, 1, 0, 50);
             Fixture_KankeiPair(3, kB, 50, 0, 50);
         },
         Gaikou_MeisyuHenkou_Exec,
         {MEISYU_HENKOU_RAN, 101},
         [](const std::vector<int>& d) {
             Expect_Pair(kA, kB, KANKEI_JUUZOKU, 100 + (160 + 80 + d[1]) / 10, 50, 0);
             EXPECT_EQ(Cell(kB, kA).kind, KANKEI_MEISYU);
             // A's value toward the old leader 3 falls from 1 to 0 and gets act counter 20. The
             // value between 3 and B falls from 50 to 40 with counter 10.
             Expect_Pair(kA, 3, KANKEI_NASI, 0, 50, 20);
             Expect_Pair(3, kB, KANKEI_NASI, 40, 50, 10);
             // chosen_province is left holding the old leader, 3.
             EXPECT_EQ(siji_sagyou.chosen_province, 3);
             EXPECT_EQ(daimyouk_table[kA].standing, 11);
             EXPECT_EQ(daimyouk_table[3].standing, 9);
         }},
        {"change of leader toward a house without one",
         [] { siji_sagyou.chosen_province = 9; },
         Gaikou_MeisyuHenkou_Exec,
         {},
         [](const std::vector<int>&) {
             Expect_Pair(kA, kB, KANKEI_NASI, 100, 50, 0);
             // When B has no leader, nothing is drawn or written, and target2 becomes 0.
             EXPECT_EQ(siji_sagyou.chosen_province, 9);
             EXPECT_EQ(siji_sagyou.target2, 0);
         }},
    };
    for (const Case& c : cases)
        Run_Case(c);
}

TEST(GaikouKouka, EnvoysMarriagesAndEndings) {
    // The envoy to a group keeping no slot for A is reported each time its case runs.
    Expect_Hook("Gaikou_Sisya_Exec: no slot", HOOK_ANY);
    // Group 7 is a local clan with no house, led by general 300. Its slot 0 holds B at war with
    // value 10; with slot set, slot 1 holds A with value 40. The group is made the chosen and only
    // row of the second castle list.
    const auto group = [](bool slot) {
        Fixture_General(300, -1);
        Fixture_Group(7, BUSHOG_GOUZOKU, DAIMYOUK_NONE, 300);
        Fixture_GroupSlot(7, kB, KANKEI_KOUSEN, 10);
        if (slot)
            Fixture_GroupSlot(7, kA, KANKEI_NASI, 40);
        siji_sagyou.castle_list2[0] = 7;
        siji_sagyou.castle_count2 = 1;
        siji_sagyou.chosen_castle2 = 0;
    };
    const Case cases[] = {
        {"envoy to a house",
         [] {},
         [] { Gaikou_Sisya_Exec(SISYA_DAIMYOUK); },
         {31},
         [](const std::vector<int>& d) {
             // A house envoy gains 3..7 and raises the base by 1.
             Expect_Pair(kA, kB, KANKEI_NASI, 100 + Clamp(kKihon / (d[0] + 30), 1, 20), 51, 0);
         }},
        {"envoy to a group keeping no slot for A",
         [&] { group(false); },
         [] { Gaikou_Sisya_Exec(SISYA_BUSHOG); },
         {31},
         [](const std::vector<int>&) {
             // The draw is still made, but neither the house cells nor the group's slots are
             // written, and no slot is made for A.
             Expect_Pair(kA, kB, KANKEI_NASI, 100, 50, 0);
             EXPECT_EQ(bushog_table[7].house_slots[0].value1, 10);
             EXPECT_EQ(bushog_table[7].house_slots[1].house, DAIMYOUK_NONE);
         }},
        {"envoy to a group",
         [&] { group(true); },
         [] { Gaikou_Sisya_Exec(SISYA_BUSHOG); },
         {31},
         [](const std::vector<int>& d) {
             // Only A's slot gains; B's slot keeps 10.
             EXPECT_EQ(bushog_table[7].house_slots[1].value1, 40 + Clamp(kKihon / (d[0] + 30), 1, 20));
             EXPECT_EQ(bushog_table[7].house_slots[0].value1, 10);
         }},
        {"envoy of another mode",
         [] {},
         [] { Gaikou_Sisya_Exec(1); },
         {},
         [](const std::vector<int>&) { Expect_Pair(kA, kB, KANKEI_NASI, 100, 50, 0); }},
        {"the player's marriage to a house not close",
         [] {
             daimyouk_table[kA].marriages = 2;
             // A kokudaka of 3000 at B's castle stops B from being close to A, so the marriage
             // fails as a drift.
             siro_table[Castle_Of(kB)].kokudaka = 3000;
         },
         Gaikou_Konin_Exec,
         {20},
         [](const std::vector<int>& d) {
             Expect_Pair(kA, kB, KANKEI_NASI, 100 * (80 + d[0]) / 100, 50, 10);
             EXPECT_EQ(siji_sagyou.target2, 0);
         }},
        {"the player's marriage to a close house",
         [] { daimyouk_table[kA].marriages = 2; },
         Gaikou_Konin_Exec,
         {16},
         [](const std::vector<int>& d) {
             // A close house takes the marriage: the gain is 235 / (d + 15) + 10, capped at 50,
             // and the tie becomes 1. Unlike peace with a marriage, A's count of marriages stays
             // at 2.
             Expect_Pair(kA, kB, KANKEI_NASI, 100 + std::min(50, kKihon / (d[0] + 15) + 10), 50, 0, 0, 1);
             EXPECT_EQ(daimyouk_table[kA].marriages, 2);
         }},
        {"end of an alliance without a marriage",
         [] { Kind(kA, kB, KANKEI_DOUMEI, KANKEI_DOUMEI); },
         Gaikou_DoumeiKaisyou_Exec,
         {4, 19},
         [](const std::vector<int>& d) {
             // Ending an alliance costs 0..3 standing and 2..21 of value.
             EXPECT_EQ(daimyouk_table[kA].standing, 10 - d[0]);
             Expect_Pair(kA, kB, KANKEI_NASI, 100 - (d[1] + 2), 50, 0);
         }},
        {"end of a pact with a marriage tie of 2",
         [] {
             Kind(kA, kB, KANKEI_FUSEN, KANKEI_FUSEN);
             Cell(kA, kB).marriage = Cell(kB, kA).marriage = 2;
             daimyouk_table[kA].standing = 8;
         },
         Gaikou_DoumeiKaisyou_Exec,
         {4, 19},
         [](const std::vector<int>& d) {
             // A tie of 2 costs 6..9 standing, floored at 0, so a start of 8 ends at 0..2; the tie
             // is cleared.
             EXPECT_EQ(daimyouk_table[kA].standing, std::max(0, 8 - (d[0] + 6)));
             Expect_Pair(kA, kB, KANKEI_NASI, 100 - (d[1] + 2), 50, 0, 0, 0);
         }},
        {"demand of subordination accepted",
         [] {
             for (int8_t h = 3; h <= 6; ++h)
                 Gaikou_House(h);
             daimyouk_table[kB].standing = 10;
             Kind(kB, 3, KANKEI_FUSEN, KANKEI_FUSEN);
             Kind(kB, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
             Kind(kB, 5, KANKEI_SINJUU, KANKEI_MEISYU);
             Kind(kB, 6, KANKEI_KOUSEN, KANKEI_KOUSEN);
             Computer(1);
         },
         Gaikou_JuuzokuYoukyuu_Exec,
         {101},
         [](const std::vector<int>& d) {
             // An accepted demand moves one point of standing from B to A.
             EXPECT_EQ(daimyouk_table[kA].standing, 11);
             EXPECT_EQ(daimyouk_table[kB].standing, 9);
             Expect_Pair(kA, kB, KANKEI_JUUZOKU, 100 + (160 + 80 + d[0]) / 10, 51, 0);
             EXPECT_EQ(Cell(kB, kA).kind, KANKEI_MEISYU);
             // B's pact, alliance and vassal ties drop to NASI; only the war with 6 stays.
             for (int8_t h = 3; h <= 5; ++h)
                 EXPECT_EQ(Cell(kB, h).kind, KANKEI_NASI) << int{h};
             EXPECT_EQ(Cell(kB, 6).kind, KANKEI_KOUSEN);
         }},
        {"demand of subordination refused",
         [] { Computer(0); },
         Gaikou_JuuzokuYoukyuu_Exec,
         {20},
         [](const std::vector<int>& d) {
             // A refused demand drifts the pair and lowers the base by 1.
             Expect_Pair(kA, kB, KANKEI_NASI, 100 * (80 + d[0]) / 100, 49, 10);
         }},
        {"offer of subordination without a leader",
         [] {
             Gaikou_House(3);
             Gaikou_House(4);
             daimyouk_table[kB].standing = 10;
             Kind(kA, 3, KANKEI_FUSEN, KANKEI_FUSEN);
             Kind(kA, 4, KANKEI_JUUZOKU, KANKEI_MEISYU);
         },
         Gaikou_HiJuuzoku_Exec,
         {101},
         [](const std::vector<int>& d) {
             // Here the standing moves from A to B, the reverse of a demand.
             EXPECT_EQ(daimyouk_table[kA].standing, 9);
             EXPECT_EQ(daimyouk_table[kB].standing, 11);
             Expect_Pair(kA, kB, KANKEI_MEISYU, 100 + (240 + d[0]) / 10, 51, 0);
             EXPECT_EQ(Cell(kB, kA).kind, KANKEI_JUUZOKU);
             EXPECT_EQ(Cell(kA, 3).kind, KANKEI_NASI);
             EXPECT_EQ(Cell(kA, 4).kind, KANKEI_NASI);
         }},
        {"offer of subordination under a leader married this turn",
         [] {
             Gaikou_House(3, RANK_SYUGODAI, 100);
             daimyouk_table[3].standing = 10;
             daimyouk_table[kB].standing = 10;
             Kind(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Fixture_KankeiPair(kA, 3, 100, 0, 50);
             Fixture_KankeiPair(3, kB, 60, 0, 50);
             Cell(kA, 3).marriage = Cell(3, kA).marriage = 1;
         },
         Gaikou_HiJuuzoku_Exec,
         {HIJUUZOKU_RAN, 4, 101, 101, 19},
         [](const std::vector<int>& d) {
             EXPECT_EQ(daimyouk_table[3].standing, 9);
             EXPECT_EQ(daimyouk_table[kB].standing, 11);
             EXPECT_EQ(daimyouk_table[kA].standing, 10 - (d[1] + 1));
             Expect_Pair(kA, kB, KANKEI_MEISYU, 100 + (240 + d[2]) / 10, 51, 0);
             Expect_Pair(kA, 3, KANKEI_NASI, std::max(0, 100 - (240 + d[3]) / 20 - (d[4] + 2)), 48, 0);
             // Both the A–3 pair and the 3–B pair get base 48; the value between 3 and B stays 60.
             Expect_Pair(3, kB, KANKEI_NASI, 60, 48, 0);
         }},
        {"offer of subordination refused by a leader's ally",
         [] {
             Gaikou_House(3);
             Kind(kA, 3, KANKEI_MEISYU, KANKEI_JUUZOKU);
             Kind(3, kB, KANKEI_DOUMEI, KANKEI_DOUMEI);
         },
         Gaikou_HiJuuzoku_Exec,
         {},
         [](const std::vector<int>&) {
             Expect_Pair(kA, kB, KANKEI_NASI, 100, 50, 0);
             // A leader allied to B blocks the offer without a draw, and target2 becomes 0.
             EXPECT_EQ(siji_sagyou.target2, 0);
         }},
        {"end of a subordination",
         [] {
             Kind(kA, kB, KANKEI_JUUZOKU, KANKEI_MEISYU);
             Cell(kA, kB).friendship = Cell(kB, kA).friendship = 300;
             Cell(kA, kB).marriage = Cell(kB, kA).marriage = 1;
         },
         Gaikou_JuuzokuKaisyou_Exec,
         {},
         [](const std::vector<int>&) {
             // Ending a subordination makes no draw. It costs one point of standing, sets value 80
             // and act counter 20, clears friendship and the tie, and leaves target2 at 1.
             EXPECT_EQ(daimyouk_table[kA].standing, 9);
             Expect_Pair(kA, kB, KANKEI_NASI, 80, 50, 20);
             EXPECT_EQ(Cell(kA, kB).friendship, 0);
             EXPECT_EQ(Cell(kB, kA).friendship, 0);
             EXPECT_EQ(siji_sagyou.target2, 1);
         }},
    };
    for (const Case& c : cases)
        Run_Case(c);
}

// The standing byte stays in 0..20 wherever it moves.
TEST(GaikouKouka, StandingStaysWithinItsRange) {
    Gaikou_World();
    daimyouk_table[kA].standing = 20;
    daimyouk_table[kB].standing = 0;
    Computer(1);
    plat::rand_seed(3);
    // An accepted demand would raise A and lower B by one, as in the earlier case; A at 20 and B
    // at 0 show both limits hold.
    Gaikou_JuuzokuYoukyuu_Exec();
    EXPECT_EQ(daimyouk_table[kA].standing, 20);
    EXPECT_EQ(daimyouk_table[kB].standing, 0);
    Gaikou_World();
    daimyouk_table[kA].standing = 40;  // out of range from the data: brought back within it
    // Ending a subordination lowers standing by one, yet 40 still comes back only to 20, so the
    // value is clamped, not just stepped.
    Gaikou_JuuzokuKaisyou_Exec();
    EXPECT_EQ(daimyouk_table[kA].standing, 20);
}

}  // namespace
