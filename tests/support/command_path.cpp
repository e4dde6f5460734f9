// The command-path harness.
#include "support/command_path.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>

#include "cmdscreen/siji_menu.h"
#include "core/map_gamen.h"
#include "core/mes_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "core/table_registry.h"
#include "headless_run.h"
#include "platform/headless.h"
#include "shell/service_calls.h"
#include "support/demo_dir.h"
#include "support/file_bytes.h"
#include "support/kousin_soak.h"

namespace path {

namespace {

// Frames a walk may take: the first turn's update phase (each naval result stands 2 s), the phases
// before the command's with the computer houses' turns (each of their battles 2 s on the player's
// screen), the dialog and its result, with room to spare.
constexpr int kFrameBudget = 20000;
// Frames the run goes on once the command's phase has ended, so the trace shows the next begin.
constexpr int kAfterFrames = 8;
// Frames between two presses of the end-of-phase button or the bar button, while the game takes
// the first.
constexpr int kRepress = 16;
// The update phase's Yes/No question: No; the three-button window: the second (which keeps the
// player's house).
constexpr kit::point kMesNo = {785, 587};
constexpr kit::point kMesSecond = {475, 331};

// The player of one command: decides, after each frame, the input of the next.
class Player {
public:
    Player(const command& c, std::vector<leg> legs) : c_(c), legs_(std::move(legs)) {}

    // The input for the frame after `frame`, queued and written down; false when `frame` is the
    // run's last.
    bool Frame_End(int frame) {
        Frame_Input(frame);
        return !over_;
    }

    const std::string& Events() const { return events_; }
    // The frames the player has seen, and the run beginning from a kept state after that many.
    int Frames_Seen() const { return frame_count_; }
    void Resume(int frames_seen) { frame_count_ = frames_seen; }
    bool Done() const { return done_ && why_.empty(); }
    const std::string& Why() const { return why_; }
    int Frames() const { return frames_; }

private:
    void Frame_Input(int frame) {
        if (over_)
            return;
        ++frame_count_;
        // What the computer houses post to the player's house on the diplomacy screen is answered
        // whatever the walk is doing, and nothing else is done while it stands.
        if (const std::optional<std::pair<int, int>> p = posting_.Basyo())
            Click(frame + 1, kit::point{p->first, p->second});
        if (SoakGaikouKotae::Open())
            return;
        if (done_) {
            // After the command, the phase is ended with the end-of-phase button, and the run goes
            // on a few frames into the next phase: the trace shows when it began.
            if (why_.empty() && end_frame_ == 0 && sys_joutai.game_state != c_.state)
                end_frame_ = frame + kAfterFrames;
            else if (why_.empty() && end_frame_ == 0 && Player_Acts() && siji_sentaku.dialog_open == 0 &&
                     frame + 1 - last_press_ >= kRepress) {
                Click(frame + 1, kit::kOwari);
                last_press_ = frame + 1;
            }
            if (!why_.empty() || (end_frame_ != 0 && frame >= end_frame_))
                Finish(frame);
            return;
        }
        if (frame_count_ > kFrameBudget - kAfterFrames - 2) {
            Fail("the walk did not end within the frame budget");
            Finish(frame);
            return;
        }
        const int next = frame + 1;
        if (Update_Question(next))
            return;
        if (!Player_Acts())
            return;
        if (sys_joutai.game_state != c_.state) {
            if (siji_sentaku.dialog_open == 0 && next - last_press_ >= kRepress) {
                Click(next, kit::kOwari);
                last_press_ = next;
            }
            return;
        }
        if (opened_) {
            Dialog(next);
            return;
        }
        Open(next);
    }

    bool Player_Acts() const {
        const int state = sys_joutai.game_state;
        return state >= GAME_STATE_NAISEI && state <= GAME_STATE_SENRYAKU &&
               sys_joutai.acting_house == sys_joutai.player_house;
    }

    // The update phase's questions, answered with a click: true when one was.
    bool Update_Question(int next) {
        if (sys_joutai.game_state != GAME_STATE_KOUSIN)
            return false;
        const int8_t step = sys_joutai.meirei_bangou;
        if (step != MES_STEP_YESNO && step != MES_STEP_BUTTON3 && step != MES_STEP_SENTAKU)
            return false;
        if (next - last_press_ < 2)
            return true;
        // A question that has not taken its click within a while is clicked again: the newcomer's
        // announcement lets a click pass only after its first moments, and a click before keeps
        // the answer standing while it still waits.
        if (mes_joutai.answer != MES_KOTAE_NASI && next - last_press_ < kRepress)
            return true;
        if (step == MES_STEP_SENTAKU) {
            Fail("the update phase opened a choice window of kind " + std::to_string(mes_joutai.dialog_kind));
            return true;
        }
        Click(next, step == MES_STEP_YESNO ? kMesNo : kMesSecond);
        last_press_ = next;
        return true;
    }

