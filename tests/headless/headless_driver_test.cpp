// The headless driver's data copy, command line, input script and frame timings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "headless_bench.h"
#include "headless_data.h"
#include "headless_events.h"
#include "headless_options.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "platform/window.h"
#include "support/platform_fixture.h"

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HeadlessData, LinksPicturesAndSoundsAndCopiesEverythingElse) {
    const plat_test::TempFolder temp;
    const fs::path data = temp.path() / "data";
    Write(data / "Map" / "zmap.BMP", "picture");
    Write(data / "Bgmsound" / "0001.wav", "sound");
    Write(data / "map" / "dccf.dll", "table");
    Write(data / "FontSelectList.ini", "fonts");
    Write(data / "Save" / "qov4.sv0", "saved");
    Write(data / "rhist" / "ayud.dat", "history");

    std::string error;
    const fs::path copy = Headless_Data_Copy(data, error);
    ASSERT_FALSE(copy.empty()) << error;
    EXPECT_NE(copy, data);
    EXPECT_TRUE(fs::is_symlink(copy / "Map" / "zmap.BMP"));
    EXPECT_TRUE(fs::is_symlink(copy / "Bgmsound" / "0001.wav"));
    for (const char* copied : {"map/dccf.dll", "FontSelectList.ini", "Save/qov4.sv0", "rhist/ayud.dat"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy / copied))) << copied;
    }
    // A write into the copy never reaches the original folder.
    Write(copy / "Save" / "qov4.sv0", "overwritten");
    Write(copy / "FontSelectList.ini", "overwritten");
    EXPECT_EQ(Read(data / "Save" / "qov4.sv0"), "saved");
    EXPECT_EQ(Read(data / "FontSelectList.ini"), "fonts");
    EXPECT_EQ(Read(copy / "Map" / "zmap.BMP"), "picture");

    Headless_Data_Remove(copy);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(Read(data / "Map" / "zmap.BMP"), "picture");  // the link went, not its target
    fs::remove_all(data);

    EXPECT_TRUE(Headless_Data_Copy(data, error).empty());
    EXPECT_EQ(error, data.string() + ": does not exist");
    Write(data, "a file");
    EXPECT_TRUE(Headless_Data_Copy(data, error).empty());
    EXPECT_EQ(error, data.string() + ": not a folder");
}

bool Parse(std::vector<const char*> args, HeadlessOptions& options, std::string& error) {
    args.insert(args.begin(), "hadou4_headless");
    return Headless_Options_Parse(static_cast<int>(args.size()), const_cast<char**>(args.data()), options,
                                  error);
}

