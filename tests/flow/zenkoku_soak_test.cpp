// The whole-world soak: on each demo scenario a new game started as a player starts it, played in
// the all-computer mode through the real frame loop for many turns from a fixed seed. The harness
// answers what the game puts to the house that was the player's; after every phase the update
// soak's invariants and the computer houses' own hold. The log gives the commands of each phase by
// number and what the first strategy phases sent out. The later scenarios start with what the
// computer houses' rarer moves of the strategy phase need (siege forts before five castles, a
// general of the temple followers, two neighbours of a great house allied against it): their runs
// make reinforcement requests, follow-up marches and the followers' sorties. Two runs with one
// seed leave the same tables and history files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "flow/world_soak.h"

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

// The rarer moves each later scenario's run makes; the first scenario starts as drawn, for the
// pictures and scripts that replay its first turns.
void Reach_Expect(int scenario, const SoakMeireiKazu& kazu) {
    if (scenario == 1)
        return;
    const int requests = kazu.Get(GAME_STATE_SENRYAKU, SOAK_SENRYAKU_ENGUN) +
                         kazu.Get(GAME_STATE_SENRYAKU, SOAK_SENRYAKU_ENGUN_PLAYER);
    EXPECT_GT(requests, 0) << "no reinforcement request";
    EXPECT_GT(kazu.Get(GAME_STATE_SENRYAKU, SOAK_SENRYAKU_SONSYOU), 0) << "no follow-up march";
    EXPECT_GT(kazu.Get(GAME_STATE_SENRYAKU, SOAK_SENRYAKU_JIIN), 0) << "no sortie of the temple followers";
}

class ZenkokuSoak : public WorldSoak, public ::testing::WithParamInterface<int> {
protected:
    std::string Play(int scenario, int turns, SoakMeireiKazu& kazu, SoakSameSeedRun* kept = nullptr) {
        return Play_Turns(scenario, kSeed, turns, kazu, nullptr, kSameSeedTurns, kept);
    }
};

TEST_P(ZenkokuSoak, WholeWorld) {
    const int scenario = GetParam();
    const double start = Soak_Seconds_Now();
    SoakMeireiKazu kazu;
    SoakSameSeedRun kept;
    const std::string failures = Play(scenario, kTurns, kazu, &kept);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(turns_done_, kTurns);
    std::printf("scenario %d: %d turns in %.1f s, %d answer clicks\n%s", scenario, turns_done_,
                Soak_Seconds_Now() - start, clicks_, kazu.Text().c_str());
    Phase_Commands_Expect(kazu);
    Reach_Expect(scenario, kazu);
    // Two runs of a few turns from one seed leave the same tables and the same history files: the
    // run's first turns, played again.
    if (failures.empty() && turns_done_ == kTurns) {
        Same_Seed_Expect(kept, [&](SoakSameSeedRun& run) {
            SoakMeireiKazu again;
            return Play(scenario, kSameSeedTurns, again, &run);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, ZenkokuSoak, ::testing::Values(1, 2, 3));

}  // namespace
