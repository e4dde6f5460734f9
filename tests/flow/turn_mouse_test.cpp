// A game played with the mouse: twelve turns of a demo scenario in which the player's house ends
// every one of its phases by a press and release on the end-of-phase button, delivered through
// the headless back-end's event queue and the window procedure as the real loop delivers them
// (the battles brought to his castles answered by the battle scripts).
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cmdscreen/siji_menu.h"
#include "core/gun_slot.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/siji_sentaku.h"
#include "core/sys.h"
#include "core/system_popup.h"
#include "flow/turn_fixture.h"
#include "platform/surface.h"
#include "support/golden.h"
#include "support/koujousen_driver.h"
#include "support/yasen_gamen_driver.h"

namespace {

constexpr int kEndX = 783;
constexpr int kEndY = 587;

TEST_F(TurnGameTest, TwelveTurnsEndedByTheEndOfPhaseButton) {
    Game_Start(1, 4321);
    const uint16_t year = sys.year;
    const uint8_t month = sys.turn;
    int updates = 0;
    int clicks = 0;
    int ended_by_click = 0;
    int ended_otherwise = 0;
    bool clicked = false;    // a click was queued in the player's current turn
    int8_t turn_state = -1;  // the state of the player's current turn, -1 none
    int8_t state = sys_joutai.game_state;
    // A turn takes some ten thousand frames now that every battle is fought: each battle between
    // computer houses holds its result for two seconds, and the naval step shows each sea's outcome.
    for (int i = 0; i < 200000 && updates < 12; ++i) {
        if (Player_Acts() && !clicked) {
            Click_Queue(kEndX, kEndY);
            clicked = true;
            ++clicks;
        }
        if (Player_Acts())
            turn_state = sys_joutai.game_state;
        Update_Questions_Answer();
        // The battles the computer houses bring to the player's castles are played on their
        // screens, the scripts answering their questions.
        Yasen_Script_Taikyaku();
        Koujousen_Script_Answer();
        Loop_Frame();
        if (turn_state != -1 && !(Player_Acts() && sys_joutai.game_state == turn_state)) {
            ++(clicked ? ended_by_click : ended_otherwise);
            clicked = false;
            turn_state = -1;
        }
        if (sys_joutai.game_state == GAME_STATE_KOUSIN && state != GAME_STATE_KOUSIN)
            ++updates;
        state = sys_joutai.game_state;
    }
    EXPECT_EQ(updates, 12);
    EXPECT_EQ(sys.year, year + 2);
    EXPECT_EQ(sys.turn, month);
    // Every one of the player's turns ended by the button, and every click ended one.
    EXPECT_EQ(ended_otherwise, 0);
    EXPECT_EQ(ended_by_click, clicks);
    EXPECT_GE(ended_by_click, 12 * 4);
}

// The menus on the main screen: bar button i at x 8 + 86i to 88 + 86i on rows 576 to 596; the menu
// of group g at x 6 + 86g, 84 wide, its risen rows 16 pixels high ending at y 566.
int Bar_X(int group) {
    return 48 + 86 * group;
}
constexpr int kBarY = 586;
int Row_Y(int rows, int row) {
    return 566 - 16 * rows + 16 * row + 8;
}
constexpr int kNoX = 785;
constexpr int kNoY = 587;

// The menu rows that open a submenu of commands, with where the submenu's entries lie (a click
// takes x0 on, the lighting dx further right) and the item its first entry is chosen as.
struct submenu {
    int8_t state;
    int group;
    int row;
    int entries;
    int y0;
    int x0;
    int dx;
    int8_t item_base;
};
constexpr submenu kSubmenus[] = {
    {GAME_STATE_GAIKOU, 0, 0, 2, 422, 90, 0, 9},  {GAME_STATE_GAIKOU, 0, 1, 5, 438, 90, 0, 11},
    {GAME_STATE_GAIKOU, 0, 2, 6, 454, 90, 0, 16}, {GAME_STATE_GAIKOU, 0, 3, 5, 470, 90, 0, 22},
    {GAME_STATE_GAIKOU, 0, 4, 3, 486, 90, 0, 27}, {GAME_STATE_GAIKOU, 0, 5, 4, 502, 90, 0, 30},
    {GAME_STATE_GAIKOU, 0, 6, 4, 502, 90, 0, 34}, {GAME_STATE_GAIKOU, 0, 7, 3, 518, 90, 0, 38},
    {GAME_STATE_GAIKOU, 0, 8, 2, 534, 90, 0, 41}, {GAME_STATE_GUNBI, 0, 2, 3, 518, 90, 0, 2},
    {GAME_STATE_GUNBI, 0, 3, 2, 534, 90, 0, 5},   {GAME_STATE_GUNBI, 2, 3, 2, 518, 260, 4, 3},
    {GAME_STATE_GUNBI, 2, 4, 2, 534, 260, 4, 5},
};

const submenu* Submenu_Of(int group, int row) {
    for (const submenu& s : kSubmenus) {
        if (s.state == sys_joutai.game_state && s.group == group && s.row == row)
            return &s;
    }
    return nullptr;
}

// The top bar's plate, where the open command's name stands.
std::unique_ptr<plat::Surface> Plate() {
    return Surface_Crop(plat::back_buffer(), {690, 2, 798, 22});
}

// One command of a menu: its row, and its entry when the row opens a submenu (-1 none).
struct pick {
    int group;
    int row;
    int entry;
};

class TurnGameMenus : public TurnGameTest {
protected:
    void Step() {
        Loop_Frame();
        Update_Questions_Answer();
    }
    void Move(int x, int y) {
        Event_Queue(plat::EventKind::MouseMove, x, y);
        Step();
    }
    void Click(int x, int y) {
        Click_Queue(x, y);
        Step();
    }

