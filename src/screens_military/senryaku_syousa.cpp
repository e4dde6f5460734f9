/*
 * Small helpers over the shared selection and screen-work state. Hai_Release keeps the Yes
 * button's state across frames: the press sets siji_sentaku.pressed_button and
 * gamen_work.yes_pressed, and the next release clears both. The caller must therefore call it on
 * both the press frame and the release frame to ever get true.
 */
#include "screens_military/senryaku_syousa.h"

#include "cmdscreen/siji_kit.h"
#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "screens_military/senryaku_gamen.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"

namespace syousa {

namespace {

constexpr uint8_t kListKindBusyo = 0;

}  // namespace

bool Drag() {
    return siji_sentaku.drag_flag == 1;
}

void Oto() {
    click_oto_flag = 1;
}

int Gyou_Y(int i) {
    return SENRYAKU_LIST_Y0 + SENRYAKU_LIST_PITCH * i;
}

bool Hai_Release() {
    const bool on = senryaku::On(SENRYAKU_HAI_BUTTON);
    if (senryaku::Osare()) {
        if (on && !Drag()) {
            siji_sentaku.pressed_button = SENRYAKU_BUTTON_HAI;
            gamen_work.yes_pressed = 1;
            Oto();
        }
        // A press frame never reports a release, even when the press lands on the button.
        return false;
    }
    const bool was = siji_sentaku.pressed_button == SENRYAKU_BUTTON_HAI;
    if (was) {
        siji_sentaku.pressed_button = SENRYAKU_BUTTON_NASI;
        gamen_work.yes_pressed = 0;
    }
    return was && on;
}

void Busyo_Scroll_Bar() {
    List_Wheel_Apply(kListKindBusyo, kListKindNone);
    List_ScrollThumb_Draw(kListKindBusyo, kSijiKitSurface, siji_sagyou.busyo_kazu, SENRYAKU_LIST_ROWS);
    List_ScrollButton_Draw(kListKindBusyo);
}

}  // namespace syousa
