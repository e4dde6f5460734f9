// Start-up: the order of its steps, its failures, and the display set-up's failure table.
#include <string>
#include <vector>

#include "core/ongaku_settei.h"
#include "core/sys_joutai.h"
#include "platform/process.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Each Rec_ step adds a label to the shell call log and then returns 1, forwards to the real step
// (device init, scene init), or returns 0 to force a failure. Some labels also record a value read
// at call time, so the expected log shows what each step saw.
int Rec_Device_Init() {
    Shell_Call("device init");
    return Gamen_Device_Init();
}
int Rec_Data_Check() {
    Shell_Call("data check");
    return 1;
}
int Rec_Map_Load() {
    Shell_Call("map tables");
    return 1;
}
// The first test expects the "(sound on)" label, which proves sound_on was 1 when the player was
// constructed.
int Rec_Sound_Construct() {
    Shell_Call(ongaku_settei.sound_on == 1 ? "sound player construct (sound on)" : "sound player construct");
    return 1;
}
// The label tells the shell's window id apart from any other value, which shows whether the window
// existed before sound init ran.
int Rec_Sound_Init(uint32_t window) {
    Shell_Call(window == kSysWindowId ? "sound player init" : "sound player init (no window)");
    return 1;
}
int Rec_Effects_Load() {
    Shell_Call("effects load");
    return 1;
}
// Logs the same label as Rec_Effects_Load, so the call sequence is unchanged; only the 0 return
// differs, and that is expected to switch sound off without stopping start-up.
int Rec_Effects_Fail() {
    Shell_Call("effects load");
    return 0;
}
int Rec_Scene_Init() {
    Shell_Call("scene init");
    return Sys_Scene_Init();
}
// Records whether a device context was present when the fonts were enumerated.
void Rec_Font_Enum() {
    Shell_Call(sys_joutai.device_context != 0 ? "font enumeration" : "font enumeration (no dc)");
}
void Rec_Font_Save() {
    Shell_Call("font file");
}
// The first test sets final_battle_mode to 1 yet expects the "final-battle mode 0" label, so
// start-up must have reset that mode to 0 before this step.
int Rec_Fonts() {
    Shell_Call(sys_joutai.final_battle_mode == 0 ? "final-battle mode 0, fonts" : "fonts");
    return 1;
}
// Returning 0 ends start-up with status 1 and no message box, while the sound-close exit step
// still runs.
int Rec_Fonts_Fail() {
    Shell_Call("fonts");
    return 0;
}
void Rec_Sound_Close() {
    Shell_Call("sound close");
}

// The braced list is assigned to sys_init_steps in member order, so its order decides which step
// each recorder replaces. Individual tests then overwrite single members such as effects_load or
// fonts_create.
void Record_Startup() {
    sys_init_steps = {Rec_Device_Init,  Rec_Data_Check, Rec_Map_Load,  Rec_Sound_Construct, Rec_Sound_Init,
                      Rec_Effects_Load, Rec_Scene_Init, Rec_Font_Enum, Rec_Font_Save,       Rec_Fonts};
    // Only the sound-close exit step is hooked; it closes the log whenever start-up reached the
    // init steps.
    sys_exit_steps.sound_close = Rec_Sound_Close;
}

class StartupTest : public ShellTest {};

