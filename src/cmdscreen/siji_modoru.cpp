// The No button of the bottom-right pair while a command dialog is open.
#include "cmdscreen/siji_modoru.h"

#include <cstdint>

#include "core/mouse_joutai.h"
#include "core/siji_sentaku.h"

namespace {

// No: x 772 to 798, y 576 to 598.
constexpr int kNoX0 = 772;
constexpr int kNoX1 = 798;
constexpr int kNoY0 = 576;
constexpr int kNoY1 = 598;
constexpr int8_t kCodeNone = -1;
constexpr int8_t kCodeNo = 101;

}  // namespace

int Siji_Modoru_Track() {
    const int x = mouse_joutai.x;
    const int y = mouse_joutai.y;
    const bool on_no = x >= kNoX0 && x <= kNoX1 && y >= kNoY0 && y <= kNoY1;
    int8_t& code = siji_sentaku.button_code;
    if (siji_sentaku.button_held == 1) {
        code = on_no ? kCodeNo : kCodeNone;
        if (on_no && siji_sentaku.drag_flag != 1)
            click_oto_flag = 1;
        return 0;
    }
    const bool back = on_no && code == kCodeNo;
    code = kCodeNone;
    return back ? 1 : 0;
}
