// The shared relation rules: the drift after a refusal, the answer rules and the closeness test.
#include "commands/gaikou_kankei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "commands/gaikou_world.h"

namespace {

// Every relation cell of every house, to compare a world before and after a rule.
std::vector<daimyouk_kankei> All_Cells() {
    // Cells are appended house by house, so Changed can find the cell of x toward y at x *
    // DAIMYOUK_MAX + y; that layout holds only if each kankei array has DAIMYOUK_MAX cells.
    std::vector<daimyouk_kankei> cells;
    for (const daimyouk& d : daimyouk_table)
        cells.insert(cells.end(), std::begin(d.kankei), std::end(d.kankei));
    return cells;
}

// The pairs (x, y) whose cell of x toward y changed.
std::vector<std::pair<int, int>> Changed(const std::vector<daimyouk_kankei>& before) {
    std::vector<std::pair<int, int>> out;
    for (int x = 0; x < DAIMYOUK_MAX; ++x) {
        for (int y = 0; y < DAIMYOUK_MAX; ++y) {
            // The whole cell is compared byte by byte, so a change in any field of the cell
            // counts.
            if (std::memcmp(&before[x * DAIMYOUK_MAX + y], &daimyouk_table[x].kankei[y],
                            sizeof(daimyouk_kankei)) != 0)
                out.emplace_back(x, y);
        }
    }
    return out;
}

// One drift case: the pair's value and act counter before the drift, an optional pinned draw, the
// range the value must land in, and the act counter expected after.
struct HendouCase {
    uint8_t value;
    uint8_t act;
    int draw;  // the draw in 0..19, -1 any
    int lo;
    int hi;
    int act_after;
};

TEST(GaikouKankei, DriftLowersBothCellsAndRaisesTheActCounters) {
    // The cases fit value * (80 + draw) / 100 with the draw in 0..19: 250 gives 200 at draw 0 and
    // 247 at draw 19, 1 always falls to 0, and 120 lands in 96..118. The act counter rises by 10
    // and stops at 250, so 245 and 250 both end at 250.
    const HendouCase cases[] = {
        {250, 0, 0, 200, 200, 10}, {250, 0, 19, 247, 247, 10},  {1, 0, -1, 0, 0, 10},
        {120, 0, -1, 96, 118, 10}, {100, 245, -1, 80, 99, 250}, {100, 250, 5, 85, 85, 250},
    };
    for (const HendouCase& c : cases) {
        // A case with a pinned draw runs once and breaks after its first pass; the others run over
        // 20 seeds to cover the drawn range.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(::testing::Message() << "value " << int{c.value} << " seed " << seed);
            Gaikou_World();
            Fixture_KankeiPair(kA, kB, c.value, c.act);
            if (c.draw >= 0)
                Next_Draw_Set(c.draw);
            else
                plat::rand_seed(seed);
            // The houses' own cells are saved so the test can show that the drift writes only the
            // two cells between A and B.
            const daimyouk_kankei own_a = Cell(kA, kA);
            const daimyouk_kankei own_b = Cell(kB, kB);
            // Draw_Count reports how many draws the call made, and the drift must make exactly
            // one.
            EXPECT_EQ(Draw_Count([] { Gaikou_Kankei_Hendou(kA, kB); }), 1);
            EXPECT_GE(Cell(kA, kB).value, c.lo);
            EXPECT_LE(Cell(kA, kB).value, c.hi);
            EXPECT_EQ(Cell(kB, kA).value, Cell(kA, kB).value);
            EXPECT_EQ(Cell(kA, kB).act_counter, c.act_after);
            EXPECT_EQ(Cell(kB, kA).act_counter, c.act_after);
            EXPECT_EQ(std::memcmp(&own_a, &Cell(kA, kA), sizeof own_a), 0);
            EXPECT_EQ(std::memcmp(&own_b, &Cell(kB, kB), sizeof own_b), 0);
            if (c.draw >= 0)
                break;
        }
    }
}

