// The map view: loading a province's map picture into the view surface (rain and snow pictures,
// the two parts of province 0, roads coloured by travel cost), placing the 480 x 480 view in the
// picture and centring it on a castle.
#include "map/map_view.h"

#include <cstdio>

#include "cmdscreen_rules/kuni_toukei.h"
#include "core/debug_hook.h"
#include "core/fixed_ids.h"
#include "core/gamen_flag.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "core/sys_joutai.h"
#include "gfx/bitmap_load.h"
#include "map/map_mark.h"

namespace {

constexpr int kStripBottom = 528;
constexpr int kKoumokuTop = 48;
// The battle states, in which the view offsets are taken back from the origin.
constexpr int8_t kKassenStates[] = {GAME_STATE_YASEN, GAME_STATE_KASSEN_SYUTUJIN, GAME_STATE_KASSEN_GUNSLOT};

int Height(const map_gamen_rect& r) {
    return r.bottom - r.top;
}

// The last quarter q (0 to 3) of a length whose range q*S/4 .. (q+1)*S/4 holds v; 0 when none.
int Quarter(int v, int length) {
    const int q4 = length / 4;
    int found = 0;
    for (int q = 0; q < 4; ++q) {
        if (q * q4 <= v && v <= (q + 1) * q4)
            found = q;
    }
    return found;
}

bool Kuni_Valid(int kuni, const char* where) {
    if (kuni >= 0 && kuni < KUNI_MAX)
        return true;
    Debug_Trace_Out(where, kuni, 0);
    return false;
}

void Scroll(int kuni) {
    if (!Kuni_Valid(kuni, "Map_ViewScroll_Set"))
        return;
    map_gamen_rec& m = map_gamen;
    const map_zahyou origin = kuni_map_genten[kuni];
    m.mouse_shift_x = static_cast<int16_t>(mouse_joutai.x - m.drag_x - origin.x);
    m.mouse_shift_y = static_cast<int16_t>(mouse_joutai.y - m.drag_y - origin.y);
    m.source = {m.offset_x - m.mouse_shift_x, m.offset_y - m.mouse_shift_y,
                m.offset_x + MAP_VIEW_SIDE - m.mouse_shift_x, m.offset_y + MAP_VIEW_SIDE - m.mouse_shift_y};
    const int w = m.picture_w;
    const int h = m.picture_h;
    if (m.source.left < 0) {
        m.source.left = 0;
        m.source.right = MAP_VIEW_SIDE;
    } else if (m.source.right > w) {
        m.source.left = w - MAP_VIEW_SIDE;
        m.source.right = w;
    }
    if (m.source.top < 0) {
        m.source.top = 0;
        m.source.bottom = MAP_VIEW_SIDE;
    } else if (kuni != KUNI_BUNKATU) {
        if (m.source.bottom > h) {
            m.source.top = h - MAP_VIEW_SIDE;
            m.source.bottom = h;
        }
    } else if (m.source.bottom > h) {
        // Province 0's picture wraps: the view is shown in two strips.
        m.screen = {0, MAP_VIEW_TOP, MAP_VIEW_SIDE, h - m.source.bottom + kStripBottom};
        m.source.top = h - Height(m.screen);
        m.source.bottom = h;
        if (Height(m.screen) != MAP_VIEW_SIDE) {
            m.strip_screen = {0, m.screen.bottom, MAP_VIEW_SIDE, kStripBottom};
            m.strip_source = {m.source.left, 0, m.source.right, kStripBottom - m.screen.bottom};
            if (m.strip_source.bottom > m.strip_limit) {
                m.strip_screen = {0, 104, MAP_VIEW_SIDE, kStripBottom};
                m.strip_source = {m.source.left, 0, m.source.right, 424};
                m.screen = {0, MAP_VIEW_TOP, MAP_VIEW_SIDE, 104};
                m.source = {m.source.left, 544, m.source.right, 600};
            }
        }
    } else if (m.source.bottom < h) {
        m.screen = {0, MAP_VIEW_TOP, MAP_VIEW_SIDE, kStripBottom};
    }
    if (kuni == KUNI_BUNKATU)
        Map_View_Clamp();
}

int Load(int kuni, bool marks) {
    if (!Kuni_Valid(kuni, "Map_Kuni_Load"))
        return Kuni_Jouhou_Keisan();
    char path[32];
    Map_KuniGazou_Name(kuni, path, sizeof path);
    map_gamen.road_colour_flag = 1;
    map_gamen.current_province = static_cast<uint8_t>(kuni);
    int w = 0;
    int h = 0;
    if (Gamen_Bmp_Load(MAP_VIEW_SURFACE, path, &w, &h) == 1) {
        // The placing rules read the picture's size; the strip limit is its height.
        map_gamen.picture_w = static_cast<int16_t>(w);
        map_gamen.picture_h = static_cast<int16_t>(h);
        map_gamen.strip_limit = static_cast<int16_t>(h);
        Map_ViewGenten_Set(kuni);
        // The marks show the cells as they stand, before the rebuild below.
        Map_SiroMark_Draw(kuni);
        if (kuni == KUNI_BUNKATU)
            Map_ViewScroll_Set();
        map_gamen.offset_x = static_cast<int16_t>(map_gamen.source.left - kuni_map_genten[kuni].x);
        map_gamen.offset_y = static_cast<int16_t>(map_gamen.source.top - kuni_map_genten[kuni].y);
    }
    map_gamen.road_colour_flag = 0;
    if (marks) {
        const map_range own = kuni_siro_range[kuni];
        for (int c = own.first; c >= 0 && c < own.end && c < SIRO_MAX; ++c)
            Map_SiroMark_Reset(static_cast<int16_t>(c));
        const map_range others = map_mark_range2[kuni];
        for (int slot = others.first; slot >= 0 && slot < others.end && slot < MAP_MARK_LIST2_MAX; ++slot)
            Map_SiroMark_Reset(map_mark_list2.siro[slot]);
    }
    map_gamen.current_province = static_cast<uint8_t>(kuni);
    return Kuni_Jouhou_Keisan();
}

bool Bunkatu_A(int16_t castle) {
    for (int16_t c : BUNKATU_A_SIRO) {
        if (c == castle)
            return true;
    }
    return false;
}

}  // namespace

