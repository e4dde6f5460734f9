// The castle label of the province map and the event picture of the update phase.
#include "cmdscreen/siji_siro_label.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cmdscreen/event_gazou.h"
#include "core/jikoku_list.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "siji_draw_fixture.h"
#include "support/hook_expect.h"

namespace {

// Province 2 holds castles 10 and 11; castle 20 lies in province 3.
constexpr int8_t kProvince = 2;
constexpr int16_t kCastle = 10;
constexpr int16_t kOtherCastle = 20;
// The plate's source rect. The tests expect it at the castle mark's x minus 38 and y plus 124,
// with the name 3 pixels lower.
constexpr siji_kit_rect kPlate = {690, 2, 798, 22};

// Sets up province 2 with castles 10 and 11 and province 3 with castle 20, all the player's, with
// marks at (200, 150), (300, 300) and (100, 60). Province 2 is shown, no panel castle is picked,
// and the pointer rests at (10, 10), over no mark.
class SijiDemoLabel : public SijiDrawTest {
protected:
    void SetUp() override {
        SijiDrawTest::SetUp();
        if (IsSkipped())
            return;
        // Clears the origin and both ranges of every province first, so only the two provinces set
        // below hold castles and nothing from an earlier test remains.
        for (int p = 0; p < KUNI_MAX; ++p) {
            kuni_map_genten[p] = {0, 0};
            kuni_siro_range[p] = {0, 0};
            map_mark_range2[p] = {0, 0};
        }
        Fixture_Province(kProvince, kCastle, kCastle + 2);
        Fixture_Province(3, kOtherCastle, kOtherCastle + 1);
        // A range ends one past its last castle: {10, 12} holds 10 and 11, and {20, 21} holds 20
        // alone.
        kuni_siro_range[kProvince] = {kCastle, kCastle + 2};
        kuni_siro_range[3] = {kOtherCastle, kOtherCastle + 1};
        Fixture_Castle(kCastle, kProvince, kPlayer);
        Fixture_Castle(kCastle + 1, kProvince, kPlayer);
        Fixture_Castle(kOtherCastle, 3, kPlayer);
        siro_mark_zahyou[kCastle] = {200, 150};
        siro_mark_zahyou[kCastle + 1] = {300, 300};
        siro_mark_zahyou[kOtherCastle] = {100, 60};
        // Castle 20 lies outside the shown province; the panel test reaches it through
        // pointed_castle.
        map_gamen.current_province = kProvince;
        jikoku_list.pointed_castle = -1;
        Pointer(10, 10);
    }
    static void Pointer(int x, int y) {
        mouse_joutai.x = static_cast<int16_t>(x);
        mouse_joutai.y = static_cast<int16_t>(y);
    }
    static void Castle_Name(int16_t castle, const char* name, size_t n) {
        std::memset(siro_table[castle].name, 0, SIRO_NAME_LEN);
        // Exactly n bytes are written after zeroing, so n, not the literal's terminator, sets the
        // name's length; 8 bytes fill the field with no NUL.
        std::memcpy(siro_table[castle].name, name, n);
    }
};

TEST_F(SijiDemoLabel, PlateAndNameUnderTheCastleUnderThePointer) {
    const struct {
        const char* name;
        size_t bytes;
        const char* text;  // nullptr: the plate alone
        // The name's x offset from the mark's x; it falls as the name lengthens: +2 at 2 bytes, -4
        // at 4, -20 at 8.
        int dx;
    } cases[] = {
        {"小田", 4, "小田城", -4},
        {"堺", 2, "堺城", 2},
        {"小田原山", 8, "小田原山城", -20},
        {"小田ｱ", 5, nullptr, 0},
    };
    // The pointer inside castle 10's mark, whose mark lies at (200, 150): screen y 242 to 274.
    Pointer(215, 250);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case renames castle 10; the 5-byte name, odd in length and ending in a half-width
        // character, leaves the plate alone.
        Castle_Name(kCastle, c.name, c.bytes);
        // The plate is expected in every case, even when the name is not drawn.
        std::vector<siji_op> want = {Kit(200 - 38, 150 + 124, kPlate)};
        if (c.text != nullptr)
            want.push_back(Text(c.text, 200 + c.dx, 150 + 127, 1));
        EXPECT_TRUE(Draws(Siji_SiroLabel_Draw, want));
    }
    // At (10, 500) the pointer is below both marks of province 2.
    Pointer(10, 500);
    EXPECT_TRUE(Draws(Siji_SiroLabel_Draw, {})) << "no castle under the pointer";
}

TEST_F(SijiDemoLabel, ThePanelsCastleGetsItsPlateWhereverThePointerIs) {
    Castle_Name(kOtherCastle, "堺", 2);
    // Castle 20 is outside the shown province and the pointer is on castle 10's mark, yet castle
    // 20 gets the plate: the panel's castle comes before the pointer.
    jikoku_list.pointed_castle = kOtherCastle;
    Pointer(215, 250);
    EXPECT_TRUE(Draws(Siji_SiroLabel_Draw, {Kit(100 - 38, 60 + 124, kPlate), Text("堺城", 102, 187, 1)}));
    // A bad panel castle draws nothing and is reported.
    Expect_Hook("Siji_SiroLabel_Draw");
    // Castle 600 draws nothing, and the hook armed above counts exactly one report.
    jikoku_list.pointed_castle = 600;
    EXPECT_TRUE(Draws(Siji_SiroLabel_Draw, {}));
    EXPECT_EQ(Hook_Calls("Siji_SiroLabel_Draw"), 1);
}

