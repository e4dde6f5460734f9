#include "screens_military/senryaku_syousa.h"

#include "cmdscreen/siji_kit.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "flow/hit_range.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"

namespace syousa {

namespace {

constexpr int8_t kButtonHai = 100;
constexpr int8_t kButtonNasi = -1;
constexpr siji_kit_rect kHaiCover = {62, 572, 91, 600};
constexpr int kHaiCoverX = 738;
constexpr int kGyouY0 = 118;
constexpr int kGyouPitch = 16;
constexpr int kGyouHeight = 15;
constexpr uint8_t kListKindBusyo = 0;

}  // namespace

bool Osare() {
    return siji_sentaku.button_held == 1;
}

bool Drag() {
    return siji_sentaku.drag_flag == 1;
}

bool Pointer_In(int left, int right, int top, int bottom) {
    return In_Range(mouse_joutai.x, left, right) && In_Range(mouse_joutai.y, top, bottom);
}

bool On(const gunbi_rect& r) {
    return Pointer_In(r.left, r.right, r.top, r.bottom);
}

int Pointer_Y() {
    return mouse_joutai.y;
}

void Oto() {
    click_oto_flag = 1;
}

int Gyou_Y(int i) {
    return kGyouY0 + kGyouPitch * i;
}

int Senryaku_Row(int16_t left, int count, int top) {
    const int16_t right = left == kListLeftWide ? kListRightWide : kListRight;
    if (!In_Range(mouse_joutai.x, left, right) || mouse_joutai.y < kGyouY0)
        return -1;
    const int i = (mouse_joutai.y - kGyouY0) / kGyouPitch;
    if (i >= kListRows || mouse_joutai.y - Gyou_Y(i) >= kGyouHeight)
        return -1;
    const int row = top + i;
    return row >= 0 && row < count ? row : -1;
}

bool Hai_Release() {
    const bool on = On(kHai);
    if (Osare()) {
        if (on && !Drag()) {
            siji_sentaku.pressed_button = kButtonHai;
            gamen_work.yes_pressed = 1;
            Oto();
        }
        return false;
    }
    const bool was = siji_sentaku.pressed_button == kButtonHai;
    if (was) {
        siji_sentaku.pressed_button = kButtonNasi;
        gamen_work.yes_pressed = 0;
    }
    return was && on;
}

void Hai_Cover() {
    if (hai_iie_flag == 0)
        Siji_Kit_Blt(kHaiCoverX, kSijiBarY, kHaiCover);
}

void Busyo_Scroll_Bar() {
    List_Wheel_Apply(kListKindBusyo, kListKindNone);
    List_ScrollThumb_Draw(kListKindBusyo, kSijiKitSurface, siji_sagyou.busyo_kazu, kListRows);
    List_ScrollButton_Draw(kListKindBusyo);
}

}  // namespace syousa