void Map_KuniGazou_Name(int kuni, char* out, int size) {
    const char* prefix = "map\\map_";
    if (kuni >= 0 && kuni < KUNI_MAX) {
        // Rain wins over snow.
        if (kuni_table[kuni].typhoon == 1)
            prefix = "map\\rain\\map_";
        else if (kuni_table[kuni].heavy_snow == 1)
            prefix = "map\\snow\\map_";
    }
    if (kuni == KUNI_BUNKATU)
        std::snprintf(out, static_cast<size_t>(size), "%s00%c.bmp", prefix, bunkatu_bubun == 0 ? 'a' : 'b');
    else
        std::snprintf(out, static_cast<size_t>(size), "%s%02d.bmp", prefix, kuni);
}

int Map_Kuni_Load(int kuni) {
    return Load(kuni, true);
}

int Map_KuniGazou_Load(int kuni) {
    return Load(kuni, false);
}

void Map_ViewGenten_Set(int kuni) {
    if (!Kuni_Valid(kuni, "Map_ViewGenten_Set"))
        return;
    const map_zahyou origin = kuni_map_genten[kuni];
    map_gamen.screen = {0, MAP_VIEW_TOP, MAP_VIEW_SIDE, MAP_VIEW_TOP + MAP_VIEW_SIDE};
    map_gamen.source = {origin.x, origin.y, origin.x + MAP_VIEW_SIDE, origin.y + MAP_VIEW_SIDE};
    map_gamen.offset_x = origin.x;
    map_gamen.offset_y = origin.y;
    map_gamen.drag_x = 0;
    map_gamen.drag_y = 0;
}

void Map_ViewScroll_Set() {
    Scroll(map_gamen.current_province);
}

void Map_ViewScroll_Set2() {
    Scroll(gamen_flag.kuni);
}

void Map_View_Clamp() {
    map_gamen_rec& m = map_gamen;
    if (Height(m.source) == Height(m.screen))
        return;
    m.screen.top = kKoumokuTop;
    m.screen.bottom = kKoumokuTop + MAP_VIEW_SIDE - Height(m.strip_screen);
    if (m.screen.bottom > kStripBottom)
        m.screen.bottom = kStripBottom;
    m.strip_screen.top = m.screen.bottom;
    m.strip_screen.bottom = m.strip_screen.top - kKoumokuTop;
    if (m.strip_screen.top > kStripBottom && m.strip_screen.bottom > kStripBottom) {
        m.strip_screen.top = 104;
        m.strip_screen.bottom = kStripBottom;
    }
}

