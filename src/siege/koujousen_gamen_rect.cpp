#include "siege/koujousen_gamen_rect.h"

#include "gfx/gamen_device.h"

// clang-format off
const koujou_rect koujou_rects[KOUJOU_RECT_COUNT] = {
    {kKoujouKitSurface, 0, 0, 0, 800, 62, 1, 0, "top bar"},
    {kKoujouKitSurface, 0, 0, 248, 800, 276, 1, 0, "button band"},
    {kKoujouKitSurface, 0, 0, 276, 800, 304, 1, 0, "message band"},
    {kKoujouKitSurface, 0, 480, 304, 560, 324, 2, 20, "assault"},
    {kKoujouKitSurface, 0, 560, 304, 640, 324, 2, 20, "encirclement"},
    {kKoujouKitSurface, 0, 640, 304, 720, 324, 2, 20, "stratagem"},
    {kKoujouKitSurface, 0, 720, 304, 800, 324, 2, 20, "siege fort"},
    {kKoujouKitSurface, 0, 400, 304, 480, 324, 2, 20, "retreat"},
    {kKoujouKitSurface, 1, 548, 368, 800, 392, 1, 0, "unit panel: column labels"},
    {kKoujouKitSurface, 1, 548, 392, 800, 412, 1, 0, "unit panel: row"},
    {kKoujouKitSurface, 1, 548, 432, 800, 440, 1, 0, "unit panel: bottom edge"},
    {kKoujouKitSurface, 0, 560, 344, 588, 368, 1, 0, "Yes pressed"},
    {kKoujouKitSurface, 0, 588, 344, 614, 368, 1, 0, "No pressed"},
    {kKoujouKitSurface, 0, 560, 344, 588, 366, 1, 0, "Yes pressed (relief notice)"},
    {kKoujouKitSurface, 0, 588, 344, 614, 366, 1, 0, "No pressed (relief notice)"},
    {kKoujouKitSurface, 0, 556, 480, 618, 506, 1, 0, "block: both greyed"},
    {kKoujouKitSurface, 0, 618, 480, 680, 506, 1, 0, "block: the disabled pair"},
    {kKoujouKitSurface, 0, 620, 480, 680, 506, 1, 0, "cover: both hidden"},
    {kKoujouKitSurface, 0, 650, 480, 676, 504, 1, 0, "cover: No hidden"},
    {kKoujouSokuPanelSurface, 0, 680, 0, 768, 280, 1, 0, "side panel"},
    {kKoujouListSurface, 0, 336, 216, 760, 536, 1, 0, "list window"},
    {kKoujouListButtonSurface, 0, 440, 440, 512, 462, 1, 0, "select-all pressed"},
    {kKoujouListButtonSurface, 0, 520, 440, 592, 462, 1, 0, "clear-all pressed"},
    {kKoujouListButtonSurface, 0, 600, 440, 628, 464, 1, 0, "OK pressed"},
};
// clang-format on

koujou_rect_id Koujousen_ButtonRect_Get(int k) {
    static constexpr koujou_rect_id kButton[kKoujouButtonCount] = {
        KOUJOU_RECT_KYOUSYUU, KOUJOU_RECT_HOUI,     KOUJOU_RECT_KEIRYAKU,
        KOUJOU_RECT_TUKEJIRO, KOUJOU_RECT_TAIKYAKU,
    };
    return k >= 0 && k < kKoujouButtonCount ? kButton[k] : KOUJOU_RECT_KYOUSYUU;
}

void Koujousen_Rect_Get(koujou_rect_id id, int look, int16_t out[4]) {
    const koujou_rect& r = koujou_rects[id < KOUJOU_RECT_COUNT ? id : 0];
    if (look < 0 || look >= r.looks)
        look = 0;
    const int16_t y = static_cast<int16_t>(r.top + r.dy * look);
    out[0] = r.left;
    out[1] = y;
    out[2] = r.right;
    out[3] = static_cast<int16_t>(y + r.bottom - r.top);
}

void Koujousen_Rect_Blt(koujou_rect_id id, int look, int x, int y) {
    int16_t r[4];
    Koujousen_Rect_Get(id, look, r);
    Gamen_Surface_Blt(x, y, koujou_rects[id < KOUJOU_RECT_COUNT ? id : 0].surface, r[0], r[1], r[2], r[3],
                      koujou_rects[id < KOUJOU_RECT_COUNT ? id : 0].keyed);
}
