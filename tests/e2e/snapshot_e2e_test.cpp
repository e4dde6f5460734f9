// The driver's kept state (--snapshot): a run that begins from the state another run kept at the
// frame before its script's first input plays on exactly as a run from the start does. Each case
// plays a new game to its script's first input, at a different point of the first turn, then a
// run of clicks over the bar, the message buttons and the end-of-phase button; both ways give the
// same trace, the same pictures at every shot and the same files written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "e2e/driver_run.h"
#include "support/demo_dir.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;

struct snapshot_case {
    const char* name;
    int house;
    int first;           // the script's first input
    bool other = false;  // also: a state kept for another start is not taken
};
// The first input in the update phase's naval results, on its last notices, and in the politics
// phase, for three houses.
const snapshot_case kCases[] = {
    {"update", 0, 1200, true},
    {"late_update", 22, 2400},
    {"politics", 26, 3255},
};
constexpr int kAfter = 900;      // frames played after the first input
constexpr int kClickEvery = 97;  // frames between two clicks
constexpr int kShotEvery = 75;   // frames between two shots
constexpr int kPoints[][2] = {{783, 587}, {785, 587}, {475, 331}, {338, 367}, {48, 586}, {362, 326}};

std::string Script(const snapshot_case& c) {
    std::string s;
    int i = 0;
    for (int f = c.first; f < c.first + kAfter; f += kClickEvery, ++i) {
        const auto& p = kPoints[i % std::size(kPoints)];
        const std::string at = " " + std::to_string(p[0]) + " " + std::to_string(p[1]) + "\n";
        for (const char* kind : {" move", " ldown", " lup"}) {
            s += std::to_string(f);
            s += kind;
            s += at;
        }
    }
    return s;
}

// One run in its own folder: the trace, the shots and the files the game wrote.
struct run_out {
    DriverRun run;
    std::vector<std::string> shots;
    fs::path keep;
};

run_out Play(const snapshot_case& c, const fs::path& events, const fs::path& state, const fs::path& work) {
    fs::create_directories(work);
    const int frames = c.first + kAfter;
    std::string args = "--start 1:" + std::to_string(c.house) + " --seed 7 --frames " +
                       std::to_string(frames) + " --events '" + events.string() + "' --trace --snapshot '" +
                       state.string() + "' --keep '" + (work / "keep").string() + "'";
    std::vector<fs::path> shots;
    for (int f = c.first; f < frames; f += kShotEvery) {
        shots.push_back(work / ("shot" + std::to_string(f) + ".png"));
        args += " --shot " + std::to_string(f) + ":'" + shots.back().string() + "'";
    }
    run_out out;
    out.run = Driver_Run(Demo_Folder(), args, work);
    for (const fs::path& p : shots)
        out.shots.push_back(File_Bytes(p));
    out.keep = work / "keep";
    return out;
}

std::vector<std::pair<std::string, std::string>> Folder_Files(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file())
            files.emplace_back(it->path().lexically_relative(folder).string(), File_Bytes(it->path()));
    }
    std::sort(files.begin(), files.end());
    return files;
}

class SnapshotE2e : public ::testing::TestWithParam<snapshot_case> {};

TEST_P(SnapshotE2e, BeginningFromTheKeptStatePlaysAsFromTheStart) {
    if (!Demo_Folder_Present(Demo_Folder()))
        GTEST_SKIP() << "no demo folder at " << Demo_Folder();
    const snapshot_case& c = GetParam();
    plat_test::TempFolder temp;
    const fs::path events = temp.path() / "run.events";
    plat_test::write_text(events, Script(c));
    const fs::path state = temp.path() / "run.state";

    // From the start: the state is kept as the frame before the first input ends.
    const run_out start = Play(c, events, state, temp.path() / "start");
    ASSERT_EQ(start.run.status, 0) << start.run.err;
    ASSERT_TRUE(fs::exists(state));
    const fs::file_time_type kept_at = fs::last_write_time(state);

    // From the kept state, which it reads and does not write again.
    const run_out resumed = Play(c, events, state, temp.path() / "resumed");
    ASSERT_EQ(resumed.run.status, 0) << resumed.run.err;
    EXPECT_EQ(fs::last_write_time(state), kept_at) << "the second run did not begin from the kept state";

    EXPECT_EQ(resumed.run.out, start.run.out);
    EXPECT_EQ(resumed.run.err, start.run.err);
    ASSERT_EQ(resumed.shots.size(), start.shots.size());
    for (size_t i = 0; i < start.shots.size(); ++i) {
        EXPECT_FALSE(start.shots[i].empty()) << "shot " << i;
        EXPECT_TRUE(resumed.shots[i] == start.shots[i]) << "shot " << i << " differs";
    }
    EXPECT_TRUE(Folder_Files(resumed.keep) == Folder_Files(start.keep)) << "the files written differ";

    // A state kept for another start is not taken: the run plays from the start and keeps its own.
    if (!c.other)
        return;
    snapshot_case other = c;
    other.house = c.house == 0 ? 22 : 0;
    const run_out again = Play(other, events, state, temp.path() / "other");
    ASSERT_EQ(again.run.status, 0) << again.run.err;
    EXPECT_NE(fs::last_write_time(state), kept_at);
}

INSTANTIATE_TEST_SUITE_P(Starts, SnapshotE2e, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<snapshot_case>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
