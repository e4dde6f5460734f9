// An uprising's siege of the player's castle through the headless driver, once held and once lost.
// The saved game is written here by the game's own save code: a new game of scenario 1 played by
// house 37, saved at the start of its first update phase, with its restless castle 526 tested for
// an uprising in that phase (support/ikki_koujou_world.h); for the lost siege the castle stands at
// level 1. The script loads the game from the title and answers the update phase's windows with
// the end-of-phase button until the peasants rise and besiege the castle. The siege plays itself
// on its screen (the player has no temporary unit to form, and no relief is asked for) and ends;
// the update phase then goes on where it stood, by itself until the lost castle's fall is told,
// then answered again, and the next turn's politics phase comes. In the player's turn the game is
// saved through the system menu, and the test reads that saved game: the castle's owner as the
// outcome left it, and the sortie record the siege borrowed given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/busho.h"
#include "core/gun_slot.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "e2e/koujousen_e2e.h"
#include "flow/save_file.h"
#include "support/ikki_koujou_world.h"
#include "update_rules/ikki.h"

namespace {

namespace fs = std::filesystem;

// One run: whether the castle is lost, the last click on the update phase's windows after the
// siege, the player's turn in the politics phase, where the save begins, and the run's length.
struct IkkiRun {
    bool fell;
    int last_answer;
    int politics;
    int frames;
};

// The siege is handed to its screen at frame 832 (its '<'); held, it is left at frame 981, lost at
// 998, the fall told from frame 1019 to 1078. The politics phase comes at frame 1315, lost at 1391.
constexpr IkkiRun kHeld{false, 1290, 1360, 1450};
constexpr IkkiRun kFell{true, 1370, 1450, 1540};

// The save slot the script saves into; slot 0 holds the game it loads.
constexpr int kSaveSlot = 1;

// The script. The opening ends; the title's continue item, slot 0 of the load screen and Yes. The
// update phase: the end-of-phase button every 20 frames until the siege comes, and again once it
// is over. The player's turn of the politics phase: the system menu (bar button 4), its row 0 once
// risen, セーブ, Yes; the save screen (from politics + 38): slot 1 and Yes.
std::string Script(const IkkiRun& r) {
    static const ScriptPress kLoad[] = {{80, 400, 200}, {130, 400, 118}, {140, 755, 587}};
    std::string s = Script_Clicks(kLoad);
    for (int f = 200; f < 800; f += 20)
        s += Click(f, 783, 587);
    for (int f = 1010; f <= r.last_answer; f += 20)
        s += Click(f, 783, 587);
    const int b = r.politics;
    s += Click(b, 392, 586) + std::to_string(b + 10) + " move 390 542\n" + Click(b + 13, 470, 528) +
         Click(b + 23, 755, 587) + Click(b + 70, 400, 118 + 52 * kSaveSlot) + Click(b + 77, 755, 587);
    return s;
}

class E2eIkkiSiege : public SiegeE2eTest {
protected:
    // The new game saved at the start of its first update phase, the castle set up.
    void Saved_Game_Write(bool fell) {
        Game_Start(kIkkiScenario, kIkkiSeed, kIkkiHouse);
        ASSERT_NO_FATAL_FAILURE(Ikki_Siro_Set(fell));
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_KOUSIN);
        Update_Phase_Save();
    }

    // The game the script saved, loaded here from what the run kept.
    void Saved_Game_Load(const std::string& name) {
        const fs::path kept = work_.path() / name / "kept" / "save";
        ASSERT_TRUE(fs::is_directory(kept));
        fs::copy(kept, folder_.path() / "save",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        ASSERT_EQ(Save_Slot_Load(kSaveSlot), 1);
    }

    void Play_Siege(const IkkiRun& r) {
        ASSERT_NO_FATAL_FAILURE(Saved_Game_Write(r.fell));
        const Run run = SiegeE2eTest::Play("run", Script(r), r.frames, static_cast<int>(kIkkiSeed), {}, true);
        ASSERT_NO_FATAL_FAILURE(Run_Clean(run));
        const std::string& trace = run.driver.out;
        const std::vector<std::pair<int, int>> states = States(trace);

        // Loaded into the update phase; its uprising's siege entered from it.
        const auto siege_at = std::find_if(states.begin(), states.end(),
                                           [](const auto& s) { return s.first == GAME_STATE_KOUJOUSEN; });
        ASSERT_NE(siege_at, states.end()) << trace;
        const size_t siege = static_cast<size_t>(siege_at - states.begin());
        ASSERT_GT(siege, 0u);
        EXPECT_EQ(states[siege - 1].first, GAME_STATE_KOUSIN) << trace;
        EXPECT_EQ(states[siege].second, SUB_KOUJOUSEN_KAISI);
        // Every change of the siege's sub-state is one its screen allows; it ends from its outcome.
        size_t i = siege;
        for (; i + 1 < states.size() && states[i + 1].first == GAME_STATE_KOUJOUSEN; ++i)
            EXPECT_TRUE(Siege_Step_Allowed(states[i].second, states[i + 1].second))
                << static_cast<char>(states[i].second) << " to " << static_cast<char>(states[i + 1].second);
        ASSERT_LT(i + 1, states.size()) << trace;
        EXPECT_EQ(states[i].second, SUB_KOUJOUSEN_KEKKA);
        // Back to the update phase, which goes on to its end with no battle of the battle phase;
        // then the politics phase and the save screen.
        EXPECT_EQ(states[i + 1], (std::pair<int, int>{GAME_STATE_KOUSIN, 0})) << trace;
        size_t j = i + 1;
        for (; j < states.size() && states[j].first == GAME_STATE_KOUSIN; ++j) {
        }
        ASSERT_LT(j, states.size()) << trace;
        EXPECT_EQ(states[j].first, GAME_STATE_NAISEI) << trace;
        EXPECT_NE(trace.find(" scene 3 state 1 sub 6\n"), std::string::npos) << "no save screen\n" << trace;

        // The saved game: the castle as the outcome left it, the borrowed sortie record given back
        // in the state the uprisings keep it in, and no other record of the battles touched.
        ASSERT_NO_FATAL_FAILURE(Saved_Game_Load("run"));
        const siro& castle = siro_table[kIkkiSiro];
        if (r.fell) {
            EXPECT_EQ(castle.house, -1);
            EXPECT_EQ(castle.holder_code, static_cast<int8_t>(IKKI_HOLDER));
            ASSERT_TRUE(Busho_Id_Valid(castle.lord));
            EXPECT_EQ(busho_table[castle.lord].fixed_class, IKKI_SYURUI);
        } else {
            EXPECT_EQ(castle.house, kIkkiHouse);
        }
        for (int k = 0; k < kSyutujinProvinceBase; ++k)
            EXPECT_EQ(syutujin_table[k].attack.state, k == 0 ? 0 : kGunSlotEmpty) << "sortie record " << k;
    }
};

TEST_F(E2eIkkiSiege, HeldThenTheNextTurn) {
    Play_Siege(kHeld);
}

TEST_F(E2eIkkiSiege, LostThenTheNextTurn) {
    Play_Siege(kFell);
}

}  // namespace
