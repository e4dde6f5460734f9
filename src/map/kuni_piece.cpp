// Province pieces and highlights: the whole-country map composed of 65 pieces, the highlight list
// and the passes that light provinces on the screen, the province mark modes and the small-map
// highlight builder.
#include "map/kuni_piece.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "core/gamen_flag.h"
#include "core/jikoku_list.h"
#include "core/kouho_sagyou.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/siro_mark.h"
#include "core/sys_joutai.h"
#include "gfx/gamen_device.h"
#include "map/map_mark.h"
#include "map/map_view.h"

namespace {

// The dialog step of the system pop-up, during which the overview pass draws nothing.
constexpr int8_t kPopupStep = 110;

int Width(const kuni_piece_row& r) {
    return r.right - r.left;
}

int Piece_Surface(int kuni) {
    return kuni < KUNI_PIECE_SURFACE3_FIRST ? KUNI_PIECE_SURFACE2 : KUNI_PIECE_SURFACE3;
}

// Version 0 the normal piece, 1 the first highlight, 2 the second (the player's own), each a piece
// width further right; drawn on the screen where the map shows the province.
void Piece_Screen(int kuni, int version) {
    const kuni_piece_row& r = Kuni_Piece_Rows()[kuni];
    const int dx = version * Width(r);
    Gamen_Surface_Blt(r.x, r.y + MAP_VIEW_TOP, Piece_Surface(kuni), r.left + dx, r.top, r.right + dx,
                      r.bottom, 1);
}

void Inset_Screen(int version) {
    const int w = KUNI0_INSET_HIGHLIGHT.right - KUNI0_INSET_HIGHLIGHT.left;
    if (version == 0) {
        Gamen_Surface_Blt(KUNI0_INSET_SCREEN_X2, KUNI0_INSET_SCREEN_Y, KUNI_PIECE_SURFACE2, KUNI0_INSET.left,
                          KUNI0_INSET.top, KUNI0_INSET.right, KUNI0_INSET.bottom, 1);
        return;
    }
    const int x = version == 1 ? KUNI0_INSET_SCREEN_X1 : KUNI0_INSET_SCREEN_X2;
    Gamen_Surface_Blt(x, KUNI0_INSET_SCREEN_Y, KUNI_PIECE_SURFACE2, KUNI0_INSET_HIGHLIGHT.left + version * w,
                      KUNI0_INSET_HIGHLIGHT.top, KUNI0_INSET_HIGHLIGHT.right + version * w,
                      KUNI0_INSET_HIGHLIGHT.bottom, 1);
}

void Kuni_Highlight(int kuni, int version) {
    Piece_Screen(kuni, version);
    if (kuni == 0)
        Inset_Screen(version);
}

// A province id of a signed (-1 empty) or an unsigned (255 empty) byte list.
int Kuni_Id(int8_t v) {
    return v;
}
int Kuni_Id(uint8_t v) {
    return v;
}

// Calls visit(p) for entries 0 to count - 1 of a province list, passing over -1 and bad ids.
template <typename T, typename Visit>
void List_Each(const T* list, int count, Visit visit) {
    if (count > KUNI_PIECE_COUNT)
        count = KUNI_PIECE_COUNT;
    for (int i = 0; i < count; ++i) {
        const int p = Kuni_Id(list[i]);
        if (p >= 0 && p < KUNI_PIECE_COUNT)
            visit(p);
    }
}

void Own_Provinces(int version) {
    List_Each(jikoku_list.kuni, jikoku_list.count, [&](int p) { Kuni_Highlight(p, version); });
}

bool Player_Holds(int kuni) {
    const int8_t player = sys_joutai.player_house;
    if (player == -1)
        return false;
    const map_range r = kuni_siro_range[kuni];
    for (int c = r.first; c >= 0 && c < r.end && c < SIRO_MAX; ++c) {
        if (siro_table[c].house == player)
            return true;
    }
    return false;
}

// A small piece onto the small map: the highlighted one lies twice the shift to the right.
void Small_Piece(int kuni, bool highlighted) {
    plat::Surface* map = Map_SyouKuniMap_Get();
    plat::Surface* pieces = Gamen_Surface_Get(KUNI_PIECE_SURFACE2);
    if (map == nullptr || pieces == nullptr)
        return;
    const syoukuni_piece_row& r = syoukuni_piece_table[kuni];
    const int dx = highlighted ? 2 * r.shift : 0;
    plat::blit(*map, r.x, r.y, *pieces, {r.left + dx, r.top, r.right + dx, r.bottom}, true);
}

bool In_List(const int8_t* list, int count, int kuni) {
    bool found = false;
    List_Each(list, count, [&](int p) { found = found || p == kuni; });
    return found;
}

bool In_Kouho(int kuni) {
    for (int16_t p : kouho_sagyou.map_kuni) {
        if (p == -1)
            break;
        if (p == kuni)
            return true;
    }
    return false;
}

}  // namespace

void Map_KuniPiece_Compose() {
    plat::Surface* map = Gamen_Surface_Get(KUNI_ZENKOKU_SURFACE);
    if (map == nullptr)
        return;
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const plat::Surface* pieces = Gamen_Surface_Get(Piece_Surface(p));
        if (pieces == nullptr)
            continue;
        const kuni_piece_row& r = Kuni_Piece_Rows()[p];
        plat::blit(*map, r.x, r.y, *pieces, {r.left, r.top, r.right, r.bottom}, true);
    }
    if (const plat::Surface* pieces = Gamen_Surface_Get(KUNI_PIECE_SURFACE2))
        plat::blit(*map, KUNI0_INSET_X, KUNI0_INSET_Y, *pieces,
                   {KUNI0_INSET.left, KUNI0_INSET.top, KUNI0_INSET.right, KUNI0_INSET.bottom}, true);
}

