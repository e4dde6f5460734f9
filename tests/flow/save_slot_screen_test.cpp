// The save-slot screen on the demo world: the load screen's picture over saved and removed slots,
// the phase and rank names, the questions and their answers in both modes, the failed save's
// question, and a title and load screen that create no file.
#include "flow/save_slot_screen.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <string>
#include <vector>

#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys.h"
#include "flow/damage_fixture.h"
#include "flow/save_fixture.h"
#include "flow/title.h"
#include "flow/title_fixture.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "support/hook_expect.h"

namespace {

constexpr int kYesX = 755;
constexpr int kNoX = 785;
constexpr int kButtonY = 587;

std::vector<uint16_t> Region(int left, int top, int right, int bottom) {
    std::vector<uint16_t> px;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            px.push_back(plat::back_buffer().pixel(x, y));
    }
    return px;
}

// The screen as drawn, with `text` added where the screen draws a text of its own.
std::vector<uint16_t> Screen_With_Text(const char* text, int x, int y, int grey, int left, int top, int right,
                                       int bottom) {
    Taitoru_Slot_Draw();
    Moji_Byouga_Begin();
    Moji_Text_Out(text, x, y, 1, grey, grey, grey);
    Moji_Byouga_End();
    return Region(left, top, right, bottom);
}

// The question bar with a question of the test's text: the screen's bar and the text.
std::vector<uint16_t> Bar_With_Text(const char* text) {
    const int8_t ask = sys_joutai.meirei_bangou;
    sys_joutai.meirei_bangou = 0;
    Taitoru_Slot_Draw();
    sys_joutai.meirei_bangou = ask;
    Gamen_Surface_Blt(0, 572, 7, 0, 476, 400, 504, 0);
    Gamen_Surface_Blt(400, 572, 7, 0, 504, 400, 532, 0);
    Moji_Byouga_Begin();
    Moji_Text_Out(text, 8, 580, 1, 255, 255, 255);
    Moji_Byouga_End();
    return Region(0, 572, 800, 600);
}

std::vector<uint16_t> Bar_Drawn() {
    Taitoru_Slot_Draw();
    return Region(0, 572, 800, 600);
}

// A slot record as the save writes it: the family name's 8 bytes turned round, then two NULs.
sinario_slot Slot_Record(uint16_t year, uint8_t turn, const char* family, uint8_t rank, uint8_t state) {
    sinario_slot r{};
    r.year = year;
    r.turn = turn;
    r.house = 3;
    r.rank = rank;
    r.state = state;
    char name[8] = {};
    std::strncpy(name, family, sizeof name);
    for (int i = 0; i < 8; ++i)
        r.family_name[i] = name[7 - i];
    return r;
}

