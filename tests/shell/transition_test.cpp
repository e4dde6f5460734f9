// The band wipe as a frame script, the dispatch of the scene-change codes and the common steps.
#include "shell/transition.h"

#include <string>
#include <vector>

#include "core/gamen_kirikae.h"
#include "core/jikoku_list.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "gfx/kirikae_wipe.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "shell/shell_fixture.h"
#include "shell/transition_setup.h"
#include "siege/koujousen_owari.h"
#include "support/hook_expect.h"

namespace {

void Ignore_Event(const plat::Event&) {}

// Each replaced set-up records its name; the music choice records its arguments.
void Record_Setup_Calls() {
    kirikae_setup_calls = {
        [] { return Shell_Call("load"), 1; },
        [] { return Shell_Call("new game"), 1; },
        [] { Shell_Call("options"); },
        [] { return Shell_Call("title"), 1; },
        [] { Shell_Call("game start"); },
        [] { Shell_Call("field battle"); },
        [] { return Shell_Call("save"), 1; },
        [](int slot) { return Shell_Call("slot " + std::to_string(slot)), 1; },
        [] { Shell_Call("return"); },
        [] { Shell_Call("ending"); },
        [] { Shell_Call("siege"); },
        [] { Shell_Call("siege 2"); },
        [] { Shell_Call("strategy"); },
        [] { Shell_Call("resume"); },
        [] { Shell_Call("siege 3"); },
        [] { Shell_Call("update"); },
        [] { Shell_Call("battle after"); },
        [] { Shell_Call("history"); },
        [] { Shell_Call("loaded map"); },
        [](int scene, int state, int) {
            Shell_Call("bgm " + std::to_string(scene) + "/" + std::to_string(state));
        },
    };
}

class TransitionTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(plat::create_window("t", false, 0, 0, Ignore_Event));
        ASSERT_EQ(plat::display_init(false), plat::DisplayInit::Ok);
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
        Record_Setup_Calls();
        sys_joutai.scene = 4;
        sys_joutai.game_state = 5;
        sys_joutai.partner_house = -1;
    }
    static void Request(int code) {
        gamen_kirikae.target_code = static_cast<int8_t>(code);
        gamen_kirikae.pending = 1;
    }
};

TEST_F(TransitionTest, BandsCloseRunTheSetUpPauseAndOpen) {
    Request(21);
    std::vector<int> heights;
    int setup_frame = -1;
    int frame = 0;
    while (gamen_kirikae.pending == 1 && frame < 100) {
        heights.push_back(gamen_wipe.height);  // the height this frame draws
        Gamen_Kirikae_Syori();
        ++frame;
        if (setup_frame < 0 && !Shell_Calls().empty()) {
            setup_frame = frame;
        }
    }
    const std::vector<int> expected = {0,  2,  4,  6,  8,  10, 12, 14, 16, 18, 20, 22,  // closing
                                       20, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20,      // covered
                                       18, 16, 14, 12, 10, 8,  6,  4,  2};              // opening
    EXPECT_EQ(heights, expected);
    EXPECT_EQ(setup_frame, 12);
    EXPECT_EQ(Shell_Calls(), (std::vector<std::string>{"update", "bgm 4/5"}));
    EXPECT_EQ(gamen_wipe.height, 0);
    EXPECT_EQ(gamen_wipe.direction, 0);
}

TEST_F(TransitionTest, BandsShowTheStripOfTheEventSurface) {
    gamen_surface[6]->fill_rect({0, 540, 800, 560}, 0x07E0);
    plat::back_buffer().fill(0xFFFF);
    gamen_wipe.height = 12;
    Request(21);
    Gamen_Kirikae_Syori();
    EXPECT_EQ(plat::back_buffer().pixel(0, 0), 0x07E0);
    EXPECT_EQ(plat::back_buffer().pixel(799, 11), 0x07E0);
    EXPECT_EQ(plat::back_buffer().pixel(0, 12), 0xFFFF);
    EXPECT_EQ(plat::back_buffer().pixel(5, 591), 0x07E0);
}

