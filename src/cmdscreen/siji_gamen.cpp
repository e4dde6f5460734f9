// The whole command screen.
#include "cmdscreen/siji_gamen.h"

#include <memory>

#include "cmdscreen/siji_calls.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_sikou.h"
#include "cmdscreen/siji_siro_label.h"
#include "cmdscreen/siji_title.h"
#include "cmdscreen/siji_toukei_draw.h"
#include "cmdscreen/siji_waku.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/jikoku_list.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro_types.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/koyomi_draw.h"
#include "map/kuni_piece.h"
#include "map/map_view.h"
#include "platform/surface.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"

namespace {

// The top bar, and the province map's frame (the house wall) under it.
constexpr int kTopBarH = 92;
constexpr int kWallSurface = 7;
constexpr int kZenkokuH = 480;
constexpr int kDateX = 8;
constexpr int kDateY = 5;
// The right-hand panel: its frame kind, and the general list of list kind 0 with 28 rows shown.
constexpr uint8_t kPanelWakuKind = 2;
constexpr uint8_t kPanelListKind = 0;
constexpr int16_t kPanelRows = 28;
constexpr uint8_t kPanelPageSiro = 0;
constexpr uint8_t kPanelPageBusyo = 1;

void Migi_Panel_Draw() {
    if (jikoku_list.pointed_castle == SIRO_NONE)
        return;
    Gamen_Waku_Draw(kPanelWakuKind);
    // The wheel turns the panel's list only while the panel is shown; otherwise the layer drawn
    // over the screen takes it.
    if (wheel_joutai.pending == 1) {
        List_ScrollBar_Draw(kPanelListKind, static_cast<int8_t>(wheel_joutai.step));
        wheel_joutai.pending = 0;
    }
    List_ScrollThumb_Draw(kPanelListKind, kSijiKitSurface, siji_sagyou.busyo_kazu, kPanelRows);
    List_ScrollButton_Draw(kPanelListKind);
    if (jikoku_list.page == kPanelPageSiro)
        siji_calls.itiran_sirolist_draw();
    else if (jikoku_list.page == kPanelPageBusyo)
        siji_calls.itiran_busyolist_draw(jikoku_list.pointed_general);
}

// The province view's wall with the map scaled into it, composed once for each change of the
// wall, the map or the map's boxes and copied whole every frame: the copy writes only the parts
// drawn over since, where the wall and the scaling drawn every frame wrote them all. A drawing
// cache, not game state: its stamps name pictures of this process only, and a new game's
// pictures have stamps none kept had.
struct kuni_view_kept_rec {
    std::unique_ptr<plat::Surface> view;
    uint64_t view_stamp = 0;  // the view's picture once composed
    uint64_t wall_stamp = 0;
    uint64_t map_stamp = 0;
    plat::Rect wall;    // the wall's part, on the wall picture
    plat::Rect screen;  // the map's box on the screen
    plat::Rect source;  // the map's part scaled into it
    // The view was copied this frame: the map's box holds the scaled map while its rows still
    // show the view's rows.
    bool shown = false;
};
kuni_view_kept_rec kuni_view_kept;

bool Same(const plat::Rect& a, const plat::Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

plat::Rect Rect_Of(const map_gamen_rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The wall under the province map, from the kept view when it can stand for the wall and the
// map's scaling together: the map's box inside the wall's rows, both pictures known. False: the
// caller draws the wall itself.
bool Kuni_View_Blt() {
    kuni_view_kept_rec& k = kuni_view_kept;
    k.shown = false;
    if (!plat::display_ready())
        return false;
    const plat::Surface* wall = Gamen_Surface_Get(kWallSurface);
    const plat::Surface* map = Gamen_Surface_Get(MAP_VIEW_SURFACE);
    if (wall == nullptr || map == nullptr || wall->stamp() == 0 || map->stamp() == 0)
        return false;
    plat::Surface& back = plat::back_buffer();
    const gazou_rect g = Gazou_Ryouiki(RYOUIKI_WALL_VIEW);
    const plat::Rect w{g.left, g.top, g.right, g.bottom};
    const plat::Rect screen = Rect_Of(map_gamen.screen);
    const plat::Rect source = Rect_Of(map_gamen.source);
    if (w.empty() || w.left < 0 || w.top < 0 || w.right > wall->width() || w.bottom > wall->height() ||
        w.width() != back.width() || kTopBarH + w.height() > back.height())
        return false;
    if (screen.empty() || source.empty() || screen.left < 0 || screen.top < kTopBarH ||
        screen.right > back.width() || screen.bottom > kTopBarH + w.height())
        return false;
    if (k.view == nullptr || k.view->width() != w.width() || k.view->height() != w.height()) {
        k.view = std::make_unique<plat::Surface>(w.width(), w.height());
        k.view->set_name("kuni_view");
        k.view_stamp = 0;
    }
    if (k.view_stamp == 0 || k.view->stamp() != k.view_stamp || k.wall_stamp != wall->stamp() ||
        k.map_stamp != map->stamp() || !Same(k.wall, w) || !Same(k.screen, screen) ||
        !Same(k.source, source)) {
        plat::blit(*k.view, 0, 0, *wall, w, false);
        plat::stretch(*k.view, {screen.left, screen.top - kTopBarH, screen.right, screen.bottom - kTopBarH},
                      *map, source, false);
        k.view_stamp = k.view->stamp();
        k.wall_stamp = wall->stamp();
        k.map_stamp = map->stamp();
        k.wall = w;
        k.screen = screen;
        k.source = source;
    }
    plat::blit(back, 0, kTopBarH, *k.view, {0, 0, w.width(), w.height()}, false);
    k.shown = true;
    return true;
}

// The map's box still shows the kept view's scaled map: nothing drew over it since the view was
// copied, and the map and its boxes are those the view was composed from.
bool Kuni_Map_Kept() {
    kuni_view_kept_rec& k = kuni_view_kept;
    const bool shown = k.shown;
    k.shown = false;
    if (!shown || !plat::display_ready() || k.view->stamp() != k.view_stamp ||
        !Same(k.screen, Rect_Of(map_gamen.screen)) || !Same(k.source, Rect_Of(map_gamen.source)))
        return false;
    const plat::Surface* map = Gamen_Surface_Get(MAP_VIEW_SURFACE);
    if (map == nullptr || map->stamp() != k.map_stamp)
        return false;
    const plat::Surface& back = plat::back_buffer();
    for (int y = k.screen.top; y < k.screen.bottom; ++y) {
        const plat::Surface::RowOrigin o = back.row_origin(y, k.screen.left, k.screen.right);
        if (o.stamp != k.view_stamp || o.row != y - kTopBarH || o.left != 0)
            return false;
    }
    return true;
}

void Kuni_Map_Draw() {
    const map_gamen_rect& d = map_gamen.screen;
    const map_gamen_rect& s = map_gamen.source;
    if (!Kuni_Map_Kept())
        Gamen_Surface_StretchBlt(d.left, d.top, d.right, d.bottom, MAP_VIEW_SURFACE, s.left, s.top, s.right,
                                 s.bottom, 0);
    if (siji_sentaku.dialog_open != 1) {
        Siji_SiroLabel_Draw();
        return;
    }
    if (gamen_flag.kuni_mark == 1)
        siji_calls.map_kunimark_mode_draw(gamen_flag.kuni_mark_mode);
    if (gamen_flag.siro_mark == 1 && gamen_flag.siro_mark_hold == 0)
        siji_calls.map_siromark_mode_draw(gamen_flag.siro_mark_mode);
    gamen_flag.siro_mark_hold = 0;
}

}  // namespace

void Siji_Gamen_Draw() {
    const bool kuni_map = map_gamen.view_kind == MAP_VIEW_KUNI;
    Siji_Kit_Blt(0, 0, RYOUIKI_KIT_TOP_BAR);
    Siji_PhaseTab_Draw();
    Moji_Byouga_Begin();
    Koyomi_KisetsuHiduke_Draw(sys.year, sys.turn, kDateX, kDateY);
    Moji_Byouga_End();
    if (kuni_map && !Kuni_View_Blt())
        Gamen_Ryouiki_Blt(0, kTopBarH, kWallSurface, RYOUIKI_WALL_VIEW);
    Siji_KuniToukei_Draw();
    Siji_DaimyoukBar_Draw();
    if (siji_sentaku.dialog_open == 1)
        Siji_CommandTitle_Draw();
    else if (sys_joutai.second_strategy == 1)
        Siji_ImpulseTitle_Draw();
    Migi_Panel_Draw();
    if (kuni_map) {
        Kuni_Map_Draw();
    } else if (map_gamen.view_kind == MAP_VIEW_ZENKOKU) {
        // The game's own overview pass is shown from the kept picture where it can be; a pass put
        // in its place is called as it stands.
        const bool kept = siji_calls.map_jikokuhighlight_draw == Map_JikokuHighlight_Draw &&
                          Map_ZenkokuJikoku_Draw(kTopBarH, kZenkokuH);
        if (!kept) {
            Gamen_Surface_Blt(0, kTopBarH, KUNI_ZENKOKU_SURFACE, 0, 0, 800, kZenkokuH, 0);
            siji_calls.map_jikokuhighlight_draw();
        }
    }
    Siji_SitaPanel_Draw();
    Siji_SikouTyuu_Draw();
    // A choice made this frame shows in the figures at once.
    if (kuni_map && siji_sentaku.dialog_open == 1) {
        siji_calls.kuni_jouhou_keisan();
        Siji_KuniToukei2_Draw();
    }
}
