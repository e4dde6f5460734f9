// The selection screens of 転封 (the fief editor), 加増 (the stipend slider), 官職 (the title list)
// and 寄騎配備 (the commander, then the direct and the attached generals) through the dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/jinji_tenpu.h"
#include "core/kans.h"
#include "naisei_fixture.h"
#include "naisei_walk.h"
#include "naisei_world_kit.h"
#include "screens_politics/naisei_tenpu.h"

namespace {

// 転封's editor: the lower list's row r and the four buttons.
kit_point Lower(int r) {
    // Lower list rows start at y 384 and are 16 high.
    return {600, 384 + 16 * r};
}
// The four editor buttons share the row y 330, between the two lists.
constexpr kit_point kMove = {520, 330};
constexpr kit_point kAll = {600, 330};
constexpr kit_point kProvince = {690, 330};
constexpr kit_point kResidence = {760, 330};

// 寄騎配備's rows: the commanders and attached generals on the right, the direct generals left.
kit_point Right_Row(int r) {
    // Commander and attached-general rows on the right (x 400), direct generals on the left (x
    // 100); rows start at y 128 and are 16 high.
    return {400, 128 + 16 * r};
}
kit_point Left_Row(int r) {
    return {100, 128 + 16 * r};
}

// Index of id among the first count entries, or -1 when it is absent (always -1 for a count of 0).
int Row_Of(const int16_t* list, int count, int16_t id) {
    const int16_t* at = std::find(list, list + count, id);
    return at == list + count ? -1 : static_cast<int>(at - list);
}

class NaiseiSentaku : public NaiseiKitTest {
protected:
    // Opens 転封 and chooses general 200 (lord of 11 and 12, living at 11).
    void Tenpu_Open() {
        // Walk_To brings 転封 (13) to step 2, pass 0, the general list, where general 200's row is
        // then clicked.
        Open(13);
        ASSERT_TRUE(Walk_To(13, 2, 0));
        const int row = Row_Of(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, 200);
        ASSERT_GE(row, 0);
        Click(Row_Point(600, 118, row));
    }
    // The head holds directly only castles of province 1 (13 and 14).
    static void One_Province() {
        for (int16_t c = 15; c < 25; ++c)
            Jinji_Lord(201, c);
    }
};

// With the kit world's several provinces, the pick lands on the province list (step 5). When only
// one province is left, the dialog goes straight into the editor (step 12), with target2 at 11,
// value_word at -1 and the UMARI flag up.
TEST_F(NaiseiSentaku, TenpuOpensInTheEditorForOneProvinceAndAtTheListForSeveral) {
    Kit_World();
    Tenpu_Open();
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_KUNI), 1);
    EXPECT_GT(siji_sagyou.province_count, 1);
    Kit_World();
    One_Province();
    Tenpu_Open();
    EXPECT_EQ(Step(), 12);
    EXPECT_EQ(siji_sagyou.province_count, 1);
    EXPECT_EQ(siji_sagyou.target2, 11);
    EXPECT_EQ(siji_sagyou.value_word, -1);
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_UMARI), 1);
    // The province button is live only once a castle has moved.
    Click(kProvince);
    EXPECT_EQ(Step(), 12);
}

TEST_F(NaiseiSentaku, MovingTheLastCastleOutEmptiesTheFief) {
    Kit_World();
    One_Province();
    Tenpu_Open();
    ASSERT_EQ(Step(), 12);
    // General 200's two castles fill the lower list.
    ASSERT_EQ(siji_sagyou.castle_count2, 2);
    // Row 0 is clicked and moved twice, so the count goes 2 → 1 → 0. A row click keeps pass 0.
    for (int i = 0; i < 2; ++i) {
        Click(Lower(0));
        EXPECT_EQ(Pass(), 0);
        Click(kMove);
        EXPECT_EQ(siji_sagyou.castle_count2, 1 - i);
    }
    // Once the fief is empty: the UMARI flag is down, target2 is at -1, the GYOU flag is cleared,
    // and the KUNI flag is set.
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_UMARI), 0);
    EXPECT_EQ(siji_sagyou.target2, -1);
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_GYOU), 0);
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_KUNI), 1);
    // A castle moved: the right button goes back to the province list.
    Right();
    EXPECT_EQ(Step(), 5);
}

