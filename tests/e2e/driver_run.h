// One run of the headless driver on a data folder, for the whole-game tests: its exit status and
// what it printed, and the lines of its trace.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "support/demo_dir.h"
#include "support/file_bytes.h"
#include "support/platform_fixture.h"

// The fixture of a run on the demo folder: the folder (the test is skipped without one) and a
// temporary folder of the test's own.
template <typename Base = ::testing::Test>
class E2eDemoRun : public Base {
protected:
    void SetUp() override {
        demo_ = Demo_Folder();
        if (!Demo_Folder_Present(demo_))
            GTEST_SKIP() << "no demo folder at " << demo_;
    }

    plat_test::TempFolder temp_;
    std::filesystem::path demo_;
};

struct DriverRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string File_Bytes(const std::filesystem::path& p) {
    return plat_test::read_text(p);
}

// The driver with `args` on `data`; its output is kept in two files of `work`.
inline DriverRun Driver_Run(const std::filesystem::path& data, const std::string& args,
                            const std::filesystem::path& work) {
    const std::filesystem::path out = work / "stdout.txt";
    const std::filesystem::path err = work / "stderr.txt";
    const std::string command = std::string("'") + HADOU4_HEADLESS_BIN + "' --data '" + data.string() + "' " +
                                args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    DriverRun r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = File_Bytes(out);
    r.err = File_Bytes(err);
    return r;
}

// A line of the driver's trace: the frame and the game state and sub-state it starts from.
struct trace_line {
    int frame = 0;
    int state = 0;
    int sub = 0;
};

inline std::vector<trace_line> Trace_Lines(const std::string& out) {
    std::vector<trace_line> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        trace_line t;
        int scene = 0;
        if (std::sscanf(line.c_str(), "frame %d scene %d state %d sub %d", &t.frame, &scene, &t.state,
                        &t.sub) == 4)
            lines.push_back(t);
    }
    return lines;
}

// A game state and sub-state a run's trace passes through; sub -1 any.
struct trace_step {
    int state;
    int sub;
};

// Whether the trace, from its line `at` on, passes through the steps in their order, each on a line
// after the one before; `at` is left just after the line of the last step found.
inline ::testing::AssertionResult Trace_Passes(const std::vector<trace_line>& lines, size_t& at,
                                               std::span<const trace_step> path) {
    for (const trace_step& want : path) {
        while (at < lines.size() &&
               (lines[at].state != want.state || (want.sub != -1 && lines[at].sub != want.sub)))
            ++at;
        if (at >= lines.size())
            return ::testing::AssertionFailure()
                   << "no state " << want.state << " sub " << want.sub << " where it should come";
        ++at;
    }
    return ::testing::AssertionSuccess();
}