TEST(HeadlessOptions, ParsesTheOptionsAndRefusesBadOnes) {
    HeadlessOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--default-data", "demo", "--frames", "200", "--seed", "7", "--trace", "--bench",
                       "--shot", "59:a.png", "--shot", "0:b.png"},
                      o, error))
        << error;
    EXPECT_EQ(o.data, fs::path("demo"));
    EXPECT_EQ(o.frames, 200);
    EXPECT_EQ(o.seed, 7);
    EXPECT_TRUE(o.trace && o.bench);
    ASSERT_EQ(o.shots.size(), 2u);
    EXPECT_EQ(o.shots[0].frame, 59);
    EXPECT_TRUE(o.shots[0].file.is_absolute());
    EXPECT_EQ(o.shots[1].file.filename(), "b.png");

    HeadlessOptions d;
    ASSERT_TRUE(Parse({"--default-data", "demo", "--data", "mine"}, d, error));
    EXPECT_EQ(d.data, fs::path("mine"));
    EXPECT_EQ(d.start_scenario, 0) << "no new game unless asked";

    HeadlessOptions s;
    ASSERT_TRUE(Parse({"--data", "d", "--start", "3:10"}, s, error)) << error;
    EXPECT_EQ(s.start_scenario, 3);
    EXPECT_EQ(s.start_house, 10);

    // --help needs nothing else.
    for (const char* help : {"--help", "-h"}) {
        HeadlessOptions h;
        ASSERT_TRUE(Parse({help}, h, error)) << error;
        EXPECT_TRUE(h.help);
    }

    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "10"},  // no data folder
        {"--data", "d", "--frames", "-1"},
        {"--data", "d", "--frames", "ten"},
        {"--data", "d", "--shot", "a.png"},
        {"--data", "d", "--shot", "5:"},
        {"--data", "d", "--frames"},
        {"--data", "d", "--bogus"},
        {"--data", "d", "--start", "4:10"},  // the title offers scenarios 1 to 3
        {"--data", "d", "--start", "0:10"},
        {"--data", "d", "--start", "1"},
        {"--data", "d", "--start", "1:-1"},
        {"--data", "d", "--start", "1:x"},
    };
    for (const auto& args : bad) {
        HeadlessOptions b;
        error.clear();
        EXPECT_FALSE(Parse(args, b, error)) << args.back();
        EXPECT_FALSE(error.empty());
    }

    // An option of one value given twice would silently drop the first; it is refused, named.
    const std::vector<std::vector<const char*>> twice = {
        {"--data", "d", "--events", "a.txt", "--events", "b.txt"},
        {"--data", "d", "--data", "e"},
        {"--data", "d", "--frames", "5", "--frames", "6"},
        {"--data", "d", "--start", "1:10", "--start", "1:11"},
    };
    for (const auto& args : twice) {
        HeadlessOptions b;
        error.clear();
        EXPECT_FALSE(Parse(args, b, error)) << args[args.size() - 2];
        EXPECT_NE(error.find(std::string(args[args.size() - 2]) + " is given twice"), std::string::npos)
            << error;
    }

    // A shot of a frame the run never reaches is refused, naming it, whatever the option order.
    const std::vector<std::vector<const char*>> past = {
        {"--data", "d", "--frames", "60", "--shot", "60:late.png"},
        {"--data", "d", "--shot", "100:late.png", "--frames", "60"},
        {"--data", "d", "--shot", "1:late.png"},  // one frame by default: frame 0
    };
    for (const auto& args : past) {
        HeadlessOptions b;
        error.clear();
        EXPECT_FALSE(Parse(args, b, error));
        EXPECT_NE(error.find("--shot"), std::string::npos) << error;
        EXPECT_NE(error.find("late.png"), std::string::npos) << error;
    }
}

// --keep DIR: what the run wrote, at its place relative to the run folder; links never.
TEST(HeadlessData, KeepCopiesWhatTheRunWrote) {
    const plat_test::TempFolder temp;
    const fs::path data = temp.path() / "data";
    Write(data / "map" / "zmap.bmp", "picture");
    Write(data / "rhgs1" / "busho.dat", "generals");
    Write(data / "Qov4s.dll", "pack");
    Write(data / "save" / "qov4.sv1", "old save");
    fs::create_directories(data / "RHIST");
    std::string error;
    const fs::path run = Headless_Data_Copy(data, error);
    ASSERT_FALSE(run.empty()) << error;
    const HeadlessFolderStamps stamps = Headless_Data_Stamps(run);
    EXPECT_EQ(stamps.count("map/zmap.bmp"), 0u);  // a link
    EXPECT_EQ(stamps.count("rhgs1/busho.dat"), 1u);

    // The run: a save, a history file, the font file, a changed and a new file elsewhere.
    Write(run / "save" / "qov4.sv0", "saved game");
    Write(run / "save" / "sinario.dll", "directory");
    Write(run / "RHIST" / "ayud.dat", "turns");
    Write(run / "FontSelectList.ini", "fonts");
    Write(run / "Qov4s.dll", "pack, longer now");
    Write(run / "Dpmf" / "trace.txt", "a log");

    const fs::path keep = temp.path() / "kept" / "here";
    Write(keep / "save" / "qov4.sv0", "an older file in the way");
    ASSERT_TRUE(Headless_Data_Keep(run, stamps, keep, error)) << error;
    for (const char* file : {"save/qov4.sv0", "save/sinario.dll", "save/qov4.sv1", "RHIST/ayud.dat",
                             "FontSelectList.ini", "Qov4s.dll", "Dpmf/trace.txt"}) {
        EXPECT_EQ(Read(keep / file), Read(run / file)) << file;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(keep / file))) << file;
    }
    EXPECT_FALSE(fs::exists(keep / "map"));    // links only
    EXPECT_FALSE(fs::exists(keep / "rhgs1"));  // copied in, never changed

    // A keep folder that is a file, or one that cannot be made, cannot take the copy: the
    // message says which.
    Write(temp.path() / "a-file", "x");
    const std::pair<fs::path, const char*> bad_keeps[] = {
        {temp.path() / "a-file", ": not a folder"},
        {temp.path() / "a-file" / "below", ": does not exist and cannot be made: "},
        {"/proc/nope", ": does not exist and cannot be made: "},
    };
    for (const auto& [bad, says] : bad_keeps) {
        error.clear();
        EXPECT_FALSE(Headless_Data_Keep(run, stamps, bad, error)) << bad;
        EXPECT_EQ(error.find(bad.string() + says), 0u) << error;
    }
    // A kept file whose place is taken by a folder.
    const fs::path blocked = temp.path() / "blocked";
    fs::create_directories(blocked / "FontSelectList.ini");
    error.clear();
    EXPECT_FALSE(Headless_Data_Keep(run, stamps, blocked, error));
    EXPECT_NE(error.find("FontSelectList.ini"), std::string::npos) << error;
    Headless_Data_Remove(run);
}

