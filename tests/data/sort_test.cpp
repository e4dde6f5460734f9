/*
 * Tests the ranking facility. Sort_Kaisi opens a context over a -1-terminated id list, and the
 * caller then fills sort_key_table in list order. One sort or pick call ends the context, which
 * leaves sort_kazu at -1 while none is open. Opening a context inside another saves the outer rows
 * on sort_stack, up to SORT_STACK_MAX of them, and closing the inner one gives them back.
 * Sort_Stack_Reset runs after every test and empties that stack. Random picks are checked through
 * the platform generator's state.
 */
#include "data/sort.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/table_registry.h"
#include "platform/random.h"
#include "support/hook_expect.h"

namespace {

using L = std::vector<int16_t>;

// Keys left unset are 0, so they tie in any comparison.
struct Row {
    int16_t id;
    uint32_t key1, key2 = 0, key3 = 0, key4 = 0;
};

class SortTest : public ::testing::Test {
protected:
    void SetUp() override {
        Table_Registry_ResetAll();
        // A fixed seed makes the random picks repeatable.
        plat::rand_seed(4321);
    }
    void TearDown() override { Sort_Stack_Reset(); }

    // Opens a context over the rows' ids and fills the rows in list order, as callers do.
    static void Open(const std::vector<Row>& rows) {
        L ids;
        for (const Row& r : rows)
            ids.push_back(r.id);
        // Sort_Kaisi is given the size including this -1, and it returns the count of ids before
        // it.
        ids.push_back(-1);
        ASSERT_EQ(Sort_Kaisi(ids.data(), static_cast<int16_t>(ids.size())),
                  static_cast<int32_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& r = rows[i];
            sort_key_table[i] = {r.id, r.key1, r.key2, r.key3, r.key4};
        }
    }
};

}  // namespace

TEST_F(SortTest, DescendingExchangeSortIsNotStable) {
    // Ids 3 and 7 tie on key 5; the descending sort puts 7 before 3, reversing their list order.
    Open({{3, 5}, {7, 5}, {9, 8}});
    L out(3, 0);
    Sort_Jikkou(SORT_KOUJUN, 1, out.data());
    EXPECT_EQ(out, (L{9, 7, 3}));
    EXPECT_EQ(sort_kazu, -1);
}

TEST_F(SortTest, LaterKeysOrderOnlyTies) {
    // With two keys, key 1 ascending groups ids 2 and 4 (key 1 = 1) ahead of ids 1 and 3; key 2
    // then orders each pair: 4 (3) before 2 (9), and 1 (5) before 3 (7).
    Open({{1, 2, 5}, {2, 1, 9}, {3, 2, 7}, {4, 1, 3}});
    L out(4, 0);
    Sort_Jikkou(SORT_SYOUJUN, 2, out.data());
    EXPECT_EQ(out, (L{4, 2, 1, 3}));

    Open({{1, 2, 5}, {2, 1, 9}, {3, 2, 7}, {4, 1, 3}});
    Sort_Syoujun_Jikkou(4, out.data());  // key 1 ascending, key 2 descending
    EXPECT_EQ(out, (L{2, 4, 3, 1}));

    Open({{1, 2, 5}, {2, 1, 9}, {3, 2, 7}, {4, 1, 3}});
    Sort_Koujun_Jikkou(4, out.data());  // key 1 descending, key 2 ascending
    EXPECT_EQ(out, (L{1, 3, 4, 2}));
}

TEST_F(SortTest, KindZeroWritesNothingAndCloses) {
    Open({{3, 5}, {7, 6}});
    L out = {-5, -5};
    // Kind 0 compares no keys; the output list stays untouched, yet the context still closes.
    Sort_Jikkou(SORT_KOUJUN, 0, out.data());
    EXPECT_EQ(out, (L{-5, -5}));
    EXPECT_EQ(sort_kazu, -1);
}

TEST_F(SortTest, PicksKeepTheEarliestOnATie) {
    struct {
        std::vector<Row> rows;
        int kind;
        int16_t expected;
    } cases[] = {
        {{{10, 5}, {11, 8}, {12, 8}}, 1, 11},
        {{{10, 3, 1}, {11, 3, 4}, {12, 3, 6}}, 2, 12},
        {{{10, 9, 4, 1}, {11, 9, 4, 2}}, 3, 11},
        {{{10, 1, 1, 1, 1}, {11, 1, 1, 1, 1}}, 4, 10},
    };
    for (auto& c : cases) {
        Open(c.rows);
        EXPECT_EQ(Sort_Saidai_Select(c.kind), c.expected) << "kind " << c.kind;
    }
    Open({{10, 5, 1}, {11, 2, 1}, {12, 2, 3}});
    // Ids 11 and 12 share the smallest key 1, which is 2, and the earlier one, 11, is returned.
    EXPECT_EQ(Sort_Saisyou_Select(1), 11);
    Open({{10, 5, 1}, {11, 2, 1}, {12, 2, 3}});
    // Among the rows tied on the smallest key 1, this pick returns 12, the one with the larger key
    // 2.
    EXPECT_EQ(Sort_SaisyouKey2_Select(), 12);
    EXPECT_EQ(sort_kazu, -1);
}

TEST_F(SortTest, ClearSelectListsEveryTiedId) {
    Open({{10, 4}, {11, 6}, {12, 6}});
    L out(3, 0);
    // The return is the earliest of the tied maxima, and every tied id is written out followed by
    // -1, so the output needs one entry more than the tied count.
    EXPECT_EQ(Sort_SaidaiClear_Select(out.data()), 11);
    EXPECT_EQ(out, (L{11, 12, -1}));
}

