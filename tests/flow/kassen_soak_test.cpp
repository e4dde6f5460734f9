// The battles of the whole world: on each demo scenario a new game started as a player starts it,
// played in the all-computer mode through the real frame loop for many turns from the scenario's
// fixed seed, every battle fought without its screen. The log gives the battles by kind and outcome; on
// every scenario at least one field battle, one siege, one uprising's siege, one rebellion or overthrow
// battle and one naval battle are fought, and after every battle the battle watch's checks hold,
// besides the update soak's invariants and the computer houses' own after every phase. Two runs with one seed
// leave the same tables and history files.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <iterator>
#include <numeric>
#include <string>

#include "flow/world_soak.h"

namespace {

// The seed of each scenario's games. Whether a vassal clan rises within the run's turns is a
// matter of the draws: each scenario's seed is one under which its restless clan does so in a battle
// (under 4949 the first scenario's clan takes its house over without one, in the third turn). In the
// later scenarios, with their siege forts, temple general and allies, many seeds see only uprisings'
// sieges, while under 4 and 3 the restless clan fights its house in an overthrow battle in the first
// turns.
uint32_t Seed(int scenario) {
    return scenario == 1 ? 8 : scenario == 2 ? 4 : 3;
}
// Turns a scenario's run plays, and the turn at which the same-seed pair compares. Each kind of
// battle is first fought by the eleventh turn (the log gives the turn of each): the run plays more
// than twice that under the sanitizers, which run the game several times slower, and sixty turns
// otherwise. The pair's second run plays the first turns again.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kTurns = 25;
constexpr int kSameSeedTurns = 10;
#else
constexpr int kTurns = 60;
constexpr int kSameSeedTurns = 25;
#endif

// The kinds of battle every scenario's run must fight.
struct Syurui {
    const char* name;
    int (*count)(const SoakKassenKazu&);
};
const Syurui kSyurui[] = {
    {"field battle",
     [](const SoakKassenKazu& k) { return std::accumulate(k.yasen.begin(), k.yasen.end(), 0); }},
    {"siege",
     [](const SoakKassenKazu& k) {
         int n = 0;
         for (const auto& [ending, sieges] : k.koujou)
             n += sieges;
         return n;
     }},
    {"uprising's siege", [](const SoakKassenKazu& k) { return k.ikki; }},
    {"rebellion or overthrow battle", [](const SoakKassenKazu& k) { return k.muhon + k.gekokujou; }},
    {"naval battle", [](const SoakKassenKazu& k) { return k.suigun; }},
};

// The battle watch around every frame; its findings, at most 12 lines. It notes the turn in which
// each kind of battle was first fought.
class KassenWatch : public WorldSoak::Watch {
public:
    explicit KassenWatch(SoakKassenKazu& kassen) : kassen_(kassen), kansoku_(kassen) {}
    void Start() override { kansoku_.Start(); }
    void Mae() override { kansoku_.Mae(); }
    void Ato() override { kansoku_.Ato(); }
    void Stop() override { kansoku_.Stop(); }
    std::string Lines(int turn) override {
        for (size_t k = 0; k < std::size(kSyurui); ++k) {
            if (first_[k] == 0 && kSyurui[k].count(kassen_) > 0)
                first_[k] = turn;
        }
        constexpr size_t kShown = 12;
        std::string lines;
        for (; shown_ < kassen_.ihan.size() && shown_ < kShown; ++shown_)
            lines += "turn " + std::to_string(turn) + ": " + kassen_.ihan[shown_] + "\n";
        return lines;
    }
    // The turn in which a battle of kind k was first fought, 0 none.
    int First(size_t k) const { return first_[k]; }

private:
    SoakKassenKazu& kassen_;
    SoakKassenKansoku kansoku_;
    std::array<int, std::size(kSyurui)> first_{};
    size_t shown_ = 0;
};

class KassenSoak : public WorldSoak, public ::testing::WithParamInterface<int> {
protected:
    std::string Play(int scenario, int turns, KassenWatch& watch, SoakMeireiKazu& kazu,
                     SoakSameSeedRun* kept = nullptr) {
        return Play_Turns(scenario, Seed(scenario), turns, kazu, &watch, kSameSeedTurns, kept);
    }
};

TEST_P(KassenSoak, WholeWorld) {
    const int scenario = GetParam();
    const double start = Soak_Seconds_Now();
    SoakMeireiKazu kazu;
    SoakKassenKazu kassen;
    KassenWatch watch(kassen);
    SoakSameSeedRun kept;
    const std::string failures = Play(scenario, kTurns, watch, kazu, &kept);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(turns_done_, kTurns);
    std::printf("scenario %d: %d turns in %.1f s\n%s%s", scenario, turns_done_, Soak_Seconds_Now() - start,
                kazu.Text().c_str(), kassen.Text().c_str());
    Phase_Commands_Expect(kazu);
    for (size_t k = 0; k < std::size(kSyurui); ++k) {
        EXPECT_GT(kSyurui[k].count(kassen), 0) << "no " << kSyurui[k].name;
        std::printf("first %s in turn %d\n", kSyurui[k].name, watch.First(k));
    }
    // Two runs from one seed leave the same tables, random source and history files: the run's
    // first turns, played again.
    if (failures.empty() && turns_done_ == kTurns) {
        Same_Seed_Expect(kept, [&](SoakSameSeedRun& run) {
            SoakMeireiKazu again_kazu;
            SoakKassenKazu again_kassen;
            KassenWatch again_watch(again_kassen);
            return Play(scenario, kSameSeedTurns, again_watch, again_kazu, &run);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, KassenSoak, ::testing::Values(1, 2, 3));

}  // namespace
