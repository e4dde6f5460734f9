// The strategy screens' tests on the small world: a mouse event as the mouse dispatch hands it to
// the screen's handlers, and the blits a drawing made.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/mouse_joutai.h"
#include "core/siji_sentaku.h"

namespace senryaku_input {

// The pointer at (x, y) with the left button held (1, a press) or not (0, a release).
inline void Mouse(int x, int y, int8_t held) {
    mouse_joutai.x = static_cast<int16_t>(x);
    mouse_joutai.y = static_cast<int16_t>(y);
    siji_sentaku.button_held = held;
    siji_sentaku.drag_flag = 0;
}

inline bool Has(const std::vector<std::string>& blits, const std::string& prefix) {
    return std::any_of(blits.begin(), blits.end(),
                       [&](const std::string& b) { return b.rfind(prefix, 0) == 0; });
}

}  // namespace senryaku_input
