// The title menu and the options screen on the demo world: their pictures, the hover and click
// areas, the rule switches, and the right button of the slot screen and the house choice.
#include "flow/title.h"

#include <string>

#include "core/gamen_work.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "flow/save_file.h"
#include "flow/title_fixture.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kGrey = (16 << 11) | (32 << 5) | 16;  // (128, 128, 128)

// Pixels of the colour inside a rectangle of the back buffer.
int Count(uint16_t colour, int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            n += plat::back_buffer().pixel(x, y) == colour;
    }
    return n;
}

class TitleDemo : public TitleDemoTest {
protected:
    void SetUp() override {
        TitleDemoTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(Title_Scene_Start(), 1);
        ASSERT_EQ(siji_sagyou.gyou_sentaku[0], 3);
    }
    void Options_Open() {
        Gamen_Kirikae_Request(KIRIKAE_TAITORU_OPTION);
        Frames_Until_Settled();
        ASSERT_EQ(sys_joutai.game_state, TAITORU_OPTION);
    }
};

TEST_F(TitleDemo, MenuWithTheFirstScenarioHovered) {
    Move(400, 300);
    EXPECT_EQ(gamen_kirikae.target_code, 1);
    ASSERT_EQ(Taitoru_Menu_Draw(), 1);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "title_menu"));
    // The hovered item's texts are white, the others grey; without a saved game the continue
    // item says so.
    EXPECT_GT(Count(kWhite, 132, 264, 696, 330), 100);
    EXPECT_EQ(Count(kGrey, 132, 264, 696, 330), 0);
    EXPECT_GT(Count(kGrey, 132, 344, 696, 410), 100);
    EXPECT_GT(Count(kGrey, 132, 184, 696, 248), 100);
    EXPECT_EQ(Count(kWhite, 132, 184, 696, 248), 0);
}

TEST_F(TitleDemo, ContinueNeedsASavedGame) {
    Move(400, 200);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_NASI);
    Press(400, 200);
    Release(400, 200);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    EXPECT_EQ(Clicks(), 0);

    // The title looks at the save folder as it opens.
    Directory_Write({3});
    Move(400, 200);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_NASI);
    ASSERT_EQ(Title_Scene_Start(), 1);
    Move(400, 200);
    EXPECT_EQ(gamen_kirikae.target_code, 0);
    ASSERT_EQ(Taitoru_Menu_Draw(), 1);
    EXPECT_GT(Count(kWhite, 132, 184, 696, 248), 100);
    Click(400, 200);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    Frames_Until_Settled();
    EXPECT_EQ(sys_joutai.scene, SCENE_TAITORU);
    EXPECT_EQ(sys_joutai.game_state, TAITORU_SLOT);
    EXPECT_EQ(sys_joutai.sub_state, SUB_SLOT_LOAD);
}

TEST_F(TitleDemo, HoverAndClickAreas) {
    Directory_Write({0});
    ASSERT_EQ(Title_Scene_Start(), 1);
    struct Case {
        int x, y;
        int8_t item;
    };
    const Case cases[] = {
        {104, 169, 0}, {696, 248, 0}, {400, 249, -1}, {400, 252, -1}, {400, 253, 1},  {400, 332, 1},
        {400, 333, 2}, {400, 412, 2}, {400, 413, 3},  {400, 492, 3},  {400, 493, -1}, {400, 496, -1},
        {400, 497, 4}, {400, 572, 4}, {400, 573, -1}, {103, 300, -1}, {697, 300, -1}, {400, 168, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Move(c.x, c.y);
        EXPECT_EQ(gamen_kirikae.target_code, c.item);
        if (c.item >= 1 && c.item <= 3) {
            EXPECT_EQ(siji_sagyou.busyo_list[0], c.item);
        }
        Press(c.x, c.y);
        Release(c.x, c.y);
        EXPECT_EQ(gamen_kirikae.pending, c.item >= 0 ? 1 : 0);
        EXPECT_EQ(gamen_kirikae.target_code, c.item);
        gamen_kirikae.pending = 0;
    }
    // Without the scenario pack's three scenarios a click does nothing; the hover still works.
    for (uint8_t count : {0, 1, 4}) {
        siji_sagyou.gyou_sentaku[0] = count;
        Click(400, 300);
        EXPECT_EQ(gamen_kirikae.target_code, 1);
        EXPECT_EQ(gamen_kirikae.pending, 0) << int{count};
    }
    siji_sagyou.gyou_sentaku[0] = 3;
    // A press on the first scenario released in the gap below, with no movement between, starts
    // nothing.
    Move(400, 300);
    Press(400, 300);
    Release(400, 250);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_NASI);
}

TEST_F(TitleDemo, OptionsWithTheFirstRowLit) {
    Options_Open();
    rule_settei.successor = 1;
    rule_settei.successor_name = 0;
    rule_settei.random_houses = 1;
    Move(300, 200);
    EXPECT_EQ(gamen_kirikae.target_code, 3);
    ASSERT_EQ(Taitoru_Option_Draw(), 1);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "title_options"));
    EXPECT_GT(Count(kWhite, 96, 186, 560, 246), 100);
    EXPECT_GT(Count(kGrey, 96, 266, 560, 326), 100);
}