void Map_SiroChuusin_Set(int16_t castle) {
    if (!Siro_Id_Valid(castle)) {
        Debug_Trace_Out("Map_SiroChuusin_Set", castle, 0);
        return;
    }
    const int kuni = siro_table[castle].province;
    if (!Kuni_Valid(kuni, "Map_SiroChuusin_Set"))
        return;
    map_gamen_rec& m = map_gamen;
    const map_zahyou at = siro_mark_zahyou[castle];
    const map_zahyou origin = kuni_map_genten[kuni];
    const int w = m.picture_w;
    const int h = m.picture_h;
    const int l0 = m.source.left;
    const int t0 = m.source.top;
    // The offsets are booked as the change of the source, as the game does; with pictures at
    // origin 0 that fit the view they stay 0.
    auto columns = [&](int quarter) {
        if (quarter <= 1) {
            m.source.left = 0;
            m.source.right = MAP_VIEW_SIDE;
        } else {
            m.source.left = w - MAP_VIEW_SIDE;
            m.source.right = w;
        }
    };
    if (kuni == KUNI_BUNKATU) {
        // Every castle of province 0 is centred on its part's picture as a whole. The wrapped
        // placing (the picture's last 56 rows in a 12-row band, the rest in a second strip) is
        // not taken for castles 10 and 12 on: the command screen draws the first strip only, so
        // that view showed a sliver of the map over the bare wall.
        m.screen = {0, MAP_VIEW_TOP, MAP_VIEW_SIDE, MAP_VIEW_TOP + MAP_VIEW_SIDE};
        m.strip_screen = {0, 255, 255, 255};
        m.strip_source = {0, 255, 255, 255};
        columns(Quarter(at.x, w));
        if (m.source.left != l0)
            m.offset_x = static_cast<int16_t>(m.source.left - l0);
        if (Quarter(at.y, h) <= 1) {
            m.source.top = 0;
            m.source.bottom = MAP_VIEW_SIDE;
        } else {
            m.source.top = h - MAP_VIEW_SIDE;
            m.source.bottom = h;
        }
        if (m.source.top != t0)
            m.offset_y = static_cast<int16_t>(m.source.top - t0 + origin.y);
    } else {
        m.screen = {0, MAP_VIEW_TOP, MAP_VIEW_SIDE, MAP_VIEW_TOP + MAP_VIEW_SIDE};
        columns(w > MAP_VIEW_SIDE ? Quarter(at.x, w) : 0);
        if ((h > MAP_VIEW_SIDE ? Quarter(at.y, h) : 0) <= 1) {
            m.source.top = 0;
            m.source.bottom = MAP_VIEW_SIDE;
        } else {
            m.source.top = h - MAP_VIEW_SIDE;
            m.source.bottom = h;
        }
        if (m.source.left != l0)
            m.offset_x = static_cast<int16_t>(m.source.left - l0);
        if (m.source.top != t0)
            m.offset_y = static_cast<int16_t>(m.source.top - t0);
    }
    for (int8_t state : kKassenStates) {
        if (sys_joutai.game_state == state) {
            m.offset_x = static_cast<int16_t>(origin.x - m.source.left);
            m.offset_y = static_cast<int16_t>(origin.y - m.source.top);
        }
    }
}

void Map_BunkatuZu_Select(int16_t castle) {
    bunkatu_bubun = Bunkatu_A(castle) ? 0 : 1;
}

int Map_BunkatuZu_Check(int16_t castle, int part) {
    return (part == 0) == Bunkatu_A(castle) ? 1 : 0;
}

int Map_TakokuSiro_Index(int kuni, int16_t castle) {
    if (!Kuni_Valid(kuni, "Map_TakokuSiro_Index"))
        return -1;
    const map_range r = map_mark_range2[kuni];
    for (int slot = r.first; slot >= 0 && slot < r.end && slot < MAP_MARK_LIST2_MAX; ++slot) {
        if (map_mark_list2.siro[slot] == castle)
            return slot - r.first;
    }
    return -1;
}
