// The diplomacy commands walked through the headless driver's loop from a new game of scenario 1,
// each by a house of the demo contract that is offered it in its first diplomacy phase (the first
// row of every step, 国替 granting castles until Yes arms, 48 the first title, Yes), and the events
// file the walk wrote replayed through the driver's program: it runs to its end with the walk's
// trace.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "screens_politics/gaikou_step.h"
#include "support/command_path.h"

namespace {

constexpr uint32_t kSeed = 7;

struct replay_case {
    int n;
    int8_t house;  // a house offered the command in its first diplomacy phase
    // The run's seed: the computer houses' turns before the player's differ by it, and with them
    // the commands a house is offered.
    uint32_t seed = kSeed;
};
const replay_case kCommands[] = {
    {1, 6},   {2, 10},  {3, 0},   {4, 0},   {5, 0},   {6, 8},   {7, 6},   {8, 26},  {9, 26},
    {10, 26}, {11, 26}, {12, 26}, {13, 26}, {14, 2},  {15, 2},  {16, 2},  {17, 2},  {18, 2},
    {19, 1},  {20, 1},  {21, 1},  {22, 8},  {23, 8},  {24, 8},  {25, 8},  {26, 8},  {27, 8},
    {28, 22}, {29, 8},  {30, 22}, {31, 22}, {32, 22}, {33, 0},  {34, 22}, {35, 1},  {36, 1},
    {37, 1},  {38, 22}, {39, 0},  {40, 22}, {41, 0},  {42, 15}, {43, 15}, {44, 22}, {45, 19},
    {46, 23}, {47, 0},  {48, 0},  {49, 22}, {50, 22}, {51, 0},  {52, 15}, {53, 22},
};

std::string Name(const replay_case& c) {
    return "command" + std::to_string(c.n);
}

// The menu group and item (Siji_Menu_Select's numbering) that open the command: the house
// commands through the relation submenus of group 0 (国替 as item 36), the others by group.
void Menu_Of(int n, int& group, int& item) {
    struct range {
        int first;
        int last;
        int group;
    };
    constexpr range kGroups[] = {{35, 38, 1}, {39, 41, 2}, {42, 46, 3}, {47, 50, 4}, {51, 53, 5}};
    group = 0;
    item = n == 28 ? 36 : n + 8;
    for (const range& r : kGroups) {
        if (n >= r.first && n <= r.last) {
            group = r.group;
            item = n - r.first;
        }
    }
}

bool Result_Step() {
    const int8_t step = siji_sagyou.siji_step;
    return step == GAIKOU_STEP_KEKKA || step == GAIKOU_STEP_KEKKA2 || step == GAIKOU_STEP_KONIN;
}

// The walk of the diplomacy dialog on the game's own provinces, castles and lists.
path::walker Walker() {
    auto yes = std::make_shared<bool>(false);
    auto part = std::make_shared<int>(-1);
    auto moved = std::make_shared<bool>(false);
    auto next = [yes, part, moved]() -> std::optional<kit::input> {
        if (siji_sentaku.dialog_open != 1 || Result_Step())
            return std::nullopt;
        const auto click = [](kit::point p) { return kit::input{false, p}; };
        const kit::point row0 = kit::Row_Point(0);
        switch (siji_sagyou.siji_step) {
            case GAIKOU_STEP_KUNI: {
                const std::optional<kit::point> p = siji_sagyou.province_count > 0
                                                        ? kit::Kuni_Point(siji_sagyou.province_list[0], *part)
                                                        : std::nullopt;
                return click(p.value_or(kit::point{-1, -1}));
            }
            case GAIKOU_STEP_SIRO: {
                const std::optional<kit::point> p =
                    siji_sagyou.castle_count > 0 ? kit::Siro_Point(siji_sagyou.castle_list[0]) : std::nullopt;
                if (!p) {
                    if (std::optional<kit::input> back = path::Other_Part(*part))
                        return back;
                }
                return click(p.value_or(kit::point{-1, -1}));
            }
            case GAIKOU_STEP_BUSYO:
                if (hai_iie_flag != 1)
                    return click(row0);
                break;
            case GAIKOU_STEP_DAIMYOUK:
            case GAIKOU_STEP_BUSHOG:
            case GAIKOU_STEP_KANSYOKU:
                return click(row0);
            case GAIKOU_STEP_KUNIGAE_KUNI:
                return click({700, 138});
            case GAIKOU_STEP_KUNIGAE_SIRO:
                // The first castle offered on the right, then the move button, until Yes arms.
                if (siji_sagyou.target3 != 1) {
                    if (siji_sagyou.castle_count <= 0)
                        return click({-1, -1});
                    *moved = !*moved;
                    return click(*moved ? kit::point{700, 138} : kit::point{756, 544});
                }
                break;
            default:
                break;
        }
        *yes = true;
        return click(kit::kHai);
    };
    return {next, [yes] { return *yes || Result_Step(); }};
}

void Walk_And_Replay(const replay_case& c) {
    const std::string name = Name(c);
    int group = 0;
    int item = 0;
    Menu_Of(c.n, group, item);
    const path::command command{name.c_str(), 1, c.house, c.seed, GAME_STATE_GAIKOU, group, item};
    path::Walk_And_Replay(command, Walker(), "gaikou");
}

// One command in the ordinary run; every command in the slow one.
TEST(GaikouDemoReplay, TheNonAggressionPactReplaysThroughTheDriver) {
    Walk_And_Replay(kCommands[4]);
}

class GaikouDemoReplayAll : public ::testing::TestWithParam<replay_case> {};

TEST_P(GaikouDemoReplayAll, ReplaysThroughTheDriver) {
    Walk_And_Replay(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Commands, GaikouDemoReplayAll, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<replay_case>& i) { return Name(i.param); });

}  // namespace
