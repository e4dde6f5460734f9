// The field battle's two unit lists, each scrolled through the real screens while the other keeps
// its rows. The saved game is written here by the game's own save code: scenario 1 played by house
// 2 from its start to its first strategy phase, where an army of ten generals (more than the eight
// rows a list shows) marches against a road neighbour of another house, fixed, paid and filed as
// the march command does it. The march is chosen from the world as it stands then: of the house's
// castles with ten generals or more on their march list and their neighbours of other houses, the
// neighbour with the most generals standing in it, so that its defenders sally and meet the army
// in the field. The game is then played through the headless driver's loop in-process, so that
// the run waits for the battle whatever the turn brings before it and reads the battle record and
// the picture as it goes: the script loads the game from the title and ends the phase; once the
// battle's formation choice shows both lists, the player's list is scrolled by its down arrow,
// the wheel and its thumb, and so is the enemy's list when it is long enough to scroll. Each time
// the list moves its first row and its rows, and the other list keeps both.
//
// Written when the march chosen was castle 14's against castle 18 of house 8, whose one general
// who sallied met the player's ten units; the formation choice came at frame 5792 of the run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "battle_ai/syutugeki.h"
#include "battle_rules/yasen_joutai.h"
#include "core/busho.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "e2e/koujousen_e2e.h"
#include "headless_run.h"
#include "platform/headless.h"
#include "shell/service_calls.h"
#include "support/golden.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScenario = 1;
constexpr int8_t kHouse = 2;
constexpr uint32_t kSeed = 7;
constexpr int kMarchers = 10;
// The run gives up when the battle has not come by then.
constexpr int kFrameBudget = 30000;
// The lists show eight rows.
constexpr int kShown = 8;

// The script: the opening ended with a click; the title's continue item, slot 0 of the load screen
// and Yes; the strategy phase's end-of-phase button.
std::string Load_Script() {
    static const ScriptPress kPresses[] = {{80, 400, 200}, {130, 400, 118}, {140, 755, 587}, {200, 783, 587}};
    return Script_Clicks(kPresses);
}

// A side's list on the battle screen: side 0's (the player's) on the right, side 1's on the left,
// with the x of its scroll bar and the scroll slot of its thumb.
int Bar_X(int side) {
    return side == 0 ? 778 : 378;
}
int Slot(int side) {
    return side == 0 ? 1 : 0;
}
int Top(int side) {
    return side == 0 ? kassen.itiran_top : kassen.itiran_top2;
}
// The rows a side's list shows (icons, names and figures), its scroll bar left out.
std::unique_ptr<plat::Surface> Rows(int side) {
    const int left = side == 0 ? 416 : 16;
    return Surface_Crop(plat::headless::frame_store(), plat::Rect{left, 430, left + 354, 566});
}

enum class Scroll : uint8_t { Arrow, Wheel, Thumb };

// One scroll of a list and what the screens showed before and after it.
struct scroll_seen {
    std::string name;
    int side = 0;
    Scroll how = Scroll::Arrow;
    int top_before[2] = {};
    int top_after[2] = {};
    bool rows_same = false;        // the scrolled list's rows
    bool other_rows_same = false;  // the other list's rows
};