TEST(HeadlessOptions, KeepTakesAFolder) {
    HeadlessOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--data", "d", "--keep", "out"}, o, error)) << error;
    EXPECT_TRUE(o.keep.is_absolute());
    EXPECT_EQ(o.keep.filename(), "out");
    for (const std::vector<const char*>& bad : {std::vector<const char*>{"--data", "d", "--keep"},
                                                std::vector<const char*>{"--data", "d", "--keep", ""}}) {
        HeadlessOptions b;
        error.clear();
        EXPECT_FALSE(Parse(bad, b, error));
        EXPECT_NE(error.find("--keep"), std::string::npos) << error;
    }
}

TEST(HeadlessOptions, SnapshotTakesAFileOnce) {
    HeadlessOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--data", "d", "--snapshot", "run.state"}, o, error)) << error;
    EXPECT_TRUE(o.snapshot.is_absolute());
    EXPECT_EQ(o.snapshot.filename(), "run.state");
    for (const std::vector<const char*>& bad :
         {std::vector<const char*>{"--data", "d", "--snapshot"},
          std::vector<const char*>{"--data", "d", "--snapshot", "a", "--snapshot", "b"}}) {
        HeadlessOptions b;
        error.clear();
        EXPECT_FALSE(Parse(bad, b, error));
        EXPECT_NE(error.find("--snapshot"), std::string::npos) << error;
    }
}

// What a kept state needs to know of a script: its first frame with an event, whatever the order
// of its lines, and whether it answers message boxes (answers have no frame of their own).
TEST(HeadlessEvents, TellsTheFirstFrameWithAnEventAndAnyAnswer) {
    struct script_case {
        const char* text;
        int first;
        bool answers;
    };
    const script_case cases[] = {
        {"# nothing\n", std::numeric_limits<int>::max(), false},
        {"1 answer no\n", std::numeric_limits<int>::max(), true},
        {"7 move 1 2\n5 key 13\n9 lup 1 2\n", 5, false},
    };
    const plat_test::TempFolder temp;
    for (const script_case& c : cases) {
        plat::headless::reset();
        const fs::path file = temp.path() / "events.txt";
        Write(file, c.text);
        std::string error;
        HeadlessScript script{};
        ASSERT_TRUE(Headless_Events_Load(file, 10, error, &script)) << error;
        EXPECT_EQ(script.first_event_frame, c.first) << c.text;
        EXPECT_EQ(script.answers, c.answers) << c.text;
    }
    plat::headless::reset();
}

