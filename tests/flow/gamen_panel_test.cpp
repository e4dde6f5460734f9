// The map and the right-hand panel of the main game screen: castle marks, the general list of
// the pointed castle, and the drag that swaps the two pictures of province 0.
#include "flow/gamen_panel.h"

#include <cstring>

#include "core/gamen_flag.h"
#include "core/jikoku_list.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "flow/flow_fixture.h"

namespace {

// Province 2 holds castles 10 and 11 (their marks at (100, 100) and (300, 300) of the picture,
// shown from y 92); castle 3 of province 0 is drawn on province 2's map at (200, 20).
class GamenPanel : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Fixture_Province(0, 0, 13);
        Fixture_Province(2, 10, 12);
        Fixture_Castle(10, 2, kPlayer);
        Fixture_Castle(11, 2, kPlayer);
        Fixture_Castle(3, 0, 4);
        siro_mark_zahyou[10] = {100, 100};
        siro_mark_zahyou[11] = {300, 300};
        kuni_map_genten[2] = {0, 0};
        map_mark_range2[2] = {0, 1};
        map_mark_list2.siro[0] = 3;
        map_mark_list2.zahyou[0] = {200, 20};
        map_gamen.view_kind = 0;
        map_gamen.current_province = 2;
        Fixture_General(100, kPlayer).serving_castle = 10;
        Fixture_General(101, kPlayer).serving_castle = 10;
        Fixture_General(102, kPlayer).serving_castle = 10;
        busho_table[102].absent = 1;
        Fixture_General(103, 4).serving_castle = 3;
    }
    static constexpr int kRowX = 600;
    static int Row_Y(int r) { return 118 + 16 * r + 7; }
};

TEST_F(GamenPanel, AClickOnACastleMarkListsItsGenerals) {
    siji_sentaku.item_state[5] = 1;
    siji_sentaku.bar_open[3] = 1;
    jikoku_list.page = 1;
    siji_sagyou.gyou_sentaku[0] = 1;
    Flow_Clicks() = 0;
    Click(110, 200);
    EXPECT_EQ(Flow_Clicks(), 1);
    EXPECT_EQ(jikoku_list.pointed_castle, 10);
    EXPECT_EQ(jikoku_list.page, 0);
    EXPECT_EQ(siji_sentaku.item_state[5], 0);
    EXPECT_EQ(siji_sentaku.bar_open[3], 0);
    ASSERT_EQ(siji_sagyou.busyo_kazu, 2);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 100);
    EXPECT_EQ(siji_sagyou.busyo_list[1], 101);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);

    siji_sagyou.busyo_top = 3;
    Click(310, 400);
    EXPECT_EQ(jikoku_list.pointed_castle, 11);
    EXPECT_EQ(siji_sagyou.busyo_kazu, 0);
    EXPECT_EQ(siji_sagyou.busyo_top, 0);
}

// A castle of another province drawn on the map loads that province first; for province 0 the
// picture that shows the castle.
TEST_F(GamenPanel, ACastleOfAnotherProvinceLoadsThatProvince) {
    bunkatu_bubun = 1;
    Click(210, 92 + 30);
    EXPECT_EQ(jikoku_list.pointed_castle, 3);
    EXPECT_EQ(map_gamen.current_province, 0);
    EXPECT_EQ(bunkatu_bubun, 0);
    ASSERT_EQ(siji_sagyou.busyo_kazu, 1);
    EXPECT_EQ(siji_sagyou.busyo_list[0], 103);
}

TEST_F(GamenPanel, AClickOutsideEveryMarkClearsThePointedCastleAndGeneral) {
    Click(110, 200);
    jikoku_list.pointed_general = 100;
    jikoku_list.page = 1;
    Click(400, 150);
    EXPECT_EQ(jikoku_list.pointed_castle, -1);
    EXPECT_EQ(jikoku_list.pointed_general, -1);
    EXPECT_EQ(jikoku_list.page, 0);
}

// In another house's turn the map and the panel take no clicks.
TEST_F(GamenPanel, AnotherHousesTurnTakesNoClicks) {
    sys_joutai.acting_house = 4;
    Flow_Clicks() = 0;
    Click(110, 200);
    EXPECT_EQ(jikoku_list.pointed_castle, -1);
    EXPECT_EQ(Flow_Clicks(), 0);
}

