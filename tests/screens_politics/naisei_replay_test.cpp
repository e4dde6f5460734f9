// The politics commands walked through the headless driver's loop from a new game of scenario 1,
// each by a house of the demo contract that is offered it in its first politics phase (the first
// row of every step, both units of the province-or-castle question where offered, 加増's slider at
// its right end, 転封 with the first free castle moved into the new fief, Yes), and the events file
// the walk wrote replayed through the driver's program: it runs to its end with the walk's trace.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "naisei_walk.h"
#include "screens_politics/naisei_tenpu.h"
#include "support/command_path.h"

namespace {

constexpr uint32_t kSeed = 7;

struct replay_case {
    int n;
    bool kuni_unit;
    int8_t house;  // a house offered the command in its first politics phase
};
const replay_case kCommands[] = {
    {4, true, 2},  {20, true, 2}, {22, true, 2}, {1, true, 0},  {2, true, 19}, {2, false, 19}, {3, true, 0},
    {3, false, 0}, {5, true, 3},  {6, true, 0},  {6, false, 0}, {7, true, 0},  {7, false, 0},  {8, true, 0},
    {8, false, 0}, {9, true, 0},  {10, true, 0}, {11, true, 8}, {12, true, 0}, {13, true, 0},  {14, true, 0},
    {15, true, 0}, {16, true, 0}, {17, true, 0}, {18, true, 0}, {19, true, 0}, {21, true, 0},
};

std::string Name(const replay_case& c) {
    return "command" + std::to_string(c.n) + (c.kuni_unit ? "" : "_by_castle");
}

// The walk of the politics dialog on the game's own provinces and castles, Yes at the confirmation.
path::walker Walker(const replay_case& c) {
    auto yes = std::make_shared<bool>(false);
    auto moved = std::make_shared<int>(0);
    // The part of province 0's split map to take (path::Other_Part).
    auto part = std::make_shared<int>(-1);
    auto next = [c, yes, moved, part]() -> std::optional<kit::input> {
        if (siji_sentaku.dialog_open != 1 || siji_sagyou.siji_step >= 20)
            return std::nullopt;
        if (At_Kakunin(c.n)) {
            // 転封: the first castle still free joins the new fief before Yes.
            if (c.n == 13 && siji_sagyou.siji_step == 12 && Tenpu_Flag(TENPU_FLAG_KETTEI) != 1 && *moved < 2)
                return kit::input{false, (*moved)++ == 0 ? kit::point{600, 132} : kit::point{520, 332}};
            *yes = true;
            return kit::input{false, kit::kHai};
        }
        const walk_aim a = Walk_Aim(c.n, c.kuni_unit);
        std::optional<kit::point> p = kit::point{a.at.x, a.at.y};
        if (a.kind == walk_aim::Kuni)
            p = siji_sagyou.province_count > 0 ? kit::Kuni_Point(siji_sagyou.province_list[0], *part)
                                               : std::nullopt;
        else if (a.kind == walk_aim::Siro)
            p = siji_sagyou.castle_count > 0 ? kit::Siro_Point(siji_sagyou.castle_list[0]) : std::nullopt;
        if (!p && a.kind == walk_aim::Siro && siji_sagyou.siji_step == 1 && gamen_work.dialog_phase == 0) {
            if (std::optional<kit::input> back = path::Other_Part(*part))
                return back;
        }
        return kit::input{false, p.value_or(kit::point{-1, -1})};
    };
    return {next, [yes] { return *yes || siji_sagyou.siji_step >= 20; }};
}

void Walk_And_Replay(const replay_case& c) {
    const std::string name = Name(c);
    const int group = c.n <= 9 ? 0 : c.n <= 19 ? 1 : 2;
    const int item = c.n <= 9 ? c.n - 1 : c.n <= 19 ? c.n - 10 : c.n - 20;
    const path::command command{name.c_str(), 1, c.house, kSeed, GAME_STATE_NAISEI, group, item};
    path::Walk_And_Replay(command, Walker(c), "naisei");
}

// One command in the ordinary run; every command in the slow one.
TEST(NaiseiDemoReplay, TheFirstCommandReplaysThroughTheDriver) {
    Walk_And_Replay(kCommands[0]);
}

class NaiseiDemoReplayAll : public ::testing::TestWithParam<replay_case> {};

TEST_P(NaiseiDemoReplayAll, ReplaysThroughTheDriver) {
    Walk_And_Replay(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Commands, NaiseiDemoReplayAll, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<replay_case>& i) { return Name(i.param); });

}  // namespace
