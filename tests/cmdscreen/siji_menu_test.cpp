// The command numbers a chosen menu entry becomes, and the resets every choice runs.
#include "cmdscreen/siji_menu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "support/fixture_world.h"

namespace {

class SijiMenu : public ::testing::Test {
protected:
    void SetUp() override {
        Fixture_World_Reset();
        Fixture_Province(6, 30, 34);
        Fixture_House(1, -1, 31);
        Fixture_Castle(31, 6, 1);
        sys_joutai.scene = 4;
        sys_joutai.player_house = 1;
        sys_joutai.acting_house = 1;
        map_gamen.view_kind = 1;
        map_gamen.current_province = 2;
        // A fully risen menu.
        siji_sentaku.item_count = 4;
        siji_sentaku.menu_opening = 4;
    }
};

TEST_F(SijiMenu, EachEntryGivesItsNumbersAndFirstStep) {
    struct Case {
        int8_t state;
        int8_t group;
        int8_t item;
        std::initializer_list<int> lit;  // item bytes lit when the entry is chosen
        int8_t meirei;
        int8_t jikkou;
        int8_t step;
        uint8_t phase;
        uint8_t hai_iie;
        uint8_t view;
    };
    const Case cases[] = {
        {5, 0, 3, {}, 4, 4, 0, 0, 0, 1},     // politics: the number is the item's
        {5, 1, 2, {}, 12, 12, 0, 0, 0, 1},   // personnel
        {5, 1, 7, {}, 17, 17, 8, 2, 0, 1},   // 寄騎配備 opens at its castle list
        {5, 2, 1, {}, 21, 21, 4, 0, 1, 1},   // 家督譲渡 opens at its confirmation
        {6, 0, 9, {}, 1, 1, 0, 0, 0, 1},     // diplomacy: the relation submenus' items
        {6, 0, 36, {}, 28, 28, 0, 0, 0, 1},  // 国替
        {6, 0, 42, {}, 34, 34, 0, 0, 0, 1},
        {6, 4, 3, {}, 50, 50, 6, 0, 0, 1},  // 武家貴族 is carried out at once
        {6, 5, 2, {}, 53, 53, 0, 0, 0, 1},
        {7, 0, 2, {}, 13, 19, 0, 0, 0, 1},  // armaments: prompt and execution differ
        {7, 1, 2, {}, 20, 13, 0, 0, 0, 1},
        {7, 2, 5, {5}, 29, 28, 0, 0, 0, 1},  // the sixth row of the plots, lit
        {7, 2, 5, {4}, 27, 26, 0, 0, 0, 1},  // the first row of the subversion submenu
        {8, 0, 0, {}, 11, 9, 0, 0, 0, 1},
        {8, 0, 2, {}, 13, 11, 0, 0, 0, 0},  // 順番組替 shows the province map
    };
    for (const Case& c : cases) {
        sys_joutai.game_state = c.state;
        siji_sentaku.dialog_open = 0;
        std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
        for (int i : c.lit)
            siji_sentaku.item_state[i] = 1;
        siji_sagyou.siji_step = 99;
        gamen_work.dialog_phase = 9;
        hai_iie_flag = 1;
        map_gamen.view_kind = 1;
        Siji_Menu_Select(c.group, c.item);
        const auto at = ::testing::Message()
                        << int(c.state) << " (" << int(c.group) << ", " << int(c.item) << ")";
        EXPECT_EQ(sys_joutai.meirei_bangou, c.meirei) << at;
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, c.jikkou) << at;
        EXPECT_EQ(siji_sagyou.siji_step, c.step) << at;
        EXPECT_EQ(gamen_work.dialog_phase, c.phase) << at;
        EXPECT_EQ(hai_iie_flag, c.hai_iie) << at;
        EXPECT_EQ(map_gamen.view_kind, c.view) << at;
        EXPECT_EQ(siji_sentaku.dialog_open, 1) << at;
    }
}