TEST(EventGazou, FileNamesTakeTwoDigits) {
    const struct {
        int8_t n;
        const char* file;
    } cases[] = {{5, "event\\e05.bmp"},  {7, "event\\e07.bmp"}, {15, "event\\e15.bmp"},
                 {34, "event\\e34.bmp"}, {0, "event\\e00.bmp"}, {100, "event\\e10.bmp"}};
    // Numbers below 100 get a leading zero to two digits; 100 gives e10, so even a three-digit
    // number yields a two-digit name.
    for (const auto& c : cases) {
        char file[32];
        Event_Gazou_Name(c.n, file, sizeof file);
        EXPECT_STREQ(file, c.file) << int{c.n};
    }
}

class SijiDemoEvent : public SijiDrawTest {
protected:
    // Whether work surface 6 holds the event picture of that number.
    static bool Holds(int n) {
        char file[32];
        Event_Gazou_Name(static_cast<int8_t>(n), file, sizeof file);
        // Loads picture n into surface 9 and compares surface 6 with it over 384 by 224, the rect
        // the tests expect shown. A failed load counts as not holding it.
        if (Gamen_Bmp_Load(9, file) != 1)
            return false;
        for (int y = 0; y < 224; ++y) {
            for (int x = 0; x < 384; ++x) {
                if (gamen_surface[6]->pixel(x, y) != gamen_surface[9]->pixel(x, y))
                    return false;
            }
        }
        return true;
    }
};

TEST_F(SijiDemoEvent, LoadsOnceThenShowsUntilTheEventEnds) {
    static std::vector<std::string> order;
    order.clear();
    siji_calls.map_kunihighlight_draw = [] {
        // Pixel (10, 100) lies inside the picture's area placed at (0, 92). A zero there when the
        // highlights draw means they came before the picture, on the cleared buffer.
        order.push_back(plat::back_buffer().pixel(10, 100) == 0 ? "highlights"
                                                                : "highlights after the picture");
    };
    // The load sub-state: the first call loads picture 5, moves to the showing sub-state and sets
    // event_province to 255.
    sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
    Clear();
    Event_Gazou_Show(5, -1);
    EXPECT_EQ(sys_joutai.sub_state, SUB_EVENT_GAZOU_HYOUJI);
    EXPECT_EQ(map_gamen.event_province, 255);
    EXPECT_TRUE(Holds(5));
    // The picture comes from surface 6, placed at (0, 92).
    EXPECT_TRUE(Shows(0, 92, {0, 0, 384, 224}, false, 6));
    EXPECT_EQ(order, (std::vector<std::string>{"highlights"}));
    // Later frames redraw without loading, whatever number they pass.
    Clear();
    // In the showing sub-state the number 34 is ignored: surface 6 still holds picture 5, and the
    // highlights draw a second time.
    Event_Gazou_Show(34, -1);
    EXPECT_TRUE(Holds(5));
    EXPECT_TRUE(Shows(0, 92, {0, 0, 384, 224}, false, 6));
    EXPECT_EQ(order.size(), 2u);
    // The end clears the highlights and draws nothing.
    map_gamen.highlight_count = 3;
    sys_joutai.sub_state = SUB_EVENT_GAZOU_OWARI;
    EXPECT_TRUE(Draws([] { Event_Gazou_Show(5, -1); }, {}));
    EXPECT_EQ(map_gamen.highlight_count, 0);
    EXPECT_EQ(order.size(), 2u);
    // Picture 7.
    sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
    Event_Gazou_Show(7, -1);
    EXPECT_TRUE(Holds(7));
}

// A picture that cannot be loaded is not shown: surface 6 keeps what it held (another picture, a
// battle map) and that must not pass for the event's picture.
TEST_F(SijiDemoEvent, AFailedLoadShowsNoPicture) {
    // Loads picture 5 first so surface 6 holds a picture that a failed load must not show.
    sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
    Event_Gazou_Show(5, -1);
    static int highlights = 0;
    highlights = 0;
    siji_calls.map_kunihighlight_draw = [] { ++highlights; };
    Expect_Hook("Event_Gazou_Show");  // reported once, when the load fails
    // Picture 10 fails to load, yet the sub-state still moves on and the highlights still draw,
    // with no picture.
    sys_joutai.sub_state = SUB_EVENT_GAZOU_YOMI;
    EXPECT_TRUE(Draws([] { Event_Gazou_Show(10, -1); }, {}));
    EXPECT_EQ(sys_joutai.sub_state, SUB_EVENT_GAZOU_HYOUJI);
    EXPECT_EQ(highlights, 1);
    EXPECT_EQ(Hook_Calls("Event_Gazou_Show"), 1);
    // The next frame again shows no picture and draws the highlights, but makes no second report.
    EXPECT_TRUE(Draws([] { Event_Gazou_Show(10, -1); }, {}));
    EXPECT_EQ(highlights, 2);
    EXPECT_EQ(Hook_Calls("Event_Gazou_Show"), 1) << "reported once";
}

}  // namespace
