// The battles of the whole world: on each demo scenario a new game started as a player starts it,
// played in the all-computer mode through the real frame loop for a hundred turns from the scenario's
// fixed seed, every battle fought without its screen. The log gives the battles by kind and outcome; on
// every scenario at least one field battle, one siege, one uprising's siege and one naval battle are
// fought, on the second and third a rebellion or overthrow battle too, and after every battle the
// battle watch's checks hold, besides the update soak's invariants and the computer houses' own after
// every phase. Two runs with one seed leave the same tables and history files.
#include <gtest/gtest.h>
#include <time.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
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

// The seed of each scenario's games. Whether a vassal clan rises within the hundred turns is a
// matter of the draws: the second scenario's seed is one under which its restless clan does.
uint32_t Seed(int scenario) {
    return scenario == 2 ? 4 : 4949;
}
constexpr int kTurns = 100;
// The same-seed pair plays a shorter span than the hundred turns (two hundred turns a scenario would
// take too long for the suite under the sanitizers), in which every kind of battle but the rare
// event battles is fought.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSameSeedTurns = 10;
#else
constexpr int kSameSeedTurns = 25;
#endif

double Seconds_Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

class KassenSoak : public TurnGameTest, public ::testing::WithParamInterface<int> {
protected:
    // Plays whole turns until `turns` have passed or a check fails; the failures, one a line.
    std::string Play(int scenario, int turns, SoakMeireiKazu& kazu, SoakKassenKazu& kassen) {
        const uint32_t seed = Seed(scenario);
        Game_Start(scenario, seed);
        if (HasFatalFailure())
            return "the game did not start";
        auto_mode_flag = 1;
        Soak_Meirei_Kazoe(&kazu);
        SoakKassenKansoku kansoku(kassen);
        kansoku.Start();
        SoakKotae kotae(seed);
        SoakGaikouKotae& gaikou = Posting_Kotae();
        gaikou = SoakGaikouKotae(seed);
        SoakFuhen fuhen;
        std::string failures;
        int8_t last_sub = -1;
        int8_t last_step = -1;
        int8_t state = sys_joutai.game_state;
        unsigned hooks = Debug_Hook_Count();
        int done = 0;
        int frames = 0;
        size_t kassen_shown = 0;
        while (done < turns && failures.empty()) {
            if (sys_joutai.game_state == GAME_STATE_KOUSIN)
                kotae.Mae();
            Soak_Kassen_Happyou_Iie(last_sub, last_step);
            kansoku.Mae();
            Loop_Frame();
            kansoku.Ato();
            ++frames;
            constexpr size_t kShown = 12;  // lines of a failing phase shown
            for (; kassen_shown < kassen.ihan.size() && kassen_shown < kShown; ++kassen_shown)
                failures += "turn " + std::to_string(done + 1) + ": " + kassen.ihan[kassen_shown] + "\n";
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
                            std::to_string(sys_joutai.sub_state) + ")\n";
            }
        }
        kansoku.Stop();
        turns_done_ = done;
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
};

TEST_P(KassenSoak, WholeWorld) {
    const int scenario = GetParam();
    const double start = Seconds_Now();
    SoakMeireiKazu kazu;
    SoakKassenKazu kassen;
    const std::string failures = Play(scenario, kTurns, kazu, kassen);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(turns_done_, kTurns);
    std::printf("scenario %d: %d turns in %.1f s\n%s%s", scenario, turns_done_, Seconds_Now() - start,
                kazu.Text().c_str(), kassen.Text().c_str());
    for (int phase : {GAME_STATE_NAISEI, GAME_STATE_GAIKOU, GAME_STATE_GUNBI}) {
        int n = 0;
        for (const auto& [key, count] : kazu.counts)
            n += key.first == phase ? count : 0;
        EXPECT_GT(n, 0) << "no command in phase " << phase;
    }
    int sieges = 0;
    for (const auto& [ending, n] : kassen.koujou)
        sieges += n;
    EXPECT_GT(std::accumulate(kassen.yasen.begin(), kassen.yasen.end(), 0), 0) << "no field battle";
    EXPECT_GT(sieges, 0) << "no siege";
    EXPECT_GT(kassen.ikki, 0) << "no uprising's siege";
    // The first scenario keeps its clans as drawn (its scripted turns replay its world), and none of
    // them outshines its lord enough to rise: its count stands in the log.
    if (scenario != 1) {
        EXPECT_GT(kassen.muhon + kassen.gekokujou, 0) << "no rebellion or overthrow battle";
    }
    EXPECT_GT(kassen.suigun, 0) << "no naval battle";
}

// Two runs from one seed leave the same tables, random source and history files (two tests of the
// suite, run in order in one process: the first run is kept for the second).
struct SameSeedRun {
    SoakSnapshot tables;
    std::string history;
};
std::map<int, SameSeedRun>& Runs() {
    static std::map<int, SameSeedRun> runs;
    return runs;
}

TEST_P(KassenSoak, SameSeedFirst) {
    SoakMeireiKazu kazu;
    SoakKassenKazu kassen;
    ASSERT_EQ(Play(GetParam(), kSameSeedTurns, kazu, kassen), "");
    SameSeedRun& run = Runs()[GetParam()];
    run.tables.Take();
    run.history = History();
}

TEST_P(KassenSoak, SameSeedSecond) {
    const auto first = Runs().find(GetParam());
    ASSERT_NE(first, Runs().end()) << "the first run did not run";
    SoakMeireiKazu kazu;
    SoakKassenKazu kassen;
    ASSERT_EQ(Play(GetParam(), kSameSeedTurns, kazu, kassen), "");
    SoakSnapshot again;
    again.Take();
    EXPECT_EQ(first->second.tables.Difference(again), "");
    EXPECT_EQ(first->second.tables.random, again.random);
    EXPECT_EQ(History(), first->second.history);
}

INSTANTIATE_TEST_SUITE_P(Demo, KassenSoak, ::testing::Values(1, 2, 3));

}  // namespace
