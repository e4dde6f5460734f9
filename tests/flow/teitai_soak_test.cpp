// The stall check: new games of the demo scenarios, each with a house played by the autopilot
// through the real screens and the real frame loop (the end-of-turn checks included), the other
// houses by the computer. A place the game holds while every kind of answer keeps coming is a
// stall, reported with the run, the turn, the frame, the place and, for the stalls known by their
// place, what it is. A game that stalls is left and the case's next game (the next seed) goes on,
// so that one run reports every stall it meets; a case plays its turns over as many games as it
// needs. Besides the stalls, a case fails on a battle of the update phase that goes on into the
// battle phase, on a turn that never ends, and on the internal errors the game reports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "flow/world_soak.h"
#include "support/kousin_soak_teitai.h"

namespace {

struct TeitaiCase {
    const char* name;
    int scenario;
    int8_t house;
    uint32_t seed;
};

// Turns each case plays in all, over its games: the six cases play a hundred turns and more.
// HADOU4_STALL_CHECK_TURNS sets another count (a shorter run while a stall is looked into).
constexpr int kTurnsDefault = 17;
int Turns() {
    if (const char* text = std::getenv("HADOU4_STALL_CHECK_TURNS")) {
        const int turns = std::atoi(text);
        if (turns > 0)
            return turns;
    }
    return kTurnsDefault;
}

// The next game of a case after one that stalled or ended.
constexpr uint32_t kSeedStep = 7919;
// A case gives up after this many games.
constexpr int kGamesMax = 8;

class TeitaiSoak : public TurnGameTest, public ::testing::WithParamInterface<TeitaiCase> {
protected:
    // What a case found and played, over its games.
    struct Kekka {
        std::vector<SoakTeitai> stalls;
        std::string lines;  // the other findings, a line each
        std::string games;  // how each game ended, a line each
        std::array<int, SOUSA_KAZU> given{};
        int turns = 0;
        int frames = 0;
    };

    // One game from `seed` until it stalls, ends or has played `turns` turns.
    void Play_Game(const TeitaiCase& c, uint32_t seed, int turns, Kekka& kekka) {
        Game_Start(c.scenario, seed, c.house);
        if (HasFatalFailure())
            return;
        // The real end-of-turn checks: the ending and the final battle's set-up are screens too.
        sys_frame_calls.syuuryou_hantei_run = sys_frame_calls_start.syuuryou_hantei_run;
        SoakSousa sousa(seed * 2654435761u + 1u);
        SoakTeitaiKansoku watch(sousa, c.scenario, c.house, seed);
        const std::string game = "scenario " + std::to_string(c.scenario) + ", house " +
                                 std::to_string(c.house) + ", seed " + std::to_string(seed);
        std::string end = "played its turns";
        int turn = 1;
        int turn_frames = 0;
        int8_t state = sys_joutai.game_state;
        while (turn <= turns) {
            sousa.Mae();
            Loop_Pass();
            watch.Ato(turn);
            ++kekka.frames;
            if (watch.stalled) {
                end = "stalled";
                break;
            }
            if (!plat::window_exists() || sys_joutai.scene != SCENE_GAME) {
                end = "ended (scene " + std::to_string(sys_joutai.scene) + ")";
                break;
            }
            if (sys_joutai.game_state != state) {
                state = sys_joutai.game_state;
                if (state == GAME_STATE_KOUSIN) {
                    ++turn;
                    turn_frames = 0;
                }
            }
            if (++turn_frames > SOAK_TURN_FRAME_MAX) {
                kekka.lines +=
                    game + ", turn " + std::to_string(turn) + ": " + std::to_string(SOAK_TURN_FRAME_MAX) +
                    " frames without a new turn (game state " + std::to_string(sys_joutai.game_state) +
                    ", sub-state " + std::to_string(sys_joutai.sub_state) + ")\n";
                end = "gave up";
                break;
            }
        }
        kekka.games += game + ": " + end + " in turn " + std::to_string(std::min(turn, turns)) + "\n";
        kekka.turns += turn - 1;
        kekka.stalls.insert(kekka.stalls.end(), watch.found.begin(), watch.found.end());
        for (const std::string& line : watch.notes)
            kekka.lines += line + "\n";
        for (int k = 0; k < SOUSA_KAZU; ++k)
            kekka.given[k] += sousa.given[k];
    }
};

TEST_P(TeitaiSoak, StallCheck) {
    const TeitaiCase& c = GetParam();
    const double start = Soak_Seconds_Now();
    const int turns = Turns();
    Kekka kekka;
    int games = 0;
    for (uint32_t seed = c.seed; kekka.turns < turns && games < kGamesMax; seed += kSeedStep, ++games) {
        if (games > 0)
            Restart();
        ASSERT_FALSE(HasFatalFailure());
        Play_Game(c, seed, turns - kekka.turns, kekka);
        ASSERT_FALSE(HasFatalFailure());
    }
    std::string stalls;
    for (const SoakTeitai& t : kekka.stalls)
        stalls += t.Text() + "\n";
    std::printf("%s: %d turns (%d frames) in %.1f s; answers", c.name, kekka.turns, kekka.frames,
                Soak_Seconds_Now() - start);
    for (int k = 0; k < SOUSA_KAZU; ++k)
        std::printf(" %s %d", Soak_Sousa_Name(k), kekka.given[k]);
    std::printf("\n%s", kekka.games.c_str());
    EXPECT_TRUE(kekka.stalls.empty()) << kekka.stalls.size() << " stall(s):\n" << stalls;
    EXPECT_EQ(kekka.lines, "");
    EXPECT_GE(kekka.turns, turns);
}

// Each demo scenario with a large and a small house.
const TeitaiCase kCases[] = {
    {"Scenario1House10", 1, 10, 12345}, {"Scenario1House25", 1, 25, 2501}, {"Scenario2House9", 2, 9, 909},
    {"Scenario2House44", 2, 44, 4404},  {"Scenario3House10", 3, 10, 1010}, {"Scenario3House53", 3, 53, 5353},
};

INSTANTIATE_TEST_SUITE_P(Demo, TeitaiSoak, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TeitaiCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