class TitleDemoSlot : public TitleDemoTest {
protected:
    void SetUp() override {
        // The saved times show in the local time: UTC here, whatever the machine's zone.
        const char* tz = std::getenv("TZ");
        had_tz_ = tz != nullptr;
        old_tz_ = tz != nullptr ? tz : "";
        setenv("TZ", "UTC", 1);
        tzset();
        TitleDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Title_Scene_Start(), 1);
    }
    void TearDown() override {
        TitleDemoTest::TearDown();
        if (had_tz_)
            setenv("TZ", old_tz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    void Directory(const std::vector<std::pair<int, sinario_slot>>& slots) const {
        std::string dir(sizeof sinario_file, '\0');
        for (const auto& [n, r] : slots)
            std::memcpy(dir.data() + n * sizeof r, &r, sizeof r);
        plat_test::write_text(folder_.path() / "save" / "sinario.dll", dir);
    }
    // A slot file written at a pinned time (seconds since 1970, UTC).
    void Slot_File(int n, time_t at) const {
        const auto p = folder_.path() / "save" / ("qov4.sv" + std::to_string(n));
        plat_test::write_text(p, "slot");
        const timespec times[2] = {{at, 0}, {at, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
    }

    bool had_tz_ = false;
    std::string old_tz_;
};

TEST_F(TitleDemoSlot, LoadScreenOverSavedAndRemovedSlots) {
    Directory({{0, Slot_Record(1582, 2, "\x96\x7b\x91\xbd", 4, 5)},  // 本多
               {2, Slot_Record(1560, 0, "ABCDEFGH", 6, 99)},
               {5, Slot_Record(1571, 5, "\x92\x9b", 9, 12)},  // rank and state without a name
               {6, Slot_Record(1590, 3, "XY", 1, 8)}});       // its file was removed
    Slot_File(0, 1700000000);
    Slot_File(2, 1600000000);
    Slot_File(5, 1500000000);
    ASSERT_EQ(Save_LoadGamen_Start(), 1);
    EXPECT_EQ(sys_joutai.game_state, TAITORU_SLOT);
    EXPECT_EQ(sys_joutai.sub_state, SUB_SLOT_LOAD);
    EXPECT_EQ(std::string(sinario_file[6].family_name), "XY");
    EXPECT_EQ(sinario_file[6].present, 0);
    EXPECT_EQ(sinario_file[2].present, 1);
    Move(300, 92 + 52 * 2 + 20);
    EXPECT_EQ(gamen_kirikae.target_code, 2);
    ASSERT_EQ(Taitoru_Slot_Draw(), 1);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "slot_load"));
}

// The phase by the record's state byte and the rank by its rank byte, drawn in a slot's row.
TEST_F(TitleDemoSlot, PhaseAndRankNames) {
    Slot_File(0, 1700000000);
    struct Case {
        uint8_t state;
        const char* phase;
    };
    const Case phases[] = {{4, "更新フェイズ"},
                           {5, "政治フェイズ"},
                           {6, "外交フェイズ"},
                           {7, "軍備フェイズ"},
                           {8, "戦略フェイズ"},
                           {99, "合戦フェイズ"},
                           {0, ""},
                           {9, ""},
                           {12, ""}};
    ASSERT_EQ(Save_LoadGamen_Start(), 1);
    for (const Case& c : phases) {
        SCOPED_TRACE(int{c.state});
        Directory({{0, Slot_Record(1582, 2, "AB", 0, c.state)}});
        ASSERT_EQ(Save_SlotJouhou_Read(), 1);
        Taitoru_Slot_Draw();
        const auto drawn = Region(398, 96, 700, 118);
        Directory({{0, Slot_Record(1582, 2, "AB", 0, 0)}});
        ASSERT_EQ(Save_SlotJouhou_Read(), 1);
        EXPECT_EQ(drawn, Screen_With_Text(c.phase, 398, 100, 128, 398, 96, 700, 118));
    }
    const char* const ranks[] = {"地頭", "国人",   "守護代", "守護",  "戦国大名",
                                 "覇者", "天下人", "エラー", "エラー"};
    for (int rank = 0; rank < static_cast<int>(std::size(ranks)); ++rank) {
        SCOPED_TRACE(rank);
        Directory({{0, Slot_Record(1582, 2, "AB", static_cast<uint8_t>(rank == 8 ? 255 : rank), 4)}});
        ASSERT_EQ(Save_SlotJouhou_Read(), 1);
        Taitoru_Slot_Draw();
        const auto drawn = Region(316, 116, 420, 138);
        // The rank's place painted over with the row's frame (sheet 0, 344 at 100, 92), then the
        // name the rank should show.
        Taitoru_Slot_Draw();
        Gamen_Surface_Blt(316, 116, 0, 316 - 100, 344 + 116 - 92, 420 - 100, 344 + 138 - 92, 0);
        Moji_Byouga_Begin();
        Moji_Text_Out(ranks[rank], 316, 120, 1, 128, 128, 128);
        Moji_Byouga_End();
        EXPECT_EQ(drawn, Region(316, 116, 420, 138));
    }
}

// Load mode: an empty slot lights but asks nothing; a used one asks, No closes the question, Yes
// asks for the load of that slot; a slot whose file is gone fails the load, and the screen stays
// with the notice in its bar until either button closes it.
TEST_F(TitleDemoSlot, LoadScreenQuestions) {
    Directory({{4, Slot_Record(1582, 2, "AB", 0, 5)}});
    Expect_Hook("Save_Slot_Load: file");  // slot 4 is listed, but no file of it was written
    ASSERT_EQ(Save_LoadGamen_Start(), 1);
    const int y1 = 92 + 52 + 20;
    const int y4 = 92 + 52 * 4 + 20;
    Move(300, y1);
    EXPECT_EQ(gamen_kirikae.target_code, 1);
    Click(300, y1);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    Click(300, y4);
    EXPECT_EQ(sys_joutai.meirei_bangou, 2);
    EXPECT_EQ(Bar_Drawn(), Bar_With_Text(" このスロットでよろしいですか？"));
    Taitoru_Slot_Draw();
    EXPECT_TRUE(Golden_Match(*Surface_Crop(plat::back_buffer(), {0, 572, 800, 600}), "slot_question"));
    Click(kNoX, kButtonY);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    // Between x 681 and 692 the slot the move found stands: the release asks about it.
    Move(685, y4);
    EXPECT_EQ(gamen_kirikae.target_code, 4);
    Press(685, y4);
    Release(685, y4);
    EXPECT_EQ(sys_joutai.meirei_bangou, 2);
    Click(kYesX, kButtonY);
    EXPECT_EQ(siji_sagyou.load_slot, 4);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_SAVE_SLOT_LOAD);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    Frames_Until_Settled();
    EXPECT_EQ(sys_joutai.scene, SCENE_TAITORU);
    EXPECT_EQ(sys_joutai.game_state, TAITORU_SLOT);
    EXPECT_EQ(sys_joutai.meirei_bangou, 4);
    EXPECT_EQ(Bar_Drawn(), Bar_With_Text("データを読み込めませんでした。"));
    // A slot click waits for the notice; then No (or Yes) closes it.
    Click(300, y4);
    EXPECT_EQ(sys_joutai.meirei_bangou, 4);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    Click(kNoX, kButtonY);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    EXPECT_EQ(sys_joutai.sub_state, SUB_SLOT_LOAD);
    EXPECT_EQ(gamen_kirikae.pending, 0);
}

