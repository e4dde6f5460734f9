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
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "e2e/driver_run.h"
#include "flow/save_file.h"
#include "flow/turn_fixture.h"
#include "platform/png.h"
#include "screens_military/syutujin_kettei.h"
#include "support/golden.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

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
constexpr int kClockSeed = 29;
// The run ends in the update phase after the battles.
constexpr int kFrames = 6580;
// The recruit list with both captains marked.
constexpr int kWShot = 4439;

// A move, a press and a release at one point from frame `frame` on.
std::string Click(int frame, int x, int y) {
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(frame) + " move" + at + std::to_string(frame + 1) + " ldown" + at +
           std::to_string(frame + 3) + " lup" + at;
}

// The script. The opening ends; the title's continue item, slot 0 of the load screen and Yes; the
// strategy phase's end-of-phase button. The battles of the sortie list and the army slots run
// unwatched, each result standing 2000 ms, until the player's, announced at frame 4024; the siege
// opens from the announcement (its choice from frame 4103): the encirclement button; the castle's
// provisions run out and its defenders offer to open it (from frame 4231): Yes. The lord's flight
// is shown, then the recruit list (from frame 4380): its two rows, and OK; the entering units:
// select all and OK. The rest of the battle phase runs unwatched; the second strategy phase (from
// frame 6387): the end-of-phase button.
std::string Script() {
    struct Press {
        int frame, x, y;
    };
    static const Press kPresses[] = {
        {80, 400, 200},   {130, 400, 118},  {140, 755, 587},   // load
        {200, 783, 587},                                       // phase end
        {4129, 130, 586},                                      // encirclement
        {4249, 755, 587},                                      // the castle opens
        {4409, 300, 210}, {4424, 300, 230}, {4449, 755, 587},  // recruits
        {4459, 470, 457}, {4489, 755, 587},                    // entering
        {6405, 783, 587},                                      // phase end
    };
    std::string s = "10 ldown 400 300\n11 lup 400 300\n";
    for (const Press& p : kPresses)
        s += Click(p.frame, p.x, p.y);
    return s;
}

// The trace's lines as (game state, sub-state), in order.
std::vector<std::pair<int, int>> States(const std::string& trace) {
    std::vector<std::pair<int, int>> out;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        int frame = 0;
        int scene = 0;
        int state = 0;
        int sub = 0;
        if (std::sscanf(line.c_str(), "frame %d scene %d state %d sub %d", &frame, &scene, &state, &sub) == 4)
            out.emplace_back(state, sub);
    }
    return out;
}

// The changes of a shown siege's sub-state that its screen allows, by letter. An answer that sets
// 'C' has its logic step run in the same frame, so the trace shows the letter after 'C'.
bool Siege_Step_Allowed(int from, int to) {
    static const std::set<std::pair<char, char>> kAllowed = {
        {'<', 'd'}, {'<', 'D'}, {'<', 'F'}, {'<', 'C'}, {'D', 'd'}, {'D', '='}, {'d', '='},
        {'=', 'G'}, {'=', '>'}, {'G', '>'}, {'>', 'A'}, {'>', 'L'}, {'L', 'A'}, {'L', '>'},
        {'A', 'B'}, {'B', '='}, {'B', 'F'}, {'B', 'C'}, {'F', 'B'}, {'F', 'C'}, {'F', '='},
        {'C', 'H'}, {'H', 'P'}, {'H', 'J'}, {'H', 'W'}, {'H', 'V'}, {'P', 'C'}, {'P', 'E'},
        {'E', 'A'}, {'E', 'C'}, {'J', 'W'}, {'J', 'V'}, {'W', 'V'}};
    const auto allowed = [](int a, int b) {
        return kAllowed.count({static_cast<char>(a), static_cast<char>(b)}) == 1;
    };
    return allowed(from, to) || (allowed(from, 'C') && allowed('C', to));
}

