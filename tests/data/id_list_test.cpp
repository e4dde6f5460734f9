/*
 * Tests the id-list helpers of data/id_list on plain vectors. A 16-bit list ends at its first -1
 * cell and an 8-bit list at its first 255 cell. The tests cover append, removal that shifts the
 * tail down, opening a cell at an index, searches, sorting, filtering, copying and joining. They
 * also cover the 16-bit index forms that lists longer than 255 cells need.
 */
#include "data/id_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/hook_expect.h"

namespace {

using L = std::vector<int16_t>;
using L8 = std::vector<uint8_t>;

}  // namespace

TEST(IdList, AppendFillsTheFirstFreeCell) {
    L full = {1, 2, 3};
    // With no free cell the result is 255 and the list stays as it was.
    EXPECT_EQ(List_Tuika(full.data(), 9, 3), 255);
    EXPECT_EQ(full, (L{1, 2, 3}));

    L list = {4, -1, -1};
    // The result is the index written to.
    EXPECT_EQ(List_Tuika(list.data(), 4, 3), 1);  // no duplicate test
    EXPECT_EQ(list, (L{4, 4, -1}));

    L uniq = {4, 5, -1, -1};
    List_TuikaUniq(uniq.data(), 5, 4);
    // Adding an id already present, or -1, changes nothing; 6 then goes into the first free cell.
    List_TuikaUniq(uniq.data(), -1, 4);
    List_TuikaUniq(uniq.data(), 6, 4);
    EXPECT_EQ(uniq, (L{4, 5, 6, -1}));
}

// The 8-bit results of List_Tuika and List_Sakujo are kept for their callers; an index past 255
// comes from the 16-bit forms.
TEST(IdList, SixteenBitIndexFormsForLongLists) {
    L generals(3000, -1);
    for (int i = 0; i < 300; ++i)
        generals[i] = static_cast<int16_t>(i);
    // The 8-bit result wraps at 256, so index 300 comes back as 44.
    EXPECT_EQ(List_Tuika(generals.data(), 2000, 3000), static_cast<uint8_t>(300));
    EXPECT_EQ(List_Tuika16(generals.data(), 2001, 3000), 301);
    EXPECT_EQ(generals[301], 2001);
    // Removing 2000 at index 300 shifts 2001 down from 301 to 300.
    EXPECT_EQ(List_Sakujo16(generals.data(), 2000, 3000), 300);
    EXPECT_EQ(generals[300], 2001);
    EXPECT_EQ(List_Sakujo16(generals.data(), 2000, 3000), -1);
    // 301 entries: 0 to 299 plus 2001.
    EXPECT_EQ(List_Kazu(generals.data(), 3000), 301);
}

TEST(IdList, RemoveMovesTheTailDown) {
    struct {
        L list;
        int16_t id;
        L after;
        uint8_t result;
    } cases[] = {
        {{5, 9, 4, -1}, 5, {9, 4, -1, -1}, 0},
        {{1, 2, 4}, 4, {1, 2, -1}, 2},
        {{1, 2, -1}, 8, {1, 2, -1}, 0},
        {{1, 2, 1, -1}, 1, {2, 1, -1, -1}, 0},  // only the first occurrence
    };
    for (auto& c : cases) {
        const auto n = static_cast<int16_t>(c.list.size());
        EXPECT_EQ(List_Sakujo(c.list.data(), c.id, n), c.result);
        EXPECT_EQ(c.list, c.after);
    }
    L8 houses = {3, 7, 255};
    // In the 8-bit form the freed tail cell becomes 255.
    EXPECT_EQ(List8_Sakujo(houses.data(), 3, 3), 0);
    EXPECT_EQ(houses, (L8{7, 255, 255}));
}

TEST(IdList, IndexSakujoOpensAFreeCell) {
    L list = {10, 11, 12, 13};
    // The cells from index 1 shift up one place, the last cell (13) drops off, and index 1 becomes
    // -1.
    List_IndexSakujo(list.data(), 1, 4);
    EXPECT_EQ(list, (L{10, -1, 11, 12}));
    // A heir placed behind a given general: remove him, open the cell, append.
    L heirs = {20, 21, 22, -1};
    List_Sakujo(heirs.data(), 22, 4);
    List_IndexSakujo(heirs.data(), 1, 4);
    // Trace: the removal gives {20, 21, -1, -1}, opening index 1 gives {20, -1, 21, -1}, and the
    // append fills cell 1.
    List_Tuika(heirs.data(), 22, 4);
    EXPECT_EQ(heirs, (L{20, 22, 21, -1}));
    // An index outside the list writes nothing, and is reported.
    Expect_Hook("List_IndexSakujo: 位置が範囲外です");
    L guard = {1, 2, 3, 4, 99};
    // Index 4 with n 4 is outside the list; the fifth cell, 99, shows that nothing past n is
    // written.
    List_IndexSakujo(guard.data(), 4, 4);
    EXPECT_EQ(guard, (L{1, 2, 3, 4, 99}));
}