TEST_F(StartupTest, RunsItsStepsInOrderAndEntersTheOpening) {
    Record_Startup();
    sys_joutai.final_battle_mode = 1;
    // A frame limit of 0 makes WinMain return 0 right after start-up instead of running frames.
    plat::headless::set_frame_limit(0);
    EXPECT_EQ(WinMain(1, 0, "", 1), 0);
    EXPECT_EQ(Shell_Calls(),
              (Strings{"device init", "data check", "map tables", "sound player construct (sound on)",
                       "sound player init", "effects load", "scene init", "font enumeration", "font file",
                       "final-battle mode 0, fonts", "sound close"}));
    // The window is made first, then the display in window mode, then twelve 800x600 work
    // surfaces; the two cursor_show entries come before and after the display set-up.
    EXPECT_EQ(Shell_Log({"create_window", "text_input_off", "show_window", "display_init", "raise_window",
                         "create_surface", "cursor_show"}),
              (Strings{"create_window", "text_input_off", "show_window", "cursor_show -1",
                       "display_init window", "raise_window", "create_surface 800x600",
                       "create_surface 800x600", "create_surface 800x600", "create_surface 800x600",
                       "create_surface 800x600", "create_surface 800x600", "create_surface 800x600",
                       "create_surface 800x600", "create_surface 800x600", "create_surface 800x600",
                       "create_surface 800x600", "create_surface 800x600", "cursor_show -2"}));
    // Scene 2 is the opening, where the window procedure ignores Close.
    EXPECT_EQ(sys_joutai.scene, 2);
    EXPECT_EQ(sys_joutai.game_state, 1);
    EXPECT_EQ(sys_joutai.opposing_house, -1);
    EXPECT_EQ(sys_joutai.window, kSysWindowId);
    EXPECT_EQ(ongaku_settei.sound_on, 1);
}

TEST_F(StartupTest, EffectsThatFailToLoadSwitchSoundOff) {
    Record_Startup();
    sys_init_steps.effects_load = Rec_Effects_Fail;
    plat::headless::set_frame_limit(0);
    EXPECT_EQ(WinMain(1, 0, "", 1), 0);
    EXPECT_EQ(ongaku_settei.sound_on, 0);
    EXPECT_EQ(Shell_Calls().back(), "sound close");  // start-up went on to the end
}

TEST_F(StartupTest, FailingWorkSurfaceShowsItsMessageAndEnds) {
    Record_Startup();
    // The display comes up; the fourth work surface cannot be made.
    plat::headless::fail_surface_creation_after(3);
    // The failing surface is logged before the message box and the window is destroyed after it.
    // The step list stops after scene init, skipping the font steps, but sound close still runs.
    EXPECT_EQ(WinMain(1, 0, "", 1), 1);
    EXPECT_EQ(Shell_Log({"message_box", "destroy_window", "create_surface 800x600 failed"}),
              (Strings{"create_surface 800x600 failed",
                       U8(u8"message_box 画面外サーフェスの作成の初期化に失敗"), "destroy_window"}));
    EXPECT_EQ(Shell_Calls(),
              (Strings{"device init", "data check", "map tables", "sound player construct (sound on)",
                       "sound player init", "effects load", "scene init", "sound close"}));
    EXPECT_FALSE(plat::window_exists());
}

TEST_F(StartupTest, FailingFontsEndWithoutAMessageAndStillShutDown) {
    Record_Startup();
    sys_init_steps.fonts_create = Rec_Fonts_Fail;
    // No frame limit is needed because start-up ends before the main loop.
    EXPECT_EQ(WinMain(1, 0, "", 1), 1);
    EXPECT_TRUE(Shell_Log({"message_box"}).empty());
    // The sound worker is joined even though the window was kept by the failure.
    EXPECT_EQ(Shell_Calls().back(), "sound close");
    EXPECT_FALSE(plat::window_exists());
}

TEST_F(StartupTest, FailingWindowShowsItsMessage) {
    Record_Startup();
    // Window creation fails before any init step runs, so the call log stays empty.
    plat::headless::fail_create_window();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(WinMain(1, 0, "", 1), 1);
    // No window to draw a box in: the text goes to the terminal, after the title.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), U8(u8"覇道連環IV: Windowsの作成に失敗しました\n"));
    EXPECT_EQ(Shell_Log({"message_box"}), (Strings{U8(u8"message_box Windowsの作成に失敗しました")}));
    EXPECT_TRUE(Shell_Calls().empty());
}