class E2eBattleLists : public SiegeE2eTest {
protected:
    // The game played to the player's strategy phase, the march chosen and filed, and the game
    // saved into slot 0 of the test's folder as the save screen saves it from that phase.
    void Saved_March_Write() {
        ASSERT_NO_FATAL_FAILURE(Strategy_Phase_Reach(kScenario, kSeed, kHouse));
        // Listing a castle's sally candidates clears their troop sources: the search leaves the
        // generals as it found them.
        const std::vector<busho> generals(std::begin(busho_table), std::end(busho_table));
        int16_t rally = -1;
        int16_t target = -1;
        int most = 0;
        for (int c = 0; c < SIRO_MAX; ++c) {
            if (siro_table[c].house != kHouse)
                continue;
            for (const siro_rinsetu& link : siro_table[c].rinsetu) {
                const int16_t t = link.neighbour;
                if (t < 0)
                    break;
                if (!Siro_Id_Valid(t) || siro_table[t].house == kHouse ||
                    !Daimyouk_Id_Valid(siro_table[t].house))
                    continue;
                // The generals who would sally from it, then the march list against it.
                Kassen_SyutugekiKouho_List(t);
                const int defenders = siji_sagyou.busyo_kazu;
                siji_sagyou.attack_castle = t;
                siji_sagyou.rally_castle = static_cast<int16_t>(c);
                Senryaku_SyutujinKouho_Make(static_cast<int16_t>(c));
                if (siji_sagyou.busyo_kazu >= kMarchers && defenders > most) {
                    rally = static_cast<int16_t>(c);
                    target = t;
                    most = defenders;
                }
            }
        }
        std::copy(generals.begin(), generals.end(), std::begin(busho_table));
        ASSERT_GE(rally, 0)
            << "house " << int{kHouse}
            << " has no castle with ten marchers next to another house's castle with generals";
        // The weakest generals of the march list march: defenders sally against an army not much
        // stronger than they are, and hold their castle against a far stronger one.
        siji_sagyou.attack_castle = target;
        siji_sagyou.rally_castle = rally;
        Senryaku_SyutujinKouho_Make(rally);
        std::vector<int> rows(static_cast<size_t>(siji_sagyou.busyo_kazu));
        std::iota(rows.begin(), rows.end(), 0);
        std::stable_sort(rows.begin(), rows.end(), [](int a, int b) {
            return busho_table[siji_sagyou.busyo_list[a]].soldiers <
                   busho_table[siji_sagyou.busyo_list[b]].soldiers;
        });
        rows.resize(kMarchers);
        ASSERT_NO_FATAL_FAILURE(March_File(kHouse, rally, target, rows));
        Strategy_Phase_Save();
    }

