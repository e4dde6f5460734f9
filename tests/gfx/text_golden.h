// Text pictures compared with golden images (RGB565) under tests/gfx/golden/. A mismatch writes
// <name>-actual.png into the build folder; HADOU4_UPDATE_GOLDEN=1 rewrites the expected files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/png.h"
#include "platform/surface.h"

// A copy of one rectangle of a surface (golden images hold only the part under test).
inline std::unique_ptr<plat::Surface> Text_Crop(const plat::Surface& s, plat::Rect r) {
    // The crop has the rectangle's size and gets that part of s copied to its top-left corner.
    auto out = std::make_unique<plat::Surface>(r.width(), r.height());
    plat::blit(*out, 0, 0, s, r, false);
    return out;
}

// In update mode the expected file is rewritten and nothing is compared. Otherwise the expected
// PNG is read and compared with the drawn picture, first by size and then pixel by pixel. Every
// failure leaves the drawn picture in the build folder.
inline ::testing::AssertionResult Text_Golden_Match(const plat::Surface& actual, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path expected_file = fs::path(HADOU4_SOURCE_DIR) / "tests/gfx/golden" / (name + ".png");
    const char* update = std::getenv("HADOU4_UPDATE_GOLDEN");
    // Only the exact value "1" turns on update mode. Any other value, or none, compares.
    if (update != nullptr && std::string(update) == "1") {
        fs::create_directories(expected_file.parent_path());
        if (!plat::write_png(actual, expected_file)) {
            return ::testing::AssertionFailure() << "cannot write " << expected_file;
        }
        return ::testing::AssertionSuccess();
    }
    const fs::path actual_file = fs::path(HADOU4_BINARY_DIR) / "golden" / (name + "-actual.png");
    // The drawn picture is written before any failure is returned, on every failure path. A failed
    // write is not reported.
    auto fail = [&](const std::string& why) {
        fs::create_directories(actual_file.parent_path());
        plat::write_png(actual, actual_file);
        return ::testing::AssertionFailure()
               << name << ": " << why << "; the picture drawn is " << actual_file
               << " (HADOU4_UPDATE_GOLDEN=1 rewrites the expected file)";
    };
    const std::unique_ptr<plat::Surface> expected = plat::read_png(expected_file);
    if (!expected) {
        return fail("no expected picture " + expected_file.string());
    }
    if (expected->width() != actual.width() || expected->height() != actual.height()) {
        return fail("size differs");
    }
    int differ = 0;
    int first_x = -1;
    int first_y = -1;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected->pixel(x, y)) {
                // Pixels are scanned row by row from the top, so the first difference recorded is
                // the top-left-most one.
                if (differ++ == 0) {
                    first_x = x;
                    first_y = y;
                }
            }
        }
    }
    if (differ != 0) {
        return fail(std::to_string(differ) + " pixels differ, the first at (" + std::to_string(first_x) +
                    ", " + std::to_string(first_y) + ")");
    }
    return ::testing::AssertionSuccess();
}

// The smallest rectangle holding every pixel that differs from `background` (empty: none).
inline plat::Rect Text_Ink_Box(const plat::Surface& s, uint16_t background) {
    // The box starts inverted, so the first differing pixel sets every side. Right and bottom are
    // exclusive: a single inked pixel at (3, 5) gives left 3, top 5, right 4, bottom 6. If no
    // pixel differs, the box stays empty and an empty Rect is returned.
    plat::Rect box{s.width(), s.height(), 0, 0};
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (s.pixel(x, y) != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
    }
    return box.empty() ? plat::Rect{} : box;
}

inline bool Text_Same_Pixels(const plat::Surface& a, const plat::Surface& b) {
    // Surfaces of different sizes never count as the same. Otherwise the scan returns at the first
    // differing pixel.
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
