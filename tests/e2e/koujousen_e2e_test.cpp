// A siege played from a saved game to the fall of the castle through the headless driver. The
// saved game is written here by the game's own save code: scenario 1 played by house 2 from its
// start to its first strategy phase, where one army of the first three generals the march
// set-up lists for castle 10 marches on its road neighbour castle 30 of house 3, which no general
// holds, fixed, paid and filed as the march command does it. The script loads the game from the
// title, ends the phase and watches the battle's announcement; the castle's garrison holds, so the
// march goes to the siege with no field battle first. The player assaults until the castle falls
// and confirms the entering units; the turn then goes on to the next update phase, whose windows
// the end-of-phase button answers, and in the politics phase the player opens the province of the
// castle taken, whose mark now shows it as his house's castle.
#include "e2e/koujousen_e2e.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "platform/png.h"
#include "support/golden.h"

namespace {

constexpr int kScenario = 1;
constexpr int8_t kHouse = 2;
constexpr int16_t kRally = 10;
constexpr int16_t kTarget = 30;
// Rows of the march list taken: the first three generals.
constexpr int kRows[] = {0, 1, 2};
constexpr uint32_t kSeed = 7;
// The driver's clock seed, under which the castle falls in the second turn of assaults.
constexpr int kClockSeed = 10;
// The run ends in the next turn's politics phase, with the taken castle's province map shown.
constexpr int kFrames = 7849;

// The script. The opening ends; the title's continue item, slot 0 of the load screen and Yes; the
// strategy phase's end-of-phase button. The battles of the sortie list and the army slots run
// unwatched, each result standing 2000 ms, until the player's, announced at frame 5651, whose
// announcement stands until frame 5726, when the siege opens ('>' from frame 5730, its screen wiped
// in): the assault button in turns 1 and 2; the castle falls in the second (its entering units from
// frame 6029) and OK confirms the entering units. The rest of the battle phase runs unwatched, the
// turn ends (frame 6635), and the next update phase (from frame 6700): the end-of-phase button every
// 20 frames until its last window (the politics phase comes at frame 7724, the player's turn in it
// after the houses before him). Politics: a click on the whole-country map's piece of the
// province the taken castle lies in opens that province's map, and a click on the castle's mark
// its panel.
std::string Script() {
    static const ScriptPress kPresses[] = {
        {80, 400, 200},   {130, 400, 118}, {140, 755, 587},  // load
        {200, 783, 587},                                     // phase end
        {5775, 48, 586},  {5927, 48, 586},                   // assaults
        {6121, 755, 587},                                    // OK
    };
    std::string s = Script_Clicks(kPresses);
    for (int f = 6720; f <= 7720; f += 20)
        s += Click(f, 783, 587);
    s += Click(7789, 627, 216) + Click(7809, 440, 142);
    return s;
}

class E2eSiege : public SiegeE2eTest {
protected:
    // The game played from its start to the player's strategy phase, the army filed and the game
    // saved into slot 0 of the test's folder as the save screen saves it from that phase.
    void Saved_March_Write() {
        ASSERT_NO_FATAL_FAILURE(Strategy_Phase_Reach(kScenario, kSeed, kHouse));
        ASSERT_EQ(siro_table[kRally].house, kHouse);
        ASSERT_TRUE(Daimyouk_Id_Valid(siro_table[kTarget].house));
        ASSERT_NE(siro_table[kTarget].house, kHouse);
        ASSERT_NO_FATAL_FAILURE(March_File(kHouse, kRally, kTarget, kRows));
        ASSERT_EQ(gun_slot_table[kHouse].slot[0].member_count, static_cast<int>(std::size(kRows)));
        Strategy_Phase_Save();
    }

    // Shots compared with golden pictures: the first frame after the siege that draws a map with
    // castle marks (the battle phase and the update phase show the whole-country map only), the
    // taken castle's province in the politics phase, and the castle's panel naming its house.
    struct Golden_Shot {
        int frame;
        const char* golden;
    };
    static constexpr Golden_Shot kGoldens[] = {
        {7792, "e2e_siege_taken_castle_map"},
        {7839, "e2e_siege_taken_castle_panel"},
    };

