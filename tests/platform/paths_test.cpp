#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat_test::write_text;

class Paths : public plat_test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        write_text(root_ / "map" / "dccf.dll", "map");
        write_text(root_ / "Save" / "slot.dat", "slot");
        write_text(root_ / "both" / "A.txt", "upper");
        write_text(root_ / "both" / "a.txt", "lower");
        write_text(root_ / "both" / "b.TXT", "b");
        // "表" is 0x95 0x5C in CP932: its second byte is the backslash byte.
        write_text(root_ / "表" / "画.bmp", "kanji");
        write_text(temp_.path() / "up.bmp", "parent");
    }
};

TEST_F(Paths, ResolveMatchesEachComponentIgnoringAsciiCase) {
    struct Case {
        const char* game_path;
        fs::path expect;  // relative to the temporary folder; empty: nothing
    };
    const Case cases[] = {
        {"MAP\\DCCF.DLL", "data/map/dccf.dll"},
        {"map/Dccf.dll", "data/map/dccf.dll"},
        {"save\\\\SLOT.dat", "data/Save/slot.dat"},
        {".\\map\\dccf.dll", "data/map/dccf.dll"},
        {"both\\a.txt", "data/both/a.txt"},  // the exact name wins
        {"both\\A.txt", "data/both/A.txt"},
        {"both\\B.txt", "data/both/b.TXT"},
        {"\x95\x5c\\\x89\xe6.bmp", "data/表/画.bmp"},
        {"..\\UP.bmp", "up.bmp"},  // the data folder's parent
        {"map\\missing.dll", ""},
        {"..\\..\\up.bmp", ""},  // never further up
        {"map\\..\\map\\dccf.dll", ""},
        {"/etc/passwd", ""},
        {"\\map\\dccf.dll", ""},
        {"C:\\map\\dccf.dll", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::optional<fs::path> got = plat::resolve(c.game_path);
        if (c.expect.empty()) {
            EXPECT_FALSE(got.has_value()) << c.game_path << " -> " << got.value_or("");
        } else {
            ASSERT_TRUE(got.has_value()) << c.game_path;
            EXPECT_EQ(*got, temp_.path() / c.expect) << c.game_path;
        }
    }
}

TEST_F(Paths, ReadingAMissingFileCreatesNothing) {
    EXPECT_FALSE(plat::open_read("map\\new.dll").ok());
    EXPECT_FALSE(plat::read_file("NEWDIR\\x.dat").has_value());
    EXPECT_EQ(plat::file_size("map\\new.dll"), -1);
    EXPECT_FALSE(plat::file_exists("map\\new.dll"));
    EXPECT_FALSE(fs::exists(root_ / "map" / "new.dll"));
    EXPECT_FALSE(fs::exists(root_ / "NEWDIR"));
    EXPECT_EQ(plat::read_file("MAP\\DCCF.DLL").value_or(""), "map");
}

// A read error is no end of file: the whole file or nothing. Reading /proc/self/mem from offset 0
// (never mapped) fails with EIO after a successful open.
TEST_F(Paths, ReadFileReportsAReadErrorAsNoFile) {
    std::error_code ec;
    fs::create_symlink("/proc/self/mem", root_ / "mem.dat", ec);
    if (ec || !plat::open_read("mem.dat").ok()) {
        GTEST_SKIP() << "/proc/self/mem cannot be opened here";
    }
    EXPECT_FALSE(plat::read_file("mem.dat").has_value());
    plat::File f = plat::open_read("mem.dat");
    char byte = 0;
    EXPECT_EQ(f.read(&byte, 1), 0u);
    EXPECT_TRUE(f.failed());
    // The end of a file is not a failure.
    plat::File map = plat::open_read("map\\dccf.dll");
    char buffer[16];
    EXPECT_EQ(map.read(buffer, sizeof(buffer)), 3u);
    EXPECT_FALSE(map.failed());
}

TEST_F(Paths, ResolveForCreateKeepsTheGivenNameInAnExistingFolder) {
    EXPECT_EQ(plat::resolve_for_create("SAVE\\New.Dat"), root_ / "Save" / "New.Dat");
    // An existing file of another case is the one written.
    EXPECT_EQ(plat::resolve_for_create("save\\SLOT.DAT"), root_ / "Save" / "slot.dat");
    EXPECT_FALSE(plat::resolve_for_create("nofolder\\x.dat").has_value());
    EXPECT_FALSE(plat::resolve_for_create("..\\..\\x.dat").has_value());
}

TEST_F(Paths, EnsureFolderMakesTheMissingFolders) {
    EXPECT_TRUE(plat::ensure_folder("save"));  // exists as "Save": nothing new
    EXPECT_FALSE(fs::exists(root_ / "save"));
    EXPECT_TRUE(plat::ensure_folder("rhist\\old"));
    EXPECT_TRUE(fs::is_directory(root_ / "rhist" / "old"));
    EXPECT_FALSE(plat::ensure_folder("map\\dccf.dll"));  // a file is in the way
    EXPECT_FALSE(plat::ensure_folder("..\\..\\x"));
}

}  // namespace
