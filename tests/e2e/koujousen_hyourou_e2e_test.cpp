// A castle starved out through the headless driver, two of its generals giving themselves up and
// recruited by the player. The saved game is written here by the game's own save code: scenario 1
// played by house 2 from its start to its first strategy phase, where an army of three senior
// generals of castle 25 (no captains, so no temporary unit is offered) marches on its road
// neighbour castle 24 of house 8, whose lord and two captains hold it. The player's file records
// the castle's provisions as nearly gone (20), so that one encirclement empties them. The script
// loads the game and ends the phase; the computer houses' battles are fought unwatched; the
// castle's defenders hold, so the march goes to the siege with no field battle first. The player
// encircles in the first turn, accepts the defenders' offer to open the castle, watches the lord's
// flight, marks both captains who gave themselves up on the recruit list, confirms them, and sends
// every unit into the castle. The generals who entered give the player a second strategy phase
// once the rest of the battles are fought, which he ends; the turn then goes on to the update
// phase. The trace is a golden file and the recruit list with both captains marked a golden
// picture; a second run gives the same trace, sound and shots, and the (sanitized) driver reports
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/siro.h"
#include "core/sys_joutai.h"
#include "e2e/koujousen_e2e.h"
#include "platform/png.h"
#include "support/golden.h"

namespace {

constexpr int kScenario = 1;
constexpr int8_t kHouse = 2;
constexpr int16_t kRally = 25;
constexpr int16_t kTarget = 24;
// Rows of the march list taken: three senior generals after the house head in row 0.
constexpr int kRows[] = {1, 2, 3};
// The target's provisions as the saved game records them: one encirclement empties them.
constexpr int32_t kProvisions = 20;
// The random source of the game played to the saved march.
constexpr uint32_t kSeed = 7;
// The driver's clock seed, under which the defenders hold and both captains give themselves up.
constexpr int kClockSeed = 44;
// The run ends in the update phase after the battles.
constexpr int kFrames = 6494;
// The recruit list with both captains marked.
constexpr int kWShot = 5740;

// The script. The opening ends; the title's continue item, slot 0 of the load screen and Yes; the
// strategy phase's end-of-phase button. The battles of the sortie list and the army slots run
// unwatched, each result standing 2000 ms, until the player's, announced at frame 5325; the siege
// opens from the announcement (its choice from frame 5404): the encirclement button; the castle's
// provisions run out and its defenders offer to open it (from frame 5532): Yes. The lord's flight
// is shown, then the recruit list (from frame 5681): its two rows, and OK; the entering units:
// select all and OK. The rest of the battle phase runs unwatched; the second strategy phase (from
// frame 6304): the end-of-phase button.
std::string Script() {
    static const ScriptPress kPresses[] = {
        {80, 400, 200},   {130, 400, 118},  {140, 755, 587},   // load
        {200, 783, 587},                                       // phase end
        {5430, 130, 586},                                      // encirclement
        {5550, 755, 587},                                      // the castle opens
        {5710, 300, 210}, {5725, 300, 230}, {5750, 755, 587},  // recruits
        {5760, 470, 457}, {5790, 755, 587},                    // entering
        {6322, 783, 587},                                      // phase end
    };
    return Script_Clicks(kPresses);
}

// The changes of a shown siege's sub-state that its screen allows, by letter. An answer that sets
// 'C' has its logic step run in the same frame, so the trace shows the letter after 'C'.
bool Siege_Step_Through_C_Allowed(int from, int to) {
    return Siege_Step_Allowed(from, to) || (Siege_Step_Allowed(from, 'C') && Siege_Step_Allowed('C', to));
}

class E2eSiegeHyourou : public SiegeE2eTest {
protected:
    // The game played from its start to the player's strategy phase, the army filed, the target's
    // provisions written as nearly gone and the game saved into slot 0 of the test's folder as the
    // save screen saves it from that phase.
    void Saved_March_Write() {
        ASSERT_NO_FATAL_FAILURE(Strategy_Phase_Reach(kScenario, kSeed, kHouse));
        ASSERT_EQ(siro_table[kRally].house, kHouse);
        ASSERT_EQ(siro_table[kTarget].house, 8);
        ASSERT_NO_FATAL_FAILURE(March_File(kHouse, kRally, kTarget, kRows));
        siro_table[kTarget].provisions = kProvisions;
        Strategy_Phase_Save();
    }

    // One run of the script on the folder with the saved game, in a folder of its own, with shots
    // of the siege's first choice, the offer to open, the flight, the recruit list and the entering.
    Run Play(const std::string& name) const {
        return SiegeE2eTest::Play(name, Script(), kFrames, kClockSeed, {5420, 5540, 5650, kWShot, 5770});
    }
};

TEST_F(E2eSiegeHyourou, StarvedOutTwoRecruited) {
    Saved_March_Write();
    if (HasFatalFailure())
        return;
    const Run first = Play("first");
    ASSERT_NO_FATAL_FAILURE(Run_Clean(first));
    const std::string& trace = first.driver.out;
    EXPECT_TRUE(Golden_Bytes_Match(trace, "e2e", "siege_starved.trace"));

    const std::vector<std::pair<int, int>> states = States(trace);
    const auto siege_at = std::find_if(states.begin(), states.end(),
                                       [](const auto& s) { return s.first == GAME_STATE_KOUJOUSEN; });
    ASSERT_NE(siege_at, states.end()) << trace;
    const size_t siege = static_cast<size_t>(siege_at - states.begin());
    EXPECT_EQ(states[siege].second, SUB_KOUJOUSEN_KAISI);
    // The defenders hold: the siege follows the battle's announcement, no field battle first.
    ASSERT_GT(siege, 0u);
    EXPECT_EQ(states[siege - 1], (std::pair<int, int>{GAME_STATE_KASSEN_GUNSLOT, SUB_KASSEN_HAPPYOU}));
    // Every change of the siege's sub-state is one its screen allows; it ends from 'V'.
    size_t i = siege;
    std::string letters(1, static_cast<char>(states[siege].second));
    for (; i + 1 < states.size() && states[i + 1].first == GAME_STATE_KOUJOUSEN; ++i) {
        EXPECT_TRUE(Siege_Step_Through_C_Allowed(states[i].second, states[i + 1].second))
            << static_cast<char>(states[i].second) << " to " << static_cast<char>(states[i + 1].second);
        letters += static_cast<char>(states[i + 1].second);
    }
    ASSERT_LT(i + 1, states.size()) << trace;
    // One turn: the encirclement empties the provisions, the castle opens after the offer, the
    // lord's flight is shown, then the recruit list and the entering units.
    EXPECT_EQ(letters, "<Dd=>ABCHPHJWV");
    EXPECT_EQ(states[i + 1], (std::pair<int, int>{GAME_STATE_KASSEN_GUNSLOT, 103}));
    // The generals who entered the castle act again in the second strategy phase; then the update
    // phase.
    const auto senryaku = std::find_if(states.begin() + static_cast<std::ptrdiff_t>(i + 1), states.end(),
                                       [](const auto& s) { return s.first == GAME_STATE_SENRYAKU; });
    ASSERT_NE(senryaku, states.end()) << trace;
    EXPECT_NE(
        std::find_if(senryaku, states.end(), [](const auto& s) { return s.first == GAME_STATE_KOUSIN; }),
        states.end())
        << trace;

    const std::unique_ptr<plat::Surface> shot =
        plat::read_png(work_.path() / "first" / (std::to_string(kWShot) + ".png"));
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Golden_Match(*shot, "e2e_siege_starved_recruits"));

    const Run second = Play("second");
    Runs_Same(first, second);
}

}  // namespace
