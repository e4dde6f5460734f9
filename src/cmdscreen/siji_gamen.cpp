// The whole command screen.
#include "cmdscreen/siji_gamen.h"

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

void Kuni_Map_Draw() {
    const map_gamen_rect& d = map_gamen.screen;
    const map_gamen_rect& s = map_gamen.source;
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
    if (kuni_map)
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
        // The game's own pass lighting the player's provinces is shown from the kept picture; a
        // pass put in its place is called as it stands.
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