TEST_F(StartupTest, DesktopOf800x600RunsFullScreen) {
    // A desktop exactly 800x600 selects full screen, and the display is then set up in full-screen
    // mode.
    Use_Demo_Folder();
    plat::headless::set_desktop_size({800, 600});
    plat::headless::set_frame_limit(0);
    EXPECT_EQ(WinMain(1, 0, "", 1), 0);
    EXPECT_TRUE(gamen_full_screen);
    EXPECT_EQ(Shell_Log({"display_init"}), (Strings{"display_init fullscreen"}));
}

// The display set-up's failures: the message (none for some) and whether the window goes.
struct DeviceFailure {
    // Mode the window and Gamen_Device_Init are set up for.
    bool full_screen;
    // Display step made to fail; Ok means every step succeeds.
    plat::DisplayInit failure;
    int back_bits;  // reported bit count of the back buffer
    // Expected message-box text, or nullptr when no box may appear.
    const char8_t* message;
    bool window_destroyed;
};

// In both modes a failure before the back buffer shows its message and destroys the window, while
// a back-buffer failure shows nothing and keeps the window. A display that comes up with 8
// back-buffer bits still fails, with a message only in window mode. The display-mode step exists
// only in full screen, and the cooperative-level message differs between modes.
const DeviceFailure kDeviceFailures[] = {
    {false, plat::DisplayInit::NoDevice, 16, u8"DirectDrawOBJの初期化に失敗", true},
    {false, plat::DisplayInit::CooperativeLevel, 16, u8"WindowModeの初期化に失敗", true},
    {false, plat::DisplayInit::Primary, 16, u8"Primaryの初期化に失敗", true},
    {false, plat::DisplayInit::Spare, 16, u8"Backbufferの初期化に失敗", true},
    {false, plat::DisplayInit::BackBuffer, 16, nullptr, false},
    {false, plat::DisplayInit::Ok, 8, u8"このゲームの起動はハイカラーでお願い致します", false},
    {true, plat::DisplayInit::NoDevice, 16, u8"DirectDrawOBJの初期化に失敗", true},
    {true, plat::DisplayInit::CooperativeLevel, 16, u8"SetCooperativeLevelの初期化に失敗", true},
    {true, plat::DisplayInit::DisplayMode, 16, u8"SetDispalModeの初期化に失敗", true},
    {true, plat::DisplayInit::Primary, 16, u8"Primaryの初期化に失敗", true},
    {true, plat::DisplayInit::Spare, 16, u8"Backbufferの初期化に失敗", true},
    {true, plat::DisplayInit::BackBuffer, 16, nullptr, false},
    {true, plat::DisplayInit::Ok, 8, nullptr, false},
};

// Event sink for the windows the table test creates directly.
void Ignore_Event(const plat::Event&) {}

TEST_F(StartupTest, DisplayFailuresShowTheirMessageAndDestroyTheWindowAsListed) {
    for (const DeviceFailure& c : kDeviceFailures) {
        SCOPED_TRACE(std::string(c.full_screen ? "full screen " : "window ") +
                     std::to_string(static_cast<int>(c.failure)) + " bits " + std::to_string(c.back_bits));
        // Resetting between rows clears the log and any window left by the previous row, so each
        // row starts from a fresh window.
        plat::headless::reset();
        ASSERT_TRUE(plat::create_window("t", c.full_screen, 0, 0, Ignore_Event));
        gamen_full_screen = c.full_screen;
        plat::headless::fail_display_init(c.failure);
        plat::headless::set_back_buffer_bits(c.back_bits);
        // Every row fails, including the Ok rows with 8 back-buffer bits.
        EXPECT_EQ(Gamen_Device_Init(), 0);
        const Strings boxes = Shell_Log({"message_box"});
        if (c.message != nullptr) {
            EXPECT_EQ(boxes, Strings{"message_box " + U8(c.message)});
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(plat::window_exists(), !c.window_destroyed);
    }
}

}  // namespace
