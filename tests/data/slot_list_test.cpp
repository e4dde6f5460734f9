/*
 * Tests the fixed-length slot lists: eight-entry house slots, sixteen-entry group slots and
 * thirty-entry work lists. Each list keeps its used entries packed at the front, with -1 marking a
 * free entry. Removing an entry shifts the later ones down and clears the last one, and adding
 * fills the first free entry. A failed add, removal or lookup returns 255, except in the
 * sixteen-entry list, where it returns -1.
 */
#include "data/slot_list.h"

#include <gtest/gtest.h>

#include <vector>

TEST(SlotList, HouseSlotsRemoveAndAppend) {
    // Houses 10 to 17 fill all eight slots, with value1 set to the index, so no entry is -1 and
    // nothing can be added.
    bushog_kankei_daimyou slots[8];
    for (int i = 0; i < 8; ++i)
        slots[i] = {static_cast<int8_t>(i + 10), 3, static_cast<uint8_t>(i), 9};
    EXPECT_EQ(Slot_Tuika(slots, 5), 255);  // none free
    // House 17 sits in the last slot, so nothing lies behind it; the slot is simply cleared, and
    // all four of its bytes are checked.
    EXPECT_EQ(Slot_Sakujo(slots, 17), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(slots[i].house, i + 10);
    EXPECT_EQ(slots[7].house, -1);
    EXPECT_EQ(slots[7].kind, 0);
    EXPECT_EQ(slots[7].value1, 0);
    EXPECT_EQ(slots[7].value2, 0);

    // After this removal the six houses left are 10 and 12 to 16, in slots 0 to 5, and slot 6
    // becomes the free one.
    EXPECT_EQ(Slot_Sakujo(slots, 11), 1);  // entries behind move down, all four bytes
    EXPECT_EQ(slots[1].house, 12);
    EXPECT_EQ(slots[1].value1, 2);
    EXPECT_EQ(slots[5].house, 16);
    EXPECT_EQ(slots[6].house, -1);
    EXPECT_EQ(Slot_Sakujo(slots, 99), 255);
    // Slot 6 is the first free entry; its value1 is whatever the removal left there.
    EXPECT_EQ(Slot_Tuika(slots, 40), 6);
    EXPECT_EQ(slots[6].value1, 0);  // the other bytes are left as they are
    EXPECT_EQ(Slot_Kensaku(slots, 40), 6);
    // Only slot 7 still holds -1.
    EXPECT_EQ(Slot_Exists(slots, -1), 1);
    EXPECT_EQ(Slot_Aki_Kazu(slots), 1);
}

TEST(SlotList, GroupSlotsOfSixteen) {
    bushog_kankei_bushog slots[16];
    // Every entry starts free, but with non-zero other bytes.
    for (auto& s : slots)
        s = {-1, 7, 7};
    EXPECT_EQ(Slot16_Tuika(slots, 300), 0);
    EXPECT_EQ(Slot16_Tuika(slots, 400), 1);
    EXPECT_EQ(Slot16_Kensaku(slots, 400), 1);
    EXPECT_EQ(Slot16_Sakujo(slots, 300), 0);
    EXPECT_EQ(slots[0].group, 400);
    EXPECT_EQ(slots[1].group, -1);
    EXPECT_EQ(Slot16_Exists(slots, 300), 0);
    // Here a missing group gives -1, not 255 as in the eight-entry list.
    EXPECT_EQ(Slot16_Sakujo(slots, 300), -1);
}

TEST(SlotList, BetrayalWorkKeepsTheFourthByte) {
    daimyouk_naiou work[30];
    for (auto& w : work)
        w = {-1, 0, 0xAA};
    work[0] = {100, 3, 1};
    work[1] = {200, 4, 2};
    work[2] = {300, 5, 3};
    // Removal by index moves only the general and the turns down one place.
    Slot30_IndexSakujo(work, 0);
    EXPECT_EQ(work[0].general, 200);
    EXPECT_EQ(work[0].turns, 4);
    EXPECT_EQ(work[0].unused3, 1);  // the fourth byte stays in place
    EXPECT_EQ(work[1].general, 300);
    // The free entry that was at index 3 has moved to index 2.
    EXPECT_EQ(work[2].general, -1);
    EXPECT_EQ(Slot30_Kensaku(work, 300), 1);
    EXPECT_EQ(Slot30_Kensaku(work, -1), 255);  // free entries are passed over

    for (int i = 0; i < 30; ++i)
        work[i] = {static_cast<int16_t>(i), 9, 0};
    // Index 29 has nothing behind it, so the entry is cleared in place.
    Slot30_IndexSakujo(work, 29);
    EXPECT_EQ(work[29].general, -1);
    EXPECT_EQ(work[29].turns, 0);
}

// A turn passing: countdowns fall by one, the entries that run out (or had none left) go, and
// the rest close up at the front, also over a gap already in the list; the fourth byte stays.
TEST(SlotList, BetrayalWorkTurnPassesPacked) {
    struct Case {
        const char* what;
        std::vector<daimyouk_naiou> before;
        std::vector<daimyouk_naiou> after;
    };
    const Case cases[] = {
        {"first runs out", {{100, 1, 0}, {200, 3, 0}}, {{200, 2, 0}, {-1, 0, 0}}},
        {"two of four run out",
         {{100, 2, 0}, {200, 1, 0}, {300, 1, 0}, {400, 5, 0}},
         {{100, 1, 0}, {400, 4, 0}, {-1, 0, 0}, {-1, 0, 0}}},
        {"none left", {{100, 0, 0}, {200, 2, 0}}, {{200, 1, 0}, {-1, 0, 0}}},
        {"a gap closed", {{100, 2, 0}, {-1, 7, 0}, {200, 2, 0}}, {{100, 1, 0}, {200, 1, 0}, {-1, 0, 0}}},
    };
    for (const Case& c : cases) {
        daimyouk_naiou work[30];
        for (int i = 0; i < 30; ++i)
            work[i] = {-1, 9, static_cast<uint8_t>(i)};
        for (size_t i = 0; i < c.before.size(); ++i)
            work[i] = {c.before[i].general, c.before[i].turns, static_cast<uint8_t>(i)};
        Slot30_Kigen_Gensan(work);
        for (int i = 0; i < 30; ++i) {
            const size_t k = static_cast<size_t>(i);
            // Entries past a case's expected list keep the -1 and 9 they were given; only the
            // entries emptied by the pass end with 0 turns.
            const daimyouk_naiou want = k < c.after.size() ? c.after[k] : daimyouk_naiou{-1, 9, 0};
            EXPECT_EQ(work[i].general, want.general) << c.what << ", entry " << i;
            EXPECT_EQ(work[i].turns, want.turns) << c.what << ", entry " << i;
            EXPECT_EQ(work[i].unused3, i) << c.what << ", entry " << i;
        }
    }

    daimyouk_naiou full[30];
    for (int i = 0; i < 30; ++i)
        full[i] = {static_cast<int16_t>(i), static_cast<uint8_t>(i % 2 + 1), 0};
    Slot30_Kigen_Gensan(full);
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(full[i].general, 2 * i + 1);
    EXPECT_EQ(full[15].general, -1);
    EXPECT_EQ(full[29].general, -1);
}
