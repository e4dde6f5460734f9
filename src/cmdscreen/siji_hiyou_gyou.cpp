/*
 * Formats the command's CP and money cost into one line and draws it white in font 2, 12 pixels
 * right and 6 down.
 */
#include "cmdscreen/siji_hiyou_gyou.h"

#include <cstdio>

#include "gfx/font_text.h"

namespace {

constexpr int kCostLineFont = 2;
constexpr int kCostLineDx = 12;
constexpr int kCostLineDy = 6;

}  // namespace

void Siji_CostLine_Draw(int16_t x, int16_t y, int8_t cp, int32_t money) {
    char line[128];
    std::snprintf(line, sizeof line, "消費CP%2d　消費資金%6d", cp, static_cast<int>(money));
    Moji_Text_Out(line, x + kCostLineDx, y + kCostLineDy, kCostLineFont, 255, 255, 255);
}
