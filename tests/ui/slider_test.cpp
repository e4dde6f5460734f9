// The amount slider: the amount of each slider kind by position, the clamping, the guards and the
// drawing of frame and fill.
#include "ui/slider.h"

#include "core/busho.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "support/hook_expect.h"
#include "ui_fixture.h"

namespace {

using SliderTest = UiTest;

constexpr int16_t kGeneral = 7;

TEST_F(SliderTest, PositionBecomesTheAmountOfItsKind) {
    const struct {
        uint8_t kind;
        uint32_t max;
        int16_t pos;
        uint32_t amount;
        int16_t clamped;  // the stored position afterwards
    } cases[] = {
        {0, 1000, 200, 1000, 200},
        {0, 1000, 199, 1000, 199},  // s = 40
        {0, 1000, 194, 975, 194},
        {0, 1000, 3, 0, 3},
        {0, 1000, 4, 25, 4},
        {0, 1000, 0, 0, 0},    // kind 0 keeps 0
        {0, 1000, -2, 0, -1},  // a pointer x of 494
        {0, 1000, 250, 1000, 200},
        {0, 999, 200, 999, 200},
        {0, 4000000000u, 200, 4000000000u, 200},  // no product wraps
        {0, 4000000000u, 100, 2000000000u, 100},
        {3, 1000, 194, 970, 194},  // 975 rounded down to tens
        {3, 1005, 200, 1000, 200},
        {3, 1000, 0, 0, -1},        // kinds 1 to 6 empty the bar at 0
        {6, 1050, 200, 1000, 200},  // the maximum rounded down to hundreds
        {6, 1050, 99, 500, 99},
    };
    for (const auto& c : cases) {
        gamen_work = {};
        gamen_work.slider_max = c.max;
        gamen_work.slider_pos = c.pos;
        gamen_work.slider_amount = 12345;
        Suuryou_Slider_Set(c.kind, 0, kSliderX, kSliderY);
        EXPECT_EQ(gamen_work.slider_amount, c.amount) << "kind " << int{c.kind} << " pos " << c.pos;
        EXPECT_EQ(gamen_work.slider_pos, c.clamped) << "kind " << int{c.kind} << " pos " << c.pos;
    }
}

TEST_F(SliderTest, PoliticsSliderStepsByAThousandUpTo30000) {
    struct Range {
        int16_t first, last;
        int16_t amount;
    };
    const Range ranges[] = {{-1, 8, 0}, {9, 13, 1000}, {14, 18, 2000}, {194, 198, 29000}, {199, 200, 30000}};
    for (const Range& r : ranges) {
        for (int16_t pos = r.first; pos <= r.last; ++pos) {
            gamen_work = {};
            gamen_work.slider_pos = pos;
            gamen_work.slider_amount = 77;
            Suuryou_Slider_Set(kSliderPolitics, 0, kSliderX, kSliderY);
            EXPECT_EQ(siji_sagyou.value_word, r.amount) << "pos " << pos;
            EXPECT_EQ(gamen_work.slider_max, 30000u);
            EXPECT_EQ(gamen_work.slider_amount, 77u) << "the slider amount is not the politics amount";
        }
    }
}

TEST_F(SliderTest, StipendSliderRunsFromTheStipendToTheMaximum) {
    const struct {
        int32_t stipend;
        int16_t pos;
        uint32_t amount;
    } cases[] = {
        {1000, -1, 1000},                     // an empty bar
        {1000, 200, 5000},                    // a full bar
        {1000, 99, 3000},  {6000, -1, 5000},  // a stipend above the maximum leaves only the maximum
        {6000, 99, 5000},  {-500, -1, 0},     // a negative stipend counts as none
        {-500, 200, 5000},
    };
    siji_sagyou.value_word2 = kGeneral;
    for (const auto& c : cases) {
        gamen_work = {};
        gamen_work.slider_max = 5000;
        gamen_work.slider_pos = c.pos;
        busho_table[kGeneral].stipend = c.stipend;
        Suuryou_Slider_Set(kSliderFromStipend, 0, kSliderX, kSliderY);
        EXPECT_EQ(gamen_work.slider_amount, c.amount) << "stipend " << c.stipend << " pos " << c.pos;
    }

    // No general chosen: reported, the amount stays.
    static constexpr const char* kNoGeneral = "Suuryou_Slider_Set: 武将番号が不正です";
    Expect_Hook(kNoGeneral, 2);
    for (int16_t general : {-1, 3000}) {
        siji_sagyou.value_word2 = general;
        gamen_work.slider_amount = 42;
        const int reported = Hook_Calls(kNoGeneral);
        Suuryou_Slider_Set(kSliderFromStipend, 0, kSliderX, kSliderY);
        EXPECT_EQ(gamen_work.slider_amount, 42u);
        EXPECT_EQ(Hook_Calls(kNoGeneral), reported + 1);
    }
}

TEST_F(SliderTest, FollowingSliderTakesItsPositionFromTheAmount) {
    const struct {
        uint32_t max;
        uint32_t amount;
        int16_t pos;
    } cases[] = {
        {1000, 500, 100},  // 501 / 25 = 20 fortieths
        {1000, 1000, 200}, {1000, 0, 0},
        {39, 20, -1},  // below 40 there is no fortieth: the bar stays empty
        {0, 0, -1},        {40, 0xFFFFFFFFu, INT16_MAX},  // far beyond the maximum: saturates, drawn full
    };
    for (const auto& c : cases) {
        gamen_work = {};
        gamen_work.slider_max = c.max;
        gamen_work.slider_amount = c.amount;
        gamen_work.slider_pos = 150;
        Suuryou_Slider_Set(kSliderFollowAmount, 0, kSliderX, kSliderY);
        EXPECT_EQ(gamen_work.slider_pos, c.pos) << "max " << c.max << " amount " << c.amount;
        EXPECT_EQ(gamen_work.slider_amount, c.amount);
    }
    // The next frame draws what the amount gave, clamped to the full bar.
    plat::back_buffer().fill(kBlank);
    Suuryou_Slider_Set(kSliderFollowAmount, 0, kSliderX, kSliderY);
    EXPECT_EQ(Screen(695, 536), Source(8, 199, 408));
    EXPECT_EQ(Screen(696, 536), Source(8, 216, 380));
}

TEST_F(SliderTest, FrameAndFillAreDrawnFromSurface8) {
    gamen_work.slider_max = 1000;
    gamen_work.slider_pos = 100;
    Suuryou_Slider_Set(kSliderProportional, 0, kSliderX, kSliderY);
    // The frame: (0, 368)-(324, 408) at (480, 524).
    EXPECT_EQ(Screen(480, 524), Source(8, 0, 368));
    EXPECT_EQ(Screen(799, 563), Source(8, 319, 407));  // clipped at the screen's right edge
    EXPECT_EQ(Screen(480, 564), kBlank);
    // The fill: (0, 408)-(100, 424) at (496, 536), over the frame.
    EXPECT_EQ(Screen(496, 536), Source(8, 0, 408));
    EXPECT_EQ(Screen(595, 551), Source(8, 99, 423));
    EXPECT_EQ(Screen(596, 536), Source(8, 116, 380));

    // An empty bar draws the frame only; an unknown kind draws the frame and keeps the position.
    for (uint8_t kind : {uint8_t{0}, uint8_t{7}}) {
        plat::back_buffer().fill(kBlank);
        gamen_work.slider_pos = kind == 0 ? -1 : 300;
        Suuryou_Slider_Set(kind, 0, kSliderX, kSliderY);
        EXPECT_EQ(Screen(496, 536), Source(8, 16, 380)) << "kind " << int{kind};
    }
    EXPECT_EQ(gamen_work.slider_pos, 300);
}

TEST_F(SliderTest, PressOnTheTrackSetsThePosition) {
    const struct {
        int16_t x, y;
        int hit;
        int16_t pos;
    } cases[] = {
        {494, 538, 1, -2}, {495, 554, 1, -1}, {704, 546, 1, 208}, {600, 546, 1, 104},
        {493, 546, 0, 50}, {705, 546, 0, 50}, {600, 537, 0, 50},  {600, 555, 0, 50},
    };
    for (const auto& c : cases) {
        gamen_work = {};
        gamen_work.slider_pos = 50;
        EXPECT_EQ(Suuryou_Slider_Press(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(gamen_work.slider_pos, c.pos);
        EXPECT_EQ(gamen_work.slider_held, c.hit);
    }
}

}  // namespace
