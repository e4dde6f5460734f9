// PNG output of surfaces, for the headless driver's shots and for failing picture tests.
#pragma once

#include <filesystem>

#include "platform/surface.h"

namespace plat {

// RGB565 widened to 8 bits: 5-bit v -> (v << 3) | (v >> 2), 6-bit v -> (v << 2) | (v >> 4).
bool write_png(const Surface& surface, const std::filesystem::path& file);
// Reads a PNG written by write_png back into a surface of its size (for golden images).
std::unique_ptr<Surface> read_png(const std::filesystem::path& file);

}  // namespace plat
