// An attack on one of the player's castles, played through the headless driver with the scripts
// tests/e2e/bougyo_gunslot.ev (a computer house's army, battle state 11) and
// tests/e2e/bougyo_syutujin.ev (a general group's sortie, battle state 10): the player opens the
// defenders' set-up from the battle's question, leaves it with いいえ, opens it again and leaves
// it with the right button, and each time the question is asked again; then he holds the castle,
// its siege is fought, and the game goes on to the next turn's politics phase. The (sanitized)
// driver writes nothing on stderr.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/sys_joutai.h"
#include "e2e/driver_run.h"
#include "support/demo_dir.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

struct bougyo_case {
    const char* name;
    const char* events;
    const char* start;  // scenario:house
    int frames;
    int state;  // the battle state the question is asked in
};

// Each run ends a few frames into the next turn's politics phase.
constexpr bougyo_case kCases[] = {
    {"ArmySlots", "bougyo_gunslot.ev", "3:4", 6095, GAME_STATE_KASSEN_GUNSLOT},
    {"SortieList", "bougyo_syutujin.ev", "1:9", 4589, GAME_STATE_KASSEN_SYUTUJIN},
};

class E2eBougyoModoru : public E2eDemoRun<::testing::TestWithParam<bougyo_case>> {
protected:
    DriverRun Run(const bougyo_case& c) {
        const fs::path work = temp_.path() / c.name;
        fs::create_directories(work);
        const std::string args = std::string("--start ") + c.start + " --seed 12345 --frames " +
                                 std::to_string(c.frames) + " --trace --events '" +
                                 (fs::path(HADOU4_SOURCE_DIR) / "tests" / "e2e" / c.events).string() + "'";
        return Driver_Run(demo_, args, work);
    }
};

TEST_P(E2eBougyoModoru, TheSetUpLeftTwiceThenTheCastleHeldAndTheNextTurn) {
    const bougyo_case& c = GetParam();
    const DriverRun run = Run(c);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "the driver reported on stderr";
    const std::vector<trace_line> lines = Trace_Lines(run.out);

    // The question, the set-up on the strategy screen and the question again, twice over; then the
    // siege at once, the player's answer having sent no field battle first.
    const auto question = [&c](const trace_line& t) {
        return t.state == c.state && t.sub == SUB_KASSEN_HAPPYOU;
    };
    const auto set_up = [](const trace_line& t) {
        return t.state == GAME_STATE_SENRYAKU && t.sub == SUB_KASSEN_HAPPYOU;
    };
    size_t at = 0;
    while (at < lines.size() && !set_up(lines[at]))
        ++at;
    ASSERT_LT(at, lines.size()) << "the set-up never opened";
    ASSERT_GT(at, 0u);
    EXPECT_TRUE(question(lines[at - 1])) << "the set-up opened from no question";
    for (int round = 0; round < 2; ++round, at += 2) {
        ASSERT_LT(at + 1, lines.size());
        EXPECT_TRUE(set_up(lines[at])) << "round " << round;
        EXPECT_TRUE(question(lines[at + 1])) << "round " << round << ": the question was not asked again";
        // Left within a few frames of the click that leaves it, 20 frames after the one that
        // opened it: the game went straight back to the question.
        EXPECT_LE(lines[at + 1].frame - lines[at].frame, 25) << "round " << round;
    }
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at].state, GAME_STATE_KOUJOUSEN) << "the castle was not held";
    EXPECT_EQ(lines[at].sub, SUB_KOUJOUSEN_KAISI);

    // The siege ends back in the battle phase, which goes on to the end of the turn, the next
    // update phase and the next turn's politics phase.
    const trace_step path[] = {{c.state, SUB_KASSEN_SYUTUJIN},
                               {GAME_STATE_SYUURYOU, -1},
                               {GAME_STATE_KOUSIN, -1},
                               {GAME_STATE_NAISEI, -1}};
    ASSERT_TRUE(Trace_Passes(lines, at, path));
    int set_ups = 0;
    for (const trace_line& t : lines)
        set_ups += set_up(t) ? 1 : 0;
    EXPECT_EQ(set_ups, 2);
}

INSTANTIATE_TEST_SUITE_P(Battles, E2eBougyoModoru, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<bougyo_case>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
