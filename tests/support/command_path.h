// The command-path harness: a command walked as a player walks it, through the headless driver's
// own loop run in-process (`Headless_Run`) from `--start S:H --seed N`, its input written as the
// driver's events file, then that file replayed through the driver's program with the trace
// compared. The player answers the update phase's questions (No; the second of three buttons;
// the first entry of a choice window) and what the computer houses post to him on the diplomacy
// screen (SoakGaikouKotae's clicks), ends the phases before the command's with the end-of-phase
// button, opens the command through the bar button and its menu, and leaves each step of the
// dialog to the screen family's walker until the dialog has closed after its confirmation.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/dialog_kit.h"

namespace path {

// A screen family's walker of an open dialog: the input of its present step (none while it waits,
// a result line standing; a point off the screen when the walk cannot go on), and whether the
// command has been carried out (its result shown, or Yes given at its confirmation).
struct walker {
    std::function<std::optional<kit::input>()> next;
    std::function<bool()> result;
};

// One command of a walk: the bar button, Siji_Menu_Select's item and the walker of its dialog.
struct leg {
    int group;
    int item;
    walker next;
};

struct command {
    const char* name;  // the events file's name
    int scenario;
    int8_t house;
    uint32_t seed;
    int8_t state;  // the phase: politics, diplomacy or armaments
    int group;     // the bar button
    int item;      // Siji_Menu_Select's numbering
};

struct run {
    int status = -1;
    std::string trace;  // the driver's trace lines
    int frames = 0;     // the run's --frames
    bool done = false;  // the command was confirmed and its dialog closed
    std::string why;    // why not, when not done
    std::filesystem::path events;
};

// The command walked in-process with the family's walker; its events file written to `events`
// (folders made), with the line that replays it in a comment at its head.
run Walk(const command& c, const walker& next, const std::filesystem::path& events);
// Several commands of the command's phase walked one after the other, each opened once the one
// before has closed after its confirmation (the command's own group and item are not used).
run Walk(const command& c, const std::vector<leg>& legs, const std::filesystem::path& events);
// The events file replayed through the driver's program on the demo folder, with the same start,
// seed and frame count: its exit status, trace (stdout) and stderr.
run Replay(const command& c, const run& walked);

// The test of a command path: walked (exit 0, confirmed and closed), its events file kept under
// the family's folder, then replayed with exit 0 and the walk's trace. Skips without a demo folder.
void Walk_And_Replay(const command& c, const walker& next, const std::string& family);
void Walk_And_Replay(const command& c, const std::vector<leg>& legs, const std::string& family);

// Province 0's map is split: a click takes its main part or its inset, and the castle step shows
// only the part taken. When the castle a walk wants is not on the part shown, the walk steps back
// with a right click (returned here) and takes the other part next time; `part` is its memory of
// the part to take (-1 the first found), for kit::Kuni_Point. None when that does not apply.
std::optional<kit::input> Other_Part(int& part);

// Where a family's events files are kept: build/<preset>/command_paths/<family>/.
std::filesystem::path Events_Folder(const std::string& family);

}  // namespace path