TEST_F(NaiseiSentaku, TheResidenceButtonAndItsNotice) {
    Kit_World();
    One_Province();
    Tenpu_Open();
    const int kyojou = Row_Of(siji_sagyou.castle_list2, siji_sagyou.castle_count2, 11);
    // The lower list has two rows here, so the non-residence row is 1 - kyojou.
    const int other = 1 - kyojou;
    // With every row marked by the all button.
    Click(Lower(other));
    // The all button marks every row (ZENBU). The residence button then does nothing while ZENBU
    // is set.
    Click(kAll);
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_ZENBU), 1);
    Click(kResidence);
    EXPECT_EQ(Step(), 12);
    // On the current residence.
    Click(Lower(kyojou));
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_ZENBU), 0);
    Click(kResidence);
    EXPECT_EQ(Step(), 12);
    // On the other castle: it becomes the new residence, with the notice.
    Click(Lower(other));
    Click(kResidence);
    // Step 13 is the notice. value_word holds castle 12 as the new residence, target2 is cleared
    // to -1, and the LOCK flag is set.
    EXPECT_EQ(Step(), 13);
    EXPECT_EQ(siji_sagyou.value_word, 12);
    EXPECT_EQ(siji_sagyou.target2, -1);
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_LOCK), 1);
    // The editor takes no click while the notice stands.
    Frame(0);
    // After 1999 ms the lock still holds: the click is ignored and chosen_castle2 stays on the
    // other row. At 2001 ms the notice has ended, so the editor returns to step 12 and takes the
    // click.
    plat::headless::advance_ms(1999);
    Click(Lower(kyojou));
    EXPECT_EQ(siji_sagyou.chosen_castle2, other);
    Frame(0);
    EXPECT_EQ(Step(), 13);
    plat::headless::advance_ms(2);
    Frame(0);
    EXPECT_EQ(Step(), 12);
    EXPECT_EQ(Tenpu_Flag(TENPU_FLAG_LOCK), 0);
    Click(Lower(kyojou));
    EXPECT_EQ(siji_sagyou.chosen_castle2, kyojou);
}

TEST_F(NaiseiSentaku, KazouAmountsFollowTheHousesMoney) {
    struct Case {
        int32_t money;
        int x;
        int16_t amount;
    };
    // Each case gives the house's money, the x the slider is dragged to from x 500, and the amount
    // expected. As the cases read, the right end (704) gives the lesser of the money and 30000, in
    // steps of 1000 (12345 gives 12000), and x 600 gives half of that (6000). With 900, every
    // position gives 0.
    const Case cases[] = {
        {30000, 704, 30000}, {100000, 704, 30000}, {12345, 704, 12000}, {12345, 600, 6000},
        {900, 704, 0},       {900, 600, 0},        {900, 494, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.money) + " at " + std::to_string(c.x));
        Kit_World();
        daimyouk_table[kIe].money = c.money;
        Open(15);
        ASSERT_TRUE(Walk_To(15, 6, 0));
        Press({500, 546});
        Drag({c.x, 546});
        // The amount is set during the drag, and it still stands after the release and two frames.
        EXPECT_EQ(siji_sagyou.value_word, c.amount);
        Release({c.x, 546});
        Frame();
        Frame();
        EXPECT_EQ(siji_sagyou.value_word, c.amount);
        // A zero amount leaves the Yes/No flag down, so Yes stays at step 6. Any other amount lets
        // Yes reach step 20.
        EXPECT_EQ(hai_iie_flag, c.amount != 0 ? 1 : 0);
        Click(kYes);
        EXPECT_EQ(Step(), c.amount != 0 ? 20 : 6);
    }
}

