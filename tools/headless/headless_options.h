// Command-line options of the headless driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct HeadlessShot {
    int frame = 0;
    std::filesystem::path file;
};

struct HeadlessOptions {
    std::filesystem::path data;  // the data folder to copy (--data, else --default-data)
    int frames = 1;
    int64_t seed = 0;
    std::filesystem::path events;  // empty: no script
    std::vector<HeadlessShot> shots;
    bool trace = false;
    bool bench = false;
    std::filesystem::path audio;   // empty: the run's sound is not written
    bool no_audio_device = false;  // the null device fails to open, as without sound hardware
    int start_scenario = 0;        // --start S:H: a new game of scenario S (1 to 3), 0 none
    int start_house = -1;          // with house H as the player's
    std::filesystem::path keep;    // empty: what the run wrote goes with the run folder
    // --snapshot FILE: with --start, the run begins from the state kept in FILE when it serves
    // this run, else keeps its state there at the end of the frame before the script's first event.
    std::filesystem::path snapshot;
    bool debug_hook = false;  // --debug-hook: each debug-hook report on stderr, in any build
    bool help = false;        // --help: the usage, and nothing run
};

// Parses argv. On a bad command line writes the reason to `error` and returns false. --help stops
// the parse: only `help` is set.
bool Headless_Options_Parse(int argc, char** argv, HeadlessOptions& options, std::string& error);
extern const char* const kHeadlessUsage;