TEST_F(SortTest, RandomPickDrawsOnlyOnATie) {
    Open({{10, 4}, {11, 9}, {12, 6}});
    uint32_t before = plat::rand_state();
    EXPECT_EQ(Sort_SaidaiRandom_Select(), 11);
    // With a single maximum, no number is drawn.
    EXPECT_EQ(plat::rand_state(), before);

    Open({{10, 7}, {11, 7}, {12, 2}, {13, 7}});
    before = plat::rand_state();
    // Drawing ahead and then restoring the state predicts the pick: the remainder by 3 indexes the
    // tied ids in list order.
    const int d = plat::rand_next();
    plat::rand_set_state(before);
    const int16_t tied[] = {10, 11, 13};
    EXPECT_EQ(Sort_SaidaiRandom_Select(), tied[d % 3]);
    EXPECT_EQ(plat::rand_state(), before * 214013u + 2531011u);  // exactly one draw

    Open({{10, 7}, {11, 2}, {12, 2}});
    before = plat::rand_state();
    const int16_t id = Sort_SaisyouRandom_Select();
    EXPECT_TRUE(id == 11 || id == 12);
    EXPECT_NE(plat::rand_state(), before);
}

TEST_F(SortTest, InnerContextGivesBackTheOuterRows) {
    Open({{1, 50}, {2, 60}, {3, 70}, {4, 80}});
    // A key of the outer ranking computed by a function that ranks something itself.
    Open({{30, 1}, {31, 2}});
    // The inner context replaces the four outer rows until it is closed.
    EXPECT_EQ(sort_kazu, 2);
    // Picking closes the inner context, and the outer ids and keys come back unchanged.
    EXPECT_EQ(Sort_Saidai_Select(1), 31);
    ASSERT_EQ(sort_kazu, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(sort_key_table[i].id, i + 1);
        EXPECT_EQ(sort_key_table[i].key1, 50u + 10u * i);
    }
    L out(4, 0);
    Sort_Jikkou(SORT_KOUJUN, 1, out.data());
    EXPECT_EQ(out, (L{4, 3, 2, 1}));
    EXPECT_EQ(sort_kazu, -1);
}

TEST_F(SortTest, TwelfthNestedContextIsRefused) {
    // Eleven open contexts: ten saved on the stack and the open one.
    for (int depth = 1; depth <= 11; ++depth) {
        std::vector<Row> rows;
        for (int i = 0; i < depth; ++i)
            rows.push_back({static_cast<int16_t>(depth * 100 + i), 1u});
        Open(rows);
    }
    ASSERT_EQ(sort_kazu, 11);
    Expect_Hook("Sort_Kaisi: ソートの入れ子が深すぎます");
    L list = {500, 501, -1};
    // A refused open returns 0 and leaves an empty context open, while the ten saved contexts stay
    // as they were.
    EXPECT_EQ(Sort_Kaisi(list.data(), 3), 0);
    EXPECT_EQ(sort_kazu, 0);
    for (int i = 0; i < SORT_STACK_MAX; ++i)
        EXPECT_EQ(sort_stack.kazu[i], i + 1);
    EXPECT_EQ(Sort_Saidai_Select(1), -1);  // closing it gives back the eleventh context
    ASSERT_EQ(sort_kazu, 11);
    for (int depth = 11; depth >= 1; --depth) {
        ASSERT_EQ(sort_kazu, depth);
        for (int i = 0; i < depth; ++i)
            EXPECT_EQ(sort_key_table[i].id, depth * 100 + i);
        // At each depth every key ties at 1, so the pick is the earliest id, depth × 100; each
        // pick closes that level and restores the one below.
        EXPECT_EQ(Sort_Saidai_Select(1), depth * 100);
    }
    EXPECT_EQ(sort_kazu, -1);
}

TEST_F(SortTest, PerTurnResetFreesEveryHeldBlock) {
    Open({{1, 1}, {2, 2}});
    Open({{3, 1}});
    Open({{4, 1}, {5, 1}, {6, 1}});
    // After three opens, the two outer contexts are held in blocks 0 and 1.
    ASSERT_NE(sort_stack.block[0], nullptr);
    ASSERT_NE(sort_stack.block[1], nullptr);
    Sort_Stack_Reset();
    EXPECT_EQ(sort_kazu, -1);
    for (int i = 0; i < SORT_STACK_MAX; ++i) {
        EXPECT_EQ(sort_stack.kazu[i], -1);
        EXPECT_EQ(sort_stack.block[i], nullptr);
    }
    // The facility works as at start.
    Open({{8, 3}, {9, 4}});
    EXPECT_EQ(Sort_Saidai_Select(1), 9);
    EXPECT_EQ(sort_kazu, -1);
}

TEST_F(SortTest, ByteListContexts) {
    std::vector<uint8_t> houses = {40, 7, 255};
    // The byte list ends at 255; opening it counts 2 ids and reorders the list as 7, 40, and the
    // key rows are filled in that order.
    ASSERT_EQ(Sort8_Kaisi(houses.data(), 3), 2);
    EXPECT_EQ(houses, (std::vector<uint8_t>{7, 40, 255}));
    sort_key_table[0] = {7, 100, 0, 0, 0};
    sort_key_table[1] = {40, 300, 0, 0, 0};
    Sort_Jikkou8(SORT_KOUJUN, 1, houses.data());
    EXPECT_EQ(houses, (std::vector<uint8_t>{40, 7, 255}));
}