TEST(IdList, SearchesStopAtTheFirstFreeCell) {
    const L list = {6, -1, -1};
    // Looking for -1 finds the first free cell, index 1, while List_Kensaku reports 0 for it.
    EXPECT_EQ(List_Iti_Get(list.data(), -1, 3), 1);
    EXPECT_EQ(List_Kensaku(list.data(), -1, 3), 0);
    EXPECT_EQ(List_Iti_Get(list.data(), 7, 3), -1);

    const L gap = {6, -1, 8};
    // 8 lies behind a free cell, so the search stops before it and reports 0.
    EXPECT_EQ(List_Kensaku(gap.data(), 8, 3), 0);
    EXPECT_EQ(List_IndexFukumu_Get(gap.data(), 8, 3), 2);  // looks at all n cells
    // Returns the first index from 0 whose value is not 6.
    EXPECT_EQ(List_Igai_Find(gap.data(), 6, 0, 3), 1);
    EXPECT_EQ(List_Aki_Find(gap.data(), 3), 1);
    EXPECT_EQ(List_Kazu(gap.data(), 3), 1);

    const L8 houses = {4, 101, 255};
    EXPECT_EQ(List8_Iti_Get(houses.data(), 101, 3), 1);
    EXPECT_EQ(List8_Iti_Get(houses.data(), 5, 3), 255);
    EXPECT_EQ(List8_Kensaku(houses.data(), -1, 3), 0);  // 255 is the free cell, read as -1
}

TEST(IdList, SortAscendsOverTheEntries) {
    L list = {9, 3, 7, 3, -1, 5};
    // Only the four entries before the first -1 are sorted, and their count is returned.
    EXPECT_EQ(List_Sort(list.data(), 6), 4);
    EXPECT_EQ(list, (L{3, 3, 7, 9, -1, 5}));  // cells behind the end are not moved
    L8 houses = {100, 2, 45, 255};
    EXPECT_EQ(List8_Sort(houses.data(), 4), 3);
    EXPECT_EQ(houses, (L8{2, 45, 100, 255}));
}

TEST(IdList, FilterKeepsAbsentOrPresentIds) {
    const L other = {7, -1, -1, -1};
    L absent = {4, 7, 9, -1};
    // '=' keeps the ids that are absent from the other list, here 4 and 9, and returns their
    // count.
    EXPECT_EQ(List_Filter(absent.data(), other.data(), 4, '='), 2);
    EXPECT_EQ(absent, (L{4, 9, -1, -1}));
    L present = {4, 7, 9, -1};
    EXPECT_EQ(List_Filter(present.data(), other.data(), 4, '!'), 1);
    EXPECT_EQ(present, (L{7, -1, -1, -1}));
    L none = {4, 7, 9, -1};
    // Any other mode character keeps nothing and returns 0.
    EXPECT_EQ(List_Filter(none.data(), other.data(), 4, 'x'), 0);
    EXPECT_EQ(none, (L{-1, -1, -1, -1}));
}

TEST(IdList, CopyAndJoin) {
    L dst = {1, -1, -1};
    const L src = {2, 3, -1};
    // Filling dst exactly to n gives 0; with one cell to spare (n 4) the result is 1.
    EXPECT_EQ(List_Ketugou(dst.data(), src.data(), 3), 0);
    EXPECT_EQ(dst, (L{1, 2, 3}));
    L room = {1, -1, -1, -1};
    EXPECT_EQ(List_Ketugou(room.data(), src.data(), 4), 1);
    EXPECT_EQ(room, (L{1, 2, 3, -1}));

    L copy = {8, 8, 8, 8};
    List_Copy(copy.data(), src.data(), 4);
    // The cells after the end of src are set to -1.
    EXPECT_EQ(copy, (L{2, 3, -1, -1}));
    L range = {8, 8, 8};
    const L source = {5, 6, 7, 8};
    List_RangeCopy(range.data(), source.data(), 1, 4, 2);  // never more than n cells
    EXPECT_EQ(range, (L{6, 7, 8}));
}
