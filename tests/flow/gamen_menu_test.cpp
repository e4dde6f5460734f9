// The menu bar and the menus of the main game screen, through the window procedure.
#include "flow/gamen_menu.h"

#include <algorithm>
#include <cstring>

#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/system_popup.h"
#include "flow/flow_fixture.h"

namespace {

constexpr int kBarY = 586;

int Bar_X(int i) {
    return 48 + 86 * i;
}

// The y of row r of a fully risen menu of `count` rows.
int Row_Y(int count, int r) {
    return 566 - 16 * count + 16 * r + 8;
}

// The x of the menu of group g.
int Menu_X(int g) {
    return 6 + 86 * g + 40;
}

class GamenMenu : public FlowTest {
protected:
    // The player's house may propose to house 2, at peace with it: its head and an envoy stand at
    // its main castle, and it has money and CP; so the houses menu offers its submenu of houses
    // without a treaty, and the pact among its items.
    static void Aite_Set() {
        Fixture_World_Reset();
        Fixture_Province(1, 10, 20);
        Fixture_Province(2, 20, 30);
        daimyouk& a = Fixture_House(kPlayer, 100, 10);
        a.rank = RANK_SYUGO;
        a.money = 100000;
        a.keikaku.command_points = 50;
        Fixture_General(100, kPlayer, BUSHOG_NONE, MIBUN_TOUSYU).residence = 10;
        Fixture_General(101, kPlayer).serving_castle = 10;
        Fixture_Castle(10, 1, kPlayer, 100);
        Fixture_House(2, 200, 20);
        Fixture_General(200, 2, BUSHOG_NONE, MIBUN_TOUSYU).residence = 20;
        Fixture_Castle(20, 2, 2, 200);
        sys_joutai.scene = 4;
        sys_joutai.player_house = sys_joutai.acting_house = kPlayer;
    }

