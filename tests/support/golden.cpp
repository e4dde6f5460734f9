/*
 * Compares drawn surfaces and written byte strings with expected files under the source tree's
 * tests folder, and gives small pixel helpers for the picture tests. Both compares first check
 * HADOU4_UPDATE_GOLDEN: when it is exactly "1" they write the expected file and report a match
 * without comparing. Otherwise a mismatch also writes the actual output under the build folder's
 * golden/ and names that path in the message.
 */
#include "support/golden.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/png.h"
#include "support/file_bytes.h"

namespace fs = std::filesystem;

GoldenResult Golden_Compare(const plat::Surface& actual, const std::string& name) {
    const fs::path expected_file = fs::path(HADOU4_SOURCE_DIR) / "tests" / "gfx" / "golden" / (name + ".png");
    const char* update = std::getenv("HADOU4_UPDATE_GOLDEN");
    // Only the value "1" turns on rewrite mode; any other value, or none, compares.
    if (update != nullptr && std::string(update) == "1") {
        fs::create_directories(expected_file.parent_path());
        if (!plat::write_png(actual, expected_file)) {
            return {false, "cannot write " + expected_file.string()};
        }
        return {true, {}};
    }
    const fs::path actual_file = fs::path(HADOU4_BINARY_DIR) / "golden" / (name + "-actual.png");
    // Each failure path passes through here, so the drawn picture is written even when the
    // expected file is missing or the sizes differ; a failed write only changes the message.
    auto fail = [&](const std::string& why) {
        std::error_code ec;
        fs::create_directories(actual_file.parent_path(), ec);
        const bool written = plat::write_png(actual, actual_file);
        return GoldenResult{false, name + ": " + why + "; the picture drawn " +
                                       (written ? "is " + actual_file.string() : "could not be written") +
                                       " (HADOU4_UPDATE_GOLDEN=1 rewrites the expected file)"};
    };
    const std::unique_ptr<plat::Surface> expected = plat::read_png(expected_file);
    if (!expected) {
        return fail("no expected picture " + expected_file.string());
    }
    // The sizes must match before the pixel loop, which reads both surfaces at the same
    // coordinates.
    if (expected->width() != actual.width() || expected->height() != actual.height()) {
        return fail("size differs");
    }
    int differ = 0;
    int first_x = -1;
    int first_y = -1;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // The post-increment is 0 only at the first mismatch, so the reported position is the
            // first differing pixel in row order while every mismatch is still counted.
            if (actual.pixel(x, y) != expected->pixel(x, y) && differ++ == 0) {
                first_x = x;
                first_y = y;
            }
        }
    }
    if (differ != 0) {
        return fail(std::to_string(differ) + " pixels differ, the first at (" + std::to_string(first_x) +
                    ", " + std::to_string(first_y) + ")");
    }
    return {true, {}};
}

GoldenResult Golden_Bytes_Compare(const std::string& actual, const std::string& folder,
                                  const std::string& name) {
    const fs::path expected_file = fs::path(HADOU4_SOURCE_DIR) / "tests" / folder / "golden" / name;
    const char* update = std::getenv("HADOU4_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") {
        fs::create_directories(expected_file.parent_path());
        std::ofstream(expected_file, std::ios::binary) << actual;
        return {true, {}};
    }
    // The stream only tests that the expected file opens; its content is read separately below.
    std::ifstream in(expected_file, std::ios::binary);
    if (!in) {
        return {false, name + ": no expected file " + expected_file.string()};
    }
    const std::string expected = plat_test::read_text(expected_file);
    if (expected == actual) {
        return {true, {}};
    }
    // `at` becomes the length of the common prefix: "abc" against "abd" gives 2, and when one
    // string is a prefix of the other it is the shorter length.
    size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
        ++at;
    }
    const fs::path actual_file = fs::path(HADOU4_BINARY_DIR) / "golden" / (name + "-actual");
    std::error_code ec;
    fs::create_directories(actual_file.parent_path(), ec);
    std::ofstream(actual_file, std::ios::binary) << actual;
    return {false, name + ": " + std::to_string(actual.size()) + " bytes written, " +
                       std::to_string(expected.size()) + " expected, the first difference at byte " +
                       std::to_string(at) + "; the bytes written are " + actual_file.string() +
                       " (HADOU4_UPDATE_GOLDEN=1 rewrites the expected file)"};
}

std::unique_ptr<plat::Surface> Surface_Crop(const plat::Surface& s, plat::Rect r) {
    auto out = std::make_unique<plat::Surface>(r.width(), r.height());
    // The whole rectangle is copied to the origin of a surface of exactly its size.
    plat::blit(*out, 0, 0, s, r, false);
    return out;
}

plat::Rect Ink_Box(const plat::Surface& s, uint16_t background) {
    plat::Rect box{s.width(), s.height(), 0, 0};
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            // Edges are exclusive on the right and bottom: a single ink pixel at (3, 5) gives left
            // 3, right 4, top 5, bottom 6.
            if (s.pixel(x, y) != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    // When no pixel differs from the background the box is never widened, and empty() maps it to a
    // default Rect.
    return box.empty() ? plat::Rect{} : box;
}

bool Same_Pixels(const plat::Surface& a, const plat::Surface& b) {
    // Surfaces of different sizes never count as the same, which also keeps the loop below inside
    // both.
    if (a.width() != b.width() || a.height() != b.height()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}
