// The history screen on history files a test writes, entered through scene-change code 25 on the
// demo pictures: the replay of the turns and their battles, the buttons and the browse, the house
// list of a province, and the hand-over to the ending slides.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle_rules/ayumi_kassen_kiroku.h"
#include "core/ayumi_joutai.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "flow/ayumi_yomi.h"
#include "flow/history_screen.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "shell/frame_dispatch.h"
#include "shell/shell_fixture.h"
#include "shell/transition.h"
#include "shell/winmain.h"
#include "support/golden.h"

namespace {

// The player's house: it appears in the held and dominant lists of the tests, and SetUp gives it
// rank 3 and the name 武田 both in the names written to the files and in the house table.
constexpr int8_t kPlayer = 1;

// One turn entry: its date, the provinces each house held and the dominant houses.
struct turn_entry {
    // Written as the first two bytes of the entry, in host byte order, with the turn as the third
    // byte.
    uint16_t year;
    uint8_t turn;
    // Each pair sets one flag byte at AYUMI_TURN_FLAGS_AT + house * AYUMI_KUNI_MAX + province, so
    // house 1 holding province 10 sets byte AYUMI_TURN_FLAGS_AT + AYUMI_KUNI_MAX + 10.
    std::vector<std::pair<int, int>> held;  // (house, province)
    // Provinces left out of the map are written as -1.
    std::map<int, int> dominant;            // province -> house
};

// One battle entry: its date and the record's names, soldiers, guns and result.
struct kassen_entry {
    uint16_t year;
    uint8_t turn;
    // Copied into the record's result; only the date and the result vary between entries, while
    // Battles fixes the names, soldiers, guns and castle 0.
    uint8_t result = 1;
};

class AyumiDemoTest : public ShellTest {
protected:
    // The game is put at its end state on 1570, turn 3: that date is the first one the replay
    // shows and the end of the title line.
    void SetUp() override {
        ShellTest::SetUp();
        Use_Demo_Folder();
        ASSERT_EQ(Sys_Window_Create(1, 1), 1);
        ASSERT_EQ(Sys_Init(), 1);
        sys_joutai.scene = SCENE_GAME;
        sys_joutai.game_state = GAME_STATE_SYUURYOU;
        sys_joutai.player_house = kPlayer;
        sys_joutai.scenario_no = 1;
        daimyouk_table[kPlayer].rank = 3;
        sys.year = 1570;
        sys.turn = 3;
        for (int h = 0; h < AYUMI_DAIMYOUK_MAX; ++h) {
            char name[16] = {};
            // h % 100 keeps the number to two digits; only the first AYUMI_NAME_LEN bytes of the
            // buffer are kept.
            std::snprintf(name, sizeof name, "家%02d", h % 100);
            std::memcpy(names_[h].data(), name, AYUMI_NAME_LEN);
        }
        // Padded with zeros to AYUMI_NAME_LEN bytes, so no bytes of the 家NN name stay behind it.
        std::memcpy(names_[kPlayer].data(), "武田\0\0\0\0\0\0", AYUMI_NAME_LEN);
        std::memcpy(daimyouk_table[kPlayer].name, "武田\0\0\0\0\0\0", AYUMI_NAME_LEN);
    }
    // The window may not exist if an assertion in SetUp stopped it before Sys_Window_Create.
    void TearDown() override {
        if (plat::window_exists())
            plat::destroy_window(0);
        ShellTest::TearDown();
    }