TEST_F(TitleDemo, OptionsHoverCodes) {
    Options_Open();
    struct Case {
        int x, y;
        int8_t code;
    };
    const Case cases[] = {
        {88, 173, 3},  {680, 252, 3},  {300, 253, 4},  {300, 332, 4},  {300, 333, 6},
        {300, 412, 6}, {300, 413, -1}, {87, 200, -1},  {681, 200, -1}, {329, 420, 8},
        {472, 448, 8}, {328, 430, -1}, {473, 430, -1}, {400, 449, -1}, {400, 172, -1},
    };
    for (const Case& c : cases) {
        Move(c.x, c.y);
        EXPECT_EQ(gamen_kirikae.target_code, c.code) << c.x << "," << c.y;
    }
}

// A release in a row steps its switch, then a release on a button sets the button's value.
TEST_F(TitleDemo, OptionsSwitches) {
    Options_Open();
    struct Case {
        uint8_t rule_settei_rec::*value;
        uint8_t before;
        int x, y;
        uint8_t after;
    };
    const Case cases[] = {
        {&rule_settei_rec::successor, 0, 600, 210, 1},  // the second button
        {&rule_settei_rec::successor, 1, 600, 210, 1},
        {&rule_settei_rec::successor, 2, 600, 210, 1},
        {&rule_settei_rec::successor, 2, 600, 185, 0},
        {&rule_settei_rec::successor, 0, 600, 230, 2},
        {&rule_settei_rec::successor, 2, 300, 200, 0},  // away from the buttons: it steps
        {&rule_settei_rec::successor, 0, 300, 200, 1},
        {&rule_settei_rec::successor, 1, 300, 200, 2},
        {&rule_settei_rec::successor, 0, 659, 210, 1},  // right of the buttons
        {&rule_settei_rec::successor_name, 0, 300, 300, 1},
        {&rule_settei_rec::successor_name, 1, 300, 300, 0},
        {&rule_settei_rec::successor_name, 0, 600, 270, 1},
        {&rule_settei_rec::successor_name, 1, 600, 270, 1},
        {&rule_settei_rec::successor_name, 1, 600, 310, 0},
        {&rule_settei_rec::successor_name, 0, 600, 310, 0},
        {&rule_settei_rec::random_houses, 0, 300, 390, 1},
        {&rule_settei_rec::random_houses, 0, 600, 350, 1},
        {&rule_settei_rec::random_houses, 1, 600, 350, 1},
        {&rule_settei_rec::random_houses, 1, 600, 390, 0},
        {&rule_settei_rec::random_houses, 0, 600, 390, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " from " + std::to_string(c.before));
        rule_settei.*c.value = c.before;
        const int before_clicks = Clicks();
        Click(c.x, c.y);
        EXPECT_EQ(rule_settei.*c.value, c.after);
        EXPECT_EQ(Clicks(), before_clicks + 1);
    }
    EXPECT_EQ(gamen_kirikae.pending, 0);
}

TEST_F(TitleDemo, OptionsOkNeedsPressAndReleaseOnIt) {
    Options_Open();
    // Pressed on OK, released off it: the screen stays.
    Move(400, 430);
    Press(400, 430);
    EXPECT_EQ(siji_sentaku.title_yes_look, 1);
    Move(400, 460);
    Release(400, 460);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    // Pressed off OK, released on it: the screen stays.
    Move(400, 430);
    siji_sentaku.title_yes_look = 0;
    Move(400, 300);
    Press(400, 300);
    Move(400, 430);
    Release(400, 430);
    EXPECT_EQ(gamen_kirikae.pending, 0);
    // Both on OK: back to the title menu with the switches kept.
    rule_settei.successor = 2;
    rule_settei.random_houses = 1;
    Click(400, 430);
    EXPECT_EQ(gamen_kirikae.pending, 1);
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_TAITORU);
    Frames_Until_Settled();
    EXPECT_EQ(sys_joutai.game_state, TAITORU_MENU);
    EXPECT_EQ(rule_settei.successor, 2);
    // A new game keeps the switches, and a second one too.
    for (int n : {1, 2}) {
        siji_sagyou.busyo_list[0] = static_cast<int16_t>(n);
        ASSERT_EQ(Scenario_NewGame_Load(), 1);
        EXPECT_EQ(rule_settei.successor, 2);
        EXPECT_EQ(rule_settei.random_houses, 1);
    }
}

// The right button on the slot screen and the house choice: a question closes first, then the
// screen goes back where it came from.
TEST_F(TitleDemo, RightButtonStepsBack) {
    struct Case {
        int8_t return_scene;
        int8_t question;
        int8_t code;
    };
    const Case cases[] = {{0, 2, KIRIKAE_TAITORU}, {4, 1, KIRIKAE_GAME_RETURN}, {0, 0, KIRIKAE_TAITORU}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.return_scene} * 10 + c.question);
        sys_joutai.game_state = TAITORU_SLOT;
        sys_joutai.return_scene = c.return_scene;
        sys_joutai.meirei_bangou = c.question;
        siji_sagyou.siji_step = 0;
        gamen_kirikae.pending = 0;
        gamen_kirikae.target_code = 3;
        if (c.question != 0) {
            Right();
            EXPECT_EQ(sys_joutai.meirei_bangou, 0);
            EXPECT_EQ(gamen_kirikae.pending, 0);
        }
        Right();
        EXPECT_EQ(gamen_kirikae.pending, 1);
        EXPECT_EQ(gamen_kirikae.target_code, c.code);
    }
    // The house choice goes back to the title.
    gamen_kirikae.pending = 0;
    sys_joutai.game_state = TAITORU_NEWGAME;
    sys_joutai.return_scene = 0;
    Right();
    EXPECT_EQ(gamen_kirikae.target_code, KIRIKAE_TAITORU);
}

}  // namespace