    // Opens the group's menu and waits until it has risen.
    bool Menu_Open(int group) {
        Click(Bar_X(group), kBarY);
        for (int i = 0; i < 100; ++i) {
            if (siji_sentaku.open_menu == SIJI_MENU_KIND_FIRST + group &&
                siji_sentaku.menu_opening == siji_sentaku.item_count)
                return true;
            Step();
        }
        return false;
    }

    // Chooses the command as the player does, unless it is greyed; true when its dialog opened.
    bool Choose(const pick& p) {
        if (!Menu_Open(p.group))
            return false;
        const int rows = siji_sentaku.item_count;
        const int x = Bar_X(p.group);
        const int y = Row_Y(rows, p.row);
        Move(x, y);
        if (p.entry < 0) {
            if (siji_sentaku.item_state[p.row] != 1)
                return false;
            Click(x, y);
        } else {
            const submenu& s = *Submenu_Of(p.group, p.row);
            const int ex = s.x0 + s.dx + 10;
            const int ey = s.y0 + 16 * p.entry + 8;
            Move(ex, ey);
            if (siji_sentaku.item_state[10 + p.entry] != 1)
                return false;
            Click(ex, ey);
        }
        return siji_sentaku.dialog_open == 1;
    }

    // Every command of the phase's menus, in menu order.
    std::vector<pick> Picks() const {
        std::vector<pick> out;
        const siji_bar_row& bar = *Siji_Bar_Get(sys_joutai.game_state);
        for (int g = 0; g < bar.bar_count; ++g) {
            if (g == bar.itiran_group || g == bar.system_group)
                continue;
            for (int r = 0; r < bar.item_count[g]; ++r) {
                const submenu* s = Submenu_Of(g, r);
                if (s == nullptr) {
                    out.push_back({g, r, -1});
                    continue;
                }
                for (int e = 0; e < s->entries; ++e)
                    out.push_back({g, r, e});
            }
        }
        return out;
    }

    // Whether the command just chosen is left: no dialog, no command, and the plate as it was
    // before it was chosen.
    ::testing::AssertionResult Left(const plat::Surface& plate_before) {
        Step();
        if (siji_sentaku.dialog_open != 0 || sys_joutai.meirei_bangou != 0)
            return ::testing::AssertionFailure() << "still open: dialog " << int{siji_sentaku.dialog_open}
                                                 << " prompt " << int{sys_joutai.meirei_bangou};
        if (!Same_Pixels(*Plate(), plate_before))
            return ::testing::AssertionFailure() << "the top bar still names a command";
        return ::testing::AssertionSuccess();
    }