// No read creates a file: the title menu's frames with the pointer on the continue item, the
// load screen (eight empty slots) and a load of slot 0.
TEST_F(TitleDemoSlot, ReadsCreateNoFile) {
    const auto files = Files();
    Move(400, 200);
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_NASI);
    ASSERT_EQ(Save_LoadGamen_Start(), 1);
    for (const sinario_slot& s : sinario_file) {
        EXPECT_EQ(s.year, 0);
        EXPECT_EQ(s.present, 0);
    }
    Taitoru_Slot_Draw();
    Expect_Hook("Save_Slot_Load: file");
    EXPECT_EQ(Save_Slot_Load(0), 0);
    EXPECT_EQ(Files(), files);
}

class SaveGameSlot : public SaveGameTest {
protected:
    void SetUp() override {
        SaveGameTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Save_SaveGamen_Start(), 1);
        ASSERT_EQ(sys_joutai.sub_state, SUB_SLOT_SAVE);
    }
    static void Send(plat::EventKind kind, int x, int y) { Sys_WndProc(plat::Event{kind, x, y, 0}); }
    static void Move(int x, int y) { Send(plat::EventKind::MouseMove, x, y); }
    static void Press(int x, int y) { Send(plat::EventKind::LDown, x, y); }
    static void Release(int x, int y) { Send(plat::EventKind::LUp, x, y); }
    static void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    static int Row_Y(int n) { return 92 + 52 * n + 20; }
};

