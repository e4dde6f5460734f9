// The input script of the headless driver: one "FRAME KIND ARGS" per line, "#" comments.
#pragma once

#include <filesystem>
#include <string>

// Reads the script of a run of `frames` frames and queues its events and message-box answers on
// the headless back-end. A line the run could not deliver (a bad line, a key the window never
// reports, a frame the run never reaches) writes "FILE:LINE: reason" to `error` and returns false.
// `script`, when given, learns the first frame that has an event (INT_MAX for none) and whether
// the script gives message-box answers.
struct HeadlessScript {
    int first_event_frame;
    bool answers;
};
bool Headless_Events_Load(const std::filesystem::path& file, int frames, std::string& error,
                          HeadlessScript* script = nullptr);