    // Runs the game until the player acts in the state; false when he does not within the limit.
    bool Until_Player(int state) {
        for (int i = 0; i < 5000; ++i) {
            if (Player_Acts() && sys_joutai.game_state == state)
                return true;
            Step();
        }
        return false;
    }
};

TEST_F(TurnGameMenus, EveryCommandIsLeftWithNoAndWithTheRightButton) {
    Game_Start(1, 4321, kFirstOfferedHouse);
    const uint16_t year = sys.year;
    const uint8_t month = sys.turn;
    for (int state = GAME_STATE_NAISEI; state <= GAME_STATE_SENRYAKU; ++state) {
        SCOPED_TRACE("game state " + std::to_string(state));
        ASSERT_TRUE(Until_Player(state));
        // A new game has filed no army; two filed armies offer 順番組替, which orders them. They
        // are taken back before the battles.
        gun_slot* own = gun_slot_table[sys_joutai.player_house].slot;
        if (state == GAME_STATE_SENRYAKU)
            own[0].state = own[1].state = 1;
        int chosen = 0;
        for (const pick& p : Picks()) {
            SCOPED_TRACE("group " + std::to_string(p.group) + " row " + std::to_string(p.row) + " entry " +
                         std::to_string(p.entry));
            Step();
            const auto plate = Plate();
            if (!Choose(p))
                continue;
            ++chosen;
            Click(kNoX, kNoY);
            EXPECT_TRUE(Left(*plate)) << "after No";
            ASSERT_TRUE(Choose(p));
            Event_Queue(plat::EventKind::RDown, 400, 300);
            EXPECT_TRUE(Left(*plate)) << "after the right button";
        }
        EXPECT_GT(chosen, 0);
        if (state == GAME_STATE_SENRYAKU) {
            Gun_Slot_Empty(own[0]);
            Gun_Slot_Empty(own[1]);
        }
        // The end-of-phase button ends the player's turn of the phase.
        Click(kEndX, kEndY);
        EXPECT_FALSE(Player_Acts() && sys_joutai.game_state == state);
    }
    // The turn goes on to the next one's update phase.
    // The battles of the computer houses each hold their result for two seconds.
    for (int i = 0; i < 60000 && sys_joutai.game_state != GAME_STATE_KOUSIN; ++i) {
        if (Player_Acts())
            Click(kEndX, kEndY);
        else
            Step();
    }
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KOUSIN);
    EXPECT_NE(sys.year * 6 + sys.turn, year * 6 + month);
}

// Every command the menus can choose, greyed or not, chosen straight through the menu selection
// (its row, or its submenu's opener and entry, lit as the pointer lights them) and left with the
// right button; 武家貴族, carried out by the menu, ends its result by itself after two seconds.
TEST_F(TurnGameMenus, EveryCommandNumberIsLeftWithTheRightButton) {
    // Two seconds of 32 ms frames, and one more.
    constexpr int kResultFrames = 2000 / 32 + 2;
    Game_Start(1, 4321, kFirstOfferedHouse);
    for (int state = GAME_STATE_NAISEI; state <= GAME_STATE_SENRYAKU; ++state) {
        SCOPED_TRACE("game state " + std::to_string(state));
        ASSERT_TRUE(Until_Player(state));
        for (const pick& p : Picks()) {
            SCOPED_TRACE("group " + std::to_string(p.group) + " row " + std::to_string(p.row) + " entry " +
                         std::to_string(p.entry));
            std::fill(std::begin(siji_sentaku.item_state), std::end(siji_sentaku.item_state), int8_t{0});
            siji_sentaku.item_state[p.row] = 1;
            int8_t item = static_cast<int8_t>(p.row);
            if (p.entry >= 0) {
                siji_sentaku.item_state[10 + p.entry] = 1;
                item = static_cast<int8_t>(Submenu_Of(p.group, p.row)->item_base + p.entry);
            }
            siji_sentaku.open_menu = static_cast<int8_t>(SIJI_MENU_KIND_FIRST + p.group);
            siji_sentaku.menu_opening = 0;
            siji_sentaku.item_count = 0;
            Siji_Menu_Select(static_cast<int8_t>(p.group), item);
            ASSERT_EQ(siji_sentaku.dialog_open, 1);
            const int8_t prompt = sys_joutai.meirei_bangou;
            Step();
            if (siji_sentaku.dialog_open == 1)
                Event_Queue(plat::EventKind::RDown, 400, 300);
            Step();
            // 武家貴族's result stays its two seconds, then the dialog closes by itself.
            for (int i = 0; i < kResultFrames && siji_sentaku.dialog_open == 1; ++i)
                Step();
            EXPECT_EQ(siji_sentaku.dialog_open, 0) << "prompt " << int{prompt};
            EXPECT_EQ(sys_joutai.meirei_bangou, 0) << "prompt " << int{prompt};
        }
        Click(kEndX, kEndY);
    }
}