    // Opens the menu of bar button i in the state and lets it rise fully.
    static void Open(int8_t state, int i) {
        sys_joutai.game_state = state;
        Click(Bar_X(i), kBarY);
        Menu_Risen();
    }
    // Opens the personnel menu with its ten rows enabled, as for a house that may issue every
    // personnel command (the fixture's house may issue none, so the menu setter greys them all).
    static void Open_Jinji() {
        sys_joutai.game_state = 5;
        Click(Bar_X(1), kBarY);
        std::fill(siji_sentaku.item_state, siji_sentaku.item_state + 10, int8_t{0});
        Menu_Risen();
    }
};

TEST_F(GamenMenu, PressAndReleaseOnABarButtonOpenItsMenu) {
    const struct {
        int8_t state;
        int bar;
        int8_t kind;
        int8_t items;
    } cases[] = {{5, 1, 10, 10}, {5, 0, 9, 9},  {5, 4, 13, 2}, {6, 7, 16, 2},
                 {6, 3, 12, 5},  {7, 2, 11, 6}, {8, 2, 11, 2}, {8, 0, 9, 3}};
    for (const auto& c : cases) {
        Table_Registry_ResetAll();
        Fixture_House(kPlayer, -1, -1);
        sys_joutai.scene = 4;
        sys_joutai.player_house = sys_joutai.acting_house = kPlayer;
        sys_joutai.game_state = c.state;
        Flow_Clicks() = 0;
        Click(Bar_X(c.bar), kBarY);
        const auto at = ::testing::Message() << int(c.state) << " bar " << c.bar;
        EXPECT_EQ(siji_sentaku.open_menu, c.kind) << at;
        EXPECT_EQ(siji_sentaku.item_count, c.items) << at;
        EXPECT_EQ(siji_sentaku.menu_opening, 0) << at;
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(siji_sentaku.bar_open[i], i == c.bar ? 1 : 0) << at << " button " << i;
        EXPECT_EQ(Flow_Clicks(), 1) << at;
    }
}

// Bar button 0 opens only when the pointer lay on it before the press too; a release on
// another button than the one pressed opens nothing.
TEST_F(GamenMenu, TheFirstButtonWantsThePointerOnItBeforeThePress) {
    Move(300, 300);
    Press(Bar_X(0), kBarY);
    Release(Bar_X(0), kBarY);
    EXPECT_EQ(siji_sentaku.open_menu, -1);
    EXPECT_EQ(siji_sentaku.bar_open[0], 0);
    EXPECT_EQ(siji_sentaku.pressed_button, 0);  // a release with no dialog open leaves 0

    Move(Bar_X(1), kBarY);
    Press(Bar_X(1), kBarY);
    Move(Bar_X(2), kBarY);
    Release(Bar_X(2), kBarY);
    EXPECT_EQ(siji_sentaku.open_menu, -1);
    for (int8_t b : siji_sentaku.bar_open)
        EXPECT_EQ(b, 0);

    Click(Bar_X(0), kBarY);
    EXPECT_EQ(siji_sentaku.open_menu, 9);
}

TEST_F(GamenMenu, PressingAnOpenButtonDropsItsMenuAndTheReleaseRaisesItAgain) {
    const struct {
        int8_t state;
        int8_t items;
    } cases[] = {{5, 10}, {6, 4}, {7, 4}, {8, 4}};
    for (const auto& c : cases) {
        Open(c.state, 1);
        ASSERT_EQ(siji_sentaku.item_count, c.items) << int(c.state);
        siji_sentaku.item_state[0] = 1;
        Press(Bar_X(1), kBarY);
        EXPECT_EQ(siji_sentaku.item_count, 0) << int(c.state);
        EXPECT_EQ(siji_sentaku.menu_opening, 0) << int(c.state);
        EXPECT_EQ(siji_sentaku.item_state[0], 0) << int(c.state);
        EXPECT_EQ(siji_sentaku.bar_open[1], 1) << int(c.state);
        Release(Bar_X(1), kBarY);
        EXPECT_EQ(siji_sentaku.open_menu, 10) << int(c.state);
        EXPECT_EQ(siji_sentaku.item_count, c.items) << int(c.state);
        EXPECT_EQ(siji_sentaku.bar_open[1], 1) << int(c.state);
        Click(400, 300);  // off the menu: it closes
        EXPECT_EQ(siji_sentaku.open_menu, -1) << int(c.state);
    }
}

// The rows of the system menu and of the diplomacy houses menu only open their submenus: a click
// on them chooses nothing and sounds no click.
TEST_F(GamenMenu, ARowThatOpensASubmenuDoesNothingByItself) {
    const struct {
        int8_t state;
        int bar;
        int items;
    } cases[] = {{5, 4, 2}, {6, 7, 2}, {6, 0, 9}, {8, 2, 2}};
    Aite_Set();
    for (const auto& c : cases) {
        Open(c.state, c.bar);
        const int x = Menu_X(c.bar);
        const int y = Row_Y(c.items, 1);
        Move(x, y);
        EXPECT_EQ(siji_sentaku.item_state[1], 1) << int(c.state);
        Flow_Clicks() = 0;
        Press(x, y);
        Release(x, y);
        EXPECT_EQ(Flow_Clicks(), 0) << int(c.state);
        EXPECT_EQ(siji_sentaku.dialog_open, 0) << int(c.state);
        EXPECT_EQ(sys_joutai.meirei_bangou, 0) << int(c.state);
        EXPECT_EQ(system_popup.open, 0) << int(c.state);
    }
}

// The submenus' entries are lit by the pointer and chosen by a click; the first entry of the game
// submenu (新規開始) is never lit.
TEST_F(GamenMenu, SubmenuEntriesAreChosenFromTheSubmenu) {
    Open(5, 4);
    Move(Menu_X(4), Row_Y(2, 0));  // the game entries
    Move(480, 496);
    EXPECT_EQ(siji_sentaku.item_state[10], 0);
    Click(480, 496);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);
    EXPECT_EQ(system_popup.open, 0);

