// The strategy phase over whole games: fifty turns of every demo scenario through the real loop,
// the player ending each of his turns at once and answering No to every battle announced; the
// army slots and sortie records read each time the loop enters game state 20, before the launch,
// and again once the next strategy phase has emptied them. One seed gives one world. The games are
// the ones the planning soak shares (world_game.h): these tests report what the strategy checks
// found in them.
#include <gtest/gtest.h>

#include "flow/world_game.h"

namespace {

// The turns of the replay whose tables are compared.
constexpr int kDeterminismTurns = 6;
static_assert(kDeterminismTurns <= world_game::kReplayTurns);

// Each scenario's fifty turns are two tests, the second reporting turns 26 to 50.
class SenryakuWorld : public WorldGame {
public:
    void Half(int scenario, int half) { Half_Get(scenario, half).senryaku.Report(); }
};

class SenryakuWorld1 : public SenryakuWorld {};
class SenryakuWorld2 : public SenryakuWorld {};
class SenryakuWorld3 : public SenryakuWorld {};
class SenryakuWorld1Late : public SenryakuWorld {};
class SenryakuWorld2Late : public SenryakuWorld {};
class SenryakuWorld3Late : public SenryakuWorld {};

TEST_F(SenryakuWorld1, Turns1To25) {
    Half(1, 1);
}
TEST_F(SenryakuWorld2, Turns1To25) {
    Half(2, 1);
}
TEST_F(SenryakuWorld3, Turns1To25) {
    Half(3, 1);
}
TEST_F(SenryakuWorld1Late, Turns26To50) {
    Half(1, 2);
}
TEST_F(SenryakuWorld2Late, Turns26To50) {
    Half(2, 2);
}
TEST_F(SenryakuWorld3Late, Turns26To50) {
    Half(3, 2);
}

// One seed, one world: each scenario's first turns played again from its start give the same
// tables after every turn, the strategy phase's marches and sorties included.
class SenryakuWorldDeterminism : public WorldGame {
public:
    void First(int scenario) { Determinism_First(scenario, kDeterminismTurns); }
    void Second(int scenario) { Determinism_Second(scenario, kDeterminismTurns); }
};

class SenryakuWorldDeterminism1 : public SenryakuWorldDeterminism {};
class SenryakuWorldDeterminism2 : public SenryakuWorldDeterminism {};
class SenryakuWorldDeterminism3 : public SenryakuWorldDeterminism {};
TEST_F(SenryakuWorldDeterminism1, FirstRun) {
    First(1);
}
TEST_F(SenryakuWorldDeterminism1, SecondRunTheSame) {
    Second(1);
}
TEST_F(SenryakuWorldDeterminism2, FirstRun) {
    First(2);
}
TEST_F(SenryakuWorldDeterminism2, SecondRunTheSame) {
    Second(2);
}
TEST_F(SenryakuWorldDeterminism3, FirstRun) {
    First(3);
}
TEST_F(SenryakuWorldDeterminism3, SecondRunTheSame) {
    Second(3);
}

}  // namespace
