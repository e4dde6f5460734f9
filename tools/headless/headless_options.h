// Command-line options of the headless driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Headless_Shot {
    int frame = 0;
    std::filesystem::path file;
};

struct Headless_Options {
    std::filesystem::path data;  // the data folder to copy (--data, else --default-data)
    int frames = 1;
    int64_t seed = 0;
    std::filesystem::path events;  // empty: no script
    std::vector<Headless_Shot> shots;
    bool trace = false;
    bool bench = false;
    // --audio FILE.wav belongs here once the sound player can be pulled headless.
};

// Parses argv. On a bad command line writes the reason to `error` and returns false.
bool Headless_Options_Parse(int argc, char** argv, Headless_Options& options, std::string& error);
extern const char* const kHeadlessUsage;
