// The whole-world soak: on each demo scenario a new game started as a player starts it, played in
// the all-computer mode through the real frame loop for many turns from a fixed seed. The harness
// answers what the game puts to the house that was the player's; after every phase the update
// soak's invariants and the computer houses' own hold. The log gives the commands of each phase by
// number. Two runs with one seed leave the same tables and history files.
#include <gtest/gtest.h>
#include <time.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "core/debug_hook.h"
#include "core/sys_joutai.h"
#include "flow/turn_fixture.h"
#include "flow/turn_loop.h"
#include "platform/files.h"
#include "support/kousin_soak.h"

namespace {

constexpr uint32_t kSeed = 4747;
// Sixty turns a scenario (four for the same-seed pair); a third of that under the sanitizers, which
// run the game several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kTurns = 20;
constexpr int kSameSeedTurns = 2;
#else
constexpr int kTurns = 60;
constexpr int kSameSeedTurns = 4;
#endif

double Seconds_Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class ZenkokuSoak : public TurnGameTest, public ::testing::WithParamInterface<int> {
protected:
    // Plays whole turns until `turns` have passed or a check fails; the failures, one a line.
    std::string Play(int scenario, int turns, SoakMeireiKazu& kazu) {
        Game_Start(scenario, kSeed);
        if (HasFatalFailure())
            return "the game did not start";
        auto_mode_flag = 1;
        Soak_Meirei_Kazoe(&kazu);
        SoakKotae kotae(kSeed);
        SoakGaikouKotae& gaikou = Posting_Kotae();
        gaikou = SoakGaikouKotae(kSeed);
        SoakFuhen fuhen;
        std::string failures;
        int8_t last_sub = -1;
        int8_t last_step = -1;
        int8_t state = sys_joutai.game_state;
        unsigned hooks = Debug_Hook_Count();
        int done = 0;
        int frames = 0;
        while (done < turns && failures.empty()) {
            if (sys_joutai.game_state == GAME_STATE_KOUSIN)
                kotae.Mae();
            Soak_Kassen_Happyou_Iie(last_sub, last_step);
            Loop_Frame();
            ++frames;
            const int8_t now = sys_joutai.game_state;
            if (now != state) {
                failures += Soak_PhaseKawari_Check(fuhen, done + 1, state, now, hooks);
                if (now == GAME_STATE_KOUSIN) {
                    ++done;
                    frames = 0;
                }
                state = now;
            }
            if (frames > SOAK_TURN_FRAME_MAX) {
                failures += "turn " + std::to_string(done + 1) + ": " + std::to_string(SOAK_TURN_FRAME_MAX) +
                            " frames without a completed turn (state " +
                            std::to_string(sys_joutai.game_state) + ", sub-state " +
                            std::to_string(sys_joutai.sub_state) + ", acting house " +
                            std::to_string(sys_joutai.acting_house) + ")\n";
            }
        }
        turns_done_ = done;
        clicks_ = gaikou.clicks;
        Sikou_Calls_Reset();
        teban_calls = teban_calls_start;
        auto_mode_flag = 0;
        return failures;
    }

    std::string History() const {
        std::string all;
        const std::filesystem::path dir = plat::data_root() / "rhist";
        if (!std::filesystem::exists(dir))
            return all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file())
                continue;
            std::ifstream in(e.path(), std::ios::binary);
            all += e.path().filename().string() + "\n";
            all.append(std::istreambuf_iterator<char>(in), {});
        }
        return all;
    }

    int turns_done_ = 0;
    int clicks_ = 0;
};

TEST_P(ZenkokuSoak, WholeWorld) {
    const int scenario = GetParam();
    const double start = Seconds_Now();
    SoakMeireiKazu kazu;
    const std::string failures = Play(scenario, kTurns, kazu);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(turns_done_, kTurns);
    std::printf("scenario %d: %d turns in %.1f s, %d answer clicks\n%s", scenario, turns_done_,
                Seconds_Now() - start, clicks_, kazu.Text().c_str());
    for (int phase : {GAME_STATE_NAISEI, GAME_STATE_GAIKOU, GAME_STATE_GUNBI}) {
        int n = 0;
        for (const auto& [key, count] : kazu.counts)
            n += key.first == phase ? count : 0;
        EXPECT_GT(n, 0) << "no command in phase " << phase;
    }
}

// Two runs of a few turns from one seed leave the same tables and the same history files (two
// tests of the suite, run in order in one process: the first run is kept for the second).
struct SameSeedRun {
    SoakSnapshot tables;
    std::string history;
};
std::map<int, SameSeedRun>& Runs() {
    static std::map<int, SameSeedRun> runs;
    return runs;
}

TEST_P(ZenkokuSoak, SameSeedFirst) {
    SoakMeireiKazu kazu;
    ASSERT_EQ(Play(GetParam(), kSameSeedTurns, kazu), "");
    SameSeedRun& run = Runs()[GetParam()];
    run.tables.Take();
    run.history = History();
}

TEST_P(ZenkokuSoak, SameSeedSecond) {
    const auto first = Runs().find(GetParam());
    ASSERT_NE(first, Runs().end()) << "the first run did not run";
    SoakMeireiKazu kazu;
    ASSERT_EQ(Play(GetParam(), kSameSeedTurns, kazu), "");
    SoakSnapshot again;
    again.Take();
    EXPECT_EQ(first->second.tables.Difference(again), "");
    EXPECT_EQ(first->second.tables.random, again.random);
    EXPECT_EQ(History(), first->second.history);
}

INSTANTIATE_TEST_SUITE_P(Demo, ZenkokuSoak, ::testing::Values(1, 2, 3));

}  // namespace
