// Province pieces and highlights: the whole-country map composed of 65 pieces, the highlight list
// and the passes that light provinces on the screen, the province mark modes and the small-map
// highlight builder.
#include "map/kuni_piece.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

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
#include "gfx/gamen_kept.h"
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

// A keyed piece copy onto the screen, or onto `onto` (a picture of the screen) when it is given.
void Piece_Blt(plat::Surface* onto, int x, int y, int index, int left, int top, int right, int bottom) {
    if (onto != nullptr)
        Gamen_Surface_BltTo(*onto, x, y, index, left, top, right, bottom, 1);
    else
        Gamen_Surface_Blt(x, y, index, left, top, right, bottom, 1);
}

// Version 0 the normal piece, 1 the first highlight, 2 the second (the player's own), each a piece
// width further right; drawn on the screen where the map shows the province.
void Piece_Screen(int kuni, int version, plat::Surface* onto = nullptr) {
    const kuni_piece_row& r = Kuni_Piece_Rows()[kuni];
    const int dx = version * Width(r);
    Piece_Blt(onto, r.x, r.y + MAP_VIEW_TOP, Piece_Surface(kuni), r.left + dx, r.top, r.right + dx, r.bottom);
}

// Where the inset of province 0 is shown in a version, and the part of surface 2 it takes.
struct inset_place {
    int x;
    plat::Rect source;
};

inset_place Inset_Of(int version) {
    const int w = KUNI0_INSET_HIGHLIGHT.right - KUNI0_INSET_HIGHLIGHT.left;
    if (version == 0)
        return {KUNI0_INSET_SCREEN_X2,
                {KUNI0_INSET.left, KUNI0_INSET.top, KUNI0_INSET.right, KUNI0_INSET.bottom}};
    return {version == 1 ? KUNI0_INSET_SCREEN_X1 : KUNI0_INSET_SCREEN_X2,
            {KUNI0_INSET_HIGHLIGHT.left + version * w, KUNI0_INSET_HIGHLIGHT.top,
             KUNI0_INSET_HIGHLIGHT.right + version * w, KUNI0_INSET_HIGHLIGHT.bottom}};
}

void Inset_Screen(int version, plat::Surface* onto = nullptr) {
    const inset_place at = Inset_Of(version);
    Piece_Blt(onto, at.x, KUNI0_INSET_SCREEN_Y, KUNI_PIECE_SURFACE2, at.source.left, at.source.top,
              at.source.right, at.source.bottom);
}

void Kuni_Highlight(int kuni, int version, plat::Surface* onto = nullptr) {
    Piece_Screen(kuni, version, onto);
    if (kuni == 0)
        Inset_Screen(version, onto);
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

void Own_Provinces(int version, plat::Surface* onto = nullptr) {
    List_Each(jikoku_list.kuni, jikoku_list.count, [&](int p) { Kuni_Highlight(p, version, onto); });
}

bool In_List(const int8_t* list, int count, int kuni) {
    bool found = false;
    List_Each(list, count, [&](int p) { found = found || p == kuni; });
    return found;
}

// The overview pass lights the player's own provinces (version 2): outside a dialog, and while
// a computer house acts.
bool Lights_Own_Provinces() {
    return siji_sentaku.dialog_open != 1 || sys_joutai.acting_house != sys_joutai.player_house;
}

// Every province in mark mode 0: the ones of the dialog's list lit as the player's own (version
// 2), the others as the map shows them.
void Listed_Provinces(plat::Surface* onto = nullptr) {
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        const bool listed = In_List(siji_sagyou.province_list, siji_sagyou.province_count, p);
        Piece_Screen(p, listed ? 2 : 0, onto);
        if (p == 0)
            Inset_Screen(listed ? 2 : 0, onto);
    }
}

// What the overview pass draws over the whole-country map, for the picture kept of the two.
enum class zenkoku_pass : uint64_t {
    kNotKept,  // a pass whose picture is not kept (the castle marks, the small map)
    kOwn,      // the player's own provinces
    kNothing,  // a proposal waiting for the player, or the system pop-up
    kListed,   // mark mode 0
};

zenkoku_pass Zenkoku_Pass() {
    if (Lights_Own_Provinces())
        return zenkoku_pass::kOwn;
    if (sys_joutai.partner_house != -1 || sys_joutai.meirei_bangou == kPopupStep)
        return zenkoku_pass::kNothing;
    if (gamen_flag.kuni_mark == 1 && gamen_flag.kuni_mark_mode == 0)
        return zenkoku_pass::kListed;
    return zenkoku_pass::kNotKept;
}

// The whole-country map with the player's provinces lit, composed once off the screen and kept
// with what it was composed from (a waiting frame shows the same picture again and again).
struct zenkoku_kept_rec {
    std::unique_ptr<plat::Surface> picture;  // the screen's size; only the map's rows are shown
    std::vector<uint64_t> key;
    std::vector<uint64_t> wanted;  // the key of this frame's picture (kept to spare its allocation)
};
zenkoku_kept_rec zenkoku_kept;

