#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless.h"
#include "support/platform_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat::WriteMode;
using plat_test::read_text;
using plat_test::write_text;

class FileIo : public plat_test::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        write_text(root_ / "save" / "data.bin", "0123456789");
    }
    fs::path data() const { return root_ / "save" / "data.bin"; }
    // Files in the save folder other than the data file (a temporary file left behind).
    int strays() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(root_ / "save")) {
            n += e.path().filename() != "data.bin";
        }
        return n;
    }
};

TEST_F(FileIo, WriteModes) {
    struct Case {
        WriteMode mode;
        bool opens;
        std::string after;  // the file after writing "ab" at position 0 (or at the end)
    };
    const Case cases[] = {
        {WriteMode::Keep, true, "ab23456789"},
        {WriteMode::Truncate, true, "ab"},
        {WriteMode::Append, true, "0123456789ab"},
        {WriteMode::CreateNew, false, "0123456789"},
    };
    for (const Case& c : cases) {
        write_text(data(), "0123456789");
        plat::File f = plat::open_write("SAVE\\DATA.BIN", c.mode);
        ASSERT_EQ(f.ok(), c.opens) << static_cast<int>(c.mode);
        if (f) {
            ASSERT_TRUE(f.seek(0));
            EXPECT_EQ(f.write("ab", 2), 2u);
            f.close();
        }
        EXPECT_EQ(read_text(data()), c.after) << static_cast<int>(c.mode);
    }
    // Every mode but Replace makes a missing file.
    plat::File made = plat::open_write("save\\new.bin", WriteMode::CreateNew);
    ASSERT_TRUE(made.ok());
    EXPECT_EQ(made.write("x", 1), 1u);
    EXPECT_EQ(made.size(), 1);
    made.close();
    EXPECT_EQ(read_text(root_ / "save" / "new.bin"), "x");
}

TEST_F(FileIo, ReplaceLeavesTheOldFileWholeUntilCommitted) {
    {
        plat::File f = plat::open_write("save\\data.bin", WriteMode::Replace);
        ASSERT_TRUE(f.ok());
        EXPECT_EQ(f.write("new", 3), 3u);
        EXPECT_EQ(read_text(data()), "0123456789");
    }  // dropped without commit
    EXPECT_EQ(read_text(data()), "0123456789");
    EXPECT_EQ(strays(), 0);

    plat::File f = plat::open_write("save\\data.bin", WriteMode::Replace);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.write("new", 3), 3u);
    EXPECT_TRUE(f.commit());
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(read_text(data()), "new");
    EXPECT_EQ(strays(), 0);

    const char bytes[] = {'a', '\0', 'b'};
    EXPECT_TRUE(plat::write_file_atomic("save\\data.bin", bytes, 3));
    EXPECT_EQ(read_text(data()), std::string(bytes, 3));
    EXPECT_FALSE(plat::write_file_atomic("nofolder\\data.bin", bytes, 3));
}

// The headless failures on demand: each kind fails once, at the call it was armed for, and a
// Replace file that fails leaves the target whole and no temporary file behind.
TEST_F(FileIo, FailuresOnDemandLeaveTheTargetWhole) {
    using plat::headless::FileFault;
    struct Case {
        FileFault kind;
        int successes;
    };
    const Case cases[] = {
        {FileFault::Write, 0}, {FileFault::Write, 2}, {FileFault::Commit, 0}, {FileFault::Rename, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.successes);
        write_text(data(), "0123456789");
        plat::headless::fail_file_after(c.kind, c.successes);
        plat::File f = plat::open_write("save\\data.bin", WriteMode::Replace);
        ASSERT_TRUE(f.ok());
        size_t written = 0;
        for (int i = 0; i < 4; ++i)
            written += f.write("ab", 2);
        const bool committed = written == 8 && f.commit();
        EXPECT_FALSE(committed);
        EXPECT_EQ(written, c.kind == FileFault::Write ? 6u : 8u);
        f.close();
        EXPECT_EQ(read_text(data()), "0123456789");
        EXPECT_EQ(strays(), 0);
        // Spent: the next replace goes through.
        EXPECT_TRUE(plat::write_file_atomic("save\\data.bin", "new", 3));
        EXPECT_EQ(read_text(data()), "new");
    }
    // Disarmed by -1, and by the reset.
    plat::headless::fail_file_after(FileFault::Commit, -1);
    EXPECT_TRUE(plat::write_file_atomic("save\\data.bin", "one", 3));
    plat::headless::fail_file_after(FileFault::Rename, 0);
    plat::headless::reset();
    EXPECT_TRUE(plat::write_file_atomic("save\\data.bin", "two", 3));
    EXPECT_EQ(read_text(data()), "two");
}

