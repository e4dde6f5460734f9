// The final battle's set-up in a running game: from the end of the realm-pacified slides through
// the silent years, the prologue slides and the camp choice, to the update phase of the new game;
// the East camp then survives a save and names the ending.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ending_text.h"
#include "core/final_battle.h"
#include "core/sys.h"
#include "flow/ending_setup.h"
#include "flow/save_file.h"
#include "flow/turn_fixture.h"
#include "support/golden.h"

namespace {

class KessenGame : public TurnGameTest {};

TEST_F(KessenGame, SetUpToTheEastCamp) {
    Game_Start(1, 11);
    const int8_t x = sys_joutai.player_house;
    // What the end of the realm-pacified slides does while the final-battle mode is on.
    sys_joutai.scene = SCENE_GAME;
    sys_joutai.game_state = GAME_STATE_KESSEN;
    sys_joutai.sub_state = SUB_KESSEN_JUNBI;
    sys_joutai.meirei_bangou = 0;
    int frames = 0;
    while (!(sys_joutai.sub_state == SUB_KESSEN_SENTAKU && gamen_kirikae.pending == 0) && frames < 20000) {
        Loop_Frame();
        ++frames;
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_KESSEN) << frames;
    }
    ASSERT_EQ(sys_joutai.sub_state, SUB_KESSEN_SENTAKU);
    const int8_t y = static_cast<int8_t>(kessen_settei.house_y);
    ASSERT_TRUE(Daimyouk_Id_Valid(y));
    Loop_Frame();
    // Yes stays locked until a camp is chosen.
    Click_Queue(753, 585);
    Loop_Frame();
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KESSEN);
    Click_Queue(700, 40);
    Loop_Frame();
    Loop_Frame();
    EXPECT_EQ(kessen_jin_sentaku, 4);
    EXPECT_EQ(kessen_settei.shown_house, y);
    EXPECT_TRUE(Golden_Match(plat::back_buffer(), "kessen_camp_east"));
    Click_Queue(753, 585);
    Loop_Frame();
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KOUSIN);
    EXPECT_EQ(sys_joutai.player_house, y);
    EXPECT_EQ(sys_joutai.opposing_house, x);
    EXPECT_EQ(sys_joutai.final_battle_mode, 1);
    EXPECT_EQ(sys.limit_year, kessen_settei.split_year + 20);
    EXPECT_EQ(sys.limit_turn, kessen_settei.split_turn);
    // The update phase runs on into the next turn's commands.
    const std::vector<int> states = Run_Until_State(GAME_STATE_NAISEI, 5000);
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_NAISEI);
    EXPECT_EQ(sys_joutai.player_house, y);

    // Saved later from a command phase, as the save screen records its way back.
    sys_joutai.return_scene = SCENE_GAME;
    sys_joutai.return_state = GAME_STATE_NAISEI;
    ASSERT_EQ(Save_Slot_Write(1), 1);
    tougun_daimyou = 255;
    ASSERT_EQ(Save_Slot_Load(1), 1);
    EXPECT_EQ(tougun_daimyou, static_cast<uint8_t>(y));
    sys_joutai.meirei_bangou = 11;
    Scene_TitlePage_Show();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(ending_text2.bytes) + kEnding2Jin, 4), "東軍");
}

}  // namespace
