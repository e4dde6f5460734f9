// The demo folder as files: every file at its exact size, the scenario pack's header, the comment
// texts, the empty save and history folders, and two runs of the tool writing the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "demo_folder.h"

namespace demo_test {
namespace {

TEST(DemoFiles, EveryFileHasItsExactSize) {
    struct Case {
        const char* file;
        uintmax_t bytes;
    };
    const Case per_scenario[] = {
        {"busho.dat", 576000}, {"siro.dat", 163200}, {"daimyouk.dat", 410448}, {"bushog.dat", 144000},
        {"kuni.dat", 3640},    {"sys.dat", 360},     {"kans.dat", 2688},       {"suiiki.dat", 2760},
    };
    // Each of the three scenario folders, rhgs1 to rhgs3, must hold the same eight files at the
    // same fixed sizes.
    for (int n = 1; n <= 3; ++n) {
        const std::filesystem::path dir = Demo_Dir() / ("rhgs" + std::to_string(n));
        for (const Case& c : per_scenario) {
            // This is an ASSERT so that a missing file ends the test before file_size, which
            // throws a filesystem error for a path that does not exist.
            ASSERT_TRUE(std::filesystem::exists(dir / c.file)) << dir / c.file;
            EXPECT_EQ(std::filesystem::file_size(dir / c.file), c.bytes) << dir / c.file;
        }
        // The rename files hold whole records, within their tables.
        const uintmax_t kaisr_bytes = std::filesystem::file_size(dir / "kaisr.dat");
        const uintmax_t kaibs_bytes = std::filesystem::file_size(dir / "kaibs.dat");
        // A whole number of 32-byte records, at most 200 of them, so at most 6400 bytes; kaibs.dat
        // below takes 20-byte records, at most 100, so at most 2000 bytes.
        EXPECT_EQ(kaisr_bytes % 32, 0u);
        EXPECT_LE(kaisr_bytes, 200u * 32);
        EXPECT_EQ(kaibs_bytes % 20, 0u);
        EXPECT_LE(kaibs_bytes, 100u * 20);
        EXPECT_TRUE(std::filesystem::exists(dir / "syscmt.dat"));
    }
    EXPECT_EQ(std::filesystem::file_size(Demo_Dir() / "map" / "dccf.dll"), 41340u);
    EXPECT_EQ(std::filesystem::file_size(Demo_Dir() / "map" / "ddccf.dll"), 12870u);
}

TEST(DemoFiles, PackHeaderAndEmptySaveAndHistoryFolders) {
    const std::vector<uint8_t> pack = File_Bytes(Demo_Dir() / "Qov4s.dll");
    const char header[] = "The ringed hegemonies4 scenario";
    // The header is 31 characters, and memcmp compares only those 31, not the literal's closing
    // null, so the pack need not hold a null after it.
    ASSERT_GE(pack.size(), 31u);
    EXPECT_EQ(std::memcmp(pack.data(), header, 31), 0);
    for (const char* folder : {"save", "rhist"}) {
        const std::filesystem::path dir = Demo_Dir() / folder;
        ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
        // A folder counts as empty only if it has no entries at all, files or subfolders.
        EXPECT_TRUE(std::filesystem::is_empty(dir)) << dir;
    }
}

// Title of at most 60 bytes and two description lines of at most 98, valid CP932 throughout.
TEST(DemoFiles, CommentsAreThreeCp932LinesThatFitTheirSlots) {
    for (int n = 1; n <= 3; ++n) {
        const ScenarioFiles s = Scenario_Read(n);
        ASSERT_EQ(s.comment_lines.size(), 3u) << "rhgs" << n;
        for (size_t i = 0; i < 3; ++i) {
            const std::string& line = s.comment_lines[i];
            EXPECT_FALSE(line.empty());
            // The limits count bytes, not characters: a title of 30 double-byte characters already
            // fills its 60 bytes.
            EXPECT_LE(line.size(), i == 0 ? 60u : 98u) << "rhgs" << n << " line " << i;
            for (size_t k = 0; k < line.size(); ++k) {
                const auto lead = static_cast<unsigned char>(line[k]);
                // A CP932 lead byte is 0x81 to 0x9F or 0xE0 to 0xFC, and it takes a trail byte
                // from 0x40 to 0xFC other than 0x7F; for example 0x82 0x40 passes as one pair.
                if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) {
                    ASSERT_LT(k + 1, line.size()) << "a lead byte ends line " << i;
                    const auto trail = static_cast<unsigned char>(line[k + 1]);
                    EXPECT_TRUE(trail >= 0x40 && trail <= 0xFC && trail != 0x7F);
                    // Stepping over the trail byte keeps it from being read as a lead byte in its
                    // own right.
                    ++k;
                } else {
                    // Any other single byte must be printable ASCII, so control bytes and
                    // half-width katakana fail.
                    EXPECT_TRUE(lead >= 0x20 && lead < 0x7F) << "byte " << int(lead) << " in line " << i;
                }
            }
        }
    }
}

std::map<std::filesystem::path, std::vector<uint8_t>> Folder_Bytes(const std::filesystem::path& root) {
    std::map<std::filesystem::path, std::vector<uint8_t>> files;
    // Directories go into the map with empty contents, so a folder, even an empty one, counts as
    // an entry when the two runs are compared.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), root);
        files[relative] = entry.is_regular_file() ? File_Bytes(entry.path()) : std::vector<uint8_t>{};
    }
    return files;
}

TEST(DemoFiles, TwoRunsWriteIdenticalBytes) {
    const auto first = Folder_Bytes(Demo_Dir());
    const auto second = Folder_Bytes(Demo_Dir2());
    // Without this check, an empty first run would let the loop below pass without comparing
    // anything.
    ASSERT_FALSE(first.empty());
    // Equal counts, together with every path of the first run being found in the second, mean that
    // both runs hold the same set of paths.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
        const auto other = second.find(path);
        ASSERT_NE(other, second.end()) << path << " missing in the second run";
        EXPECT_TRUE(bytes == other->second) << path << " differs between runs";
    }
}

}  // namespace
}  // namespace demo_test