TEST_F(NaiseiSentaku, KazouPaysWhenItsResultEnds) {
    Kit_World();
    Open(15);
    ASSERT_TRUE(Walk_To(15, 6, 0));
    const int16_t g = Naisei_SentakuBusyo_Get();
    const int32_t stipend = busho_table[g].stipend;
    // A click at the slider's right end sets the largest amount, which the final check shows as
    // 30000.
    Click({704, 546});
    Frame();
    Calls();
    Click(kYes);
    ASSERT_EQ(Step(), 20);
    Frame(0);
    // After 2000 ms the result still stands: the executor has not run and the stipend is
    // unchanged. One more millisecond ends the result, which closes the dialog, makes one
    // jinji_jikkou call and adds the amount.
    plat::headless::advance_ms(2000);
    Frame(0);
    EXPECT_EQ(Step(), 20);
    EXPECT_EQ(Count(Calls(), "jinji_jikkou"), 0);
    EXPECT_EQ(busho_table[g].stipend, stipend);
    plat::headless::advance_ms(1);
    Frame(0);
    EXPECT_FALSE(Open_Dialog());
    EXPECT_EQ(Count(Calls(), "jinji_jikkou"), 1);
    EXPECT_EQ(busho_table[g].stipend, stipend + 30000);
}

TEST_F(NaiseiSentaku, KansyokuTakesTheTitleRecordsFirstByte) {
    Kit_World();
    Open(16);
    ASSERT_TRUE(Walk_To(16, 7, 0));
    ASSERT_GT(siji_sagyou.castle_count, 0);
    const int16_t title = siji_sagyou.castle_list[0];
    // The first title's record gets 77 as its first byte. The row click must copy that byte into
    // target_house, make one siji_cost call and go to the confirmation at step 3.
    kans_table[title].id = 77;
    Calls();
    Click({600, 122});
    EXPECT_EQ(siji_sagyou.target_house, 77);
    EXPECT_EQ(Count(Calls(), "siji_cost"), 1);
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(hai_iie_flag, 1);
}

class NaiseiYoriki : public NaiseiSentaku {
protected:
    // Commander 200 with `attached` generals (the first of his own group 5), and the direct
    // captains 201, 204 and 205.
    void Yoriki_World(int attached) {
        Kit_World();
        // Generals 204 and 205 join the direct captains.
        for (int16_t g : {204, 205})
            Jinji_Busyo(g, 11, 5, 1000);
        // Group 5 is led by 200 for the house, and the first attached general is also a member of
        // group 5.
        Fixture_Group(5, BUSHOG_LORD, kIe, 200);
        for (int i = 0; i < attached; ++i) {
            const auto g = static_cast<int16_t>(210 + i);
            Jinji_Busyo(g, 11, 5, 1000);
            if (i == 0)
                Fixture_Member(5, g);
            Fixture_Attach(200, g);
        }
        Open(17);
        // Command 17 opens on the commander list (step 8, pass 2). Clicking 200's row reaches step
        // 9, pass 0, with at least three direct generals.
        ASSERT_EQ(Step(), 8);
        ASSERT_EQ(Pass(), 2);
        const int row = Row_Of(siji_sagyou.castle_list, siji_sagyou.castle_count, 200);
        ASSERT_GE(row, 0);
        Click(Right_Row(row));
        ASSERT_EQ(Step(), 9);
        ASSERT_EQ(Pass(), 0);
        ASSERT_GE(siji_sagyou.busyo_kazu, 3);
    }
};

TEST_F(NaiseiYoriki, TheTenSlotsLimitTheMarks) {
    // Eight attached generals leave two of the ten slots, so only two direct marks take: 8 + 2 =
    // 10. castle_count2 counts the marks.
    Yoriki_World(8);
    Click(Left_Row(0));
    Click(Left_Row(1));
    Click(Left_Row(2));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[2], 0);
    EXPECT_EQ(siji_sagyou.castle_count2, 2);
    EXPECT_EQ(hai_iie_flag, 1);
    // An unmark frees a slot again.
    Click(Left_Row(1));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 0);
    Click(Left_Row(2));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[2], 1);
}

