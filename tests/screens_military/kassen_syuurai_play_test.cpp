// The battle prompt of a computer army marching on one of the player's castles, played on scenario 1
// of the demo world through the dialog test kit, the player ending each of his turns with the
// end-of-phase button: the question with the pair of buttons that answers it in both battle states,
// their held looks, the defenders' set-up that the left one opens with its live No, and the siege
// that the right one holds; and the pictures of the prompt and of the set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cmdscreen/siji_waku.h"
#include "core/gamen_kirikae.h"
#include "core/kassen.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "map/map_view.h"
#include "platform/surface.h"
#include "platform/window.h"
#include "screens_military/senryaku_gamen.h"
#include "senryaku_input.h"
#include "support/dialog_kit.h"
#include "support/golden.h"
#include "support/kousin_soak.h"

namespace {

using senryaku_input::Has;

constexpr int kScenario = 1;
constexpr uint32_t kSeed = 12345;

// The pair that answers the prompt (its last two columns fall off the screen's edge), and its held
// halves; the greyed pair, and the set-up's own cover over its Yes.
const std::string kPair = "blit surface0 504,276,566,302 -> back 738,572";
const std::string kLeftHeld = "blit surface0 566,276,594,300 -> back 740,574";
const std::string kRightHeld = "blit surface0 594,276,622,300 -> back 770,574";
const std::string kPairCover = "blit surface0 62,572,124,600 -> back 738,572";
const std::string kHaiCover = "blit surface0 62,573,91,600 -> back 738,573";

// A computer army's march on one of the player's castles waits for the player's answer.
bool Asked() {
    const int8_t state = sys_joutai.game_state;
    return (state == GAME_STATE_KASSEN_SYUTUJIN || state == GAME_STATE_KASSEN_GUNSLOT) &&
           sys_joutai.sub_state == SUB_KASSEN_HAPPYOU && sys_joutai.meirei_bangou == 1 &&
           gamen_kirikae.pending == 0;
}

std::vector<std::string> Bar() {
    return kit::Blits([] { Siji_SitaPanel_Draw(); });
}

// A house and the battle state in which its castle is asked for: a march of a general group from the
// sortie list (state 10), or an army of a house after the player's own turn of the army slots'
// battles (state 11), which also holds the pictures.
struct syuurai_case {
    const char* name;
    int8_t house;
    int8_t state;
    bool pictures;
};
const syuurai_case kCases[] = {
    {"SortieList", 8, GAME_STATE_KASSEN_SYUTUJIN, false},
    {"ArmySlots", 40, GAME_STATE_KASSEN_GUNSLOT, true},
};

class KassenSyuuraiPlay : public DialogKitTest, public ::testing::WithParamInterface<syuurai_case> {
protected:
    // A new game played with the end-of-phase button until a march on one of the player's castles
    // is asked in the battle state; one asked in the other state is answered with the right button.
    bool Ask(int8_t house, int8_t state) {
        if (Gazou_Taitoru_Reload() == 0)
            return false;
        Game_Start(kScenario, kSeed, house);
        for (int i = 0; i < 40000; ++i) {
            if (Asked() && sys_joutai.game_state == state)
                return true;
            if (Asked())
                kit::Click(kit::kIie);
            if (Player_Acts() && siji_sentaku.dialog_open == 0)
                kit::Click(kit::kOwari);
            // A siege of the player's castle on its screen is played by the script.
            Koujousen_Script_Answer();
            Step();
        }
        return false;
    }
};

TEST_P(KassenSyuuraiPlay, ThePairAnswersTheMarchOnThePlayersCastle) {
    const syuurai_case& c = GetParam();
    ASSERT_TRUE(Ask(c.house, c.state));
    const int16_t castle = kassen.kassen_siro;
    ASSERT_TRUE(Siro_Id_Valid(castle));
    EXPECT_EQ(siro_table[castle].house, c.house);
    const int8_t attacker = sys_joutai.partner_house;
    Step();
    ASSERT_TRUE(Asked());
    // The question stands on the bar with the pair at the bar's right end.
    const std::vector<std::string> lines = kit::Lines(kit::Texts([] { Sys_Scene_Frame(); }));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("城に攻めて参りました。いかがされますか？"), std::string::npos);
    EXPECT_TRUE(Has(Bar(), kPair));
    Step();
    if (c.pictures) {
        EXPECT_TRUE(Golden_Match(plat::back_buffer(), "kassen_syuurai"));
    }
    const kit::snapshot asked = kit::Snapshot_Take();

    // The held look follows the pressed pointer from one button to the other; a release off both
    // answers nothing.
    kit::Press(kit::kHai.x, kit::kHai.y);
    std::vector<std::string> bar = Bar();
    EXPECT_TRUE(Has(bar, kLeftHeld));
    EXPECT_FALSE(Has(bar, kRightHeld));
    kit::Move(kit::kIie.x, kit::kIie.y);
    bar = Bar();
    EXPECT_TRUE(Has(bar, kRightHeld));
    EXPECT_FALSE(Has(bar, kLeftHeld));
    kit::Move(300, 300);
    kit::Release(300, 300);
    EXPECT_FALSE(Has(Bar(), kRightHeld));
    EXPECT_TRUE(Asked());

    // The left one opens the set-up of the castle's defenders, whose No stands live (it steps back)
    // and whose Yes is greyed until a general who can lead is marked.
    kit::Click(kit::kHai);
    ASSERT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU);
    EXPECT_EQ(sys_joutai.meirei_bangou, SENRYAKU_MEIREI_SYUTUJIN);
    EXPECT_EQ(siji_sagyou.attack_castle, castle);
    Step();
    const std::vector<std::string> setup = kit::Lines(kit::Texts([] { Senryaku_Phase_Frame(); }));
    ASSERT_FALSE(setup.empty());
    EXPECT_EQ(setup[0].rfind("出陣する武将を選択して下さい", 0), 0u);
    const std::vector<std::string> drawn = kit::Blits([] { Sys_Scene_Frame(); });
    EXPECT_FALSE(Has(drawn, kPairCover));
    EXPECT_TRUE(Has(drawn, kHaiCover));
    Step();
    if (c.pictures) {
        EXPECT_TRUE(Golden_Match(plat::back_buffer(), "kassen_bougyo_settei"));
    }

    // The right one holds the castle: the siege screen comes with the player defending.
    kit::Snapshot_Put(asked);
    Map_Kuni_Load(map_gamen.current_province);
    kit::Click(kit::kIie);
    EXPECT_EQ(kassen.jidou_kassen, KASSEN_KIND_KOUJOUSEN);
    EXPECT_EQ(sys_joutai.acting_house, attacker);
    for (int i = 0; i < 200 && sys_joutai.game_state != GAME_STATE_KOUJOUSEN; ++i)
        Step();
    EXPECT_EQ(sys_joutai.game_state, GAME_STATE_KOUJOUSEN);
    EXPECT_EQ(kassen.sikou_kougeki, 1);
}

INSTANTIATE_TEST_SUITE_P(Battles, KassenSyuuraiPlay, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<syuurai_case>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