// Whether the rows [top, top + height) of the screen hold piece `kuni` in every version, the
// inset of province 0 with it.
bool Piece_Rows_Inside(int kuni, int top, int height) {
    auto inside = [&](int y, int h) { return y >= top && y + h <= top + height; };
    const kuni_piece_row& r = Kuni_Piece_Rows()[kuni];
    if (!inside(r.y + MAP_VIEW_TOP, r.bottom - r.top))
        return false;
    if (kuni != 0)
        return true;
    const plat::Rect inset = Inset_Of(2).source;
    return inside(KUNI0_INSET_SCREEN_Y, inset.height());
}

// What decides the kept picture: the map's and the pieces' pictures (their stamps, 0 while one is
// not known) and colour keys, the pass and the provinces it lights, into `key`. False when the
// picture cannot be kept.
bool Zenkoku_Key(zenkoku_pass pass, int top, int height, std::vector<uint64_t>& key) {
    key.clear();
    if (pass == zenkoku_pass::kNotKept)
        return false;
    key.push_back(static_cast<uint64_t>(pass));
    for (int index : {KUNI_ZENKOKU_SURFACE, KUNI_PIECE_SURFACE2, KUNI_PIECE_SURFACE3}) {
        const plat::Surface* s = Gamen_Surface_Get(index);
        if (s == nullptr || s->stamp() == 0)
            return false;
        key.push_back(s->stamp());
        key.push_back((uint64_t{s->colour_key_lo()} << 32) | s->colour_key_hi());
    }
    const plat::Surface* map = Gamen_Surface_Get(KUNI_ZENKOKU_SURFACE);
    if (map->width() < plat::kScreenWidth || map->height() < height)
        return false;
    bool inside = true;
    if (pass == zenkoku_pass::kOwn) {
        List_Each(jikoku_list.kuni, jikoku_list.count, [&](int p) {
            inside = inside && Piece_Rows_Inside(p, top, height);
            key.push_back(static_cast<uint64_t>(p));
        });
    } else if (pass == zenkoku_pass::kListed) {
        for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
            inside = inside && Piece_Rows_Inside(p, top, height);
            key.push_back(In_List(siji_sagyou.province_list, siji_sagyou.province_count, p) ? 1 : 0);
        }
    }
    key.push_back(static_cast<uint64_t>(top));
    return inside;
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
    // What the lit pieces are drawn from: the two piece pictures (stamps and colour keys) and the
    // provinces. No padding, so equal drawings have equal bytes.
    struct lit_key {
        uint64_t pictures[4];
        int8_t count;
        int8_t provinces[std::size(map_gamen.highlight)];
        uint8_t unused[6];
    };
    static_assert(sizeof(lit_key) == 104);
    lit_key key;
    std::memset(&key, 0, sizeof key);
    bool known = true;
    int n = 0;
    for (const int index : {KUNI_PIECE_SURFACE2, KUNI_PIECE_SURFACE3}) {
        const plat::Surface* s = Gamen_Surface_Get(index);
        known = known && s != nullptr && s->stamp() != 0;
        key.pictures[n++] = s != nullptr ? s->stamp() : 0;
        key.pictures[n++] = s != nullptr ? (uint64_t{s->colour_key_lo()} << 32) | s->colour_key_hi() : 0;
    }
    key.count = map_gamen.highlight_count;
    std::copy(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), std::begin(key.provinces));
    // The screen keeps the pieces lit the frame before while a frame only waits.
    auto draw = [](const void* k) {
        const lit_key& lit = *static_cast<const lit_key*>(k);
        List_Each(lit.provinces, lit.count, [](int p) { Kuni_Highlight(p, 1); });
    };
    if (known)
        Gamen_Kasane(&key, sizeof key, draw);
    else
        draw(&key);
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

bool Map_ZenkokuJikoku_Draw(int top, int height) {
    if (!plat::display_ready())
        return false;
    zenkoku_kept_rec& kept = zenkoku_kept;
    const zenkoku_pass pass = Zenkoku_Pass();
    if (!Zenkoku_Key(pass, top, height, kept.wanted))
        return false;
    if (!kept.picture || kept.wanted != kept.key) {
        if (!kept.picture)
            kept.picture = plat::create_surface(plat::kScreenWidth, plat::kScreenHeight);
        if (!kept.picture)
            return false;
        Gamen_Surface_BltTo(*kept.picture, 0, top, KUNI_ZENKOKU_SURFACE, 0, 0, plat::kScreenWidth, height, 0);
        if (pass == zenkoku_pass::kOwn)
            Own_Provinces(2, kept.picture.get());
        else if (pass == zenkoku_pass::kListed)
            Listed_Provinces(kept.picture.get());
        std::swap(kept.key, kept.wanted);
    }
    // Whole rows of a picture that has not changed: a row the screen still holds is not copied
    // again, only what was drawn over it since.
    plat::blit(plat::back_buffer(), 0, top, *kept.picture, {0, top, plat::kScreenWidth, top + height}, false);
    return true;
}

void Map_JikokuHighlight_Draw() {
    // Without a dialog, or while a computer house acts, the player's own provinces are lit.
    if (Lights_Own_Provinces()) {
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
        Listed_Provinces();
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
