// The armaments commands walked through the headless driver's loop from a new game of scenario 1
// (the first candidate of every step, any slider at its right end, Yes), and the events file the
// walk wrote replayed through the driver's program: it runs to its end and its trace is the walk's.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "support/command_path.h"

namespace {

// A house of the demo contract that every armaments command is offered to in its first phase.
constexpr int8_t kHouse = 19;
constexpr uint32_t kSeed = 7;

struct replay_case {
    const char* name;
    int group;
    int item;
};
const replay_case kCommands[] = {
    {"bosyuu", 0, 0},      {"teppou", 0, 1},  {"gunsen", 0, 2},  {"ataka", 0, 3},  {"tekkou", 0, 4},
    {"tyuuryuu", 0, 5},    {"kaijo", 0, 6},   {"tikujou", 1, 0}, {"husin", 1, 1},  {"hyourou", 1, 2},
    {"haijou", 1, 3},      {"hakai", 2, 0},   {"gensyou", 2, 1}, {"konran", 2, 2}, {"naiou", 2, 3},
    {"naiou_yotei", 2, 4}, {"samurai", 2, 5}, {"jousyu", 2, 6},  {"huon", 2, 7},
};

void Walk_And_Replay(const replay_case& c) {
    const path::command command{c.name, 1, kHouse, kSeed, GAME_STATE_GUNBI, c.group, c.item};
    // No from the walk means it cannot go on.
    const auto next = []() -> std::optional<kit::input> {
        std::optional<kit::input> in = kit::Gunbi_Next_Input();
        if (in && !in->right && in->at.x == kit::kIie.x && in->at.y == kit::kIie.y)
            in->at = {-1, -1};
        return in;
    };
    path::Walk_And_Replay(command, {next, [] { return siji_sagyou.siji_step >= 20; }}, "gunbi");
}

// One command in the ordinary run; every command in the slow one.
TEST(GunbiReplay, RecruitingReplaysThroughTheDriver) {
    Walk_And_Replay(kCommands[0]);
}

class GunbiReplayAll : public ::testing::TestWithParam<replay_case> {};

TEST_P(GunbiReplayAll, ReplaysThroughTheDriver) {
    Walk_And_Replay(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Commands, GunbiReplayAll, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<replay_case>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