TEST(HeadlessEvents, QueuesEachKindAndNamesTheBadLine) {
    plat::headless::reset();
    const plat_test::TempFolder temp;
    const fs::path file = temp.path() / "events.txt";
    Write(file,
          "# a script\n"
          "0 move 10 20   # a comment\n"
          "\n"
          "1 ldown 10 20\n1 lup 10 20\n1 ldouble 10 20\n2 rdown 5 6\n2 wheel -120\n"
          "3 key 27\n3 answer yes\n3 activate 1\n3 poschange\n4 close\n");
    std::string error;
    HeadlessScript script{};
    ASSERT_TRUE(Headless_Events_Load(file, 5, error, &script)) << error;
    EXPECT_EQ(script.first_event_frame, 0);
    EXPECT_TRUE(script.answers);
    std::vector<plat::EventKind> kinds;
    plat::Event e;
    for (int frame = 0; frame < 5; ++frame) {
        while (plat::get_event(e)) {
            kinds.push_back(e.kind);
            if (e.kind == plat::EventKind::Wheel) {
                EXPECT_EQ(e.value, -120);
            }
        }
        plat::frame_wait_until(0);
    }
    using K = plat::EventKind;
    EXPECT_EQ(kinds, (std::vector<K>{K::MouseMove, K::LDown, K::LUp, K::LDouble, K::RDown, K::Wheel,
                                     K::KeyDown, K::Activate, K::PositionChanging, K::Close}));
    EXPECT_EQ(plat::message_box("q", "t", plat::Buttons::YesNo, plat::Icon::Question, true),
              plat::Answer::Yes);

    // Each bad line, and what the refusal names besides the line (the run has 5 frames).
    const std::pair<const char*, const char*> bad_lines[] = {
        {"x move 1 2", "FRAME KIND ARGS"},
        {"3 move 1", "move takes 2"},
        {"3 jump", "unknown kind jump"},
        {"3 answer maybe", "answer takes"},
        {"3 key esc", "bad number in key"},
        {"3 activate 2", "activate takes"},
        {"3 activate -1", "activate takes"},
        // What the driver could not deliver: a key the window never reports, a frame never run.
        {"3 key 999999", "key 999999"},
        {"3 key 65", "key 65"},
        {"5 move 1 2", "frame 5 is past the run's last frame (--frames 5)"},
        {"9 answer yes", "frame 9 is past"},
    };
    for (const auto& [line, names] : bad_lines) {
        Write(file, std::string("# ok\n") + line + "\n");
        error.clear();
        EXPECT_FALSE(Headless_Events_Load(file, 5, error)) << line;
        EXPECT_NE(error.find("events.txt:2: "), std::string::npos) << error;
        EXPECT_NE(error.find(names), std::string::npos) << error;
    }
    // A folder opens as a stream that reads nothing; it is refused rather than taken as no input.
    error.clear();
    EXPECT_FALSE(Headless_Events_Load(temp.path(), 5, error));
    EXPECT_NE(error.find(temp.path().string()), std::string::npos) << error;
    plat::headless::reset();
}

double bench_clock_ms = 0.0;
double Bench_Clock() {
    return bench_clock_ms;
}

// A frame's time starts when the driver's work after the previous frame ends: a slow shot or
// sound write is never counted in the next frame.
TEST(HeadlessBench, FrameTimesLeaveOutTheDriversOwnWork) {
    HeadlessBench bench(Bench_Clock);
    EXPECT_EQ(bench.Summary(), "frame median_ms 0.000 p95_ms 0.000");
    // {frame done, driver done} after a loop start at 1000.
    const double stamps[][2] = {{1010, 1400}, {1415, 1415}, {1418, 2000}, {2040, 2041}};
    bench_clock_ms = 1000;
    bench.Loop_Start();
    for (const auto& s : stamps) {
        bench_clock_ms = s[0];
        bench.Frame_Done();
        bench_clock_ms = s[1];
        bench.Driver_Done();
    }
    EXPECT_EQ(bench.Times(), (std::vector<double>{10, 15, 3, 40}));
    EXPECT_EQ(bench.Summary(), "frame median_ms 12.500 p95_ms 40.000");
}

}  // namespace
