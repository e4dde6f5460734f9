// The device choice of the display set-up: the first display offering 800x600 RGB 16-bit becomes
// the device; without one, or when the displays cannot be listed, the default display is taken.
#include <string>
#include <vector>

#include "gfx/gamen_device.h"
#include "platform/headless.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"
#include "support/hook_expect.h"

namespace {

using Strings = std::vector<std::string>;

// Builds a display entry for the headless platform from a name and its list of modes; the second
// field is the same fixed text for every display made here.
plat::DisplayInfo Display(const char* name, std::vector<plat::DisplayMode> modes) {
    return plat::DisplayInfo{name, "headless", std::move(modes)};
}

// Every mode made here is 16-bit with the RGB flag set, so only the size decides whether it
// matches 800x600 RGB 16-bit.
plat::DisplayMode Mode(int w, int h) {
    return plat::DisplayMode{w, h, 16, true};
}

class DeviceChoiceTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The window exists before any display set-up runs, and the log is cleared afterwards so
        // that Displays sees only the calls of the set-up under test.
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, [](const plat::Event&) {}));
        plat::headless::clear_call_log();
    }
    // Keeps only the logged calls whose names start with "display_", which covers listing, mode
    // reports, the choice and the init.
    static Strings Displays() { return Shell_Log({"display_"}); }
};

TEST_F(DeviceChoiceTest, TheFirstDisplayWithTheGamesModeBecomesTheDevice) {
    plat::headless::set_displays({Display("A", {Mode(1024, 768), Mode(640, 480)}),
                                  Display("B", {Mode(1280, 1024), Mode(800, 600), Mode(640, 480)}),
                                  Display("C", {Mode(800, 600)})});
    // Takes the hook count before the set-up; an unchanged count afterwards shows that finding the
    // mode reports nothing.
    const int reports = Hook_Calls();
    EXPECT_EQ(Gamen_Window_Init(), 1);
    // Display A lists both its modes without a match, and B stops at 800x600, so its 640x480 is
    // never listed. C is never visited, and index 1 becomes the device.
    EXPECT_EQ(Displays(), (Strings{"display_enum", "display_mode 0 1024x768", "display_mode 0 640x480",
                                   "display_mode 1 1280x1024", "display_mode 1 800x600", "display_choose 1",
                                   "display_init window"}));
    EXPECT_EQ(plat::headless::chosen_display(), 1);
    EXPECT_EQ(Hook_Calls(), reports);
}

TEST_F(DeviceChoiceTest, WithoutTheGamesModeEveryDisplayIsTriedAndTheDefaultTaken) {
    plat::headless::set_displays({Display("A", {Mode(1024, 768)}), Display("B", {Mode(1280, 1024)})});
    // Only the fallback to the default display is reported, and this test expects exactly that
    // report.
    Expect_Hook("Gamen_Device_Choose");  // the default display taken is reported
    EXPECT_EQ(Gamen_FullScreen_Init(), 1);
    EXPECT_EQ(Displays(), (Strings{"display_enum", "display_mode 0 1024x768", "display_mode 1 1280x1024",
                                   "display_choose 0", "display_init fullscreen"}));
    EXPECT_EQ(plat::headless::chosen_display(), 0);
}

TEST_F(DeviceChoiceTest, AFailedEnumerationTakesTheDefaultDisplay) {
    plat::headless::set_displays({Display("A", {Mode(1024, 768)}), Display("B", {Mode(800, 600)})});
    // With listing failing, no mode is reported and the walk goes straight to index 0.
    plat::headless::fail_display_enum();
    Expect_Hook("Gamen_Device_Choose");
    EXPECT_EQ(Gamen_Window_Init(), 1);
    EXPECT_EQ(Displays(),
              (Strings{"display_enum", "display_enum failed", "display_choose 0", "display_init window"}));
}

// A mode matches only at 800x600, RGB and 16 bits; its match stops the walk.
TEST(DeviceChoice, ModeCallbackAnswers) {
    const struct {
        plat::DisplayMode mode;
        int goes_on;
    } cases[] = {{{800, 600, 16, true}, 0},
                 {{800, 600, 32, true}, 1},
                 {{800, 600, 16, false}, 1},
                 {{800, 480, 16, true}, 1},
                 {{640, 600, 16, true}, 1}};
    for (const auto& c : cases) {
        // A fresh context for each case: found is set only by a match, and the callback returns 0
        // then to stop the walk.
        gamen_enum_context context;
        EXPECT_EQ(Gamen_Mode_Enum(&c.mode, &context), c.goes_on);
        EXPECT_EQ(context.found, c.goes_on == 0);
    }
}

}  // namespace
