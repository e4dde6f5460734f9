// The field battle's set-up ended after the enemy's list was scrolled to its end: the player's first
// order phase shows each unit list from its first row with its thumb at the top of its track, and
// one click of the enemy list's down arrow moves its rows and its thumb a row down together. Played
// through the headless driver's loop in-process (so that the test reads the lists' first rows and
// thumbs as it goes) with the script tests/e2e/battle_list_thumb.ev, then the click.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "battle_rules/yasen_joutai.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "headless_run.h"
#include "platform/headless.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScenario = 1;
constexpr int kHouse = 40;
constexpr int kSeed = 80453;
// The run gives up when the player's order phase has not come by then.
constexpr int kFrameBudget = 5600;
// The lists show eight rows on a track from y 434 to 546; the enemy's scroll bar stands at x 370.
constexpr int kShown = 8;
constexpr int kTrackTop = 434;
constexpr int kTrackHeight = 112;
constexpr int kEnemyArrowX = 378;
constexpr int kDownArrowY = 558;

// A side's list as the screen holds it: side 0's (the player's, thumb slot 1) and side 1's (the
// enemy's, thumb slot 0).
struct list_seen {
    int units = 0;
    int top = 0;
    std::array<int32_t, 4> thumb{};
};

list_seen List(int side) {
    const int32_t* r = gamen_work.thumb_rect[side == 0 ? 1 : 0];
    return {kassen.butai_kazu[side], Kassen_ItiranTop(side), {r[0], r[1], r[2], r[3]}};
}

class E2eBattleListThumb : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Demo_Folder_Present(Demo_Folder()))
            GTEST_SKIP() << "no demo folder at " << Demo_Folder();
    }

    // The script played to the player's first order phase of the battle, then the click; false
    // when that phase never came.
    bool Play() {
        HeadlessOptions options;
        options.data = Demo_Folder();
        options.frames = kFrameBudget;
        options.seed = kSeed;
        options.trace = true;
        options.start_scenario = kScenario;
        options.start_house = kHouse;
        options.events = fs::path(HADOU4_SOURCE_DIR) / "tests" / "e2e" / "battle_list_thumb.ev";
        HeadlessHooks hooks;
        hooks.trace = [this](const std::string& line) { trace_ += line; };
        int check = -1;
        hooks.frame_end = [&](int frame) {
            const bool shown = sys_joutai.game_state == GAME_STATE_YASEN && kassen.gamen_nasi == 0;
            if (turn_frame_ < 0) {
                if (!shown)
                    return true;
                if (sys_joutai.sub_state != kYasenSubPlayer) {
                    enemy_top_most_ = std::max<int>(enemy_top_most_, Kassen_ItiranTop(1));
                    return true;
                }
                // The player's first order phase: the lists as it opens, then the click.
                turn_frame_ = frame;
                at_turn_[0] = List(0);
                at_turn_[1] = List(1);
                const auto queue = [](int f, plat::EventKind kind) {
                    plat::headless::queue_event(f, plat::Event{kind, kEnemyArrowX, kDownArrowY, 0});
                };
                queue(frame + 5, plat::EventKind::MouseMove);
                queue(frame + 6, plat::EventKind::LDown);
                queue(frame + 8, plat::EventKind::LUp);
                check = frame + 12;
                return true;
            }
            if (frame < check)
                return true;
            after_click_ = List(1);
            return false;
        };
        // The tables and the replaceable calls as a fresh program has them.
        Table_Registry_ResetAll();
        Call_Tables_Reset();
        EXPECT_EQ(Headless_Run(options, hooks), 0) << trace_;
        return turn_frame_ >= 0;
    }

    std::string trace_;
    int turn_frame_ = -1;
    int enemy_top_most_ = 0;
    list_seen at_turn_[2];
    list_seen after_click_;
};

TEST_F(E2eBattleListThumb, AfterTheSetUpTheEnemyThumbMovesWithItsRows) {
    ASSERT_TRUE(Play()) << "the player's order phase never came\n" << trace_;
    const list_seen& enemy = at_turn_[1];
    ASSERT_GT(enemy.units, kShown) << "the enemy's list does not scroll";
    ASSERT_EQ(enemy_top_most_, enemy.units - kShown) << "the set-up scrolled the enemy's list to its end";

    // Each list that scrolls stands at its first row with its thumb at the top of the track.
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side == 0 ? "the player's list" : "the enemy's list");
        const list_seen& l = at_turn_[side];
        if (l.units <= kShown)
            continue;
        EXPECT_EQ(l.top, 0);
        EXPECT_EQ(l.thumb[1], kTrackTop) << "the thumb where the first row puts it";
    }

    // One click of the enemy list's down arrow: the next row first, and the thumb a row's pitch
    // down, as tall as before.
    EXPECT_EQ(after_click_.top, enemy.top + 1);
    EXPECT_EQ(after_click_.thumb[1] - enemy.thumb[1], kTrackHeight / enemy.units)
        << "the thumb moved with the rows";
    EXPECT_EQ(after_click_.thumb[3] - after_click_.thumb[1], enemy.thumb[3] - enemy.thumb[1]);
}

}  // namespace