TEST_F(TransitionTest, TheGameStartDrawsItsPleaseWaitScreenUnderTheClosingBands) {
    gamen_surface[4]->fill_rect({432, 88, 736, 182}, 0x001F);
    gamen_surface[6]->fill(0xF800);  // red bands, so only the please-wait screen is black
    Request(9);
    for (int frame = 0; frame < 11; ++frame) {
        plat::back_buffer().fill(0xFFFF);
        Gamen_Kirikae_Syori();
        // Cleared to black with the picture piece at (496, 500), only in the frame reaching 22.
        const bool drawn = plat::back_buffer().pixel(400, 450) == 0;
        EXPECT_EQ(drawn, frame == 10) << frame;
        if (drawn) {
            EXPECT_EQ(plat::back_buffer().pixel(496, 500), 0x001F);
            EXPECT_EQ(plat::back_buffer().pixel(799, 593), 0x001F);
        }
    }
}

TEST_F(TransitionTest, EachCodeRunsItsSetUpAndTheMusicFollowsTheRules) {
    struct Case {
        int code;
        int scene;  // scene and state the set-up leaves
        int state;
        int partner;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {0, 3, 1, -1, {"load", "bgm 3/1"}},
        {2, 3, 2, -1, {"new game", "bgm 3/2"}},  // codes not listed start a new game
        {23, 3, 2, -1, {"new game", "bgm 3/2"}},
        {6, 3, 0, -1, {"title", "bgm 3/0"}},
        {13, 4, 5, -1, {"slot 5"}},     // no music for a load
        {14, 4, 5, -1, {"return"}},     // nor for the return from the save screen
        {15, 5, 4, -1, {"ending"}},     // nor in the ending
        {9, 2, 0, -1, {"game start"}},  // nor in the opening
        {16, 4, 12, -1, {"siege"}},     // nor above state 8
        {18, 4, 8, 3, {"strategy"}},    // nor while a partner house is set
        {99, 4, 8, -1, {"field battle", "bgm 4/8"}},
        {81, 4, 5, -1, {"loaded map", "bgm 4/5"}},
    };
    siji_sagyou.load_slot = 5;
    for (const Case& c : cases) {
        Shell_Calls().clear();
        sys_joutai.scene = static_cast<int8_t>(c.scene);
        sys_joutai.game_state = static_cast<int8_t>(c.state);
        sys_joutai.partner_house = static_cast<int8_t>(c.partner);
        siji_sagyou.selection[1][1] = 7;
        jikoku_list.pointed_castle = 4;
        Gamen_Kirikae_Setup(c.code);
        EXPECT_EQ(Shell_Calls(), c.calls) << c.code;
        EXPECT_EQ(siji_sagyou.selection[1][1], -1) << c.code;
        EXPECT_EQ(jikoku_list.pointed_castle, -1) << c.code;
    }
}

}  // namespace

namespace {

TEST_F(TransitionTest, BattleShakeFlashesAndComesBackInFourSteps) {
    gamen_surface[0]->fill_rect({616, 440, 618, 442}, 0x07E0);
    // Without a hit the screen neither flashes nor moves, frame after frame.
    kassen.hidan = 0;
    for (int frame = 0; frame < 4; ++frame) {
        plat::back_buffer().fill(0);
        Yasen_DougaWindow_Place();
        Gamen_BackBuffer_Present();
        EXPECT_EQ(plat::back_buffer().pixel(400, 200), 0) << frame;
        EXPECT_EQ(plat::headless::present_offset().x, 0) << frame;
        EXPECT_EQ(plat::headless::present_offset().y, 0) << frame;
    }
    EXPECT_EQ(yasen_shake_step[0], 0);
    kassen.hidan = 1;
    const int flashes[4] = {1, 0, 1, 0};
    for (int step = 0; step < 4; ++step) {
        plat::back_buffer().fill(0);
        Yasen_DougaWindow_Place();
        EXPECT_EQ(plat::back_buffer().pixel(400, 200) == 0x07E0, flashes[step] == 1) << step;
        EXPECT_EQ(plat::back_buffer().pixel(400, 385), 0) << step;  // below the battle area
    }
    EXPECT_EQ(kassen.hidan, 0);
    EXPECT_EQ(yasen_shake_step[0], 0);
    Gamen_BackBuffer_Present();
    EXPECT_EQ(plat::headless::present_offset().x, 0);
    EXPECT_EQ(plat::headless::present_offset().y, 0);
}

}  // namespace