    // The command opened as a player opens it: the bar button, the menu risen, the row (or the
    // submenu's opener and its entry) lit and clicked.
    void Open(int next) {
        const int group = legs_[leg_].group;
        const kit::menu_path m = kit::Command_Menu_Path(c_.state, group, legs_[leg_].item);
        const bool risen = siji_sentaku.open_menu == SIJI_MENU_KIND_FIRST + group &&
                           siji_sentaku.menu_opening == siji_sentaku.item_count &&
                           siji_sentaku.item_count > 0;
        if (!risen) {
            if (next - last_press_ >= kRepress) {
                Click(next, kit::Bar_Point(group));
                last_press_ = next;
                ++bar_presses_;
                if (bar_presses_ > 4)
                    Fail("the menu of bar button " + std::to_string(group) + " does not rise");
            }
            return;
        }
        const kit::point row = kit::Menu_Row_Point(group, m.row);
        switch (open_step_) {
            case 0:
                Move(next, row);
                ++open_step_;
                return;
            case 1:
                if (m.entry >= 0) {
                    Move(next, m.entry_at);
                    ++open_step_;
                    return;
                }
                if (siji_sentaku.item_state[m.row] != 1) {
                    Fail("menu row " + std::to_string(m.row) + " is not offered to house " +
                         std::to_string(c_.house));
                    return;
                }
                Click(next, row);
                open_step_ = 3;
                return;
            case 2:
                if (siji_sentaku.item_state[10 + m.entry] != 1) {
                    Fail("submenu entry " + std::to_string(m.entry) + " is not offered to house " +
                         std::to_string(c_.house));
                    return;
                }
                Click(next, m.entry_at);
                ++open_step_;
                return;
            default:
                if (siji_sentaku.dialog_open != 1) {
                    Fail("the command did not open");
                    return;
                }
                opened_ = true;
                Dialog(next);
                return;
        }
    }

    // The open dialog: the walker's input, until it has closed after its confirmation.
    void Dialog(int next) {
        const walker& w = legs_[leg_].next;
        if (siji_sentaku.dialog_open != 1) {
            if (!confirmed_ && !w.result()) {
                Fail("the dialog closed before its confirmation, at step " + std::to_string(last_step_));
                return;
            }
            if (leg_ + 1 < legs_.size()) {
                // The next command is opened afresh.
                ++leg_;
                opened_ = false;
                confirmed_ = false;
                open_step_ = 0;
                bar_presses_ = 0;
                dialog_inputs_ = 0;
                last_step_ = -1;
                return;
            }
            done_ = true;
            return;
        }
        last_step_ = siji_sagyou.siji_step;
        if (w.result())
            confirmed_ = true;
        const std::optional<kit::input> in = w.next();
        if (!in)
            return;
        if (in->at.x < 0) {
            Fail("the walk cannot go on at step " + std::to_string(last_step_));
            return;
        }
        if (++dialog_inputs_ > 200) {
            Fail("the walk goes round at step " + std::to_string(last_step_));
            return;
        }
        if (in->right) {
            Move(next, in->at);
            Event(next, "rdown", plat::EventKind::RDown, in->at);
        } else {
            Click(next, in->at);
        }
    }

    void Event(int frame, const char* kind, plat::EventKind k, kit::point p) {
        plat::headless::queue_event(frame, plat::Event{k, p.x, p.y, 0});
        events_ +=
            std::to_string(frame) + " " + kind + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
    }
    void Move(int frame, kit::point p) { Event(frame, "move", plat::EventKind::MouseMove, p); }
    void Click(int frame, kit::point p) {
        Move(frame, p);
        Event(frame, "ldown", plat::EventKind::LDown, p);
        Event(frame, "lup", plat::EventKind::LUp, p);
    }

    void Fail(const std::string& why) {
        if (why_.empty())
            why_ = why;
        done_ = true;
    }
    // The run ends with this frame.
    void Finish(int frame) {
        over_ = true;
        frames_ = frame + 1;
    }

