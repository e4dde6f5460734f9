// A data folder for picture tests (inside a parent folder, so "..\" retries can be seen), a BMP
// writer with every header field under the test's control, and the work surfaces.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/table_registry.h"
#include "gfx/gamen_device.h"
#include "platform/files.h"
#include "platform/headless.h"

struct BmpShape {
    int width = 4;
    int height = 4;  // negative: rows stored top-down
    int bits = 24;
    uint32_t compression = 0;
    uint32_t gap = 0;  // bytes between the headers (and palette) and the pixel data
    std::function<uint32_t(int x, int y)> colour = [](int, int) { return 0x808080u; };  // 0xRRGGBB
};

// The bytes of a BMP file; 8-bit files get a grey palette and store x as the index.
inline std::string Bmp_Bytes(const BmpShape& s) {
    const int h = s.height < 0 ? -s.height : s.height;
    const int bpp = s.bits / 8;
    const int stride = (s.width * bpp + 3) & ~3;
    const uint32_t palette = s.bits == 8 ? 256 * 4 : 0;
    const uint32_t offset = 54 + palette + s.gap;
    std::string b(offset + static_cast<size_t>(stride) * h, '\0');
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&b[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&b[at], &v, 2); };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<uint32_t>(b.size()));
    put32(10, offset);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(s.width));
    put32(22, static_cast<uint32_t>(s.height));
    put16(26, 1);
    put16(28, static_cast<uint16_t>(s.bits));
    put32(30, s.compression);
    for (uint32_t i = 0; i < palette / 4; ++i) {
        b[54 + i * 4] = b[55 + i * 4] = b[56 + i * 4] = static_cast<char>(i);
    }
    for (int y = 0; y < h; ++y) {
        const int stored = s.height < 0 ? y : h - 1 - y;
        char* row = &b[offset + static_cast<size_t>(stored) * stride];
        for (int x = 0; x < s.width; ++x) {
            const uint32_t c = s.colour(x, y);
            if (bpp == 1) {
                row[x] = static_cast<char>(x);
                continue;
            }
            row[x * bpp] = static_cast<char>(c & 0xFF);
            row[x * bpp + 1] = static_cast<char>((c >> 8) & 0xFF);
            row[x * bpp + 2] = static_cast<char>((c >> 16) & 0xFF);
        }
    }
    return b;
}

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        parent_ = std::filesystem::temp_directory_path() / ("hadou4-pic-" + std::to_string(::getpid()) + "-" +
                                                            info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(parent_);
        root_ = parent_ / "game";
        std::filesystem::create_directories(root_);
        plat::set_data_root(root_);
        plat::headless::reset();
        Table_Registry_ResetAll();
        Gamen_WorkSurface_Release();
        gamen_desktop_bpp = 16;
        ASSERT_EQ(Gamen_WorkSurface_Create(), 1);
    }
    void TearDown() override {
        Gamen_WorkSurface_Release();
        plat::headless::reset();
        std::filesystem::remove_all(parent_);
    }

    // Writes a file of the data folder ("/" separated, as given).
    void Write(const std::filesystem::path& base, const std::string& path, const std::string& bytes) {
        const auto p = base / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void WriteBmp(const std::string& path, const BmpShape& shape = {}) {
        Write(root_, path, Bmp_Bytes(shape));
    }

    static plat::Surface& Surface(int index) { return *gamen_surface[index]; }

    // The texts of the message boxes shown since the call log was last cleared (UTF-8).
    static std::vector<std::string> Boxes() {
        std::vector<std::string> boxes;
        for (const std::string& line : plat::headless::call_log()) {
            if (line.rfind("message_box ", 0) == 0)
                boxes.push_back(line.substr(12));
        }
        return boxes;
    }

    std::filesystem::path parent_;
    std::filesystem::path root_;
};
