// Golden pictures: RGB565 pictures under tests/gfx/golden/ that a drawing must match pixel for
// pixel. A mismatch writes <name>-actual.png into the build folder's golden/; with
// HADOU4_UPDATE_GOLDEN=1 the compare rewrites the expected file instead, so the change shows in
// review. The picture tests, the headless shot checks (through hadou4_golden_compare) and the
// screen tests all compare here.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/surface.h"

struct GoldenResult {
    bool same = false;
    std::string message;  // why not, and where the picture drawn was written
};

// Compares `actual` with tests/gfx/golden/<name>.png.
GoldenResult Golden_Compare(const plat::Surface& actual, const std::string& name);

inline ::testing::AssertionResult Golden_Match(const plat::Surface& actual, const std::string& name) {
    const GoldenResult r = Golden_Compare(actual, name);
    return r.same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << r.message;
}

// Golden bytes: a file a writer produced, compared byte for byte with tests/<folder>/golden/<name>;
// a mismatch writes <name>-actual into the build folder's golden/, HADOU4_UPDATE_GOLDEN=1 rewrites
// the expected file.
GoldenResult Golden_Bytes_Compare(const std::string& actual, const std::string& folder,
                                  const std::string& name);

inline ::testing::AssertionResult Golden_Bytes_Match(const std::string& actual, const std::string& folder,
                                                     const std::string& name) {
    const GoldenResult r = Golden_Bytes_Compare(actual, folder, name);
    return r.same ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << r.message;
}

// A copy of one rectangle of a surface (golden pictures hold only the part under test).
std::unique_ptr<plat::Surface> Surface_Crop(const plat::Surface& s, plat::Rect r);
// The smallest rectangle holding every pixel that differs from `background` (empty: none).
plat::Rect Ink_Box(const plat::Surface& s, uint16_t background);
bool Same_Pixels(const plat::Surface& a, const plat::Surface& b);
