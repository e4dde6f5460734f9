// What the strategy dialogs share: the hit tests of their buttons and 28-row lists, the prompt
// line, the disabled Yes, the list backdrop of kit f and the blinking castle markers.
#include <algorithm>

#include "core/gamen_flag.h"
#include "core/gunji_gamen_joutai.h"
#include "core/id_check.h"
#include "core/kuni_map.h"
#include "core/mouse_joutai.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/map_mark.h"
#include "screens_military/senryaku_gamen.h"
#include "ui/hit_rect.h"

namespace {

// The list backdrop: the header at (360, 92), thirty rows from y 112 every 15 pixels, the footer at
// (360, 547) and the inner strip over it at (367, 548).
constexpr int kWakuX = 360;
constexpr int kWakuHeadY = 92;
constexpr int kWakuGyouY0 = 112;
constexpr int kWakuGyouPitch = 15;
constexpr int kWakuGyouKazu = 30;
constexpr int kWakuFootY = 547;
constexpr int kWakuUtiX = 367;
constexpr int kWakuUtiY = 548;

// The markers of map\map_mark.bmp, the target's and the rally castle's, are drawn 92 pixels under
// the map's own coordinates (the map view starts at y 92).
constexpr int kMapTop = 92;
// Shown while the counter is above 3; it starts again once past 6: 4 frames of every 7.
constexpr uint8_t kTenmetuMiseru = 3;
constexpr uint8_t kTenmetuOwari = 6;

constexpr int kFontPrompt = 1;

void Marker_Draw(int kind, map_zahyou at) {
    Gamen_Ryouiki_Blt(at.x, at.y + kMapTop, MAP_MARK_SURFACE,
                      kind == 0 ? RYOUIKI_MARK_TARGET : RYOUIKI_MARK_RALLY, 0, 1);
}

}  // namespace

namespace senryaku {

bool On(const Hit_Rect& r) {
    return r.In(mouse_joutai.x, mouse_joutai.y);
}

bool Osare() {
    return siji_sentaku.button_held == 1;
}

int Gyou_Get(int16_t x0, int16_t x1, int top, int count) {
    if (!In_Range(mouse_joutai.x, x0, x1))
        return -1;
    const int dy = mouse_joutai.y - SENRYAKU_LIST_Y0;
    if (dy < 0)
        return -1;
    const int shown = dy / SENRYAKU_LIST_PITCH;
    // Each row's band ends two pixels short of the next row (118 + 16i to 132 + 16i).
    if (shown >= SENRYAKU_LIST_ROWS || dy % SENRYAKU_LIST_PITCH > SENRYAKU_LIST_PITCH - 2)
        return -1;
    const int row = std::max(top, 0) + shown;
    return row < count ? row : -1;
}

void Prompt_Out(const char* text, bool aka, int font) {
    if (aka)
        Moji_Text_Out(text, SENRYAKU_PROMPT_X, SENRYAKU_PROMPT_Y, font, 255, 0, 0);
    else
        Moji_Text_Out(text, SENRYAKU_PROMPT_X, SENRYAKU_PROMPT_Y, font, 255, 255, 255);
}

void HaiCover_Draw() {
    if (hai_iie_flag == 0)
        Siji_Kit_Blt(SENRYAKU_HAI_COVER_X, SENRYAKU_COVER_Y, RYOUIKI_KIT_YES_COVER2);
}

void Kit_Blt(int surface, int x, int y, gazou_ryouiki_id id, int look) {
    Gamen_Ryouiki_Blt(x, y, surface, id, look);
}

}  // namespace senryaku

void Senryaku_ListWaku_Draw() {
    senryaku::Kit_Blt(SENRYAKU_KIT_F, kWakuX, kWakuHeadY, RYOUIKI_F_LIST_HEAD);
    for (int i = 0; i < kWakuGyouKazu; ++i)
        senryaku::Kit_Blt(SENRYAKU_KIT_F, kWakuX, kWakuGyouY0 + kWakuGyouPitch * i, RYOUIKI_F_LIST_ROW);
    senryaku::Kit_Blt(SENRYAKU_KIT_F, kWakuX, kWakuFootY, RYOUIKI_F_LIST_FOOT);
    senryaku::Kit_Blt(SENRYAKU_KIT_F, kWakuUtiX, kWakuUtiY, RYOUIKI_F_LIST_INNER);
}

void Senryaku_SiroMark_Blink(int kind, int8_t province, int16_t castle) {
    ++senryaku_tenmetu;
    if (senryaku_tenmetu > kTenmetuMiseru && Kuni_Id_Valid(province) && Siro_Id_Valid(castle)) {
        bool drawn = false;
        const map_range r = kuni_siro_range[province];
        if (castle >= r.first && castle < r.end) {
            Marker_Draw(kind, siro_mark_zahyou[castle]);
            drawn = true;
        }
        const map_range r2 = map_mark_range2[province];
        for (int s = std::max<int>(r2.first, 0); !drawn && s < r2.end && s < MAP_MARK_LIST2_MAX; ++s) {
            if (map_mark_list2.siro[s] == castle) {
                Marker_Draw(kind, map_mark_list2.zahyou[s]);
                drawn = true;
            }
        }
    }
    if (senryaku_tenmetu > kTenmetuOwari)
        senryaku_tenmetu = 0;
}
