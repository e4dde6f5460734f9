// The amount slider: drawing, position clamping and the amount of each slider kind.
#include "ui/slider.h"

#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "gfx/gamen_device.h"

namespace {

constexpr int kSliderSurface = 8;
constexpr int kSliderSteps = 40;  // the bar moves the amount in fortieths of the maximum

// s fortieths of m. Taken in 64 bits: the product of a large maximum must not wrap.
uint64_t Slider_Share(int s, uint64_t m) {
    return static_cast<uint64_t>(s) * m / kSliderSteps;
}

uint32_t Slider_Cap(uint64_t amount, uint32_t max) {
    return static_cast<uint32_t>(std::min<uint64_t>(amount, max));
}

}  // namespace

void Suuryou_Slider_Set(uint8_t kind, uint16_t /*unused*/, int16_t x, int16_t y) {
    Gamen_Ryouiki_Blt(x, y, kSliderSurface, RYOUIKI_E_SLIDER);
    if (kind > kSliderHundreds) {
        return;
    }
    gamen_work_rec& w = gamen_work;
    if (kind == kSliderPolitics) {
        w.slider_max = kSliderPoliticsMax;
    }
    if (kind == kSliderProportional ? w.slider_pos < 0 : w.slider_pos <= 0) {
        w.slider_pos = -1;
    }
    if (w.slider_pos >= kSliderPositionMax) {
        w.slider_pos = kSliderPositionMax;
    }
    // An empty bar (-1) has no width and draws nothing.
    gazou_rect bar = Gazou_Ryouiki(RYOUIKI_E_SLIDER_BAR);
    bar.right = static_cast<int16_t>(bar.left + w.slider_pos);
    Gamen_Rect_Blt(x + 16, y + 12, kSliderSurface, bar);

    const int s = (w.slider_pos + 1) / 5;  // 0..40
    const uint32_t m = w.slider_max;
    switch (kind) {
        case kSliderProportional:
            w.slider_amount = w.slider_pos == kSliderPositionMax ? m : Slider_Cap(Slider_Share(s, m), m);
            break;
        case kSliderFollowAmount: {
            // The position follows the amount chosen elsewhere; the bar drawn above is the one of
            // the previous frame's position. A maximum below 40 has no fortieth to measure by:
            // the bar then stays empty.
            const uint32_t unit = m / kSliderSteps;
            if (unit == 0) {
                w.slider_pos = -1;
                break;
            }
            const uint64_t steps = (uint64_t{w.slider_amount} + 1) / unit;
            w.slider_pos = static_cast<int16_t>(std::min<uint64_t>(steps * 5, INT16_MAX));
            break;
        }
        case kSliderDrawOnly:
            break;
        case kSliderTens:
            w.slider_amount = Slider_Cap(Slider_Share(s, m) / 10 * 10, m);
            break;
        case kSliderFromStipend: {
            const int general = siji_sagyou.value_word2;
            if (!Busho_Id_Valid(general)) {
                Debug_Trace_Out("Suuryou_Slider_Set: 武将番号が不正です", general, 0);
                break;
            }
            // The span runs from the stipend up to the maximum; a stipend outside 0..maximum
            // leaves no span below it, so the amount stays within 0..maximum.
            const uint32_t t = static_cast<uint32_t>(std::clamp<int64_t>(busho_table[general].stipend, 0, m));
            w.slider_amount = Slider_Cap(Slider_Share(s, m - t) + t, m);
            break;
        }
        case kSliderPolitics:
            siji_sagyou.value_word = static_cast<int16_t>(
                Slider_Cap(Slider_Share(s, kSliderPoliticsMax) / 1000 * 1000, kSliderPoliticsMax));
            break;
        case kSliderHundreds:
            w.slider_amount = static_cast<uint32_t>(Slider_Share(s, m) / 100 * 100);
            break;
    }
}

int Suuryou_Slider_Press(int16_t x, int16_t y) {
    if (x < kSliderTrackLeft || x > kSliderTrackRight || y < kSliderTrackTop || y > kSliderTrackBottom) {
        return 0;
    }
    gamen_work.slider_pos = static_cast<int16_t>(x - 496);
    gamen_work.slider_held = 1;
    return 1;
}