TEST_F(SaveGameSlot, SaveScreenQuestions) {
    // Right after the screen opens, a click over no slot asks nothing.
    Press(50, 50);
    Release(50, 50);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    // An empty slot asks at once whether this slot will do; Yes saves without a second question.
    Click(300, Row_Y(3));
    EXPECT_EQ(sys_joutai.meirei_bangou, 2);
    Click(kYesX, kButtonY);
    EXPECT_EQ(sys_joutai.meirei_bangou, 3);
    EXPECT_TRUE(Exists("save/qov4.sv3"));
    EXPECT_EQ(sinario_file[3].year, sys.year);
    EXPECT_EQ(Bar_Drawn(), Bar_With_Text("ゲームを続けますか？"));
    EXPECT_EQ(gamen_kirikae.pending, 0);
    // Yes goes back into the game.
    Click(kYesX, kButtonY);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_GAME_RETURN);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    // A used slot asks about overwriting; No closes the question.
    gamen_kirikae.pending = 0;
    Click(300, Row_Y(3));
    EXPECT_EQ(sys_joutai.meirei_bangou, 1);
    EXPECT_EQ(Bar_Drawn(), Bar_With_Text("上書きしてよろしいですか？"));
    Click(kNoX, kButtonY);
    EXPECT_EQ(sys_joutai.meirei_bangou, 0);
    // Yes pressed, dragged off and released does nothing; dragged back, the look returns and the
    // release acts.
    Click(300, Row_Y(3));
    Move(kYesX, kButtonY);
    Press(kYesX, kButtonY);
    EXPECT_EQ(gamen_work.yes_pressed, 1);
    Move(kYesX, 500);
    EXPECT_EQ(gamen_work.yes_pressed, 0);
    Release(kYesX, 500);
    EXPECT_EQ(sys_joutai.meirei_bangou, 1);
    Press(kYesX, kButtonY);
    Move(kYesX, 500);
    Move(kYesX + 2, kButtonY);
    EXPECT_EQ(gamen_work.yes_pressed, 1);
    Release(kYesX + 2, kButtonY);
    EXPECT_EQ(sys_joutai.meirei_bangou, 3);
    // No goes to the title menu.
    Click(kNoX, kButtonY);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_TAITORU);
}

// Saved from the game and loaded back from the title: the continue item, the slot and Yes bring
// the game back in the phase it was saved from.
TEST_F(SaveGameSlot, SavedGameLoadsFromTheTitle) {
    const int8_t house = sys_joutai.player_house;
    const uint16_t year = sys.year;
    Click(300, Row_Y(0));
    Click(kYesX, kButtonY);
    ASSERT_EQ(sys_joutai.meirei_bangou, 3);
    Click(kNoX, kButtonY);  // no more playing: the title menu
    for (int i = 0; i < 200 && gamen_kirikae.pending != 0; ++i)
        Frame();
    ASSERT_EQ(sys_joutai.game_state, TAITORU_MENU);
    Click(400, 200);  // continue
    for (int i = 0; i < 200 && gamen_kirikae.pending != 0; ++i)
        Frame();
    ASSERT_EQ(sys_joutai.game_state, TAITORU_SLOT);
    ASSERT_EQ(sys_joutai.sub_state, SUB_SLOT_LOAD);
    Click(300, Row_Y(0));
    Click(kYesX, kButtonY);
    for (int i = 0; i < 200 && gamen_kirikae.pending != 0; ++i)
        Frame();
    EXPECT_EQ(sys_joutai.scene, SCENE_GAME);
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_NAISEI);
    EXPECT_EQ(sys_joutai.player_house, house);
    EXPECT_EQ(sys.year, year);
}

