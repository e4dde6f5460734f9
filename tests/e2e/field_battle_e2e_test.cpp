// A whole field battle played through the headless driver with the script tests/e2e/battle.ev: a
// new game of scenario 1 with house 21, whose army marches out of its main castle against the
// neighbour in the first strategy phase; the neighbour's defenders meet it in the field with an
// army of their own, which the computer deploys and orders. The computer houses' battles before
// and after it are fought unwatched. The battle is fought on the battle screen, the player ending
// two order phases and signalling the retreat in the third; the game then goes on to the next
// turn. The trace is a golden file and the shots of the screens golden
// pictures; a second run gives the same trace and shots, and the (sanitized) driver writes nothing
// on stderr.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "e2e/driver_run.h"
#include "platform/png.h"
#include "support/demo_dir.h"
#include "support/golden.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 8158;

// The frames shot, each compared with its golden picture.
struct battle_shot {
    const char* golden;
    int frame;
};
constexpr battle_shot kShots[] = {
    {"e2e_battle_announcement", 6278},  // the march announced on the province map
    {"e2e_battle_formation", 6379},     // the formation menu, the third formation previewed
    {"e2e_battle_orders", 7164},        // the player's third order phase, the defenders' units in view
    {"e2e_battle_retreat", 7169},       // the retreat question
    {"e2e_battle_retreat_line", 7197},  // the report line of the retreat
};

class E2eFieldBattle : public E2eDemoRun<> {
protected:
    // One run of the script into its own folder: the driver's output and the shots.
    DriverRun Run(const std::string& name) {
        const fs::path work = temp_.path() / name;
        fs::create_directories(work);
        std::string args = "--start 1:21 --seed 7 --frames " + std::to_string(kFrames) +
                           " --trace --events '" +
                           (fs::path(HADOU4_SOURCE_DIR) / "tests" / "e2e" / "battle.ev").string() + "'";
        for (const battle_shot& s : kShots)
            args += " --shot '" + std::to_string(s.frame) + ":" + (work / s.golden).string() + ".png'";
        return Driver_Run(demo_, args, work);
    }
    std::unique_ptr<plat::Surface> Shot(const std::string& run, const battle_shot& s) const {
        return plat::read_png(temp_.path() / run / (std::string(s.golden) + ".png"));
    }
};

TEST_F(E2eFieldBattle, MarchBattleRetreatAndTheNextTurn) {
    const DriverRun first = Run("first");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "") << "the driver reported on stderr";
    EXPECT_TRUE(Golden_Bytes_Match(first.out, "e2e", "battle.trace"));

    // The path of the game in the trace, in order (the computer houses' battles, fought unwatched,
    // pass through states 9, 10 and 11 between these lines): the strategy phase and the battle
    // phase; the announcement of the march; the battle screen from its forming to the first round;
    // three rounds, in each who orders first decided: in the first two the player's order phase,
    // then the computer's carrying out orders and handing over, the next round beginning; in the
    // third the player's order phase, the retreat question, the report lines and the close; the
    // rest of the battle phase, the end of the turn and the next turn's update phase.
    const std::vector<trace_line> lines = Trace_Lines(first.out);
    const trace_step path[] = {
        {8, -1}, {20, -1}, {10, -1}, {11, 104}, {9, 21},   {9, 20}, {9, 22}, {9, 23}, {9, 24},
        {9, 44}, {9, 26},  {9, 100}, {9, 27},   {9, 28},   {9, 29}, {9, 30}, {9, 36}, {9, 32},
        {9, 25}, {9, 28},  {9, 29},  {9, 30},   {9, 36},   {9, 32}, {9, 25}, {9, 28}, {9, 29},
        {9, 42}, {9, 40},  {9, 33},  {11, 103}, {105, -1}, {4, -1},
    };
    size_t at = 0;
    ASSERT_TRUE(Trace_Passes(lines, at, path));
    // Up to the end of the turn: the player's march is the only battle announced to him (no
    // computer army marches on his castles). From its announcement to its close he has three order
    // phases, none after the retreat. The defenders are deployed and ordered by the computer: in
    // every round in which it has its order phase, that phase carries out at least one order, and
    // it has one in both rounds the player does not end by the retreat.
    int announced = 0;
    for (size_t i = 0; i < lines.size() && lines[i].state != 105; ++i)
        announced += lines[i].sub == 104 ? 1 : 0;
    EXPECT_EQ(announced, 1);
    struct battle_round {
        bool computer = false;  // the computer had its order phase
        int computer_orders = 0;
    };
    std::vector<battle_round> rounds;
    int order_phases = 0;
    int after_retreat = 0;
    bool retreated = false;
    int phase = -1;  // the sub-state of the order phase the trace is in, -1 none
    size_t i = 0;
    while (i < lines.size() && lines[i].sub != 104)
        ++i;
    for (; i < lines.size() && !(lines[i].state == 11 && lines[i].sub == 103); ++i) {
        if (lines[i].state != 9)
            continue;
        const int sub = lines[i].sub;
        if (sub == 28)
            rounds.emplace_back();
        if (sub == 29) {
            ++order_phases;
            after_retreat += retreated ? 1 : 0;
            phase = 29;
        } else if (sub == 30) {
            phase = 30;
            if (!rounds.empty())
                rounds.back().computer = true;
        } else if (sub == 36 && phase == 30 && !rounds.empty()) {
            ++rounds.back().computer_orders;
        }
        retreated = retreated || sub == 42;
    }
    EXPECT_EQ(order_phases, 3);
    EXPECT_EQ(after_retreat, 0);
    ASSERT_EQ(rounds.size(), 3u);
    int computer_rounds = 0;
    for (const battle_round& r : rounds) {
        computer_rounds += r.computer ? 1 : 0;
        if (r.computer) {
            EXPECT_GE(r.computer_orders, 1) << "a round in which the computer carried out no order";
        }
    }
    EXPECT_EQ(computer_rounds, 2);

    for (const battle_shot& s : kShots) {
        const auto shot = Shot("first", s);
        ASSERT_TRUE(shot) << s.golden;
        EXPECT_TRUE(Golden_Match(*shot, s.golden));
    }

    const DriverRun second = Run("second");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.err, "");
    EXPECT_EQ(second.out, first.out) << "a second run takes another path";
    for (const battle_shot& s : kShots) {
        const auto a = Shot("first", s);
        const auto b = Shot("second", s);
        ASSERT_TRUE(a && b) << s.golden;
        EXPECT_TRUE(Same_Pixels(*a, *b)) << s.golden;
    }
}

}  // namespace
