// The menu bar and the rising menu panel with its submenus.
#include "cmdscreen/siji_menu_panel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/siji_sentaku.h"
#include "siji_draw_fixture.h"

namespace {

constexpr siji_kit_rect kTopCap = {640, 300, 728, 310};
constexpr siji_kit_rect kBottomCap = {640, 309, 728, 314};
// The caps go first: the rows cover the top cap's last rows (8 rows above a panel's first row,
// fewer above some submenus').
siji_kit_rect Top_Cap_Shown(int rows) {
    return {640, 300, 728, static_cast<int16_t>(300 + rows)};
}

siji_kit_rect Cell(int sx, int sy, int band = 0) {
    const int top = sy + 80 * band;
    return {static_cast<int16_t>(sx), static_cast<int16_t>(top), static_cast<int16_t>(sx + 84),
            static_cast<int16_t>(top + 16)};
}

class SijiDemoMenuPanel : public SijiDrawTest {
protected:
    // A menu of the kind just opened: nothing risen yet, every row normal.
    static void Open(int8_t state, int8_t kind, int8_t count) {
        sys_joutai.game_state = state;
        std::memset(siji_sentaku.item_state, 0, sizeof siji_sentaku.item_state);
        std::memset(siji_sentaku.bar_open, 0, sizeof siji_sentaku.bar_open);
        siji_sentaku.open_menu = kind;
        siji_sentaku.menu_tick = 0;
        siji_sentaku.menu_opening = 0;
        siji_sentaku.item_count = count;
    }
    static void Risen(int8_t state, int8_t kind, int8_t count) {
        Open(state, kind, count);
        siji_sentaku.menu_opening = count;
    }
};

// The politics menu rises one row a frame: its last row always ends at y 566 with the bottom cap
// there, its first row and the top cap climb 16 pixels a frame, and the count is never passed.
TEST_F(SijiDemoMenuPanel, PanelRisesOneRowAFrameToItsCount) {
    Open(GAME_STATE_NAISEI, 9, 9);
    EXPECT_TRUE(Draws(Siji_MenuPanel_Draw, {Kit(4, 542, kTopCap, true), Kit(4, 566, kBottomCap, true),
                                            Kit(6, 550, Cell(336, 332))}));
    EXPECT_EQ(siji_sentaku.menu_opening, 1);
    EXPECT_EQ(siji_sentaku.menu_tick, 0);
    for (int frame = 2; frame <= 12; ++frame) {
        Clear();
        Siji_MenuPanel_Draw();
        EXPECT_EQ(siji_sentaku.menu_opening, frame < 9 ? frame : 9) << "frame " << frame;
    }
    EXPECT_TRUE(Shows(6, 422, Cell(336, 332)));
    EXPECT_TRUE(Shows(6, 550, Cell(252, 348)));
    EXPECT_TRUE(Shows(4, 414, Top_Cap_Shown(8), true));
    EXPECT_TRUE(Shows(4, 566, kBottomCap, true));
    EXPECT_TRUE(Blank({0, 0, 800, 414}));
}

// Each row takes the band of its state: lit 80 pixels lower, any state above 1 greyed 160 lower.
TEST_F(SijiDemoMenuPanel, RowsTakeTheBandOfTheirState) {
    const struct {
        int8_t state;
        int band;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 2}};
    for (const auto& c : cases) {
        Risen(GAME_STATE_NAISEI, 11, 3);
        siji_sentaku.item_state[1] = c.state;
        Clear();
        Siji_MenuPanel_Draw();
        EXPECT_TRUE(Shows(178, 534, Cell(504, 364, c.band))) << "state " << int{c.state};
        EXPECT_TRUE(Shows(178, 518, Cell(420, 364)));
    }
}