namespace {

// Back from a relief battle by code 17: the side the relief army stood in for gets its units back,
// side 1 when the player attacks, side 0 when he defends.
TEST_F(TransitionTest, ReliefBattleReturnBringsBackTheSidePutAside) {
    const Hook_Allow_Any pictures;  // the siege pictures of an empty folder
    for (const uint8_t s : {uint8_t{0}, uint8_t{1}}) {
        kassen = kassen_rec{};
        kassen.sikou_kougeki = s;
        const int side = s == 0 ? 1 : 0;
        kassen.taihi_kazu[side] = 2;
        kassen.taihi_butai[side][0].busyo = 31;
        kassen.taihi_butai[side][1].busyo = 32;
        kassen.butai_kazu[side] = 1;
        kassen.side[side].butai[0].busyo = 40;  // the relief army's unit
        kassen.butai_kazu[1 - side] = 1;
        kassen.side[1 - side].butai[0].busyo = 50;  // the side that fought stays
        Koujousen_Scene_Enter2();
        ASSERT_EQ(kassen.butai_kazu[side], 2) << int{s};
        EXPECT_EQ(kassen.side[side].butai[0].busyo, 31) << int{s};
        EXPECT_EQ(kassen.side[side].butai[1].busyo, 32) << int{s};
        EXPECT_EQ(kassen.side[1 - side].butai[0].busyo, 50) << int{s};
        EXPECT_EQ(kassen.tukejiro, 1);
    }
}

}  // namespace

namespace {

// Back from the relief army's set-up by code 19, the siege goes on and ends: in the army slots'
// battles the turn goes back to the attacking house, whatever the set-up left as the partner house
// (the player's house, or none once the house-turn loop had cleared it), so that the attacker's
// next army marches. In a sortie-list battle, which no house launched, and in an uprising's siege
// the partner house stays as it stood, and no house acts after the siege.
TEST_F(TransitionTest, ReliefSetUpReturnGivesTheSiegesEndBackToTheAttacker) {
    const Hook_Allow_Any pictures;  // the siege pictures of an empty folder
    constexpr int8_t kPlayer = 4;
    constexpr uint8_t kAttacker = 7;
    constexpr int16_t kCursor = 2;
    struct Case {
        const char* name;
        uint8_t source;        // the battle pass
        uint8_t origin;        // the battle record's origin
        int8_t partner;        // as the relief set-up left it
        int8_t acting_after;   // once the siege has ended
        int16_t cursor_after;  // the battle cursor then
    };
    const Case cases[] = {
        {"army slot, partner cleared", BATTLE_SOURCE_GUNSLOT, KASSEN_KIGEN_SLOT, -1, kAttacker, kCursor + 1},
        {"army slot, partner the player", BATTLE_SOURCE_GUNSLOT, KASSEN_KIGEN_SLOT, kPlayer, kAttacker,
         kCursor + 1},
        {"sortie list", 1, KASSEN_KIGEN_SLOT, -1, -1, kCursor + 1},  // its second pass
        {"uprising", BATTLE_SOURCE_SYUTUJIN, KASSEN_KIGEN_IKKI, -1, -1, kCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kassen = kassen_rec{};
        kassen.sikou_kougeki = 1;
        kassen.kassen_kigen = c.origin;
        // The attackers' house: the army slot's, or the house of the attacking generals.
        kassen.kougeki_ke = kAttacker;
        kassen.bougyo_ke = static_cast<uint8_t>(kPlayer);
        sys_joutai.battle_source = c.source;
        sys_joutai.player_house = kPlayer;
        sys_joutai.acting_house = kPlayer;
        sys_joutai.partner_house = c.partner;
        sys_joutai.slot_cursor = kCursor;
        sys_joutai.strategy_resume = SENRYAKU_SAIKAI_KIRIKAE;
        sys_joutai.strategy_state = GAME_STATE_KOUJOUSEN;
        sys_joutai.strategy_sub_state = SUB_KOUJOUSEN_JIDOU;
        sys_joutai.strategy_step = 101;
        Koujousen_Scene_Resume();
        EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KOUJOUSEN);
        EXPECT_EQ(int{sys_joutai.acting_house}, int{kAttacker});
        Koujousen_Saru(true);
        EXPECT_EQ(int{sys_joutai.acting_house}, int{c.acting_after});
        EXPECT_EQ(int{sys_joutai.partner_house}, -1);
        EXPECT_EQ(sys_joutai.slot_cursor, c.cursor_after);
    }
}

}  // namespace