void Map_KuniHighlight_Draw() {
    List_Each(map_gamen.highlight, map_gamen.highlight_count, [](int p) { Kuni_Highlight(p, 1); });
}

void Map_KuniPiece_Draw(int kuni, int version) {
    if (kuni >= 0 && kuni < KUNI_PIECE_COUNT)
        Kuni_Highlight(kuni, version);
}

void Map_Kuni_Kyouchou(int kuni) {
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight[0] = static_cast<int8_t>(kuni);
    map_gamen.highlight_count = 1;
    Map_KuniHighlight_Draw();
}

void Map_Kuni2_Kyouchou(int kuni1, int kuni2) {
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight[0] = static_cast<int8_t>(kuni1);
    map_gamen.highlight[1] = static_cast<int8_t>(kuni2);
    map_gamen.highlight_count = 2;
    Map_KuniHighlight_Draw();
}

void Map_KouhoKuni_Draw() {
    List_Each(siji_sagyou.province_list, siji_sagyou.province_count, [](int p) { Kuni_Highlight(p, 1); });
}

void Map_JikokuHighlight_Draw() {
    // Without a dialog, or while a computer house acts, the player's own provinces are lit.
    if (siji_sentaku.dialog_open != 1 || sys_joutai.acting_house != sys_joutai.player_house) {
        Own_Provinces(2);
        return;
    }
    // A diplomacy proposal waiting for the player, or the system pop-up, shows nothing.
    if (sys_joutai.partner_house != -1 || sys_joutai.meirei_bangou == kPopupStep)
        return;
    if (gamen_flag.kuni_mark == 1) {
        Map_KuniMark_Mode_Draw(gamen_flag.kuni_mark_mode);
    } else if (gamen_flag.siro_mark == 1 && gamen_flag.siro_mark_hold == 0) {
        Map_SiroMark_Mode_Draw(gamen_flag.siro_mark_mode);
    } else if (gamen_flag.siro_mark_hold == 1) {
        gamen_flag.siro_mark_hold = 0;
    }
}

void Map_KuniMark_Mode_Draw(int mode) {
    if (mode == 0) {
        for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
            const bool listed = In_List(siji_sagyou.province_list, siji_sagyou.province_count, p);
            Piece_Screen(p, listed ? 2 : 0);
            if (p == 0)
                Inset_Screen(listed ? 2 : 0);
        }
        return;
    }
    if (mode != 2)
        return;
    const plat::Surface* pieces = Gamen_Surface_Get(KUNI_PIECE_SURFACE2);
    if (pieces == nullptr)
        return;
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const syoukuni_piece_row& r = syoukuni_piece_table[p];
        int dx = 0;
        if (In_Kouho(p)) {
            // The two provinces the dialog names are left blank.
            if (p == siji_sagyou.selection[0][0] || p == siji_sagyou.selection[1][0])
                continue;
            dx = 2 * r.shift;
        }
        Gamen_Surface_Blt(SYOUKUNI_MAP_X + r.x, SYOUKUNI_MAP_Y + r.y, KUNI_PIECE_SURFACE2, r.left + dx, r.top,
                          r.right + dx, r.bottom, 1);
    }
}

void Map_KuniHighlight_Make(int /*unused1*/, int /*unused2*/) {
    const int8_t acting = sys_joutai.acting_house;
    const bool players = acting == sys_joutai.player_house;
    if (map_gamen.view_kind == MAP_VIEW_KUNI) {
        Map_JikokuPiece_Draw();
        if (!players && acting != -1)
            Map_HighlightPiece_Draw();
    } else if (map_gamen.view_kind == MAP_VIEW_ZENKOKU) {
        if (players)
            Map_ZenkokuHighlight_Draw();
        else if (acting != -1)
            Map_ZenkokuHighlight2_Draw(map_gamen.event_province);
    }
}

void Map_JikokuPiece_Draw() {
    const bool players_turn = sys_joutai.acting_house == sys_joutai.player_house;
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        uint8_t& state = map_gamen.small_highlight[p];
        if (Player_Holds(p)) {
            // During a computer house's turn the province is only recorded as highlighted.
            if (players_turn)
                Small_Piece(p, true);
            state = 1;
        } else if (state == 1) {
            Small_Piece(p, false);
            state = 0;
        }
    }
}

void Map_HighlightPiece_Draw() {
    List_Each(map_gamen.highlight, map_gamen.highlight_count, [](int p) {
        uint8_t& state = map_gamen.small_highlight[p];
        if (Player_Holds(p)) {
            if (state == 0)
                Small_Piece(p, true);
            state = 1;
        } else if (state == 1) {
            Small_Piece(p, false);
            state = 0;
        }
    });
}

void Map_ZenkokuHighlight_Draw() {}

void Map_ZenkokuHighlight2_Draw(int /*kuni*/) {}

plat::Surface* Map_SyouKuniMap_Get() {
    // The small map has a surface of its own: surface 2 is taken up by the pieces themselves.
    static std::unique_ptr<plat::Surface> map;
    if (!map) {
        map = std::make_unique<plat::Surface>(SYOUKUNI_MAP_W, SYOUKUNI_MAP_H);
        map->set_colour_key(0, 0);
        map->set_name("syoukuni");
    }
    return map.get();
}