    // Writes one fixed-size entry per turn into rhist/ayud.dat, replacing any earlier file; an
    // empty vector leaves the file empty.
    void Turns(const std::vector<turn_entry>& turns) {
        std::ofstream out(folder_.path() / "rhist" / "ayud.dat", std::ios::binary);
        for (const turn_entry& t : turns) {
            std::array<char, AYUMI_TURN_ENTRY_BYTES> e{};
            std::memcpy(e.data(), &t.year, 2);
            e[2] = static_cast<char>(t.turn);
            for (const auto& [h, p] : t.held)
                e[AYUMI_TURN_FLAGS_AT + h * AYUMI_KUNI_MAX + p] = 1;
            // Every province is first marked with no dominant house; the map then overwrites the
            // ones it names.
            for (int p = 0; p < AYUMI_KUNI_MAX; ++p)
                e[AYUMI_TURN_DOMINANT_AT + p] = -1;
            for (const auto& [p, h] : t.dominant)
                e[AYUMI_TURN_DOMINANT_AT + p] = static_cast<char>(h);
            // Every entry carries the full name table, so each turn names all the houses the same
            // way.
            for (int h = 0; h < AYUMI_DAIMYOUK_MAX; ++h)
                std::memcpy(e.data() + AYUMI_TURN_NAMES_AT + h * AYUMI_NAME_LEN, names_[h].data(),
                            AYUMI_NAME_LEN);
            out.write(e.data(), e.size());
        }
    }
    // Each entry in rhist/ayuk.dat is the 2-byte year and the turn, followed by the record at byte
    // 3; the record also carries the date itself.
    void Battles(const std::vector<kassen_entry>& battles) {
        std::ofstream out(folder_.path() / "rhist" / "ayuk.dat", std::ios::binary);
        for (const kassen_entry& b : battles) {
            ayumi_kassen_rec r{};
            r.kind = AYUMI_KASSEN_KOUJOU;
            r.year = b.year;
            r.turn = b.turn;
            r.castle = 0;
            std::memcpy(r.name0, "武田家", 6);
            std::memcpy(r.name1, "上杉一族", 8);
            r.soldiers0 = 0;
            r.guns0 = 300;
            r.soldiers1 = 12000;
            r.guns1 = 50;
            r.result = b.result;
            std::array<char, AYUMI_KASSEN_ENTRY_BYTES> e{};
            std::memcpy(e.data(), &b.year, 2);
            e[2] = static_cast<char>(b.turn);
            std::memcpy(e.data() + 3, &r, sizeof r);
            out.write(e.data(), e.size());
        }
    }

    // Being static helpers, a failed ASSERT here ends only this function, not the calling test.
    static void Enter() {
        Gamen_Kirikae_Setup(KIRIKAE_MOVIE);
        ASSERT_EQ(sys_joutai.scene, SCENE_ENDING);
        ASSERT_EQ(ayumi_joutai.ending_slides, 0);
    }
    // The headless clock moves only here, so the screen's 500 ms and 2000 ms steps advance by
    // kSysFrameMs per frame.
    static void Frame() {
        Sys_Scene_Frame();
        plat::headless::advance_ms(kSysFrameMs);
    }
    // The event goes straight to the window procedure, so a Click's move, down and up all land
    // between two frames.
    static void Send(plat::EventKind kind, int x, int y) { Sys_WndProc(plat::Event{kind, x, y, 0}); }
    static void Click(int x, int y) {
        Send(plat::EventKind::MouseMove, x, y);
        Send(plat::EventKind::LDown, x, y);
        Send(plat::EventKind::LUp, x, y);
    }
    // Whether the last frames blitted a button of the panel to (x, 482).
    static bool Button_Drawn(int x) {
        const std::string where = std::to_string(x) + ",482";
        return std::any_of(plat::headless::call_log().begin(), plat::headless::call_log().end(),
                           [&](const std::string& line) {
                               // rfind with position 0 is a starts-with test.
                               return line.rfind("blit surface9", 0) == 0 &&
                                      line.find(where) != std::string::npos;
                           });
    }

