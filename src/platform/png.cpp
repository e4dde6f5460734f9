// PNG pictures of surfaces (libpng's simplified interface).
#include "platform/png.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace plat {

// Each RGB565 pixel is split into its 5, 6 and 5 bits, and each part is widened to 8 bits by
// repeating its top bits below it. This keeps 0 at 0 and takes the maximum to 255: red 31 gives
// (31 << 3) | (31 >> 2) = 248 | 7 = 255. Empty surfaces are refused.
bool write_png(const Surface& surface, const std::filesystem::path& file) {
    const int w = surface.width();
    const int h = surface.height();
    if (w <= 0 || h <= 0) {
        return false;
    }
    // The size_t cast keeps width * height * 3 from overflowing int. Rows are packed, which the
    // zero row stride passed to libpng relies on.
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    uint8_t* out = rgb.data();
    for (int y = 0; y < h; ++y) {
        const uint16_t* row = surface.row(y);
        for (int x = 0; x < w; ++x) {
            const uint16_t v = row[x];
            const unsigned r = (v >> 11) & 0x1F;
            const unsigned g = (v >> 5) & 0x3F;
            const unsigned b = v & 0x1F;
            *out++ = static_cast<uint8_t>((r << 3) | (r >> 2));
            *out++ = static_cast<uint8_t>((g << 2) | (g >> 4));
            *out++ = static_cast<uint8_t>((b << 3) | (b >> 2));
        }
    }
    png_image image;
    // libpng's simplified interface wants the structure zeroed, apart from its version, before
    // use.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_RGB;
    const int ok = png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&image);
    return ok != 0;
}

std::unique_ptr<Surface> read_png(const std::filesystem::path& file) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        return nullptr;
    }
    // This is set after the header is read, so libpng converts whatever the file holds to 8-bit
    // RGB. PNG_IMAGE_SIZE below depends on this format, so the order matters.
    image.format = PNG_FORMAT_RGB;
    // Pictures beyond any screen size are not ours; refuse them rather than allocate wildly.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return nullptr;
    }
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return nullptr;
    }
    // A PNG not written by write_png still loads, but the low bits of each channel are dropped.
    auto surface = std::make_unique<Surface>(static_cast<int>(image.width), static_cast<int>(image.height));
    const uint8_t* in = rgb.data();
    for (int y = 0; y < surface->height(); ++y) {
        uint16_t* row = surface->row(y);
        for (int x = 0; x < surface->width(); ++x) {
            // The top bits are the RGB565 value the widening started from.
            row[x] = static_cast<uint16_t>(((in[0] >> 3) << 11) | ((in[1] >> 2) << 5) | (in[2] >> 3));
            in += 3;
        }
    }
    png_image_free(&image);
    return surface;
}

}  // namespace plat
