// Small value types shared by every platform service.
#pragma once

#include <cstdint>

namespace plat {

struct Point {
    int x = 0;
    int y = 0;
};

struct Size {
    int w = 0;
    int h = 0;
};

// Left/top inclusive, right/bottom exclusive, as the game's rectangles are.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
};

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

}  // namespace plat
