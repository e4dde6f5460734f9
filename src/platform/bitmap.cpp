// BMP reading and the GDI-style picture loader.
#include "platform/bitmap.h"

#include <algorithm>
#include <string>

#include "platform/files.h"
#include "platform/le_bytes.h"

namespace plat {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderMin = 40;
constexpr uint32_t kBiRgb = 0;
constexpr int kGdiMaxSide = 4096;
// The largest information header (the fifth version) and palette a picture may carry.
constexpr size_t kInfoHeaderMax = 124;
constexpr size_t kPaletteMaxBytes = 256 * 4;

size_t row_stride(size_t width, size_t bytes_per_pixel) {
    // Rows are padded to a multiple of four bytes: 3 pixels of 3 bytes take 9 bytes and get a
    // stride of 12.
    return (width * bytes_per_pixel + 3) & ~static_cast<size_t>(3);
}

}  // namespace

size_t bmp_file_max_bytes(const BmpLimits& limits) {
    // Negative limits count as zero, leaving only the headers, the palette and the slack.
    const size_t width = static_cast<size_t>(std::max(limits.max_width, 0));
    const size_t height = static_cast<size_t>(std::max(limits.max_height, 0));
    // For the loader's limits with a palette this is 14 + 124 + 1024 + 12288 * 4096 + 4 bytes.
    return kFileHeaderSize + kInfoHeaderMax + (limits.allow_palette ? kPaletteMaxBytes : 0) +
           row_stride(width, 3) * height + kBmpTailSlack;
}

std::optional<BmpLayout> bmp_layout(const uint8_t* data, size_t size, const BmpLimits& limits) {
    // The size check makes every fixed field read below available, since they all lie within the
    // first 54 bytes.
    if (data == nullptr || size < kFileHeaderSize + kInfoHeaderMin || data[0] != 'B' || data[1] != 'M') {
        return std::nullopt;
    }
    const uint32_t data_offset = le32(data + 10);
    const uint8_t* info = data + kFileHeaderSize;
    const uint32_t info_size = le32(info);
    const int32_t width = static_cast<int32_t>(le32(info + 4));
    const int32_t raw_height = static_cast<int32_t>(le32(info + 8));
    const uint16_t bits = le16(info + 14);
    const uint32_t compression = le32(info + 16);
    uint32_t colours_used = le32(info + 32);

    // The palette offset is derived from info_size, so the header must fit in the file. Size is at
    // least 54 here, so the subtraction cannot wrap.
    if (info_size < kInfoHeaderMin || info_size > size - kFileHeaderSize || compression != kBiRgb) {
        return std::nullopt;
    }
    // An 8-bit picture is refused unless the limits allow palettes; every other depth but 24 is
    // always refused.
    const bool palettised = bits == 8 && limits.allow_palette;
    if (bits != 24 && !palettised) {
        return std::nullopt;
    }
    // The height's sign tells the row order; INT32_MIN has no positive counterpart.
    if (raw_height == INT32_MIN || width < 1 || width > limits.max_width) {
        return std::nullopt;
    }
    const bool top_down = raw_height < 0;
    const int32_t height = top_down ? -raw_height : raw_height;
    if (height < 1 || height > limits.max_height) {
        return std::nullopt;
    }

    BmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.palettised = palettised;
    layout.top_down = top_down;
    // The palette follows the information header: four bytes (blue, green, red, spare) a colour.
    if (palettised) {
        // A count of 0 or above 256 is taken as the full 256 entries, all of which must then be
        // present in the file.
        if (colours_used == 0 || colours_used > 256) {
            colours_used = 256;
        }
        const size_t palette_at = kFileHeaderSize + info_size;
        if (palette_at + static_cast<size_t>(colours_used) * 4 > size) {
            return std::nullopt;
        }
        // Entries past colours_used stay zero, so an index beyond the count decodes as black.
        for (uint32_t i = 0; i < colours_used; ++i) {
            const uint8_t* c = data + palette_at + static_cast<size_t>(i) * 4;
            layout.palette[i][0] = c[0];
            layout.palette[i][1] = c[1];
            layout.palette[i][2] = c[2];
        }
    }

    const size_t bytes_per_pixel = palettised ? 1 : 3;
    layout.stride = row_stride(static_cast<size_t>(width), bytes_per_pixel);
    // Dividing instead of multiplying stride by height keeps this check from overflowing.
    if (data_offset > size || (size - data_offset) / layout.stride < static_cast<size_t>(height)) {
        return std::nullopt;
    }
    // The header's sizes agree with the file: it ends with the last row, give or take the slack.
    if (size - data_offset - layout.stride * static_cast<size_t>(height) > kBmpTailSlack) {
        return std::nullopt;
    }
    layout.pixels = data + data_offset;
    return layout;
}

std::optional<BmpImage> bmp_decode(const uint8_t* data, size_t size, const BmpLimits& limits) {
    const std::optional<BmpLayout> layout = bmp_layout(data, size, limits);
    if (!layout) {
        return std::nullopt;
    }
    const int width = layout->width;
    BmpImage image;
    image.width = width;
    image.height = layout->height;
    image.bgr.resize(static_cast<size_t>(width) * layout->height * 3);
    // Output rows run from the top whatever the stored order, because row(y) flips bottom-up
    // files. The padding is dropped, so each output row is width*3 bytes.
    for (int y = 0; y < layout->height; ++y) {
        const uint8_t* src = layout->row(y);
        uint8_t* dst = image.bgr.data() + static_cast<size_t>(y) * width * 3;
        if (layout->palettised) {
            for (int x = 0; x < width; ++x) {
                // Any byte is a valid index into the 256-entry palette.
                const uint8_t* c = layout->palette[src[x]];
                dst[x * 3] = c[0];
                dst[x * 3 + 1] = c[1];
                dst[x * 3 + 2] = c[2];
            }
        } else {
            // 24-bit rows are already blue, green, red and are copied as they are.
            std::copy(src, src + static_cast<size_t>(width) * 3, dst);
        }
    }
    return image;
}

bool bmp_load(Surface& dst, std::string_view game_path, int x, int y) {
    const BmpLimits limits{true, kGdiMaxSide, kGdiMaxSide};
    std::string file;
    if (!read_file_into(game_path, file, bmp_file_max_bytes(limits))) {
        return false;
    }
    const std::optional<BmpImage> image =
        bmp_decode(reinterpret_cast<const uint8_t*>(file.data()), file.size(), limits);
    if (!image) {
        return false;
    }
    // Clipped to the surface on every side.
    const int left = std::max(0, -x);
    const int top = std::max(0, -y);
    const int right = std::min(image->width, dst.width() - x);
    const int bottom = std::min(image->height, dst.height() - y);
    // A picture wholly off the surface leaves bottom <= top or right <= left. Nothing is then
    // written and the result is still true.
    for (int row = top; row < bottom; ++row) {
        uint16_t* out = dst.row(y + row);
        for (int col = left; col < right; ++col) {
            const uint8_t* p = image->pixel(col, row);
            // The stored blue, green, red bytes are passed in red, green, blue order.
            out[x + col] = rgb565(p[2], p[1], p[0]);
        }
    }
    return true;
}

}  // namespace plat
