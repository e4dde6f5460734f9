/*
 * Opens the field-battle screen and sets its fixed layout. It switches the game state, places the
 * bottom bar's buttons in gamen_button slots 0 to 5 and sizes the two unit lists' scroll thumbs
 * from each side's unit count. It also sets the map's view rectangle.
 */
#include "battle/yasen_gamen.h"

#include "core/kassen.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "kassen_rules/kassen_butai.h"
#include "ui/list_window.h"

namespace {

constexpr uint8_t kTekiListKind = 10;
constexpr uint8_t kMikataListKind = 11;
constexpr int16_t kListTrackTop = 434;
constexpr int16_t kListTrackBottom = 546;
// The bottom bar's buttons: next unit, reserve, detached force, retreat and two never shown.
constexpr int16_t kBarButtonX[6] = {6, 92, 178, 264, 350, 436};
constexpr int16_t kBarButtonY = 576;

}  // namespace

int Yasen_Gamen_Init() {
    sys_joutai.game_state = GAME_STATE_YASEN;
    sys_joutai.sub_state = SUB_YASEN_KAISI;
    Yasen_BarButton_Iti_Set();
    // A failed kit load stops before the unit marks; otherwise the result is that of loading the
    // marks into image slot 2.
    if (Gazou_KitPlayer_Load() == 0)
        return 0;
    return Gazou_Set_Load(2, "kfz\\general.bmp");
}

void Yasen_ButaiListThumb_Set() {
    List_ScrollThumb_Keisan(kTekiListKind, 370, kListTrackTop, kListTrackBottom,
                            static_cast<int16_t>(Kassen_ButaiKazu_Get(1)));
    List_ScrollThumb_Keisan(kMikataListKind, 770, kListTrackTop, kListTrackBottom,
                            static_cast<int16_t>(Kassen_ButaiKazu_Get(0)));
}

void Yasen_BarButton_Iti_Set() {
    // The buttons sit 86 pixels apart on one row at y 576.
    for (int i = 0; i < 6; ++i) {
        kassen.gamen_button[i].x = kBarButtonX[i];
        kassen.gamen_button[i].y = kBarButtonY;
    }
}

void Yasen_KaisenGamen_Set() {
    Yasen_BarButton_Iti_Set();
    Yasen_ButaiListThumb_Set();
    kassen.view_rect[0][0] = 0;
    kassen.view_rect[0][1] = 0;
    kassen.view_rect[0][2] = 800;
    kassen.view_rect[0][3] = 320;
}