// A set of files lands whole or not at all: a failure at any sync or rename puts every target back,
// a removal included, and a target that did not exist goes again; no temporary file stays.
TEST_F(FileIo, AReplaceSetLandsWholeOrNotAtAll) {
    using plat::headless::FileFault;
    const auto reset = [&] {
        write_text(data(), "old data");
        write_text(root_ / "save" / "gone.bin", "old gone");
        fs::remove(root_ / "save" / "made.bin");
    };
    // The removal lands first, so a failed rename after it puts it back as well.
    const auto stage = [](plat::ReplaceSet& set) {
        set.remove("save\\gone.bin");
        set.remove("save\\missing.bin");  // nothing to remove
        plat::File a = plat::open_write("save\\data.bin", WriteMode::Replace);
        plat::File b = plat::open_write("save\\made.bin", WriteMode::Replace);
        a.write("new data", 8);
        b.write("new made", 8);
        return set.add(std::move(a)) && set.add(std::move(b));
    };
    struct Case {
        FileFault kind;
        int successes;
    };
    // The two syncs and the two renames.
    const Case cases[] = {
        {FileFault::Commit, 0}, {FileFault::Commit, 1}, {FileFault::Rename, 0}, {FileFault::Rename, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.successes);
        reset();
        plat::headless::fail_file_after(c.kind, c.successes);
        {
            plat::ReplaceSet set;
            EXPECT_FALSE(stage(set) && set.commit());
        }
        EXPECT_EQ(read_text(data()), "old data");
        EXPECT_EQ(read_text(root_ / "save" / "gone.bin"), "old gone");
        EXPECT_FALSE(fs::exists(root_ / "save" / "made.bin"));
        EXPECT_EQ(strays(), 1);  // gone.bin
    }
    reset();
    plat::ReplaceSet set;
    ASSERT_TRUE(stage(set));
    EXPECT_EQ(read_text(data()), "old data");  // nothing lands before the commit
    ASSERT_TRUE(set.commit());
    EXPECT_EQ(read_text(data()), "new data");
    EXPECT_EQ(read_text(root_ / "save" / "made.bin"), "new made");
    EXPECT_FALSE(fs::exists(root_ / "save" / "gone.bin"));
    EXPECT_EQ(strays(), 1);  // made.bin
    // A copy lands the same way; a source that cannot be read adds nothing.
    plat::ReplaceSet copies;
    EXPECT_FALSE(copies.add_copy("save\\none.bin", "save\\copy.bin"));
    ASSERT_TRUE(copies.add_copy("save\\made.bin", "save\\copy.bin"));
    ASSERT_TRUE(copies.commit());
    EXPECT_EQ(read_text(root_ / "save" / "copy.bin"), "new made");
}

// A full disk: from the armed call on, every call of the kind fails until disarmed.
TEST_F(FileIo, AFullDiskFailsEveryWriteFromThenOn) {
    using plat::headless::FileFault;
    plat::headless::fail_file_from(FileFault::Write, 1);
    plat::File f = plat::open_write("save\\data.bin", WriteMode::Replace);
    EXPECT_EQ(f.write("a", 1), 1u);
    EXPECT_EQ(f.write("b", 1), 0u);
    EXPECT_EQ(f.write("c", 1), 0u);
    plat::headless::fail_file_from(FileFault::Write, -1);
    EXPECT_EQ(f.write("d", 1), 1u);
    EXPECT_TRUE(f.commit());
    EXPECT_EQ(read_text(data()), "ad");
}

// A read with a bound refuses a longer file before reading a byte of it (a hole of gigabytes
// here); the bound itself is taken.
TEST_F(FileIo, ABoundedReadRefusesALongerFileUnread) {
    std::string out = "left";
    EXPECT_TRUE(plat::read_file_into("save\\data.bin", out, 10));
    EXPECT_EQ(out, "0123456789");
    EXPECT_FALSE(plat::read_file_into("save\\data.bin", out, 9));
    EXPECT_TRUE(out.empty());
    fs::resize_file(data(), uint64_t{64} << 30);
    EXPECT_FALSE(plat::read_file_into("save\\data.bin", out, 1 << 20));
    EXPECT_TRUE(out.empty());
}