TEST_F(SijiDemoMenuPanel, ButtonsWithoutAnOpenMenuAndNothingOutsideTheCommandPhases) {
    Open(GAME_STATE_NAISEI, -1, 3);
    siji_sentaku.bar_open[2] = 1;
    const int sx[] = {160, 240, 320, 0, 80};
    std::vector<siji_op> buttons;
    for (int k = 0; k < 5; ++k) {
        const int16_t top = k == 2 ? 296 : 276;
        buttons.push_back(Kit(8 + 86 * k, 576,
                              {static_cast<int16_t>(sx[k]), top, static_cast<int16_t>(sx[k] + 80),
                               static_cast<int16_t>(top + 20)}));
    }
    EXPECT_TRUE(Draws(Siji_MenuButton_Draw, buttons));
    EXPECT_EQ(siji_sentaku.menu_opening, 1) << "the opening goes on with no panel shown";
    for (const int8_t state : {GAME_STATE_KOUSIN, GAME_STATE_KASSEN_SYUTUJIN}) {
        Open(state, 9, 4);
        siji_sentaku.menu_opening = 1;
        EXPECT_TRUE(Draws(Siji_MenuButton_Draw, {})) << int{state};
        EXPECT_EQ(siji_sentaku.menu_opening, 2) << int{state};
    }
}

TEST_F(SijiDemoMenuPanel, RelationSubmenuBesideItsLitParent) {
    Kit_Load('b');
    Risen(GAME_STATE_GAIKOU, 9, 9);
    siji_sentaku.item_state[8] = 1;
    Clear();
    Siji_MenuPanel_Draw();
    EXPECT_TRUE(Shows(96, 534, Cell(336, 348)));
    EXPECT_TRUE(Shows(96, 550, Cell(672, 364)));
    EXPECT_TRUE(Shows(94, 528, Top_Cap_Shown(6), true));
    EXPECT_TRUE(Shows(94, 566, kBottomCap, true));
    // A greyed parent shows no submenu.
    siji_sentaku.item_state[8] = 2;
    Clear();
    Siji_MenuPanel_Draw();
    EXPECT_TRUE(Blank({92, 0, 800, 600}));
}

// The ships submenu asks for the availability of its rows each frame, then draws them.
TEST_F(SijiDemoMenuPanel, ArmamentsSubmenuRefreshesItsRowsBeforeDrawingThem) {
    Kit_Load('c');
    Risen(GAME_STATE_GUNBI, 9, 4);
    siji_sentaku.item_state[2] = 1;
    static std::vector<std::string> calls;
    calls.clear();
    siji_calls.siji_commandkanou_set = [](int state, int code, int unused) {
        calls.push_back(std::to_string(state) + " " + std::to_string(code) + " " + std::to_string(unused));
        siji_sentaku.item_state[10] = 0;
        siji_sentaku.item_state[11] = 2;
        siji_sentaku.item_state[12] = 2;
    };
    Clear();
    Siji_MenuPanel_Draw();
    EXPECT_EQ(calls, (std::vector<std::string>{"7 11 0"}));
    EXPECT_TRUE(Shows(96, 518, Cell(0, 364)));
    EXPECT_TRUE(Shows(96, 534, Cell(84, 364, 2)));
    EXPECT_TRUE(Shows(96, 550, Cell(168, 364, 2)));
    EXPECT_TRUE(Shows(94, 510, Top_Cap_Shown(8), true));
}

// The game entries of the system menu stand at fixed heights; 新規開始 is never drawn.
TEST_F(SijiDemoMenuPanel, SystemSubmenuWithoutItsNewGameRow) {
    Risen(GAME_STATE_NAISEI, 13, 2);
    siji_sentaku.item_state[0] = 1;
    Clear();
    Siji_MenuPanel_Draw();
    const int sy[] = {504, 520, 536, 552};
    const siji_kit_rect cells[] = {Cell(588, 316), Cell(672, 316), Cell(0, 332), Cell(84, 332)};
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(Shows(438, sy[k], cells[k])) << k;
    EXPECT_TRUE(Shows(436, 498, Top_Cap_Shown(6), true));
    EXPECT_TRUE(Shows(436, 568, {640, 311, 728, 314}, true)) << "below the last row";
    EXPECT_TRUE(Blank({436, 0, 800, 498}));
}

}  // namespace