// The system pop-up's entries that ask (新規開始, never lit in a game, never asks) by their
// submenu: the game entries ロード, セーブ, タイトルに戻る, 終了 and the settings サウンド, 野戦の絵.
struct system_entry {
    int row;
    int entry;
};
constexpr system_entry kSystemEntries[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 0}, {1, 1}};
// The system submenus' entries stand at x0 by phase, from y 488 (the game entries) or 536.
int System_X(int state) {
    return state == GAME_STATE_GAIKOU ? 694 : state == GAME_STATE_SENRYAKU ? 260 : 434;
}

// The prompt line of the bottom bar, left of the Yes and No pair.
std::unique_ptr<plat::Surface> Prompt_Line() {
    return Surface_Crop(plat::back_buffer(), {0, 572, 738, 600});
}

bool Has_White(const plat::Surface& s) {
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) == 0xFFFF)
                return true;
        }
    }
    return false;
}

// In every command phase each entry of the system pop-up that asks writes its question on the
// prompt line, the same in every phase and another for each entry; No leaves it. The save question
// is compared with its golden picture.
TEST_F(TurnGameMenus, TheSystemPopUpAsksItsQuestionInEveryPhase) {
    Game_Start(1, 4321, kFirstOfferedHouse);
    std::vector<std::unique_ptr<plat::Surface>> first;
    for (int state = GAME_STATE_NAISEI; state <= GAME_STATE_SENRYAKU; ++state) {
        SCOPED_TRACE("game state " + std::to_string(state));
        ASSERT_TRUE(Until_Player(state));
        const int group = Siji_Bar_Get(state)->system_group;
        for (size_t i = 0; i < std::size(kSystemEntries); ++i) {
            const system_entry& e = kSystemEntries[i];
            SCOPED_TRACE("entry " + std::to_string(e.row) + " " + std::to_string(e.entry));
            ASSERT_TRUE(Menu_Open(group));
            Move(Bar_X(group), Row_Y(siji_sentaku.item_count, e.row));
            const int x = System_X(state) + 10;
            const int y = (e.row == 0 ? 488 : 536) + 16 * e.entry + 8;
            Move(x, y);
            Click(x, y);
            ASSERT_EQ(system_popup.open, 1);
            ASSERT_EQ(sys_joutai.meirei_bangou, SIJI_MEIREI_SYSTEM);
            Step();
            auto line = Prompt_Line();
            EXPECT_TRUE(Has_White(*line));
            if (state == GAME_STATE_NAISEI) {
                for (const auto& other : first)
                    EXPECT_FALSE(Same_Pixels(*line, *other));
                if (siji_sentaku.meirei_bangou_jikkou == 113) {
                    EXPECT_TRUE(Golden_Match(*Surface_Crop(plat::back_buffer(), {0, 572, 800, 600}),
                                             "system_kakunin_save"));
                }
                first.push_back(std::move(line));
            } else {
                EXPECT_TRUE(Same_Pixels(*line, *first[i]));
            }
            Click(kNoX, kNoY);
            EXPECT_EQ(system_popup.open, 0);
            EXPECT_EQ(siji_sentaku.dialog_open, 0);
        }
        Click(kEndX, kEndY);
    }
}

// The update phase's first Yes/No question of the third scenario (an alliance that no longer holds:
// "…軍事同盟を破棄いたしますか？") shows its pair live on the question bar, and a press on No its
// pressed look.
TEST_F(TurnGameMenus, TheUpdatePhasesQuestionShowsItsButtons) {
    Game_Start(3, 0, kFirstOfferedHouse);
    for (int i = 0; i < 3000 && !(sys_joutai.game_state == GAME_STATE_KOUSIN &&
                                  sys_joutai.meirei_bangou == MES_STEP_YESNO && kakunin_flag == 1);
         ++i)
        Loop_Frame();
    ASSERT_EQ(sys_joutai.meirei_bangou, MES_STEP_YESNO);
    // The bar is drawn before the question is put up in its first frame: the next one shows it live.
    Loop_Frame();
    EXPECT_TRUE(Golden_Match(*Surface_Crop(plat::back_buffer(), {0, 572, 800, 600}), "kousin_yesno"));
    Event_Queue(plat::EventKind::MouseMove, kNoX, kNoY);
    Event_Queue(plat::EventKind::LDown, kNoX, kNoY);
    Loop_Frame();
    EXPECT_TRUE(Golden_Match(*Surface_Crop(plat::back_buffer(), {738, 572, 800, 600}), "kousin_yesno_no"));
}

}  // namespace
