// The player answers the attack on one of his castles with 出撃, played through the headless driver
// with the script tests/e2e/bougyo_syutugeki.ev (a general group's sortie, battle state 10): no
// army of his marches out of the castle, so the answer opens the defenders' set-up on the strategy
// screen; he files one general and the battle goes on as a siege of the castle, the attacking
// general listed against its defenders. The attackers are routed in the second assault and the
// castle holds: the siege's last line says so, and in the next turn's politics phase the castle's
// panel still names his house. The (sanitized) driver writes nothing on stderr.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/sys_joutai.h"
#include "e2e/driver_run.h"
#include "platform/png.h"
#include "support/demo_dir.h"
#include "support/golden.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

// The run ends with the castle's panel shown in the next turn's politics phase.
constexpr int kFrames = 5040;

// Shots compared with golden pictures: the siege's first assault with both sides listed, the
// siege's outcome after the attackers were routed, and the castle's panel in the next turn.
struct Golden_Shot {
    int frame;
    const char* golden;
};
constexpr Golden_Shot kGoldens[] = {
    {2236, "e2e_bougyo_syutugeki_sides"},
    {2320, "e2e_bougyo_syutugeki_outcome"},
    {5030, "e2e_bougyo_syutugeki_castle_panel"},
};

class E2eBougyoSyutugeki : public E2eDemoRun<> {
protected:
    DriverRun Run() {
        std::string args =
            "--start 1:9 --seed 12345 --frames " + std::to_string(kFrames) + " --trace --events '" +
            (fs::path(HADOU4_SOURCE_DIR) / "tests" / "e2e" / "bougyo_syutugeki.ev").string() + "'";
        for (const Golden_Shot& g : kGoldens)
            args += " --shot '" + std::to_string(g.frame) + ":" + Shot(g.frame).string() + "'";
        return Driver_Run(demo_, args, temp_.path());
    }

    fs::path Shot(int frame) const { return temp_.path() / (std::to_string(frame) + ".png"); }
};

TEST_F(E2eBougyoSyutugeki, TheDefendersFiledTheSiegeFoughtAndTheCastleHeld) {
    const DriverRun run = Run();
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "the driver reported on stderr";
    const std::vector<trace_line> lines = Trace_Lines(run.out);

    // The question, the set-up on the strategy screen, the battle's announcement and at once the
    // siege: no field battle comes first.
    const auto set_up = [](const trace_line& t) {
        return t.state == GAME_STATE_SENRYAKU && t.sub == SUB_KASSEN_HAPPYOU;
    };
    const auto at = std::find_if(lines.begin(), lines.end(), set_up);
    ASSERT_NE(at, lines.end()) << "the set-up never opened";
    size_t i = static_cast<size_t>(at - lines.begin());
    ASSERT_GT(i, 0u);
    ASSERT_LT(i + 2, lines.size());
    EXPECT_EQ(lines[i - 1].state, GAME_STATE_KASSEN_SYUTUJIN);
    EXPECT_EQ(lines[i - 1].sub, SUB_KASSEN_HAPPYOU);
    EXPECT_EQ(lines[i + 1].state, GAME_STATE_KASSEN_SYUTUJIN);
    EXPECT_EQ(lines[i + 1].sub, SUB_KASSEN_HAPPYOU);
    EXPECT_EQ(lines[i + 2].state, GAME_STATE_KOUJOUSEN) << "the filed defenders did not hold the castle";
    EXPECT_EQ(lines[i + 2].sub, SUB_KOUJOUSEN_KAISI);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), set_up), 1);

    // The siege: the temporary unit declined, two assaults, the end and its outcome; then the
    // battle phase goes on.
    i += 2;
    std::string letters;
    for (; i < lines.size() && lines[i].state == GAME_STATE_KOUJOUSEN; ++i)
        letters += static_cast<char>(lines[i].sub);
    EXPECT_EQ(letters, "<d>AB=>ABCH");
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(lines[i].state, GAME_STATE_KASSEN_SYUTUJIN);
    EXPECT_EQ(lines[i].sub, SUB_KASSEN_SYUTUJIN);

    // On to the end of the turn, the next update phase and the next turn's politics phase.
    const trace_step path[] = {{GAME_STATE_SYUURYOU, -1}, {GAME_STATE_KOUSIN, -1}, {GAME_STATE_NAISEI, -1}};
    ASSERT_TRUE(Trace_Passes(lines, i, path));

    // Both sides listed in the siege; its last line that the attackers withdrew, over their empty
    // list; and the castle still the player's house's.
    for (const Golden_Shot& g : kGoldens) {
        const std::unique_ptr<plat::Surface> shot = plat::read_png(Shot(g.frame));
        ASSERT_TRUE(shot) << g.golden;
        EXPECT_TRUE(Golden_Match(*shot, g.golden));
    }
}

}  // namespace
