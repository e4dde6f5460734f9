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
constexpr int16_t kRally = 10;
constexpr int16_t kTarget = 30;
constexpr int kMembers = 3;
constexpr uint32_t kSeed = 7;
// The run ends in the next turn's politics phase, with the taken castle's province map shown.
constexpr int kFrames = 1770;

// A move, a press and a release at one point from frame `frame` on.
std::string Click(int frame, int x, int y) {
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(frame) + " move" + at + std::to_string(frame + 1) + " ldown" + at +
           std::to_string(frame + 3) + " lup" + at;
}

// The script. The opening ends; the title's continue item, slot 0 of the load screen and Yes; the
// strategy phase's end-of-phase button. The battles of the sortie list and the army slots run
// unwatched until the player's, whose announcement stands until frame 511, when the siege opens
// ('>' from frame 515, its screen wiped in): the assault button in turns 1 and 2; the castle falls
// in the second and OK confirms the entering units. The next update phase: the end-of-phase button
// every 20 frames until its last window (the politics phase comes at frame 1645, the player's turn
// in it after the houses before him). Politics: a click on the whole-country map's piece of the
// province the taken castle lies in opens that province's map, and a click on the castle's mark
// its panel.
std::string Script() {
    struct Press {
        int frame, x, y;
    };
    static const Press kPresses[] = {
        {80, 400, 200},  {130, 400, 118}, {140, 755, 587},  // load
        {200, 783, 587},                                    // phase end
        {560, 48, 586},  {712, 48, 586},                    // assaults
        {940, 755, 587},                                    // OK
    };
    std::string s = "10 ldown 400 300\n11 lup 400 300\n";
    for (const Press& p : kPresses)
        s += Click(p.frame, p.x, p.y);
    for (int f = 1080; f <= 1620; f += 20)
        s += Click(f, 783, 587);
    s += Click(1710, 660, 250) + Click(1730, 440, 142);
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

// The changes of a shown siege's sub-state that its screen allows, by letter.
bool Siege_Step_Allowed(int from, int to) {
    static const std::set<std::pair<char, char>> kAllowed = {
        {'<', 'd'}, {'<', 'D'}, {'<', 'F'}, {'<', 'C'}, {'D', 'd'}, {'D', '='}, {'d', '='},
        {'=', 'G'}, {'=', '>'}, {'G', '>'}, {'>', 'A'}, {'>', 'L'}, {'L', 'A'}, {'L', '>'},
        {'A', 'B'}, {'B', '='}, {'B', 'F'}, {'B', 'C'}, {'F', 'B'}, {'F', 'C'}, {'F', '='},
        {'C', 'H'}, {'H', 'P'}, {'H', 'J'}, {'H', 'W'}, {'H', 'V'}, {'P', 'C'}, {'P', 'E'},
        {'E', 'A'}, {'E', 'C'}, {'J', 'W'}, {'J', 'V'}, {'W', 'V'}};
    return kAllowed.count({static_cast<char>(from), static_cast<char>(to)}) == 1;
}

class E2eSiege : public TurnGameTest {
protected:
    // The game played from its start to the player's strategy phase, the army filed and the game
    // saved into slot 0 of the test's folder as the save screen saves it from that phase.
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
        ASSERT_TRUE(Daimyouk_Id_Valid(siro_table[kTarget].house));
        ASSERT_NE(siro_table[kTarget].house, kHouse);
        siji_sagyou.attack_castle = kTarget;
        siji_sagyou.rally_castle = kRally;
        Senryaku_SyutujinKouho_Make(kRally);
        ASSERT_GE(siji_sagyou.busyo_kazu, kMembers);
        std::fill(std::begin(siji_sagyou.gyou_sentaku), std::end(siji_sagyou.gyou_sentaku), 0);
        for (int row = 0; row < kMembers; ++row)
            siji_sagyou.gyou_sentaku[row] = 1;
        Senryaku_SyutujinBusyo_Kettei();
        ASSERT_EQ(siji_sagyou.busyo_kazu, kMembers);
        int32_t& money = daimyouk_table[kHouse].money;
        money = static_cast<int32_t>(std::max<int64_t>(int64_t{money} - Senryaku_SyutujinHiyou_Get(1), 0));
        Gun_Slot_Set();
        const gun_slot& filed = gun_slot_table[kHouse].slot[0];
        ASSERT_EQ(filed.state, 1);
        ASSERT_EQ(filed.target_castle, kTarget);
        ASSERT_EQ(filed.member_count, kMembers);
        sys_joutai.return_scene = SCENE_GAME;
        sys_joutai.return_state = GAME_STATE_SENRYAKU;
        ASSERT_EQ(Save_Slot_Write(0), 1);
    }

    // Shots compared with golden pictures: the first frame after the siege that draws a map with
    // castle marks (the battle phase and the update phase show the whole-country map only), the
    // taken castle's province in the politics phase, and the castle's panel naming its house.
    struct Golden_Shot {
        int frame;
        const char* golden;
    };
    static constexpr Golden_Shot kGoldens[] = {
        {1713, "e2e_siege_taken_castle_map"},
        {1760, "e2e_siege_taken_castle_panel"},
    };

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
        // The siege's first choice, the first and the second assault and the entering.
        const int frames[] = {555, 570, 725, 860};
        std::string args = "--frames " + std::to_string(kFrames) + " --seed 7 --trace --events '" +
                           events.string() + "' --audio '" + (work / "audio.wav").string() + "'";
        for (int f : frames)
            args +=
                " --shot '" + std::to_string(f) + ":" + (work / (std::to_string(f) + ".png")).string() + "'";
        for (const Golden_Shot& g : kGoldens)
            args += " --shot '" + std::to_string(g.frame) + ":" +
                    (work / (std::to_string(g.frame) + ".png")).string() + "'";
        Run r;
        r.driver = Driver_Run(folder_.path(), args, work);
        for (int f : frames)
            r.shots.push_back(File_Bytes(work / (std::to_string(f) + ".png")));
        for (const Golden_Shot& g : kGoldens)
            r.shots.push_back(File_Bytes(work / (std::to_string(g.frame) + ".png")));
        r.audio = File_Bytes(work / "audio.wav");
        return r;
    }

    plat_test::TempFolder work_;
};

TEST_F(E2eSiege, SavedMarchSiegeToTheFallAndOn) {
    Saved_March_Write();
    if (HasFatalFailure())
        return;
    const Run first = Play("first");
    ASSERT_EQ(first.driver.status, 0) << first.driver.out << first.driver.err;
    EXPECT_EQ(first.driver.err.find("runtime error"), std::string::npos) << first.driver.err;
    EXPECT_EQ(first.driver.err.find("Sanitizer"), std::string::npos) << first.driver.err;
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