    // One run of the script on the folder with the saved game, in a folder of its own, with shots
    // of the siege's first choice, the first and the second assault and the entering, and of the
    // golden frames.
    Run Play(const std::string& name) const {
        std::vector<int> shots = {5770, 5785, 5940, 6041};
        for (const Golden_Shot& g : kGoldens)
            shots.push_back(g.frame);
        return SiegeE2eTest::Play(name, Script(), kFrames, kClockSeed, shots);
    }
};

TEST_F(E2eSiege, SavedMarchSiegeToTheFallAndOn) {
    Saved_March_Write();
    if (HasFatalFailure())
        return;
    const Run first = Play("first");
    ASSERT_NO_FATAL_FAILURE(Run_Clean(first));
    const std::string& trace = first.driver.out;
    EXPECT_EQ(trace.find(" scene 5 "), std::string::npos) << trace;

    const std::vector<std::pair<int, int>> states = States(trace);
    const auto at = [&](int state, size_t from) {
        return std::find_if(states.begin() + static_cast<std::ptrdiff_t>(from), states.end(),
                            [state](const auto& s) { return s.first == state; }) -
               states.begin();
    };
    // Loaded into the strategy phase; the player's battle announced, and the siege entered at its
    // set-up straight from the announcement: the defenders hold, no field battle comes first (the
    // computer houses' battles before it run unwatched).
    const size_t senryaku = static_cast<size_t>(at(GAME_STATE_SENRYAKU, 0));
    size_t happyou = senryaku;
    while (happyou + 1 < states.size() &&
           !(states[happyou] == std::pair<int, int>{GAME_STATE_KASSEN_GUNSLOT, SUB_KASSEN_HAPPYOU} &&
             states[happyou + 1].first == GAME_STATE_KOUJOUSEN))
        ++happyou;
    ASSERT_LT(happyou + 1, states.size()) << trace;
    const size_t siege = happyou + 1;
    EXPECT_EQ(states[siege].second, SUB_KOUJOUSEN_KAISI);
    EXPECT_EQ(std::count(states.begin() + static_cast<std::ptrdiff_t>(senryaku), states.end(),
                         std::pair<int, int>{GAME_STATE_KASSEN_GUNSLOT, SUB_KASSEN_HAPPYOU}),
              1)
        << "one battle announced to the player";
    // Every change of the siege's sub-state is one its screen allows; it ends from 'V'.
    size_t i = siege;
    for (; i + 1 < states.size() && states[i + 1].first == GAME_STATE_KOUJOUSEN; ++i)
        EXPECT_TRUE(Siege_Step_Allowed(states[i].second, states[i + 1].second))
            << static_cast<char>(states[i].second) << " to " << static_cast<char>(states[i + 1].second);
    ASSERT_LT(i + 1, states.size()) << trace;
    EXPECT_EQ(states[i].second, 'V') << "the castle fell and its entering units were confirmed";
    EXPECT_EQ(std::count(states.begin() + static_cast<std::ptrdiff_t>(siege),
                         states.begin() + static_cast<std::ptrdiff_t>(i + 1),
                         std::pair<int, int>{GAME_STATE_KOUJOUSEN, '>'}),
              2)
        << "two turns of assaults";
    // Back to the battles of the army slots, and on through the end of the turn to the next
    // update phase.
    EXPECT_EQ(states[i + 1], (std::pair<int, int>{GAME_STATE_KASSEN_GUNSLOT, 103}));
    const size_t owari = static_cast<size_t>(at(GAME_STATE_SYUURYOU, i + 1));
    ASSERT_LT(owari, states.size()) << trace;
    const size_t kousin = static_cast<size_t>(at(GAME_STATE_KOUSIN, owari));
    ASSERT_LT(kousin, states.size()) << trace;
    EXPECT_LT(static_cast<size_t>(at(GAME_STATE_NAISEI, kousin)), states.size()) << trace;
    // The taken castle on the politics phase's province map, as the player's house's castle.
    for (const Golden_Shot& g : kGoldens) {
        const std::unique_ptr<plat::Surface> shot =
            plat::read_png(work_.path() / "first" / (std::to_string(g.frame) + ".png"));
        ASSERT_TRUE(shot) << g.golden;
        EXPECT_TRUE(Golden_Match(*shot, g.golden));
    }

    const Run second = Play("second");
    Runs_Same(first, second);
}

}  // namespace