    // What the replay shows, one entry per change: the calendar's date and the panel picture.
    struct shown {
        uint32_t ms;
        uint16_t year;
        uint8_t turn;
        uint8_t panel;
    };
    // Stops after limit frames or once a scene change is pending; an entry is kept only when the
    // date or the panel differs from the last one, so each entry marks a change and its time since
    // the start.
    std::vector<shown> Replay(int limit) {
        std::vector<shown> seen;
        const uint32_t start = plat::ms_now();
        for (int frame = 0; frame < limit && gamen_kirikae.pending == 0; ++frame) {
            Frame();
            const shown now{plat::ms_now() - start, sys.year, sys.turn, kassen.turn};
            if (seen.empty() || seen.back().year != now.year || seen.back().turn != now.turn ||
                seen.back().panel != now.panel)
                seen.push_back(now);
        }
        return seen;
    }

    // One name per house, not null-terminated when it fills AYUMI_NAME_LEN bytes.
    std::array<std::array<char, AYUMI_NAME_LEN>, AYUMI_DAIMYOUK_MAX> names_{};
};

TEST_F(AyumiDemoTest, TheTurnsReplayWithTheirBattlesThenTheSlidesFollow) {
    Turns({{1560, 0, {{kPlayer, 10}}, {}},
           {1560, 1, {{kPlayer, 10}, {kPlayer, 11}}, {{10, kPlayer}}},
           {1560, 2, {{kPlayer, 11}}, {}},
           {1560, 3, {}, {}}});
    // Both battles fall in turn 1, so the replay holds at 1560/1 while it shows panel 1 and then
    // panel 2.
    Battles({{1560, 1, 1}, {1560, 1, 2}});
    Enter();
    const std::vector<shown> seen = Replay(600);
    // The replay ends with a pending change to the title page, not to the ending slides' own
    // frames.
    ASSERT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_TITLEPAGE);
    // The end date first, then each turn after 500 ms; the two battles of the second turn show
    // their panels by turns, 2000 ms each.
    struct step {
        uint16_t year;
        uint8_t turn;
        uint8_t panel;
        int after_ms;
    };
    const std::vector<step> expected = {{1570, 3, 0, 0},   {1560, 0, 0, 500},  {1560, 1, 0, 500},
                                        {1560, 1, 1, 500}, {1560, 1, 2, 2000}, {1560, 2, 0, 2000},
                                        {1560, 3, 0, 500}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].year, expected[i].year);
        EXPECT_EQ(seen[i].turn, expected[i].turn);
        EXPECT_EQ(seen[i].panel, expected[i].panel);
        if (i > 0) {
            const uint32_t gap = seen[i].ms - seen[i - 1].ms;
            // The gap must exceed the step and lag it by at most three frames; for the first turn
            // that means more than 500 ms and at most 500 + 3 * kSysFrameMs.
            EXPECT_GT(gap, static_cast<uint32_t>(expected[i].after_ms));
            EXPECT_LE(gap, static_cast<uint32_t>(expected[i].after_ms + 3 * kSysFrameMs));
        }
    }
}

TEST_F(AyumiDemoTest, AFrameWithABattlePanel) {
    Turns({{1565,
            2,
            {{kPlayer, 10}, {kPlayer, 11}, {kPlayer, 0}, {kPlayer, 50}},
            {{10, kPlayer}, {50, kPlayer}}},
           {1565, 3, {}, {}}});
    Battles({{1565, 2, 2}});
    // Battles sets each record's castle to 0, so this name belongs to the battle on the panel.
    std::memcpy(siro_table[0].name, "春日山\0\0", 8);
    Enter();
    for (int frame = 0; frame < 200 && kassen.turn == 0; ++frame)
        Frame();
    ASSERT_EQ(kassen.turn, 1);
    // The frame compared is the one after the panel's turn first becomes 1.
    Frame();
    EXPECT_TRUE(Golden_Match(plat::headless::frame_store(), "ayumi_kassen"));
}

