// The scroll bars of the politics dialog's lists: the list kind each step's arrows scroll, and the
// wheel over 転封's two lists.
#include <gtest/gtest.h>

#include <string>

#include "naisei_fixture.h"
#include "naisei_world_kit.h"
#include "screens_politics/naisei_tenpu.h"
#include "ui/list_window.h"

namespace {

class NaiseiScroll : public NaiseiKitTest {
protected:
    void SetUp() override {
        NaiseiKitTest::SetUp();
        Kit_World();
        for (int i = 0; i < 40; ++i) {
            const auto g = static_cast<int16_t>(300 + i);
            Naisei_Busyo(g, 11);
            siji_sagyou.busyo_list[i] = g;
            // Castles of the fief transfer, titles, or the commanders of 寄騎配備: ids of all three.
            siji_sagyou.castle_list[i] = static_cast<int16_t>(10 + i % 15);
            siji_sagyou.castle_list2[i] = static_cast<int16_t>(10 + i % 15);
            siji_sagyou.province_list[i] = static_cast<int8_t>(1 + i % 3);
        }
        siji_sagyou.busyo_kazu = 40;
        siji_sagyou.castle_count = 40;
        siji_sagyou.castle_count2 = 40;
        siji_sagyou.province_count = 40;
        siji_sentaku.dialog_open = 1;
    }
    static void Command(int n, int8_t step) {
        sys_joutai.meirei_bangou = static_cast<int8_t>(n);
        siji_sentaku.meirei_bangou_jikkou = static_cast<int8_t>(n);
        siji_sagyou.siji_step = step;
    }
};

// Each step's arrows scroll its own list (the kinds of the step table) and no other.
TEST_F(NaiseiScroll, EachStepsArrowsScrollItsList) {
    struct Case {
        int n;
        int8_t step;
        uint8_t kind;
        int16_t* top;  // the top row the kind moves (the province top row is a byte: read apart)
        int16_t bar_x;
        int16_t track_top;
        int16_t track_bottom;
    };
    const Case cases[] = {
        {4, 2, 0, &siji_sagyou.busyo_top, 778, 116, 550},
        {16, 7, 1, &siji_sagyou.castle_top, 778, 116, 550},
        {17, 8, 6, &siji_sagyou.castle_top, 624, 136, 505},
        {17, 9, 5, &siji_sagyou.busyo_top, 264, 136, 505},
        {13, 12, 15, &siji_sagyou.castle_top, 776, 138, 270},
        {13, 12, 16, &siji_sagyou.castle_top2, 776, 391, 525},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " kind " + std::to_string(c.kind));
        SetUp();
        Command(c.n, c.step);
        List_ScrollThumb_Keisan(c.kind == 1 ? 0 : c.kind, c.bar_x, c.track_top, c.track_bottom,
                                static_cast<int16_t>(40));
        const int16_t busyo_top = siji_sagyou.busyo_top;
        const int16_t castle_top = siji_sagyou.castle_top;
        const int16_t castle_top2 = siji_sagyou.castle_top2;
        const List_Arrow_Boxes& b = List_Kind_Get(c.kind)->arrow;
        const kit_point down = {(b.left + b.right) / 2, (b.down_top + b.down_bottom) / 2};
        Press(down);
        for (int i = 0; i < 6; ++i)
            Frame();
        Release(down);
        EXPECT_GT(*c.top, 0);
        // The other top rows stay.
        for (const int16_t* other :
             {&siji_sagyou.busyo_top, &siji_sagyou.castle_top, &siji_sagyou.castle_top2}) {
            if (other != c.top) {
                const int16_t before = other == &siji_sagyou.busyo_top    ? busyo_top
                                       : other == &siji_sagyou.castle_top ? castle_top
                                                                          : castle_top2;
                EXPECT_EQ(*other, before);
            }
        }
    }
}

// A notch of the wheel over 転封's upper list scrolls it alone, over the lower list the lower alone.
TEST_F(NaiseiScroll, TheWheelScrollsTheTenpuListUnderThePointer) {
    Command(13, 12);
    gamen_work.dialog_phase = 0;
    Naisei_TenpuThumb_Set();
    Wheel({600, 200}, 1);
    Frame();
    EXPECT_EQ(siji_sagyou.castle_top, 3);
    EXPECT_EQ(siji_sagyou.castle_top2, 0);
    EXPECT_EQ(wheel_joutai.pending, 0);
    Wheel({600, 450}, 1);
    Frame();
    EXPECT_EQ(siji_sagyou.castle_top, 3);
    EXPECT_EQ(siji_sagyou.castle_top2, 3);
    // Between the lists (the button row) the wheel waits.
    Wheel({600, 330}, 1);
    Frame();
    EXPECT_EQ(siji_sagyou.castle_top, 3);
    EXPECT_EQ(siji_sagyou.castle_top2, 3);
    EXPECT_EQ(wheel_joutai.pending, 1);
    // At step 5 the upper list is the province list.
    Command(13, 5);
    Wheel({600, 200}, 1);
    Frame();
    EXPECT_EQ(siji_sagyou.province_top, 3);
}

}  // namespace