// A saved game whose record the directory does not hold as a save wrote it (the directory cut to
// nothing, cut to half before the slot's record, lengthened by a byte) is listed in the game's load
// screen as a record that cannot be read, beside its file's time and with nothing of a blank
// record; picking it names the damaged directory and tells that the load failed. A slot whose
// record a shorter directory does hold is listed as saved. The save screen asks before it
// overwrites such a slot.
TEST_F(SaveGameSlot, SlotWithoutItsRecordIsListedAndAnswered) {
    ASSERT_EQ(Save_Slot_Write(0), 1);
    ASSERT_EQ(Save_Slot_Write(5), 1);
    const std::string directory = Read("save/sinario.dll");
    struct Case {
        const char* name;
        std::string directory;
        int slot;
        const char8_t* box;
    };
    const Case cases[] = {
        {"cut to nothing", "", 0, u8"「Save\\sinario.dll」が壊れています(スロット0番)"},
        {"cut to half", directory.substr(0, directory.size() / 2), 5,
         u8"「Save\\sinario.dll」が壊れています(スロット5番)"},
        {"a byte longer", directory + '\0', 0, u8"「Save\\sinario.dll」が壊れています(スロット0番)"},
    };
    Expect_Hook("Save\\sinario.dll", static_cast<int>(std::size(cases)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("save/sinario.dll", c.directory);
        ASSERT_EQ(Save_LoadGamen_Start(), 1);
        // Left of the save time the row holds the text alone: the row of a slot without its file
        // (the frame) with the text drawn over it.
        const int top = 93 + 52 * c.slot;
        Taitoru_Slot_Draw();
        const auto row = Region(100, top, 428, top + 51);
        sinario_file[c.slot].present = 0;
        const auto want = Screen_With_Text("スロットの記録を読み込めません", 140, 100 + 52 * c.slot, 128, 100,
                                           top, 428, top + 51);
        sinario_file[c.slot].present = 1;
        EXPECT_EQ(row, want);
        plat::headless::clear_call_log();
        Click(300, Row_Y(c.slot));
        EXPECT_EQ(Damage_Boxes(), std::vector<std::string>{reinterpret_cast<const char*>(c.box)});
        EXPECT_EQ(sys_joutai.meirei_bangou, 4);
        EXPECT_EQ(gamen_kirikae.pending, 0);
        EXPECT_EQ(Bar_Drawn(), Bar_With_Text("データを読み込めませんでした。"));
        Click(kNoX, kButtonY);
        EXPECT_EQ(sys_joutai.meirei_bangou, 0);
        if (c.slot != 0) {
            Click(300, Row_Y(0));
            EXPECT_EQ(sys_joutai.meirei_bangou, 2) << "slot 0's record is there";
            Click(kNoX, kButtonY);
        }
    }
    ASSERT_EQ(Save_SaveGamen_Start(), 1);
    Click(300, Row_Y(0));
    EXPECT_EQ(sys_joutai.meirei_bangou, 1);
    EXPECT_EQ(Bar_Drawn(), Bar_With_Text("上書きしてよろしいですか？"));
}

// A save that fails says so in the question that follows, and the list shows the slot as the
// directory holds it.
TEST_F(SaveGameSlot, FailedSaveSaysSo) {
    plat::headless::fail_file_after(plat::headless::FileFault::Write, 0);
    Expect_Hook("Ayumi_File_Copy");
    Click(300, Row_Y(6));
    Click(kYesX, kButtonY);
    EXPECT_EQ(sys_joutai.meirei_bangou, 3);
    EXPECT_EQ(Bar_Drawn(), Bar_With_Text("データを保存できませんでした。ゲームを続けますか？"));
    EXPECT_EQ(sinario_file[6].year, 0);
    EXPECT_EQ(sinario_file[6].present, 0);
    EXPECT_FALSE(Exists("save/qov4.sv6"));
    EXPECT_EQ(Strays(), 0);
    // Back in the game, a second try succeeds.
    Click(kYesX, kButtonY);
    gamen_kirikae.pending = 0;
    ASSERT_EQ(Save_SaveGamen_Start(), 1);
    Click(300, Row_Y(6));
    Click(kYesX, kButtonY);
    EXPECT_EQ(Bar_Drawn(), Bar_With_Text("ゲームを続けますか？"));
    EXPECT_EQ(sinario_file[6].present, 1);
}

}  // namespace