// With no battles the panel number stays 0 on every frame; only the middle button is drawn, and
// neither arrow is.
TEST_F(AyumiDemoTest, AnEmptyBattleFileShowsNoPanelAndNoArrows) {
    Turns({{1560, 0, {}, {}}, {1560, 1, {}, {}}, {1560, 2, {}, {}}});
    Battles({});
    Enter();
    plat::headless::log_blits(true);
    for (int frame = 0; frame < 200 && gamen_kirikae.pending == 0; ++frame) {
        Frame();
        ASSERT_EQ(kassen.turn, 0);
    }
    EXPECT_TRUE(Button_Drawn(692));
    EXPECT_FALSE(Button_Drawn(672));
    EXPECT_FALSE(Button_Drawn(712));
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_TITLEPAGE);
}

TEST_F(AyumiDemoTest, BrowsingTheBattlesHidesTheArrowAtEachEnd) {
    Turns({{1560, 0, {}, {}}, {1560, 1, {}, {}}, {1560, 2, {}, {}}});
    Battles({{1560, 0, 1}, {1560, 1, 1}, {1560, 1, 2}});
    Enter();
    for (int frame = 0; frame < 200 && kassen.turn == 0; ++frame)
        Frame();
    ASSERT_NE(kassen.turn, 0);
    // The first battle shows: no way back, a way on. The middle button starts the browse.
    EXPECT_EQ(ayumi_sagyou.battle_pos, AYUMI_KASSEN_ENTRY_BYTES);
    Click(700, 490);
    EXPECT_EQ(siji_sagyou.siji_step, AYUMI_MODE_KASSEN);
    plat::headless::clear_call_log();
    plat::headless::log_blits(true);
    Frame();
    EXPECT_FALSE(Button_Drawn(672));
    EXPECT_TRUE(Button_Drawn(712));
    Click(720, 490);
    Click(720, 490);
    // Two forward clicks move from one entry to three, the end of the file; the date shown becomes
    // the battle's, turn 1.
    EXPECT_EQ(ayumi_sagyou.battle_pos, 3 * AYUMI_KASSEN_ENTRY_BYTES);
    EXPECT_EQ(sys.turn, 1);  // the date of the battle on screen
    plat::headless::clear_call_log();
    Frame();
    EXPECT_TRUE(Button_Drawn(672));
    EXPECT_FALSE(Button_Drawn(712));
    Click(680, 490);
    EXPECT_EQ(ayumi_sagyou.battle_pos, 2 * AYUMI_KASSEN_ENTRY_BYTES);
    // The browse stops the replay.
    const uint16_t year = sys.year;
    const uint8_t turn = sys.turn;
    for (int frame = 0; frame < 100; ++frame)
        Frame();
    EXPECT_EQ(sys.year, year);
    EXPECT_EQ(sys.turn, turn);
    // Leaving it: the date of the replay again, the position after every battle not later.
    Click(700, 490);
    EXPECT_EQ(siji_sagyou.siji_step, AYUMI_MODE_SAISEI);
    EXPECT_EQ(sys.turn, 0);
    EXPECT_EQ(ayumi_sagyou.battle_pos, AYUMI_KASSEN_ENTRY_BYTES);
}

// All three battles are dated turn 3, the replay's turn, so leaving the browse runs the position
// over every entry and stops at three entries, the end of the file.
TEST_F(AyumiDemoTest, LeavingTheBrowseWithEveryBattleNotLaterStopsAtTheFileEnd) {
    Turns({{1560, 3, {}, {}}, {1560, 4, {}, {}}});
    Battles({{1560, 3, 1}, {1560, 3, 2}, {1560, 3, 1}});
    Enter();
    for (int frame = 0; frame < 200 && kassen.turn == 0; ++frame)
        Frame();
    ASSERT_NE(kassen.turn, 0);
    Click(700, 490);
    Click(700, 490);
    EXPECT_EQ(ayumi_sagyou.battle_pos, 3 * AYUMI_KASSEN_ENTRY_BYTES);
}