TEST_F(NaiseiYoriki, WithoutCpNothingMarks) {
    Yoriki_World(0);
    // With no command points, a direct row click marks nothing and the Yes/No flag stays down.
    daimyouk_table[kIe].keikaku.command_points = 0;
    Click(Left_Row(0));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    EXPECT_EQ(hai_iie_flag, 0);
}

TEST_F(NaiseiYoriki, AttachedGeneralsOfHisOwnGroupStay) {
    Yoriki_World(2);
    // Two attached generals: 210 is in his own group 5, and the other is not.
    ASSERT_EQ(siji_sagyou.busyo_kazu2, 2);
    const int own = Row_Of(siji_sagyou.busyo_list2, 2, 210);
    // Clicking 210 switches to pass 1 but does not mark him.
    Click(Right_Row(own));
    EXPECT_EQ(Pass(), 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[own], 0);
    Click(Right_Row(1 - own));
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1 - own], 1);
    // Beyond the list's count nothing happens.
    Click(Right_Row(2));
    EXPECT_EQ(siji_sagyou.chosen_row2, 1 - own);
    EXPECT_EQ(siji_sagyou.castle_count2, 1);
}

TEST_F(NaiseiYoriki, YesAttachesWithByteZeroAndReleasesWithByteOne) {
    Yoriki_World(2);
    Click(Left_Row(0));
    const int16_t direct = siji_sagyou.busyo_list[0];
    Frame();
    Click(kYes);
    // The first Yes leads to a second question at step 4. Its Yes runs jinji_jikkou once and
    // closes the dialog.
    ASSERT_EQ(Step(), 4);
    EXPECT_EQ(Pass(), 0);
    Calls();
    Click(kYes);
    EXPECT_EQ(Count(Calls(), "jinji_jikkou"), 1);
    EXPECT_FALSE(Open_Dialog());
    EXPECT_EQ(busho_table[direct].attached_to, 200);

    Yoriki_World(2);
    // The attached general outside group 5, the one that may be released.
    const int free_row = 1 - Row_Of(siji_sagyou.busyo_list2, 2, 210);
    const int16_t released = siji_sagyou.busyo_list2[free_row];
    Click(Right_Row(free_row));
    ASSERT_EQ(Pass(), 1);
    Frame();
    Click(kYes);
    ASSERT_EQ(Step(), 4);
    Click(kYes);
    EXPECT_FALSE(Open_Dialog());
    EXPECT_EQ(busho_table[released].attached_to, -1);
}

TEST_F(NaiseiYoriki, AnyOtherByteAtTheQuestionCarriesNothingOut) {
    Yoriki_World(0);
    Click(Left_Row(0));
    Frame();
    Click(kYes);
    ASSERT_EQ(Step(), 4);
    // Forcing dialog_phase to 2 at step 4: the click must still reach Naisei_Kakunin2_Click, but
    // it calls no executor and leaves the dialog open at step 4.
    gamen_work.dialog_phase = 2;
    Calls();
    Expect_Hook("Naisei_Kakunin2_Click");
    Click(kYes);
    EXPECT_EQ(Count(Calls(), "jinji_jikkou"), 0);
    EXPECT_EQ(Step(), 4);
    EXPECT_TRUE(Open_Dialog());
}

// The return button goes back to the commander list; Yes without a marked general does nothing.
TEST_F(NaiseiYoriki, TheReturnButtonAndAYesWithoutAGeneral) {
    Yoriki_World(0);
    Click(Left_Row(0));
    // The same row clicked twice is marked and then unmarked, so Yes finds no marked general and
    // stays at step 9.
    Click(Left_Row(0));
    ASSERT_EQ(siji_sagyou.value_word, 1);
    Frame();
    Click(kYes);
    EXPECT_EQ(Step(), 9);
    // The return button at (600, 540) goes back to the commander list at step 8, and chosen_castle
    // is cleared to -1.
    Click({600, 540});
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(siji_sagyou.chosen_castle, -1);
}

}  // namespace