    const command& c_;
    std::vector<leg> legs_;
    SoakGaikouKotae posting_{c_.seed};
    size_t leg_ = 0;
    std::string events_;
    std::string why_;
    int frame_count_ = 0;
    int last_press_ = -kRepress;
    int bar_presses_ = 0;
    int open_step_ = 0;
    int dialog_inputs_ = 0;
    int last_step_ = -1;
    int end_frame_ = 0;
    int frames_ = 0;
    bool opened_ = false;
    bool confirmed_ = false;
    bool done_ = false;
    bool over_ = false;
};

std::string Start_Arguments(const command& c, int frames) {
    return "--start " + std::to_string(c.scenario) + ":" + std::to_string(c.house) + " --seed " +
           std::to_string(c.seed) + " --frames " + std::to_string(frames);
}

// The kept state of a start, by the program that plays it: the frames before the first input
// are played once for every command of the start.
std::filesystem::path Snapshot_File(const command& c, const std::string& program) {
    return std::filesystem::path(HADOU4_BINARY_DIR) / "command_paths" / "states" /
           (program + "-" + std::to_string(c.scenario) + "-" + std::to_string(c.house) + "-" +
            std::to_string(c.seed) + ".state");
}

std::string File_Bytes(const std::filesystem::path& p) {
    return plat_test::read_text(p);
}

}  // namespace

void Walk_And_Replay(const command& c, const walker& next, const std::string& family) {
    Walk_And_Replay(c, std::vector<leg>{{c.group, c.item, next}}, family);
}

void Walk_And_Replay(const command& c, const std::vector<leg>& legs, const std::string& family) {
    if (!Demo_Folder_Present(Demo_Folder()))
        GTEST_SKIP() << "no demo folder at " << Demo_Folder();
    const run walked = Walk(c, legs, Events_Folder(family) / (std::string(c.name) + ".events"));
    ASSERT_EQ(walked.status, 0) << c.name;
    ASSERT_TRUE(walked.done) << c.name << ": " << walked.why;
    const run replayed = Replay(c, walked);
    EXPECT_EQ(replayed.status, 0) << c.name << ": " << replayed.why;
    EXPECT_EQ(replayed.trace, walked.trace) << c.name << ": " << walked.events;
}

std::optional<kit::input> Other_Part(int& part) {
    if (map_gamen.current_province != 0 || part >= 0)
        return std::nullopt;
    part = bunkatu_bubun == 0 ? 1 : 0;
    return kit::input{true, {400, 300}};
}

std::filesystem::path Events_Folder(const std::string& family) {
    return std::filesystem::path(HADOU4_BINARY_DIR) / "command_paths" / family;
}

run Walk(const command& c, const walker& next, const std::filesystem::path& events) {
    return Walk(c, std::vector<leg>{{c.group, c.item, next}}, events);
}

run Walk(const command& c, const std::vector<leg>& legs, const std::filesystem::path& events) {
    Player player(c, legs);
    run r;
    r.events = events;
    HeadlessOptions options;
    options.data = Demo_Folder();
    options.frames = kFrameBudget;
    options.seed = c.seed;
    options.trace = true;
    options.start_scenario = c.scenario;
    options.start_house = c.house;
    options.snapshot = Snapshot_File(c, std::filesystem::read_symlink("/proc/self/exe").filename().string());
    HeadlessHooks hooks;
    hooks.trace = [&r](const std::string& line) { r.trace += line; };
    // The state is kept as the frame before the player's first input ended, when no posting had
    // stood open before it (the posting's answerer counts the frames it stands).
    bool resumed = false;
    int open_frames = 0;
    hooks.frame_end = [&player, &resumed, &open_frames](int frame) {
        const int seen = player.Frames_Seen();
        const bool quiet = player.Events().empty();
        const bool open_before = open_frames != 0;
        open_frames = SoakGaikouKotae::Open() ? open_frames + 1 : 0;
        const bool go_on = player.Frame_End(frame);
        if (!resumed && quiet && !open_before && !player.Events().empty())
            Headless_Snapshot_Keep(std::to_string(seen));
        return go_on;
    };
    hooks.resumed = [&player, &resumed](int /*frame*/, const std::string& extra) {
        player.Resume(std::stoi(extra));
        resumed = true;
    };
    // The tables and the replaceable calls as a fresh program has them, as the replay's has.
    Table_Registry_ResetAll();
    Call_Tables_Reset();
    r.status = Headless_Run(options, hooks);
    r.done = player.Done();
    r.why = player.Why();
    r.frames = player.Frames() != 0 ? player.Frames() : kFrameBudget;
    std::filesystem::create_directories(events.parent_path());
    std::ofstream out(events, std::ios::binary | std::ios::trunc);
    // The replay needs the demo world the walk played on.
    out << "# " << c.name << ": scripts/headless --data " << Demo_Folder().string() << " "
        << Start_Arguments(c, r.frames) << " --events " << events.filename().string() << " --trace\n"
        << player.Events();
    return r;
}

run Replay(const command& c, const run& walked) {
    run r;
    r.events = walked.events;
    r.frames = walked.frames;
    const std::filesystem::path out = walked.events.string() + ".trace";
    const std::filesystem::path err = walked.events.string() + ".stderr";
    const std::string line = std::string("'") + HADOU4_HEADLESS_BIN + "' --data '" + Demo_Folder().string() +
                             "' " + Start_Arguments(c, walked.frames) + " --events '" +
                             walked.events.string() + "' --trace --snapshot '" +
                             Snapshot_File(c, "hadou4_headless").string() + "' >'" + out.string() + "' 2>'" +
                             err.string() + "'";
    const int raw = std::system(line.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.trace = File_Bytes(out);
    r.why = File_Bytes(err);
    r.done = walked.done;
    return r;
}

}  // namespace path
