// One whole game of each demo scenario carries two soaks: the planning pass (every house's plan
// checked after every update phase) and the strategy phase (the army slots, sorties and march money
// read as the loop enters and leaves it). Fifty turns from one seed through the real loop, the
// player ending each of his turns at once and answering No to every battle announced. The game is
// played once, in halves of 25 turns, by the tests WorldGameN and WorldGameNLate; each soak's checks
// are caught as they fail and kept with its figures in a record that the soak's own tests
// (SikouWorldN, SenryakuWorldN...) report. The first ten turns' tables are kept too, for the test
// that plays them again and compares (one seed, one world). Run without the records (a soak's test
// on its own, outside CTest), a soak's test plays what it needs itself.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "flow/turn_fixture.h"

namespace world_game {

constexpr uint32_t kSeed = 4242;
constexpr int kTurns = 50;
constexpr int kHalf = 25;
// Turns played again to show one seed gives one world, the tables compared after each.
constexpr int kReplayTurns = 10;

// A failed check as the soak's own test reports it.
struct Finding {
    std::string file;
    int line = 0;
    std::string message;
};

// What one soak's checks found over a half: the failures and the figures of its turns.
struct Findings {
    std::vector<Finding> failures;
    bool fatal = false;
    std::string figures;
    // The failures added to the running test, the figures recorded and printed.
    void Report() const;
};

struct Half {
    Findings sikou;
    Findings senryaku;
};

// The differences of the replay's tables from the game's, a line per turn (empty when the same).
struct Replay {
    std::vector<std::string> turns;
};

}  // namespace world_game

class WorldGame : public TurnGameTest {
public:
    // A half (1 or 2) of the scenario's game, checked, its record and tables kept for the tests
    // that come after it.
    void Half_Play(int scenario, int half);
    // A first game of a turn in the program, so that what a game leaves behind shows in the next.
    void Warm_Up(int scenario);
    // The first turns played again from the seed, compared with the tables the game kept.
    void Replay_Play(int scenario);

    // What the half found: the record Half_Play left, or the half played here.
    world_game::Half Half_Get(int scenario, int half);
    world_game::Replay Replay_Get(int scenario);

    // One seed, one world: the game kept its tables of the first `turns` turns (the first run), and
    // the replay of them, in another program after a first game there, gave the same tables.
    void Determinism_First(int scenario, int turns);
    void Determinism_Second(int scenario, int turns);
};
