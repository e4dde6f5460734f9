// The window switched away and back during a battle of two computer houses, and a plain click at the
// screen's corner during another, leave no list thumb held: the player's own field battle that
// follows (the relief battle of a siege of his castle) is played to its end by clicks alone,
// through the headless driver with the script tests/e2e/focus_battle.ev.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/driver_run.h"
#include "support/demo_dir.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 4100;
// The script's press at (0, 0) and the frame its window loses the focus.
constexpr int kCornerPress = 3101;
constexpr int kFocusLost = 3230;

constexpr int kStateYasen = 9;

fs::path Script() {
    return fs::path(HADOU4_SOURCE_DIR) / "tests" / "e2e" / "focus_battle.ev";
}

class E2eFocusSwitch : public E2eDemoRun<> {
protected:
    DriverRun Run() {
        const fs::path work = temp_.path() / "run";
        fs::create_directories(work);
        return Driver_Run(demo_,
                          "--start 2:20 --seed 12345 --frames " + std::to_string(kFrames) +
                              " --trace --events '" + Script().string() + "'",
                          work);
    }
};

// The game state as the frame begins: that of the last trace line at or before it.
int State_At(const std::vector<trace_line>& lines, int frame) {
    int state = -1;
    for (const trace_line& t : lines) {
        if (t.frame > frame)
            break;
        state = t.state;
    }
    return state;
}

TEST_F(E2eFocusSwitch, TheFieldBattleAfterItIsPlayedToItsEndByClicks) {
    // Clicks alone: the pointer never moves while the button is held. The window goes away once.
    std::istringstream script(File_Bytes(Script()));
    std::string line;
    bool held = false;
    std::vector<int> activations;
    while (std::getline(script, line)) {
        std::istringstream in(line);
        int frame = 0;
        std::string kind;
        if (line.empty() || line[0] == '#' || !(in >> frame >> kind))
            continue;
        EXPECT_FALSE(held && kind == "move") << "a drag at frame " << frame;
        held = kind == "ldown" || (held && kind != "lup");
        if (kind == "activate")
            activations.push_back(frame);
    }
    ASSERT_EQ(activations, (std::vector<int>{kFocusLost, kFocusLost + 5}));

    const DriverRun run = Run();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "the driver reported on stderr";
    const std::vector<trace_line> lines = Trace_Lines(run.out);
    // The corner click and the focus switch both come in a battle of the computer houses: its
    // record holds no computed thumbs, only the zero-filled rectangles at the screen's corner.
    EXPECT_EQ(State_At(lines, kCornerPress), kStateYasen);
    EXPECT_EQ(State_At(lines, kFocusLost), kStateYasen);

    // After them, in order: the siege of the player's castle and its question, the relief set-up,
    // the battle screen from its opening through the formation and the deployment; the player's
    // order phase, ended by the end-of-phase button, the computer's; the player's next order phase,
    // the retreat question and the retreat; the battle's close and the siege again.
    const trace_step path[] = {
        {12, 70}, {8, 104}, {9, 21}, {9, 23}, {9, 24}, {9, 29},
        {9, 30},  {9, 29},  {9, 42}, {9, 40}, {9, 33}, {12, -1},
    };
    size_t at = 0;
    while (at < lines.size() && lines[at].frame <= kFocusLost)
        ++at;
    ASSERT_TRUE(Trace_Passes(lines, at, path))
        << "the run ends at:\n"
        << run.out.substr(run.out.size() > 400 ? run.out.size() - 400 : 0);
}

}  // namespace
