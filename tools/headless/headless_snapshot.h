// A kept state of a headless run: the game's tables, the work surfaces, the back buffer, the
// clock, the frame count and the random sequence as they stood at the end of a frame, with the
// trace printed up to there. A later run of the same start (program, data folder, scenario, house
// and seed) whose script holds no input before the next frame begins there instead of playing the
// frames again: the frames before a script's first input are the same in every such run.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "headless_options.h"

// What must agree for a kept state to serve a run: the program's file, the data folder's files,
// the start, the seed, the sound device switch and the tables' names and sizes.
std::string Headless_Snapshot_Key(const HeadlessOptions& options);

// Every table as the program's start-up left it, before a new game: a table that differs between
// two processes there holds something of the process (a call, a handle) and is never carried over.
struct HeadlessStartUp {
    std::vector<std::string> tables;
};
HeadlessStartUp Headless_Snapshot_StartUp();

// The state at the end of frame `frame`, written to `file` (a temporary file renamed over it, so
// runs side by side never read half of one), with the files `written` of the run folder `folder`
// (the game's own, written since its start-up). `extra` is the caller's own (an in-process
// player's state), given back on resume. False when it cannot be written.
bool Headless_Snapshot_Write(const std::filesystem::path& file, const std::string& key,
                             const HeadlessStartUp& start, int frame, const std::string& trace,
                             const std::string& extra, const std::filesystem::path& folder,
                             const std::vector<std::filesystem::path>& written);

struct HeadlessSnapshot {
    int frame = -1;  // the state is that at the end of this frame
    std::string trace;
    std::string extra;
    std::string state;  // the tables, surfaces and platform state, as written
};
// Reads a kept state written for `key`. False when there is none, it is damaged or it was written
// for another start (a program or data folder that changed since).
bool Headless_Snapshot_Read(const std::filesystem::path& file, const std::string& key, HeadlessSnapshot& out);
// Puts the kept state back over what the start-up made: every table whose start-up bytes agree
// with the writer's, the surfaces, the clock, the frame count, the random sequence and the files
// the game had written in its run folder `folder`. Nothing is changed and false is returned when
// it cannot be put back whole (a table of the process that the run changed, a surface missing or
// of another size).
bool Headless_Snapshot_Restore(const HeadlessSnapshot& snapshot, const std::filesystem::path& folder);