    Open(5, 4);
    Move(Menu_X(4), Row_Y(2, 0));
    Move(480, 514);
    EXPECT_EQ(siji_sentaku.item_state[11], 1);
    Flow_Clicks() = 0;
    Click(480, 514);
    EXPECT_EQ(Flow_Clicks(), 1);
    EXPECT_EQ(sys_joutai.meirei_bangou, 110);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 112);
    EXPECT_EQ(system_popup.kind, 1);
    EXPECT_EQ(system_popup.chosen, 2);

    // The settings entries of the diplomacy system menu: サウンド.
    Table_Registry_ResetAll();
    Fixture_House(kPlayer, -1, -1);
    sys_joutai.scene = 4;
    sys_joutai.player_house = sys_joutai.acting_house = kPlayer;
    Open(6, 7);
    Move(Menu_X(7), Row_Y(2, 1));
    Click(730, 544);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 116);
    EXPECT_EQ(system_popup.kind, 2);
    EXPECT_EQ(system_popup.chosen, 1);

    // A relation submenu of the houses menu: item 1 (no relation) begins at item 11.
    Aite_Set();
    Open(6, 0);
    Move(Menu_X(0), Row_Y(9, 1));
    Click(120, 438 + 16 * 2 + 8);
    EXPECT_EQ(sys_joutai.meirei_bangou, 5);
    EXPECT_EQ(siji_sentaku.dialog_open, 1);
}

// In armaments a main row is taken only while no submenu of its menu is unfolded.
TEST_F(GamenMenu, ArmamentsRowsWaitForTheirSubmenus) {
    Open(7, 0);
    siji_sentaku.item_state[3] = 1;  // the station submenu is unfolded
    Flow_Clicks() = 0;
    Press(Menu_X(0), Row_Y(4, 0));
    Release(Menu_X(0), Row_Y(4, 0));
    EXPECT_EQ(Flow_Clicks(), 0);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);

    Open(7, 0);
    Click(Menu_X(0), Row_Y(4, 0));
    EXPECT_EQ(sys_joutai.meirei_bangou, 10);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 9);
}

// The plots menu's sixth row and the first row of its subversion submenu both arrive as item 5.
TEST_F(GamenMenu, ThePlotsMenusItemFiveIsTwoRows) {
    Open(7, 2);
    Click(Menu_X(2), Row_Y(6, 5));
    EXPECT_EQ(sys_joutai.meirei_bangou, 29);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 28);

    Table_Registry_ResetAll();
    Fixture_House(kPlayer, -1, -1);
    sys_joutai.scene = 4;
    sys_joutai.player_house = sys_joutai.acting_house = kPlayer;
    Open(7, 2);
    Move(Menu_X(2), Row_Y(6, 4));
    Click(300, 540);
    EXPECT_EQ(sys_joutai.meirei_bangou, 27);
    EXPECT_EQ(siji_sentaku.meirei_bangou_jikkou, 26);
}

// Kept: the armaments submenus light their entries 2 pixels lower (in the plots menu 4 pixels
// further right) than the rows a click takes, so a click on the top two pixels of an entry finds
// it unlit and chooses nothing.
TEST_F(GamenMenu, ArmamentsSubmenusLightTwoPixelsLowerThanTheyTakeAClick) {
    Open(7, 2);
    Move(Menu_X(2), Row_Y(6, 4));
    Click(300, 535);
    EXPECT_EQ(siji_sentaku.dialog_open, 0);

    Open(7, 2);
    Move(Menu_X(2), Row_Y(6, 4));
    Click(262 + 2, 537);  // inside both
    EXPECT_EQ(sys_joutai.meirei_bangou, 27);
}

// Lighting: at most one row; a greyed row never lights; off the menu nothing stays lit unless a
// submenu is unfolded, whose opener stays lit.
TEST_F(GamenMenu, ThePointerLightsOneRow) {
    Open_Jinji();
    siji_sentaku.item_state[4] = 2;
    Move(Menu_X(1), Row_Y(10, 3));
    EXPECT_EQ(siji_sentaku.item_state[3], 1);
    Move(Menu_X(1), Row_Y(10, 4));
    EXPECT_EQ(siji_sentaku.item_state[3], 0);
    EXPECT_EQ(siji_sentaku.item_state[4], 2);
    Move(Menu_X(1), Row_Y(10, 6));
    EXPECT_EQ(siji_sentaku.item_state[6], 1);
    Move(400, 200);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(siji_sentaku.item_state[i], i == 4 ? 2 : 0) << i;

    Open(5, 4);
    Move(Menu_X(4), Row_Y(2, 1));
    Move(400, 200);
    EXPECT_EQ(siji_sentaku.item_state[1], 1);

    // A menu still rising takes no lighting.
    Open_Jinji();
    siji_sentaku.menu_opening = 3;
    Move(Menu_X(1), Row_Y(10, 3));
    EXPECT_EQ(siji_sentaku.item_state[3], 0);
}

}  // namespace