// Nine houses hold province 20: the count is 8, the list holds all nine ids in order with -1 after
// them, and only the first seven names are expected on screen.
TEST_F(AyumiDemoTest, AProvinceOfNineHousesListsEightAndShowsSeven) {
    turn_entry t{1560, 0, {}, {}};
    for (int h = 0; h < 9; ++h)
        t.held.push_back({h, 20});
    Turns({t});
    Battles({});
    Enter();
    ASSERT_EQ(Ayumi_Turn_Read(), 0);
    Ayumi_KuniDaimyouk_List(20);
    EXPECT_EQ(siji_sagyou.castle_count, 8);
    for (int h = 0; h < 9; ++h)
        EXPECT_EQ(siji_sagyou.castle_list[h], h);
    EXPECT_EQ(siji_sagyou.castle_list[9], -1);
    // Both drawings start from the same white screen, so the full-screen match holds only if the
    // map draw puts nothing on it but the seven names at y 150, 168, …, 258.
    plat::back_buffer().fill(0xFFFF);
    Moji_Byouga_Begin();
    Ayumi_Map_Draw();
    Moji_Byouga_End();
    const auto drawn = Surface_Crop(plat::back_buffer(), {0, 0, 800, 600});
    plat::back_buffer().fill(0xFFFF);
    Moji_Byouga_Begin();
    for (int i = 0; i < 7; ++i) {
        char name[AYUMI_NAME_LEN + 1] = {};
        std::memcpy(name, names_[i].data(), AYUMI_NAME_LEN);
        Moji_Text_Out(name, 112, 150 + 18 * i, 1, 0, 0, 0);
    }
    Moji_Byouga_End();
    EXPECT_TRUE(Same_Pixels(*drawn, *Surface_Crop(plat::back_buffer(), {0, 0, 800, 600})));
}

TEST_F(AyumiDemoTest, TheTitleLineNamesTheStartAndTheEnd) {
    Turns({});
    Battles({});
    Enter();
    Frame();
    // With both files empty the title line still names 1582 as its start and 1570, the game's end
    // date, as its end.
    const auto shown = Surface_Crop(plat::headless::frame_store(), {264, 70, 386, 86});
    // The band behind it and the text alone.
    Gamen_Surface_Blt(0, 0, 0, 0, 0, 800, 92, 0);
    Moji_Byouga_Begin();
    Moji_Text_Out("1582年 1, 2月～1570年", 264, 70, 2, 255, 255, 255);
    Moji_Byouga_End();
    EXPECT_TRUE(Same_Pixels(*shown, *Surface_Crop(plat::back_buffer(), {264, 70, 386, 86})));
}

TEST_F(AyumiDemoTest, EnteringAgainStartsTheViewerAtTheStart) {
    Turns({{1560, 0, {}, {}}, {1560, 1, {}, {}}, {1560, 2, {}, {}}});
    Battles({{1560, 1, 1}});
    Enter();
    for (int frame = 0; frame < 200 && kassen.turn == 0; ++frame)
        Frame();
    ASSERT_NE(ayumi_sagyou.turn_pos, 0);
    ASSERT_NE(ayumi_sagyou.battle_pos, 0);
    ASSERT_NE(ayumi_joutai.battle_file_end, 0);
    // Set here only to check that entering again clears it.
    siji_sagyou.castle_top = 3;
    Enter();
    EXPECT_EQ(ayumi_sagyou.turn_pos, 0);
    EXPECT_EQ(ayumi_sagyou.battle_pos, 0);
    EXPECT_EQ(ayumi_joutai.battle_file_end, 0);
    EXPECT_EQ(siji_sagyou.castle_top, 0);
    EXPECT_EQ(kassen.turn, 0);
    // After the replay, entering again takes 1560 as the end year, not the 1570 set in SetUp.
    EXPECT_EQ(ayumi_joutai.end_year, 1560);
}

}  // namespace