TEST_F(GamenPanel, AReleaseOnARowPointsItsGeneralAndMarksOnlyThatRow) {
    Click(110, 200);
    siji_sagyou.gyou_sentaku[0] = 1;
    Flow_Clicks() = 0;
    Click(kRowX, Row_Y(1));
    EXPECT_EQ(Flow_Clicks(), 1);
    EXPECT_EQ(jikoku_list.pointed_general, 101);
    EXPECT_EQ(jikoku_list.page, 1);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0], 0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 1);

    // A row past the list's end does nothing.
    Flow_Clicks() = 0;
    Click(kRowX, Row_Y(2));
    EXPECT_EQ(Flow_Clicks(), 0);
    EXPECT_EQ(jikoku_list.pointed_general, 101);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[1], 1);
}

// The list holds up to 3000 generals but only 999 rows carry a mark: a row beyond them points
// its general without a mark, and nothing after the marks is written.
TEST_F(GamenPanel, ARowBeyondTheMarksIsPointedButNotMarked) {
    Click(110, 200);
    siji_sagyou.busyo_kazu = 1005;
    siji_sagyou.busyo_top = 998;
    siji_sagyou.busyo_list[998] = 76;
    siji_sagyou.busyo_list[999] = 77;
    siji_sagyou.ready_flag = 5;
    siji_sagyou.test_mode = 6;
    Click(kRowX, Row_Y(1));
    EXPECT_EQ(jikoku_list.pointed_general, 77);
    EXPECT_EQ(jikoku_list.page, 1);
    EXPECT_EQ(siji_sagyou.ready_flag, 5);
    EXPECT_EQ(siji_sagyou.test_mode, 6);
    for (uint8_t m : siji_sagyou.gyou_sentaku)
        ASSERT_EQ(m, 0);
    Click(kRowX, Row_Y(0));
    EXPECT_EQ(jikoku_list.pointed_general, 76);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[998], 1);
}

// Ten movements with the button held over province 0's map swap its pictures once and load it
// again; a movement with the button up starts the count afresh.
class MapDrag : public GamenPanel {
protected:
    void SetUp() override {
        GamenPanel::SetUp();
        map_gamen.current_province = 0;
        bunkatu_bubun = 0;
        jikoku_list.pointed_castle = 5;
    }
    static void Drag(int moves) {
        for (int i = 0; i < moves; ++i)
            Move(100 + i, 300);
    }
};

TEST_F(MapDrag, TenMovementsSwapThePicturesOnce) {
    Move(100, 300);
    Press(100, 300);
    Drag(9);
    EXPECT_EQ(bunkatu_bubun, 0);
    Drag(1);
    EXPECT_EQ(bunkatu_bubun, 1);
    EXPECT_EQ(jikoku_list.pointed_castle, -1);
    EXPECT_EQ(siji_sentaku.button_held, 0);
    Drag(30);
    EXPECT_EQ(bunkatu_bubun, 1);
    Release(130, 300);
}

TEST_F(MapDrag, AMovementWithTheButtonUpStartsTheCountAfresh) {
    Move(100, 300);
    Press(100, 300);
    Drag(6);
    Release(106, 300);
    Move(100, 300);
    Press(100, 300);
    Drag(6);
    EXPECT_EQ(bunkatu_bubun, 0);
    Drag(4);
    EXPECT_EQ(bunkatu_bubun, 1);
}

TEST_F(MapDrag, WithADialogOpenOnlyTheMarkedProvinceZeroSwaps) {
    const struct {
        uint8_t marked;
        int8_t state;
        int8_t step;
        uint8_t view;
        uint8_t swapped;
    } cases[] = {{0, 5, 0, 0, 1}, {4, 5, 0, 0, 0}, {0, 6, 11, 0, 0}, {0, 6, 9, 0, 1}, {0, 5, 0, 1, 0}};
    for (const auto& c : cases) {
        bunkatu_bubun = 0;
        map_drag_count = 0;
        siji_sentaku.dialog_open = 1;
        gamen_flag.kuni = c.marked;
        sys_joutai.game_state = c.state;
        siji_sagyou.siji_step = c.step;
        map_gamen.view_kind = c.view;
        jikoku_list.pointed_castle = 5;
        Move(100, 300);
        Press(100, 300);
        Drag(12);
        Release(100, 300);
        EXPECT_EQ(bunkatu_bubun, c.swapped) << int(c.marked) << " " << int(c.state) << " " << int(c.step);
        EXPECT_EQ(jikoku_list.pointed_castle, 5);
    }
}

}  // namespace
