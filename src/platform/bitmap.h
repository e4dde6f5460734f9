// BMP files: a checked reader of Windows bitmaps held in memory, and the GDI-style loader the
// slides use (any 24-bit or 8-bit palettised picture, copied at its own size into a surface).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace plat {

// A decoded picture: rows from the top, three bytes per pixel in the file's order (blue, green,
// red).
struct BmpImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bgr;

    const uint8_t* pixel(int x, int y) const { return bgr.data() + (static_cast<size_t>(y) * width + x) * 3; }
};

struct BmpLimits {
    bool allow_palette = false;  // 8-bit palettised pictures too (24-bit ones always)
    int max_width = 0;
    int max_height = 0;
};

// Where the pixels of a bitmap file image lie, read in place: rows from the top, each `width`
// pixels of three bytes (blue, green, red), or of one palette index when palettised.
struct BmpLayout {
    int width = 0;
    int height = 0;
    bool palettised = false;
    bool top_down = false;
    size_t stride = 0;                // bytes from one stored row to the next
    const uint8_t* pixels = nullptr;  // the first stored row
    uint8_t palette[256][3] = {};     // blue, green, red of each index

    const uint8_t* row(int y) const {
        return pixels + static_cast<size_t>(top_down ? y : height - 1 - y) * stride;
    }
};

// The checks of bmp_decode without the copy: the layout of the picture inside `data`, which must
// outlive it.
std::optional<BmpLayout> bmp_layout(const uint8_t* data, size_t size, const BmpLimits& limits);

// The bytes a file may hold after the last row of its picture (painting programs pad the file).
constexpr size_t kBmpTailSlack = 4;
// The longest file a picture within the limits can be: the largest headers and palette, every row
// of the widest and tallest picture, and the slack. A longer file is refused before it is read.
size_t bmp_file_max_bytes(const BmpLimits& limits);

// Reads a bitmap file image: "BM", an information header of at least 40 bytes, uncompressed
// (BI_RGB), 24 bits (or 8 with a palette when allowed), 1 <= width <= max_width and
// 1 <= |height| <= max_height (negative: rows stored top-down). The pixel data is taken from the
// header's data offset, with rows padded to four bytes, and the file ends with the last row (give
// or take the slack). Nothing when anything does not hold, the data is cut short or the file
// holds more than the header describes.
std::optional<BmpImage> bmp_decode(const uint8_t* data, size_t size, const BmpLimits& limits);

// An RGB colour as a 565 surface pixel, each component truncated.
constexpr uint16_t rgb565(int r, int g, int b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// The GDI-style loader: reads the file of a game path (no retry elsewhere), accepts 24-bit and
// 8-bit palettised pictures up to 4096 pixels each way, and copies the picture at its own size to
// (x, y) of the surface, clipped, each pixel truncated to 565. False (the surface untouched) when
// the file is missing, longer than such a picture can be, or not such a picture.
bool bmp_load(Surface& dst, std::string_view game_path, int x, int y);

}  // namespace plat