// An information row shows the province map of the player's main castle; its list's builder leaves
// the first row chosen (no row is marked until one is clicked).
TEST_F(SijiMenu, AnInformationRowShowsTheMainCastlesProvince) {
    const struct {
        int8_t state;
        int8_t group;
        int8_t item;
        int8_t jikkou;
    } cases[] = {{5, 3, 0, 91}, {6, 6, 1, 92}, {7, 3, 2, 93}, {8, 1, 3, 94}};
    for (const auto& c : cases) {
        sys_joutai.game_state = c.state;
        map_gamen.view_kind = 1;
        map_gamen.current_province = 2;
        Siji_Menu_Select(c.group, c.item);
        EXPECT_EQ(sys_joutai.meirei_bangou, 90);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, c.jikkou);
        EXPECT_EQ(map_gamen.view_kind, 0);
        EXPECT_EQ(map_gamen.current_province, 6);
        EXPECT_EQ(gamen_flag.kuni, 255);
        EXPECT_EQ(siji_sagyou.chosen_row, 0);
        EXPECT_EQ(siji_sagyou.siji_step, 0);
    }
}

// A system row opens the pop-up with the entry of the submenu that is open.
TEST_F(SijiMenu, ASystemRowOpensThePopup) {
    const struct {
        int8_t state;
        int8_t group;
        int lit;
        int8_t item;
        int8_t jikkou;
        uint8_t kind;
        uint8_t chosen;
    } cases[] = {
        {5, 4, 0, 1, 112, 1, 2}, {7, 4, 0, 4, 115, 1, 5}, {6, 7, 1, 0, 116, 2, 1}, {8, 2, 1, 1, 117, 2, 2}};
    for (const auto& c : cases) {
        sys_joutai.game_state = c.state;
        system_popup = {};
        std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
        siji_sentaku.item_state[c.lit] = 1;
        Siji_Menu_Select(c.group, c.item);
        EXPECT_EQ(sys_joutai.meirei_bangou, 110);
        EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, c.jikkou);
        EXPECT_EQ(system_popup.open, 1);
        EXPECT_EQ(system_popup.kind, c.kind);
        EXPECT_EQ(system_popup.chosen, c.chosen);
    }
}

// Every choice drops what the screen held: the panel's castle, the row marks, the Yes/No flag and
// a wheel turn still waiting; a pair no table lists sets no numbers.
TEST_F(SijiMenu, CommonResetsRunForAPairNoTableLists) {
    sys_joutai.game_state = 5;
    sys_joutai.meirei_bangou = 77;
    siji_sentaku.meirei_bangou_jikkou = 66;
    jikoku_list.pointed_castle = 31;
    jikoku_list.page = 1;
    siji_sagyou.gyou_sentaku[0] = siji_sagyou.gyou_sentaku[998] = 1;
    siji_sagyou.ready_flag = 1;
    hai_iie_flag = 1;
    wheel_joutai = {1, 2, -3};
    Siji_Menu_Select(0, 9);
    EXPECT_EQ(sys_joutai.meirei_bangou, 77);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 66);
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
    EXPECT_EQ(jikoku_list.pointed_castle, -1);
    EXPECT_EQ(jikoku_list.page, 0);
    EXPECT_EQ(siji_sagyou.gyou_sentaku[0] + siji_sagyou.gyou_sentaku[998], 0);
    EXPECT_EQ(siji_sagyou.ready_flag, 0);
    EXPECT_EQ(hai_iie_flag, 0);
    EXPECT_EQ(wheel_joutai.pending, 0);
    EXPECT_EQ(wheel_joutai.target, 0);
}

TEST_F(SijiMenu, NothingHappensWhileTheMenuIsStillRising) {
    sys_joutai.game_state = 5;
    siji_sentaku.menu_opening = 2;
    Siji_Menu_Select(0, 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
}

// In the armaments menus a row is taken only while no submenu of its menu is unfolded.
TEST_F(SijiMenu, ArmamentsRowsWaitWhileASubmenuIsUnfolded) {
    const struct {
        int8_t kind;
        int lit;
        int answer;
    } cases[] = {{9, -1, 1}, {9, 2, 0},  {9, 3, 0},  {9, 4, 0},  {9, 5, 1}, {11, 2, 1},
                 {11, 3, 0}, {11, 4, 0}, {11, 5, 1}, {10, 3, 1}, {13, 0, 1}};
    for (const auto& c : cases) {
        std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
        if (c.lit >= 0)
            siji_sentaku.item_state[c.lit] = 1;
        siji_sentaku.open_menu = c.kind;
        EXPECT_EQ(Siji_MenuJoutai_Check(), c.answer) << int(c.kind) << " " << c.lit;
    }
    std::memset(siji_sentaku.item_state, 2, sizeof siji_sentaku.item_state);
    Siji_MenuFlag_Clear();
    for (int8_t s : siji_sentaku.item_state)
        EXPECT_EQ(s, 0);
}

}  // namespace