class E2eSiegeHyourou : public TurnGameTest {
protected:
    // The game played from its start to the player's strategy phase, the army filed, the target's
    // provisions written as nearly gone and the game saved into slot 0 of the test's folder as the
    // save screen saves it from that phase.
    void Saved_March_Write() {
        Game_Start(kScenario, kSeed, kHouse);
        for (int i = 0; i < 20000 && !(sys_joutai.game_state == GAME_STATE_SENRYAKU && Player_Acts()); ++i) {
            if (Player_Acts())
                Teban_Next();
            Update_Questions_Answer();
            Frame();
        }
        ASSERT_EQ(sys_joutai.game_state, GAME_STATE_SENRYAKU);
        ASSERT_TRUE(Player_Acts());
        ASSERT_EQ(siro_table[kRally].house, kHouse);
        ASSERT_EQ(siro_table[kTarget].house, 8);
        siji_sagyou.attack_castle = kTarget;
        siji_sagyou.rally_castle = kRally;
        Senryaku_SyutujinKouho_Make(kRally);
        ASSERT_GT(siji_sagyou.busyo_kazu, 3);
        std::fill(std::begin(siji_sagyou.gyou_sentaku), std::end(siji_sagyou.gyou_sentaku), 0);
        for (int row : kRows)
            siji_sagyou.gyou_sentaku[row] = 1;
        Senryaku_SyutujinBusyo_Kettei();
        ASSERT_EQ(siji_sagyou.busyo_kazu, static_cast<int16_t>(std::size(kRows)));
        int32_t& money = daimyouk_table[kHouse].money;
        money = static_cast<int32_t>(std::max<int64_t>(int64_t{money} - Senryaku_SyutujinHiyou_Get(1), 0));
        Gun_Slot_Set();
        const gun_slot& filed = gun_slot_table[kHouse].slot[0];
        ASSERT_EQ(filed.state, 1);
        ASSERT_EQ(filed.target_castle, kTarget);
        siro_table[kTarget].provisions = kProvisions;
        sys_joutai.return_scene = SCENE_GAME;
        sys_joutai.return_state = GAME_STATE_SENRYAKU;
        ASSERT_EQ(Save_Slot_Write(0), 1);
    }

    struct Run {
        DriverRun driver;
        std::vector<std::string> shots;
        std::string audio;
    };

    // One run of the script on the folder with the saved game, in a folder of its own.
    Run Play(const std::string& name) const {
        const fs::path work = work_.path() / name;
        fs::create_directories(work);
        const fs::path events = work / "events.txt";
        std::ofstream(events) << Script();
        // The siege's first choice, the offer to open, the flight, the recruit list, the entering.
        const int frames[] = {4119, 4239, 4349, kWShot, 4469};
        std::string args = "--frames " + std::to_string(kFrames) + " --seed " + std::to_string(kClockSeed) +
                           " --trace --events '" + events.string() + "' --audio '" +
                           (work / "audio.wav").string() + "'";
        for (int f : frames)
            args +=
                " --shot '" + std::to_string(f) + ":" + (work / (std::to_string(f) + ".png")).string() + "'";
        Run r;
        r.driver = Driver_Run(folder_.path(), args, work);
        for (int f : frames)
            r.shots.push_back(File_Bytes(work / (std::to_string(f) + ".png")));
        r.audio = File_Bytes(work / "audio.wav");
        return r;
    }

    plat_test::TempFolder work_;
};

TEST_F(E2eSiegeHyourou, StarvedOutTwoRecruited) {
    Saved_March_Write();
    if (HasFatalFailure())
        return;
    const Run first = Play("first");
    ASSERT_EQ(first.driver.status, 0) << first.driver.out << first.driver.err;
    EXPECT_EQ(first.driver.err.find("runtime error"), std::string::npos) << first.driver.err;
    EXPECT_EQ(first.driver.err.find("Sanitizer"), std::string::npos) << first.driver.err;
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
        EXPECT_TRUE(Siege_Step_Allowed(states[i].second, states[i + 1].second))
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
    ASSERT_EQ(second.driver.status, 0) << second.driver.err;
    EXPECT_EQ(second.driver.out, trace) << "one seed, one trace";
    ASSERT_FALSE(first.audio.empty());
    EXPECT_TRUE(second.audio == first.audio) << "one seed, one sound";
    for (size_t k = 0; k < first.shots.size(); ++k) {
        ASSERT_FALSE(first.shots[k].empty()) << "shot " << k;
        EXPECT_TRUE(second.shots[k] == first.shots[k]) << "shot " << k;
    }
}

}  // namespace