TEST_F(FileIo, ReadSeekTellAndShortReads) {
    plat::File f = plat::open_read("save\\data.bin");
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.size(), 10);
    ASSERT_TRUE(f.seek(7));
    EXPECT_EQ(f.tell(), 7);
    char buffer[8] = {};
    EXPECT_EQ(f.read(buffer, sizeof(buffer)), 3u);
    EXPECT_EQ(std::string(buffer, 3), "789");
    EXPECT_EQ(f.read(buffer, sizeof(buffer)), 0u);
    EXPECT_FALSE(f.seek(-1));

    plat::File moved = std::move(f);
    EXPECT_FALSE(f.ok());
    EXPECT_TRUE(moved.ok());
}

TEST_F(FileIo, ReadLineTreatsCrlfAndLfAlike) {
    write_text(root_ / "syscmt.dat", "one\r\ntwo\nthree\r\n\nlast-without-end");
    plat::File f = plat::open_read("SYSCMT.DAT");
    ASSERT_TRUE(f.ok());
    std::string line;
    for (const char* want : {"one", "two", "three", "", "last-without-end"}) {
        ASSERT_TRUE(f.read_line(line, 256));
        EXPECT_EQ(line, want);
    }
    EXPECT_FALSE(f.read_line(line, 256));

    // A line longer than the buffer comes in pieces of max-1 bytes.
    ASSERT_TRUE(f.seek(0));
    ASSERT_TRUE(f.read_line(line, 3));
    EXPECT_EQ(line, "on");
    ASSERT_TRUE(f.read_line(line, 3));
    EXPECT_EQ(line, "e");
}

TEST_F(FileIo, CopyAndRemove) {
    write_text(root_ / "save" / "other.bin", "other");
    // The history copies never overwrite when asked not to.
    EXPECT_FALSE(plat::copy_file("save\\data.bin", "save\\OTHER.BIN", true));
    EXPECT_EQ(read_text(root_ / "save" / "other.bin"), "other");
    EXPECT_TRUE(plat::copy_file("save\\data.bin", "save\\other.bin", false));
    EXPECT_EQ(read_text(root_ / "save" / "other.bin"), "0123456789");
    EXPECT_TRUE(plat::copy_file("save\\data.bin", "save\\third.bin", true));
    EXPECT_EQ(read_text(root_ / "save" / "third.bin"), "0123456789");
    EXPECT_FALSE(plat::copy_file("save\\missing.bin", "save\\fourth.bin", false));
    EXPECT_FALSE(fs::exists(root_ / "save" / "fourth.bin"));

    EXPECT_TRUE(plat::remove_file("SAVE\\THIRD.BIN"));
    EXPECT_FALSE(fs::exists(root_ / "save" / "third.bin"));
    EXPECT_FALSE(plat::remove_file("save\\third.bin"));
    EXPECT_FALSE(plat::remove_file("save"));
}

TEST_F(FileIo, FileTimesInFileTimeAndDosForm) {
    // 2001-02-03 04:05:06.7 UTC, read on a desktop nine hours ahead.
    const char* old_tz = std::getenv("TZ");
    const std::string saved = old_tz != nullptr ? old_tz : "";
    setenv("TZ", "JST-9", 1);
    tzset();
    const time_t when = 981173106;
    const timespec times[2] = {{when, 700000000}, {when, 700000000}};
    ASSERT_EQ(utimensat(AT_FDCWD, data().c_str(), times, 0), 0);

    const std::optional<plat::FileTimes> t = plat::file_times("save\\data.bin");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->ft_utc, (uint64_t{981173106} + 11644473600u) * 10000000u + 7000000u);
    EXPECT_EQ(t->ft_local, t->ft_utc + uint64_t{9} * 3600u * 10000000u);
    EXPECT_EQ(t->dos_date, 3 | (2 << 5) | ((2001 - 1980) << 9));
    EXPECT_EQ(t->dos_time, (6 / 2) | (5 << 5) | (13 << 11));
    EXPECT_FALSE(plat::file_times("save\\missing.bin").has_value());

    if (old_tz != nullptr) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
