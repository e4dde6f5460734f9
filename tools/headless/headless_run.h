// The headless driver's run: the real game loop on the headless back-end in a private copy of a
// data folder, with a scripted input, screenshots, a trace of the screen states and frame timings.
// The program is a thin main over it; a test runs it in-process with a player of its own.
#pragma once

#include <functional>
#include <string>

#include "headless_options.h"

// What an in-process run adds to the program's: where the trace lines go (each with its newline;
// stdout when empty), and a call after each frame's trace line, which may queue input for the
// frames to come (plat::headless::queue_event) and answers false when that frame is the run's
// last (the run then counts as one of that many frames).
struct HeadlessHooks {
    std::function<void(const std::string& line)> trace;
    std::function<bool(int frame)> frame_end;
    // With --snapshot: the run begins from the state kept at the end of frame `frame`, with the
    // `extra` its writer kept (Headless_Snapshot_Keep); frame_end(frame) is called next.
    std::function<void(int frame, const std::string& extra)> resumed;
};

// From inside frame_end(frame) of a run with --snapshot: keeps the state as the frame ended
// (before the hook) in the snapshot file, with the caller's `extra`. False when the run cannot
// keep one (no --start, a sound file, files the game wrote in its folder) or the write failed.
bool Headless_Snapshot_Keep(const std::string& extra);

// One run with the options parsed; the program's exit status (0, 1 or 2 as the usage says).
int Headless_Run(const HeadlessOptions& options, const HeadlessHooks& hooks = {});
// The program: the command line parsed, then the run.
int Headless_Main(int argc, char** argv);