    // The saved game played: the scrolls made once the formation choice shows, what they did, and
    // the unit counts of the battle; false when the battle never came.
    bool Play(std::vector<scroll_seen>& seen, int (&units)[2]) {
        if (plat::window_exists())
            plat::destroy_window(0);
        // The tables and the replaceable calls as a fresh program has them.
        Shell_Reset();
        Table_Registry_ResetAll();
        Call_Tables_Reset();
        const fs::path work = work_.path() / "run";
        fs::create_directories(work);
        HeadlessOptions options;
        options.data = folder_.path();
        options.frames = kFrameBudget;
        options.seed = kSeed;
        options.trace = true;
        options.events = work / "events.txt";
        std::ofstream(options.events) << Load_Script();

        // The scrolls, each started at its frame and checked on the picture of a later one.
        struct planned {
            scroll_seen s;
            int start = -1;
            int check = -1;
        };
        std::vector<planned> plan;
        size_t next = 0;
        int first_frame = -1;
        std::unique_ptr<plat::Surface> before[2];
        const auto look = [&before] {
            before[0] = Rows(0);
            before[1] = Rows(1);
        };
        const auto queue = [](int frame, plat::EventKind kind, int x, int y, int value = 0) {
            plat::headless::queue_event(frame, plat::Event{kind, x, y, value});
        };
        // The input of a scroll from frame f on.
        const auto input = [&queue](const scroll_seen& s, int f) {
            const int x = Bar_X(s.side);
            switch (s.how) {
                case Scroll::Arrow:
                    for (int k = 0; k < 4; ++k, f += 10) {
                        queue(f, plat::EventKind::MouseMove, x, 558);
                        queue(f + 1, plat::EventKind::LDown, x, 558);
                        queue(f + 3, plat::EventKind::LUp, x, 558);
                    }
                    break;
                case Scroll::Wheel:
                    queue(f, plat::EventKind::MouseMove, x - 200, 500);
                    queue(f + 1, plat::EventKind::Wheel, 0, 0, 120);
                    break;
                case Scroll::Thumb: {
                    const int32_t* r = gamen_work.thumb_rect[Slot(s.side)];
                    const int y = (r[1] + r[3]) / 2;
                    queue(f, plat::EventKind::MouseMove, x, y);
                    queue(f + 1, plat::EventKind::LDown, x, y);
                    queue(f + 2, plat::EventKind::MouseMove, x, 546);
                    queue(f + 4, plat::EventKind::LUp, x, 546);
                    break;
                }
            }
        };
        HeadlessHooks hooks;
        hooks.trace = [this](const std::string& line) { trace_ += line; };
        hooks.frame_end = [&](int frame) {
            if (first_frame < 0) {
                if (sys_joutai.game_state != GAME_STATE_YASEN || sys_joutai.sub_state != kYasenSubJinkei ||
                    kassen.gamen_nasi != 0)
                    return true;
                // The formation choice of the player's battle: the lists stand still from here on
                // until the player acts.
                first_frame = frame;
                units[0] = kassen.butai_kazu[0];
                units[1] = kassen.butai_kazu[1];
                for (const int side : {0, 1}) {
                    if (units[side] <= kShown)
                        continue;
                    const char* list = side == 0 ? "own list: " : "enemy list: ";
                    plan.push_back(
                        {{std::string(list) + "down arrow clicked four times", side, Scroll::Arrow}});
                    plan.push_back({{std::string(list) + "wheel turned up a notch", side, Scroll::Wheel}});
                    plan.push_back(
                        {{std::string(list) + "thumb dragged down its track", side, Scroll::Thumb}});
                }
                if (plan.empty())
                    return false;
                plan[0].start = frame + 30;
                return true;
            }
            if (next >= plan.size())
                return true;
            planned& p = plan[next];
            if (frame == p.start) {
                // The lists as shown, then the input.
                p.s.top_before[0] = Top(0);
                p.s.top_before[1] = Top(1);
                look();
                input(p.s, frame + 1);
                p.check = frame + 60;
            } else if (frame == p.check) {
                p.s.top_after[0] = Top(0);
                p.s.top_after[1] = Top(1);
                p.s.rows_same = Same_Pixels(*before[p.s.side], *Rows(p.s.side));
                p.s.other_rows_same = Same_Pixels(*before[1 - p.s.side], *Rows(1 - p.s.side));
                seen.push_back(p.s);
                if (++next >= plan.size())
                    return false;
                plan[next].start = frame + 1;
            }
            return true;
        };
        const int status = Headless_Run(options, hooks);
        EXPECT_EQ(status, 0) << trace_;
        return first_frame >= 0;
    }

    std::string trace_;
};

TEST_F(E2eBattleLists, EachListScrollsItselfAndTheOtherStays) {
    Saved_March_Write();
    if (HasFatalFailure())
        return;
    std::vector<scroll_seen> seen;
    int units[2] = {};
    ASSERT_TRUE(Play(seen, units)) << "the player's field battle never came\n" << trace_;
    ASSERT_GT(units[0], kShown) << "the player's list does not scroll";
    ASSERT_FALSE(seen.empty()) << trace_;
    for (const scroll_seen& s : seen) {
        SCOPED_TRACE(s.name);
        const int n = units[s.side];
        const int top = s.top_before[s.side];
        int want = 0;
        switch (s.how) {
            case Scroll::Arrow:
                want = std::min(top + 4, n - kShown);  // a row for each click
                break;
            case Scroll::Wheel:
                want = std::max(top - 3, 0);  // three rows up
                break;
            case Scroll::Thumb:
                want = n - kShown;  // the last rows
                break;
        }
        EXPECT_NE(want, top) << "the scroll should move the list";
        EXPECT_EQ(s.top_after[s.side], want) << "the list's first row";
        EXPECT_FALSE(s.rows_same) << "the list's rows moved";
        EXPECT_EQ(s.top_after[1 - s.side], s.top_before[1 - s.side]) << "the other list's first row";
        EXPECT_TRUE(s.other_rows_same) << "the other list's rows";
    }
}

}  // namespace
