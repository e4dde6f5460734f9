// The battles of the whole world: on each demo scenario a new game started as a player starts it,
// played in the all-computer mode through the real frame loop for a hundred turns from the scenario's
// fixed seed, every battle fought without its screen. The log gives the battles by kind and outcome; on
// every scenario at least one field battle, one siege, one uprising's siege, one rebellion or overthrow
// battle and one naval battle are fought, and after every battle the battle watch's checks hold,
// besides the update soak's invariants and the computer houses' own after every phase. Two runs with one seed
// leave the same tables and history files.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <numeric>
#include <string>

#include "flow/world_soak.h"

namespace {

// The seed of each scenario's games. Whether a vassal clan rises within the hundred turns is a
// matter of the draws: each scenario's seed is one under which its restless clan does so in a battle
// (under 4949 the first scenario's clan takes its house over without one, in the third turn). In the
// later scenarios, with their siege forts, temple general and allies, the old seeds (4 and 4949) see
// only uprisings' sieges, while under 5 and 3 the restless clan fights its house in an overthrow battle.
uint32_t Seed(int scenario) {
    return scenario == 1 ? 8 : scenario == 2 ? 5 : 3;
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

// The battle watch around every frame; its findings, at most 12 lines.
class KassenWatch : public WorldSoak::Watch {
public:
    explicit KassenWatch(SoakKassenKazu& kassen) : kassen_(kassen), kansoku_(kassen) {}
    void Start() override { kansoku_.Start(); }
    void Mae() override { kansoku_.Mae(); }
    void Ato() override { kansoku_.Ato(); }
    void Stop() override { kansoku_.Stop(); }
    std::string Lines(int turn) override {
        constexpr size_t kShown = 12;
        std::string lines;
        for (; shown_ < kassen_.ihan.size() && shown_ < kShown; ++shown_)
            lines += "turn " + std::to_string(turn) + ": " + kassen_.ihan[shown_] + "\n";
        return lines;
    }

private:
    SoakKassenKazu& kassen_;
    SoakKassenKansoku kansoku_;
    size_t shown_ = 0;
};

class KassenSoak : public WorldSoak, public ::testing::WithParamInterface<int> {
protected:
    std::string Play(int scenario, int turns, SoakMeireiKazu& kazu, SoakKassenKazu& kassen) {
        KassenWatch watch(kassen);
        return Play_Turns(scenario, Seed(scenario), turns, kazu, &watch);
    }
};

TEST_P(KassenSoak, WholeWorld) {
    const int scenario = GetParam();
    const double start = Soak_Seconds_Now();
    SoakMeireiKazu kazu;
    SoakKassenKazu kassen;
    const std::string failures = Play(scenario, kTurns, kazu, kassen);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(turns_done_, kTurns);
    std::printf("scenario %d: %d turns in %.1f s\n%s%s", scenario, turns_done_, Soak_Seconds_Now() - start,
                kazu.Text().c_str(), kassen.Text().c_str());
    Phase_Commands_Expect(kazu);
    int sieges = 0;
    for (const auto& [ending, n] : kassen.koujou)
        sieges += n;
    EXPECT_GT(std::accumulate(kassen.yasen.begin(), kassen.yasen.end(), 0), 0) << "no field battle";
    EXPECT_GT(sieges, 0) << "no siege";
    EXPECT_GT(kassen.ikki, 0) << "no uprising's siege";
    EXPECT_GT(kassen.muhon + kassen.gekokujou, 0) << "no rebellion or overthrow battle";
    EXPECT_GT(kassen.suigun, 0) << "no naval battle";
}

// Two runs from one seed leave the same tables, random source and history files (two tests of the
// suite, run in order in one process: the first run is kept for the second).
std::map<int, SoakSameSeedRun>& Runs() {
    static std::map<int, SoakSameSeedRun> runs;
    return runs;
}

TEST_P(KassenSoak, SameSeedFirst) {
    SoakMeireiKazu kazu;
    SoakKassenKazu kassen;
    ASSERT_EQ(Play(GetParam(), kSameSeedTurns, kazu, kassen), "");
    Runs()[GetParam()].Take();
}

TEST_P(KassenSoak, SameSeedSecond) {
    const auto first = Runs().find(GetParam());
    ASSERT_NE(first, Runs().end()) << "the first run did not run";
    SoakMeireiKazu kazu;
    SoakKassenKazu kassen;
    ASSERT_EQ(Play(GetParam(), kSameSeedTurns, kazu, kassen), "");
    first->second.Expect_Same();
}

INSTANTIATE_TEST_SUITE_P(Demo, KassenSoak, ::testing::Values(1, 2, 3));

}  // namespace
