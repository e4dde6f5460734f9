// The date lines the screens draw: the calendar's texts (data/koyomi.h) in font 1.
#include "map/koyomi_draw.h"

#include "core/sys.h"
#include "data/koyomi.h"
#include "gfx/font_text.h"

namespace {

// Draws the three parts of the date on one baseline, each at its own x offset, in font 1.
void Hiduke_Draw(const koyomi_hiduke_text& t, int x, int y, int r, int g, int b) {
    for (int i = 0; i < 3; ++i)
        Moji_Text_Out(t.part[i], x + t.dx[i], y, 1, r, g, b);
}

}  // namespace

// The era year is the one currently held in `sys`, not one worked out from the date passed in.
void Koyomi_KisetsuHiduke_Draw(uint16_t year, uint8_t turn, int x, int y) {
    koyomi_hiduke_text t;
    Koyomi_KisetsuHiduke_Make(year, turn, sys.nengou_year, &t);
    Hiduke_Draw(t, x, y, 255, 255, 255);
}

// The era year is worked out from the date itself, so any date gets its own era year.
void Koyomi_KisetsuHiduke_DrawTaitoru(uint16_t year, uint8_t turn, int x, int y) {
    koyomi_hiduke_text t;
    Koyomi_KisetsuHiduke_Make(year, turn, Koyomi_NengouNen_Get(year, turn), &t);
    Hiduke_Draw(t, x, y, 255, 255, 255);
}

// The date is built without an era year, and the colour comes from the caller.
void Koyomi_Hiduke_Draw(uint16_t year, uint8_t turn, int x, int y, int r, int g, int b) {
    koyomi_hiduke_text t;
    Koyomi_Hiduke_Make(year, turn, &t);
    Hiduke_Draw(t, x, y, r, g, b);
}
