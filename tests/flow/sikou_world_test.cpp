// The planning pass over whole games: fifty turns of every demo scenario, the player ending each
// of his turns at once, with the plan of every house checked after every update phase; and one
// seed giving one world turn by turn. The games are the ones the strategy soak shares
// (world_game.h): these tests report what the planning checks found in them.
#include <gtest/gtest.h>

#include "flow/world_game.h"

namespace {

// The turns of the replay whose tables are compared.
constexpr int kDeterminismTurns = world_game::kReplayTurns;

class SikouWorld : public WorldGame {
public:
    void Plan_Turns(int scenario, int half) { Half_Get(scenario, half).sikou.Report(); }
};

// Each scenario a test of its own, each half of its fifty turns apart.
class SikouWorld1 : public SikouWorld {};
class SikouWorld2 : public SikouWorld {};
class SikouWorld3 : public SikouWorld {};

TEST_F(SikouWorld1, PlanTurnsFirstHalf) {
    Plan_Turns(1, 1);
}
TEST_F(SikouWorld1, PlanTurnsSecondHalf) {
    Plan_Turns(1, 2);
}
TEST_F(SikouWorld2, PlanTurnsFirstHalf) {
    Plan_Turns(2, 1);
}
TEST_F(SikouWorld2, PlanTurnsSecondHalf) {
    Plan_Turns(2, 2);
}
TEST_F(SikouWorld3, PlanTurnsFirstHalf) {
    Plan_Turns(3, 1);
}
TEST_F(SikouWorld3, PlanTurnsSecondHalf) {
    Plan_Turns(3, 2);
}

// One seed, one world: the game's tables after each of its first turns, and the same turns played
// again from the seed in another program after a first game there give the same tables.
class SikouWorldDeterminism : public WorldGame {
public:
    void First(int scenario) { Determinism_First(scenario, kDeterminismTurns); }
    void Second(int scenario) { Determinism_Second(scenario, kDeterminismTurns); }
};

class SikouWorldDeterminism1 : public SikouWorldDeterminism {};
class SikouWorldDeterminism2 : public SikouWorldDeterminism {};
class SikouWorldDeterminism3 : public SikouWorldDeterminism {};
TEST_F(SikouWorldDeterminism1, FirstRun) {
    First(1);
}
TEST_F(SikouWorldDeterminism1, SecondRunTheSame) {
    Second(1);
}
TEST_F(SikouWorldDeterminism2, FirstRun) {
    First(2);
}
TEST_F(SikouWorldDeterminism2, SecondRunTheSame) {
    Second(2);
}
TEST_F(SikouWorldDeterminism3, FirstRun) {
    First(3);
}
TEST_F(SikouWorldDeterminism3, SecondRunTheSame) {
    Second(3);
}

}  // namespace
