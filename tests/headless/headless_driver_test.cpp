// The headless driver's data copy, command line and input script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_data.h"
#include "headless_events.h"
#include "headless_options.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "platform/window.h"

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
    const fs::path data = fs::path(HADOU4_BINARY_DIR) / "headless_data_test";
    fs::remove_all(data);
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
    EXPECT_FALSE(error.empty());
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

    const std::vector<std::vector<const char*>> bad = {
        {"--frames", "10"},  // no data folder
        {"--data", "d", "--frames", "-1"},
        {"--data", "d", "--frames", "ten"},
        {"--data", "d", "--shot", "a.png"},
        {"--data", "d", "--shot", "5:"},
        {"--data", "d", "--frames"},
        {"--data", "d", "--bogus"},
    };
    for (const auto& args : bad) {
        HeadlessOptions b;
        error.clear();
        EXPECT_FALSE(Parse(args, b, error)) << args.back();
        EXPECT_FALSE(error.empty());
    }
}

TEST(HeadlessEvents, QueuesEachKindAndNamesTheBadLine) {
    plat::headless::reset();
    const fs::path file = fs::path(HADOU4_BINARY_DIR) / "headless_events_test.txt";
    Write(file,
          "# a script\n"
          "0 move 10 20   # a comment\n"
          "\n"
          "1 ldown 10 20\n1 lup 10 20\n1 ldouble 10 20\n2 rdown 5 6\n2 wheel -120\n"
          "3 key 27\n3 answer yes\n3 activate 1\n3 poschange\n4 close\n");
    std::string error;
    ASSERT_TRUE(Headless_Events_Load(file, error)) << error;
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

    for (const char* line : {"x move 1 2", "3 move 1", "3 jump", "3 answer maybe", "3 key esc"}) {
        Write(file, std::string("# ok\n") + line + "\n");
        error.clear();
        EXPECT_FALSE(Headless_Events_Load(file, error)) << line;
        EXPECT_NE(error.find(":2:"), std::string::npos) << error;
    }
    fs::remove(file);
    plat::headless::reset();
}

}  // namespace
