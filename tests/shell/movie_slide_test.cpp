// The slide sequences' state machine on the virtual clock: the era year in kanji, the opening's
// cues, click and end, the end ticks of the endings, the final-battle hand-over, the prologue's
// cue table across two runs, the release of each kind and the reload after lost surfaces.
#include <cstring>

#include "core/ending_text.h"
#include "gfx/gamen_device.h"
#include "shell/slide_fixture.h"

namespace {

TEST(MovieNenKanji, EraYearsOneToNinetyNineInKanji) {
    struct Case {
        int year;
        const char* kanji;
    };
    const Case cases[] = {{1, "一"},      {9, "九"},      {10, "十"}, {12, "十二"}, {20, "二十"},
                          {35, "三十五"}, {99, "九十九"}, {0, ""},    {100, ""},    {-3, ""}};
    // The buffer starts as "x", so for 0, 100 and −3 the test shows the function really wrote an
    // empty string. Ten and twenty come out as 十 and 二十, with no leading 一 for ten.
    for (const Case& c : cases) {
        char out[MOVIE_NENKANJI_MAX] = "x";
        Movie_NenKanji_Make(out, c.year);
        EXPECT_STREQ(out, c.kanji) << c.year;
    }
}

// The opening starts as kind 0 with no text block, in scene 2 state 1, and loads its two cue
// sounds into slots 0 and 1.
class OpeningTest : public SlideTest {
protected:
    void SetUp() override {
        SlideTest::SetUp();
        sys_joutai.scene = 2;
        sys_joutai.game_state = 1;
        ASSERT_EQ(Movie_Slide_Start(0, nullptr, 1), 1);
        EXPECT_EQ(Sounds_Taken(),
                  (std::vector<std::string>{"load 0 Bgmsound\\0002.wav", "load 1 Bgmsound\\0003.wav"}));
    }
};

// Slot 0 plays on the first frame and slot 1 at tick 150. The title music opens and starts at tick
// 990 and sets current track 9, and nothing more sounds by tick 1500.
TEST_F(OpeningTest, CuesAtTheFirstFrameAndTick150AndTheTitleMusicAt990) {
    Frame(0);
    EXPECT_EQ(Sounds_Taken(), std::vector<std::string>{"play 0"});  // no music of its own yet
    Frame(149);
    EXPECT_TRUE(Sounds_Taken().empty());
    Frame(150);
    EXPECT_EQ(Sounds_Taken(), std::vector<std::string>{"play 1"});
    Frame(989);
    EXPECT_TRUE(Sounds_Taken().empty());
    Frame(990);
    EXPECT_EQ(Sounds_Taken(), (std::vector<std::string>{"open Bgmsound\\0001.wav", "start"}));
    EXPECT_EQ(ongaku_settei.current_track, 9);
    Frame(1500);
    EXPECT_TRUE(Sounds_Taken().empty());
}

// Frame 1000 comes after the title music has started, so the click frees only the two cue slots, 1
// then 0. The kind returns to none and the cursor is shown once.
TEST_F(OpeningTest, AClickBeforeTheEndGoesToTheTitleAndFreesTheCueSlotsOnly) {
    Frame(0);
    Frame(1000);
    Sounds_Taken();
    plat::headless::clear_call_log();
    Douga_Click_Skip();
    EXPECT_TRUE(Title_Requested());
    // The music that started at tick 990 plays on.
    EXPECT_EQ(Sounds_Taken(), (std::vector<std::string>{"free 1", "free 0"}));
    EXPECT_EQ(movie_slide.kind, MOVIE_KIND_NONE);
    EXPECT_EQ(Shell_Log({"cursor_show"}).size(), 1u);
}

// Without a click the title is requested at tick 3850, not before, and the cursor is shown then.
TEST_F(OpeningTest, WithoutAClickTheTitleComesAtTick3850) {
    Frame(0);
    Frame(3849);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    plat::headless::clear_call_log();
    Frame(3850);
    EXPECT_TRUE(Title_Requested());
    EXPECT_EQ(Shell_Log({"cursor_show"}).size(), 1u);
}

TEST_F(OpeningTest, ThePanelsFadeInAndOut) {
    // Panel 0 stands at (350, 130) from tick 30 to 150: fading in, whole, fading out.
    auto panel_pixel = [] { return plat::back_buffer().pixel(400, 200); };
    Frame(0);
    const uint16_t background = panel_pixel();
    Frame(45);
    const uint16_t fading_in = panel_pixel();
    Frame(90);
    const uint16_t whole = panel_pixel();
    Frame(135);
    const uint16_t fading_out = panel_pixel();
    Frame(151);
    EXPECT_NE(whole, background);
    EXPECT_NE(fading_in, whole);
    EXPECT_NE(fading_in, background);
    EXPECT_NE(fading_out, whole);
    // By tick 151 the panel is gone and the point shows the background again.
    EXPECT_EQ(panel_pixel(), background);
}

TEST_F(SlideTest, FailureEndingsRequestTheTitleAtTheirOwnTick) {
    struct Case {
        int kind;
        uint32_t title_tick;
        const char* music;
    };
    const Case cases[] = {{4, 1400, "open Bgmsound\\0401.wav"},
                          {5, 1400, "open Bgmsound\\0501.wav"},
                          {8, 1200, "open Bgmsound\\0501.wav"},
                          {9, 1600, "open Bgmsound\\0401.wav"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        sys_joutai.scene = 5;
        // Each kind starts clean: no pending switch, no earlier sequence still held and no earlier
        // sound calls.
        gamen_kirikae = {};
        Movie_Slide_Free();
        Sounds_Taken();
        const ending_text2_rec block = {};
        ASSERT_EQ(Movie_Slide_Start(c.kind, &block, 1), 1);
        // A failure ending opens its music at start but starts it only on the first frame. Kinds 8
        // and 9 reuse the music of kinds 5 and 4 with their own end ticks.
        EXPECT_EQ(Sounds_Taken(), std::vector<std::string>{c.music});
        Frame(0);
        EXPECT_EQ(Sounds_Taken(), std::vector<std::string>{"start"});
        Frame(c.title_tick - 1);
        EXPECT_EQ(gamen_kirikae.pending, 0);
        Frame(c.title_tick);
        EXPECT_TRUE(Title_Requested());
    }
}

TEST_F(SlideTest, ThePacifiedRealmHandsOverToTheFinalBattleWithoutATransition) {
    struct Case {
        int kind;
        int8_t final_battle;
    };
    for (const Case c : {Case{1, 1}, Case{3, 1}, Case{2, 0}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " final " << int{c.final_battle});
        // Zeroing the whole state keeps one case's changes out of the next.
        sys_joutai = {};
        sys_joutai.scene = 5;
        sys_joutai.game_state = 4;
        sys_joutai.sub_state = 3;
        sys_joutai.meirei_bangou = 2;
        sys_joutai.final_battle_mode = c.final_battle;
        gamen_kirikae = {};
        Movie_Slide_Free();
        const ending_text1_rec block = {};
        ASSERT_EQ(Movie_Slide_Start(c.kind, &block, 1), 1);
        Frame(0);
        Frame(5489);
        EXPECT_EQ(sys_joutai.scene, 5);
        Frame(5490);
        // With final_battle_mode 1, kinds 1 and 3 switch straight to scene 4, state 15, at tick
        // 5490, with sub_state and meirei_bangou zeroed and no pending transition. Kind 2 without
        // the mode stays in scene 5 and asks for the title at 5600.
        if (c.final_battle == 1) {
            EXPECT_EQ(sys_joutai.scene, 4);
            EXPECT_EQ(sys_joutai.game_state, 15);
            EXPECT_EQ(sys_joutai.sub_state, 0);
            EXPECT_EQ(sys_joutai.meirei_bangou, 0);
            EXPECT_EQ(gamen_kirikae.pending, 0);
        } else {
            EXPECT_EQ(sys_joutai.scene, 5);
            Frame(5599);
            EXPECT_EQ(gamen_kirikae.pending, 0);
            Frame(5600);
            EXPECT_TRUE(Title_Requested());
        }
    }
}

// Runs a prologue through its cue rows and its end; returns the sound calls of its frames.
std::vector<std::string> Prologue_Run(void (*frame)(uint32_t)) {
    // Kind 6 is the prologue. Frames run at tick 0, at each cue row's start and at tick 2000, past
    // its end, so every cue gets a frame.
    EXPECT_EQ(Movie_Slide_Start(6, nullptr, 1), 1);
    // Clearing after the start keeps only sound calls made by the frames.
    Slide_Sounds().clear();
    frame(0);
    for (const movie_cue_row& row : movie_slide.cues) {
        if (row.start > 0) {
            frame(static_cast<uint32_t>(row.start));
        }
    }
    frame(2000);
    std::vector<std::string> calls = Slide_Sounds();
    Slide_Sounds().clear();
    return calls;
}

TEST_F(SlideTest, ASecondPrologueInOneRunPlaysNoCuesAndItsCuesDriftFurther) {
    sys_joutai.scene = 4;
    sys_joutai.game_state = 15;
    sys_joutai.sub_state = 1;
    const std::vector<std::string> first = Prologue_Run(Frame);
    // The music starts with the first frame; seven flashes of variant 1, one of variant 2.
    std::vector<std::string> expected = {"start"};
    for (int i = 0; i < 7; ++i) {
        expected.push_back("play 0");
    }
    expected.push_back("play 1");
    EXPECT_EQ(first, expected);
    // The end of the first prologue moves sub_state to 2 and leaves a pending switch with target
    // code 81.
    EXPECT_EQ(sys_joutai.sub_state, 2);
    EXPECT_EQ(gamen_kirikae.target_code, 81);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    // The rows are copied so they can be compared with the ones the second run leaves.
    const movie_cue_row row0 = movie_slide.cues[0];
    const movie_cue_row row6 = movie_slide.cues[6];

    Movie_Slide_Free();
    // Freeing kind 6 stops the music and then frees slots 0 and 1.
    EXPECT_EQ(Sounds_Taken(), (std::vector<std::string>{"stop", "free 0", "free 1"}));
    gamen_kirikae = {};
    sys_joutai.sub_state = 1;
    // The second run in one process starts its music but plays no cue.
    EXPECT_EQ(Prologue_Run(Frame), std::vector<std::string>{"start"});
    // Row 0 and the long flash never move; the others only later.
    EXPECT_EQ(movie_slide.cues[0].start, row0.start);
    // Row 6 may start at the same tick or later, never earlier; row 9 is fixed at tick 1920.
    EXPECT_GE(movie_slide.cues[6].start, row6.start);
    EXPECT_EQ(movie_slide.cues[9].start, 1920);
}

TEST_F(SlideTest, AfterLostSurfacesThePrologueReloadsPictureOneAndThenFiveAgain) {
    sys_joutai.scene = 4;
    sys_joutai.game_state = 15;
    sys_joutai.sub_state = 1;
    ASSERT_EQ(Movie_Slide_Start(6, nullptr, 1), 1);
    Frame(0);
    // Picture 1 is shown up to tick 801 and picture 5 from 802.
    Frame(801);
    EXPECT_EQ(movie_slide.picture_no[0], 1);
    Frame(802);
    EXPECT_EQ(movie_slide.picture_no[0], 5);
    const plat::Surface& zero = *gamen_surface[0];
    const uint16_t fifth = zero.pixel(100, 50);
    // A reload puts back picture 1, so the surface no longer holds the fifth picture's pixel; the
    // next frame loads picture 5 again and the pixel matches.
    ASSERT_EQ(Movie_Slide_Reload(), 1);
    EXPECT_EQ(movie_slide.picture_no[0], 1);
    EXPECT_NE(zero.pixel(100, 50), fifth);
    Frame(803);
    EXPECT_EQ(movie_slide.picture_no[0], 5);
    EXPECT_EQ(zero.pixel(100, 50), fifth);
}

TEST_F(SlideTest, EachKindReleasesWhatItHolds) {
    struct Case {
        int kind;
        int32_t sound_on;
        std::vector<std::string> calls;
    };
    // Kind 0 frees its two cue slots whatever sound_on is. Kind 4 only stops its music. Kind 6
    // stops and frees only while sound is on. Kinds none and 7 release nothing. Every case ends
    // with the kind set to none.
    const Case cases[] = {
        {MOVIE_KIND_NONE, 1, {}},
        {0, 1, {"free 1", "free 0"}},
        {0, 0, {"free 1", "free 0"}},
        {4, 1, {"stop"}},
        {7, 0, {}},
        {6, 1, {"stop", "free 0", "free 1"}},
        {6, 0, {}},
    };
    for (const Case& c : cases) {
        movie_slide.kind = c.kind;
        ongaku_settei.sound_on = c.sound_on;
        Movie_Slide_Free();
        EXPECT_EQ(Sounds_Taken(), c.calls) << "kind " << c.kind << " sound " << c.sound_on;
        EXPECT_EQ(movie_slide.kind, MOVIE_KIND_NONE);
    }
}

TEST_F(SlideTest, FramesOutsideASequenceOrWithinOneTickDrawNothing) {
    plat::Surface& screen = plat::back_buffer();
    screen.fill(0x1234);
    // With no sequence running, a run leaves last_tick at 0xFFFFFFFF and the screen untouched.
    Movie_Slide_Run(kSysWindowId);
    EXPECT_EQ(movie_slide.last_tick, 0xFFFFFFFFu);
    EXPECT_EQ(screen.pixel(0, 0), 0x1234);

    sys_joutai.scene = 5;
    const ending_text2_rec block = {};
    ASSERT_EQ(Movie_Slide_Start(4, &block, 1), 1);
    Frame(0);
    Frame(10);
    screen.fill(0x1234);
    // Ten more milliseconds do not reach tick 11, so the run draws nothing.
    plat::headless::advance_ms(10);  // still tick 10
    Movie_Slide_Run(kSysWindowId);
    EXPECT_EQ(screen.pixel(0, 0), 0x1234);
}

TEST_F(SlideTest, NoSequenceStartsWithoutFadeRoutinesOrItsPictures) {
    // An 8-bit back buffer makes the start fail before any kind is set or any sound is loaded.
    plat::headless::set_back_buffer_bits(8);
    EXPECT_EQ(Movie_Slide_Start(0, nullptr, 1), 0);
    EXPECT_EQ(movie_slide.kind, MOVIE_KIND_NONE);
    EXPECT_TRUE(Sounds_Taken().empty());

    plat::headless::set_back_buffer_bits(16);
    // Kind 12 fails to start.
    EXPECT_EQ(Movie_Slide_Start(12, nullptr, 1), 0);
    // A missing picture fails the start with the kind set; no music is opened.
    std::filesystem::rename(Folder() / "movie" / "0402.bmp", Folder() / "movie" / "0402.tmp");
    const ending_text2_rec block = {};
    EXPECT_EQ(Movie_Slide_Start(4, &block, 1), 0);
    // The file is renamed back before the checks, which are EXPECTs and do not leave the test
    // early, so the folder is restored for later tests.
    std::filesystem::rename(Folder() / "movie" / "0402.tmp", Folder() / "movie" / "0402.bmp");
    EXPECT_EQ(movie_slide.kind, 4);
    EXPECT_TRUE(Sounds_Taken().empty());
}

}  // namespace
