// The event picture of the update phase in the all-computer mode, against the same call with
// the mode off, on a world without picture files.
#include "cmdscreen/event_gazou.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/map_gamen.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "map/map_view.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "support/fixture_world.h"
#include "support/hook_expect.h"
#include "support/test_display.h"

namespace {

class EventGazouTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        Test_Display_Open();
        Fixture_World_Reset();
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        plat::back_buffer().fill(0x1234);
    }
    void TearDown() override {
        auto_mode_flag = 0;
        Gamen_WorkSurface_Release();
    }
    static bool Back_Untouched() {
        const plat::Surface& b = plat::back_buffer();
        for (int y = 0; y < b.height(); ++y) {
            for (int x = 0; x < b.width(); ++x) {
                if (b.pixel(x, y) != 0x1234)
                    return false;
            }
        }
        return true;
    }
};

TEST_F(EventGazouTest, TheAllComputerModeLoadsKeepsAndDrawsNothing) {
    struct Case {
        int8_t sub_state;
        uint8_t loaded;
    };
    for (const Case c :
         {Case{SUB_EVENT_GAZOU_YOMI, 0}, Case{SUB_EVENT_GAZOU_HYOUJI, 1}, Case{SUB_EVENT_GAZOU_OWARI, 1}}) {
        auto_mode_flag = 1;
        sys_joutai.sub_state = c.sub_state;
        event_gazou_loaded = c.loaded;
        map_gamen.event_province = 255;
        map_gamen.highlight_count = 2;
        map_gamen.highlight[0] = 3;
        Event_Gazou_Show(6, 3);
        EXPECT_EQ(sys_joutai.sub_state, c.sub_state) << int{c.sub_state};
        EXPECT_EQ(event_gazou_loaded, c.loaded) << int{c.sub_state};
        EXPECT_EQ(map_gamen.event_province, 255) << int{c.sub_state};
        EXPECT_EQ(map_gamen.highlight_count, 2) << int{c.sub_state};
        EXPECT_TRUE(Back_Untouched()) << int{c.sub_state};
    }
    EXPECT_EQ(Hook_Calls("Event_Gazou_Show"), 0);

    // The mode off: the same first call tries the picture (there is none), keeps the highlight
    // and moves on to showing.
    auto_mode_flag = 0;
    Expect_Hook("Event_Gazou_Show");
    sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
    Event_Gazou_Show(6, 3);
    EXPECT_EQ(sys_joutai.sub_state, SUB_EVENT_GAZOU_HYOUJI);
    EXPECT_EQ(event_gazou_loaded, 0);
    EXPECT_EQ(map_gamen.event_province, 3);
}

// The picture on show is drawn once and kept: a frame in which nothing was drawn over the screen
// draws nothing, and what each frame shows is what drawing the picture again would show, after a
// drawing over it, a new picture in its surface and a province lit.
TEST_F(EventGazouTest, APictureOnShowIsDrawnOnceAndKeptUntilItChanges) {
    plat::Surface* picture = Gamen_Surface_Get(6);
    ASSERT_NE(picture, nullptr);
    picture->fill(0x0421);
    picture->fill_rect({10, 10, 200, 100}, 0xF800);
    // The province pieces' pictures, as loaded.
    for (int s : {KUNI_PIECE_SURFACE2, KUNI_PIECE_SURFACE3})
        Gamen_Surface_Get(s)->fill(0);
    event_gazou_loaded = 1;
    map_gamen.highlight_count = 0;
    sys_joutai.sub_state = SUB_EVENT_GAZOU_HYOUJI;
    plat::Surface& back = plat::back_buffer();
    auto shown = [&] {
        std::vector<uint16_t> pixels;
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                pixels.push_back(back.pixel(x, y));
        return pixels;
    };
    // What the picture leaves drawn again whatever is kept: the same call with the keeping forgotten.
    auto drawn_anew = [&] {
        const std::vector<uint16_t> before = shown();
        back.set_pixel(0, 0, back.pixel(0, 0));  // a drawing: nothing kept is taken as shown
        Event_Gazou_Show(6, -1);
        std::vector<uint16_t> want = shown();
        const size_t w = static_cast<size_t>(back.width());
        for (int y = 0; y < back.height(); ++y)
            std::copy_n(&before[static_cast<size_t>(y) * w], w, back.row(y));
        return want;
    };

    std::vector<uint16_t> want = drawn_anew();
    Event_Gazou_Show(6, -1);
    EXPECT_TRUE(shown() == want) << "first frame";
    EXPECT_EQ(back.pixel(15, MAP_VIEW_TOP + 15), 0xF800);
    const uint64_t stamp = back.stamp();
    Event_Gazou_Show(6, -1);
    EXPECT_EQ(back.stamp(), stamp) << "a frame that only waits draws nothing";
    EXPECT_TRUE(shown() == want);

    back.fill_rect({0, MAP_VIEW_TOP, 300, MAP_VIEW_TOP + 50}, 0xFFFF);
    Event_Gazou_Show(6, -1);
    EXPECT_TRUE(shown() == want) << "after a drawing over the picture";

    picture->fill_rect({0, 0, 20, 20}, 0x07E0);
    want = drawn_anew();
    Event_Gazou_Show(6, -1);
    EXPECT_TRUE(shown() == want) << "after a new picture";
    EXPECT_EQ(back.pixel(5, MAP_VIEW_TOP + 5), 0x07E0);

    map_gamen.highlight[0] = 14;
    map_gamen.highlight_count = 1;
    const uint64_t unlit = back.stamp();
    Event_Gazou_Show(6, -1);
    EXPECT_NE(back.stamp(), unlit) << "a province lit is drawn";
}

}  // namespace
