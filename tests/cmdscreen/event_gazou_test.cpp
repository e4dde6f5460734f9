// The event picture of the update phase in the all-computer mode, against the same call with
// the mode off, on a world without picture files.
#include "cmdscreen/event_gazou.h"

#include <gtest/gtest.h>

#include "core/map_gamen.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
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

}  // namespace