TEST(GaikouKankei, RefusedGeneralPeaceDriftsBAgainstEveryAllyAndA) {
    // Without allies only the pair of B and A changes.
    Gaikou_World();
    Gaikou_House(3);
    Fixture_KankeiPair(kB, 3, 90);
    plat::rand_seed(5);
    std::vector<daimyouk_kankei> before = All_Cells();
    // One draw for the pair of B and A, with B having no allies and A none.
    EXPECT_EQ(Draw_Count([] { Gaikou_Doumei_Kankei_Hendou(kA, kB); }), 1);
    EXPECT_EQ(Changed(before), (std::vector<std::pair<int, int>>{{kA, kB}, {kB, kA}}));

    // A allied with 3, B allied with 4: B drifts against 3, 4 and A, a draw each, in that order.
    Gaikou_World();
    Gaikou_House(3);
    Gaikou_House(4);
    Fixture_Kankei(kA, 3, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_Kankei(kB, 4, KANKEI_DOUMEI, KANKEI_DOUMEI);
    Fixture_KankeiPair(kB, 3, 200);
    Fixture_KankeiPair(kB, 4, 150);
    plat::rand_seed(9);
    // Three upcoming draws, each in 0..19, are read ahead from the seeded sequence; the drift
    // makes them in the same order against 3, 4 and A.
    const std::vector<int> d = Peek_Draws({20, 20, 20});
    before = All_Cells();
    EXPECT_EQ(Draw_Count([] { Gaikou_Doumei_Kankei_Hendou(kA, kB); }), 3);
    EXPECT_EQ(Cell(kB, 3).value, 200 * (80 + d[0]) / 100);
    EXPECT_EQ(Cell(kB, 4).value, 150 * (80 + d[1]) / 100);
    // B's cell toward A was never set here, so it starts from the base world's 100.
    EXPECT_EQ(Cell(kB, kA).value, 100 * (80 + d[2]) / 100);
    for (int8_t h : {int8_t{3}, int8_t{4}, kA}) {
        EXPECT_EQ(Cell(h, kB).value, Cell(kB, h).value);
        EXPECT_EQ(Cell(h, kB).act_counter, 10);
    }
    // Three pairs, both cells of each, make six changed cells; nothing else in the world may move.
    EXPECT_EQ(Changed(before).size(), 6u);
}

TEST(GaikouKankei, AnswerRules) {
    struct Case {
        const char* what;
        int rule;
        int32_t value_a;
        int32_t value_b;
        // The draws in 0..99 that lead to an answer of 1; every other draw must give 0.
        std::vector<int> accept_draws;  // draws in 0..99 that accept
        int draws;                      // draws made
    };
    std::vector<int> all;
    for (int r = 0; r < 100; ++r)
        all.push_back(r);
    std::vector<int> below50(all.begin(), all.begin() + 50);
    std::vector<int> from5(all.begin() + 5, all.end());
    // Rule 2 accepts nothing at equal totals, draws below 50 when B holds 150 percent of A, and
    // every draw at 200 percent. When A holds nothing it refuses without drawing. Rule 3 accepts
    // draws of 5 and up. Refuse, accept and an unknown rule make no draw.
    const Case cases[] = {
        {"refuse", KAITOU_KYOHI, 1000, 1000, {}, 0},
        {"accept", KAITOU_JUDAKU, 1000, 1000, all, 0},
        {"rule 2, equal totals", KAITOU_KATI, 1000, 1000, {}, 1},
        {"rule 2, B at 150 percent", KAITOU_KATI, 1000, 1500, below50, 1},
        {"rule 2, B at 200 percent", KAITOU_KATI, 1000, 2000, all, 1},
        {"rule 2, A holding nothing", KAITOU_KATI, 0, 2000, {}, 0},
        {"rule 3", KAITOU_HOBO, 1000, 1000, from5, 1},
        {"unknown rule", 7, 1000, 1000, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        Fixture_Strength(Castle_Of(kA), c.value_a);
        Fixture_Strength(Castle_Of(kB), c.value_b);
        for (int r = 0; r < 100; ++r) {
            // Each of the 100 possible draws is pinned in turn; rules that make no draw leave it
            // unused.
            Next_Draw_Set(r);
            // Starting at -1, which is neither answer, makes a call that never stores a result
            // fail the check.
            int answer = -1;
            EXPECT_EQ(Draw_Count([&] { answer = Gaikou_Kaitou_Kakuritu(c.rule, kA, kB); }), c.draws);
            const bool accepted =
                std::find(c.accept_draws.begin(), c.accept_draws.end(), r) != c.accept_draws.end();
            EXPECT_EQ(answer, accepted ? 1 : 0) << "draw " << r;
        }
    }
}

TEST(GaikouKankei, Closeness) {
    struct Case {
        const char* what;
        int8_t target;
        int8_t kind;
        uint8_t value;
        uint8_t act;
        int32_t total_a;
        int32_t total_b;
        int close;
    };
    // With no treaty, a liked house with act counter 60 is close only when neither total is 200
    // percent of the other, and a counter of 70 already fails. War is never close. A pact or a
    // follower is close whatever the totals. The temple sect is close only when allied.
    const Case cases[] = {
        {"no treaty, liked, totals 100 and 150", kB, KANKEI_NASI, 120, 60, 100, 150, 1},
        {"no treaty, totals 100 and 200", kB, KANKEI_NASI, 120, 60, 100, 200, 0},
        {"no treaty, totals 200 and 100", kB, KANKEI_NASI, 120, 60, 200, 100, 0},
        {"act counter 70", kB, KANKEI_NASI, 120, 70, 100, 150, 0},
        {"at war", kB, KANKEI_KOUSEN, 250, 0, 100, 100, 0},
        {"a pact", kB, KANKEI_FUSEN, 0, 200, 100, 5000, 1},
        {"a follower", kB, KANKEI_JUUZOKU, 0, 0, 100, 5000, 1},
        {"the temple sect, allied", DAIMYOUK_JISYA, KANKEI_DOUMEI, 0, 0, 100, 100, 1},
        {"the temple sect, a pact", DAIMYOUK_JISYA, KANKEI_FUSEN, 250, 0, 100, 100, 0},
        {"the temple sect, liked", DAIMYOUK_JISYA, KANKEI_NASI, 250, 0, 100, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gaikou_World();
        // The temple sect house exists only when a case targets it.
        if (c.target == DAIMYOUK_JISYA)
            Gaikou_House(DAIMYOUK_JISYA);
        Fixture_Kankei(kA, c.target, c.kind, c.kind);
        Fixture_KankeiPair(kA, c.target, c.value, c.act);
        Fixture_Strength(Castle_Of(kA), c.total_a);
        Fixture_Strength(Castle_Of(c.target), c.total_b);
        EXPECT_EQ(Gaikou_Sinmitu_Hantei(kA, c.target), c.close);
    }
    Gaikou_World();
    // The check is tried on every kind from -1 to 9, and only kinds 2 through 7 count as friendly.
    for (int8_t kind = -1; kind <= 9; ++kind) {
        Fixture_Kankei(kA, kB, kind, kind);
        EXPECT_EQ(Gaikou_YuukouKankei_Check(kA, kB), kind >= 2 && kind <= 7 ? 1 : 0) << int{kind};
    }
}

}  // namespace
