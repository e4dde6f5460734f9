// The new-game house choice: the whole-country map with the provinces that hold a house's main
// castle, the list of a pointed province's houses, the chosen house's figures, and Yes.
#include "flow/house_choice.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "cmdscreen/siji_toukei_draw.h"
#include "cmdscreen_rules/kuni_toukei.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_kirikae.h"
#include "core/kuni.h"
#include "core/kuni_jouhou.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/namae_field.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "gfx/bitmap_load.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/koyomi_draw.h"
#include "map/kuni_piece.h"
#include "map/map_hit.h"
#include "map/map_view.h"
#include "ui/hit_rect.h"

namespace {

// Work surfaces of the screen: the map, the button sheet and the frame kit of the house's rank.
constexpr int kMap = KUNI_ZENKOKU_SURFACE;
constexpr int kSheet = 4;
constexpr int kKit = 5;

// Houses from this id on (the last free house and the temple sect) are never offered.
constexpr int kOfferedHouseEnd = 100;
// House ids listed in red.
constexpr int kRedFirst = 94;
constexpr int kRedLast = 98;
// House ranks 0..6 have a frame kit; a rank of 7 or more loads none and is traced.
constexpr int kRanks = 7;

// The house rows: eight drawn, 17 pixels apart; every listed house answers a click.
constexpr int kRowsDrawn = 8;
constexpr int kRowPitch = 17;
constexpr int kRowHitX0 = 106;
constexpr int kRowHitX1 = 401;
constexpr int kRowHitTop = 148;
// Rows are 17 pixels apart but each hit band is 18 pixels tall (top..top+17), so neighbouring rows
// share one pixel. The first row answers y 148..165 and the second 165..182, and y 165 goes to the
// second.
constexpr int kRowHitHeight = 17;
// The Yes and No buttons of the bottom bar.
constexpr int kButtonY0 = 576;
constexpr int kButtonY1 = 598;
constexpr int kYesX0 = 742;
constexpr int kYesX1 = 768;
constexpr int kNoX0 = 772;
constexpr int kNoX1 = 798;
// These are the values of siji_sentaku.pressed_button: none, Yes latched, and No latched.
constexpr int8_t kMarkNone = -1;
constexpr int8_t kMarkYes = 1;
constexpr int8_t kMarkNo = 2;

bool Province_Pointed() {
    return Kuni_Id_Valid(gamen_kirikae.choice_province);
}

// The house of a list index, -1 for an index the list does not hold.
int8_t Choice_House(int index) {
    // The index is bounded by both choice_count and the array size, and the stored id must also be
    // a valid house.
    if (index < 0 || index >= gamen_kirikae.choice_count ||
        index >= static_cast<int>(sizeof gamen_kirikae.choice_house))
        return -1;
    const int8_t h = gamen_kirikae.choice_house[index];
    return Daimyouk_Id_Valid(h) ? h : -1;
}

int8_t Chosen_House() {
    return Choice_House(gamen_kirikae.choice_row);
}

bool On_Yes() {
    return In_Range(mouse_joutai.y, kButtonY0, kButtonY1) && In_Range(mouse_joutai.x, kYesX0, kYesX1);
}

bool On_No() {
    return In_Range(mouse_joutai.y, kButtonY0, kButtonY1) && In_Range(mouse_joutai.x, kNoX0, kNoX1);
}

// The accepted province under the pointer, -1 none.
int Pointed_Kuni() {
    // A province under the pointer counts only if Taitoru_Kuni_Hit finds an offered house seated
    // in it.
    const uint8_t p = Map_Kuni_HitTest();
    return p != MAP_KUNI_NASI && Taitoru_Kuni_Hit(static_cast<int8_t>(p)) == 1 ? p : -1;
}

// The list index of the house row under the pointer, -1 none. Rows past the eighth answer too,
// below the drawn ones; where two rows meet the later one takes the pixel.
int Pointed_Row() {
    // The scan runs over every entry from choice_top, not just the eight drawn. For example, with
    // choice_top 0, y 290 lies in entry 8's band (284..301), so it picks the undrawn ninth house.
    if (!Province_Pointed() || !In_Range(mouse_joutai.x, kRowHitX0, kRowHitX1))
        return -1;
    int row = -1;
    for (int i = gamen_kirikae.choice_top; i < gamen_kirikae.choice_count; ++i) {
        const int top = kRowHitTop + kRowPitch * (i - gamen_kirikae.choice_top);
        if (In_Range(mouse_joutai.y, top, top + kRowHitHeight))
            row = i;
    }
    return row;
}

// A province's piece in version 1 (pointed) or 2 (offered), keyed, where the map shows it; the
// far part of province 0 has its own pictures.
void Piece_Draw(int kuni, int version) {
    // Each row's picture holds the versions side by side, each right-left wide, so version v
    // starts v widths further along. For example, a 40-pixel piece in version 2 reads from
    // left+80. Provinces from KUNI_PIECE_SURFACE3_FIRST on come from the third surface.
    const kuni_piece_row& r = Kuni_Piece_Rows()[kuni];
    const int dx = version * (r.right - r.left);
    const int surface = kuni < KUNI_PIECE_SURFACE3_FIRST ? KUNI_PIECE_SURFACE2 : KUNI_PIECE_SURFACE3;
    Gamen_Surface_Blt(r.x, r.y + MAP_VIEW_TOP, surface, r.left + dx, r.top, r.right + dx, r.bottom, 1);
    if (kuni != 0)
        return;
    // Province 0 also gets a second block near x 597/598, y 307 from surface 2, with its own
    // widths: 113 for version 2 and 112 otherwise.
    if (version == 2) {
        const int w = 365 - 252;
        Gamen_Surface_Blt(597, 307, KUNI_PIECE_SURFACE2, 252 + 2 * w, 255, 365 + 2 * w, 355, 1);
    } else {
        const int w = 366 - 254;
        Gamen_Surface_Blt(598, 307, KUNI_PIECE_SURFACE2, 254 + w, 255, 366 + w, 355, 1);
    }
}

// A name field as a NUL-ended text.
template <size_t N>
void Field(char (&out)[N + 1], const char (&field)[N]) {
    // N is the field's array size, so out must be one byte longer to hold the end.
    Namae_Field_Copy(out, field, N);
}

void Text2(const char* text, int x, int y) {
    Moji_Text_Out(text, x, y, 2, 255, 255, 255);
}

// A figure drawn right-aligned at the x its length chooses; other lengths are not drawn.
void Text2_Right(const char* text, const int* xs, size_t first_len, size_t step, size_t count) {
    const size_t len = std::strlen(text);
    for (size_t i = 0; i < count; ++i) {
        if (len == first_len + i * step) {
            Text2(text, xs[i], 42);
            return;
        }
    }
}

// Draws up to eight rows from choice_top at y 150+17k. A slot whose house is invalid stays blank
// but keeps its place.
void Rows_Draw() {
    for (int k = 0; k < kRowsDrawn; ++k) {
        const int i = gamen_kirikae.choice_top + k;
        if (i >= gamen_kirikae.choice_count)
            break;
        const int8_t h = Choice_House(i);
        if (h < 0)
            continue;
        const daimyouk& d = daimyouk_table[h];
        const int red = h >= kRedFirst && h <= kRedLast ? 255 : 0;
        const int y = 150 + kRowPitch * k;
        char name[DAIMYOUK_NAME_LEN + 1];
        Field(name, d.name);
        char text[64];
        std::snprintf(text, sizeof text, "%s家", name);
        Moji_Text_Out(text, 112, y, 1, red, 0, 0);
        if (Busho_Id_Valid(d.head)) {
            char family[BUSHO_NAME_LEN + 1];
            char given[BUSHO_NAME_LEN + 1];
            Field(family, busho_table[d.head].family_name);
            Field(given, busho_table[d.head].given_name);
            std::snprintf(text, sizeof text, "%s %s", family, given);
            Moji_Text_Out(text, 212, y, 1, red, 0, 0);
        }
        // A kokudaka_shown of 0 is printed as 1万石; any other value is padded to 8 characters.
        if (d.kokudaka_shown == 0)
            std::snprintf(text, sizeof text, "        1万石");
        else
            std::snprintf(text, sizeof text, "%8d万石", static_cast<int>(d.kokudaka_shown));
        Moji_Text_Out(text, 300, y, 1, red, 0, 0);
    }
}

// With a chosen house, the prompt asks for confirmation with the head's name, which is left empty
// when the head id is invalid. Otherwise it asks which province's house to start with.
void Prompt_Draw() {
    const int8_t h = Chosen_House();
    char text[96];
    if (Province_Pointed() && h >= 0) {
        const daimyouk& d = daimyouk_table[h];
        char name[DAIMYOUK_NAME_LEN + 1];
        char family[BUSHO_NAME_LEN + 1] = "";
        char given[BUSHO_NAME_LEN + 1] = "";
        Field(name, d.name);
        if (Busho_Id_Valid(d.head)) {
            Field(family, busho_table[d.head].family_name);
            Field(given, busho_table[d.head].given_name);
        }
        std::snprintf(text, sizeof text, "%s家(%s%s)になさいますか？", name, family, given);
    } else {
        std::snprintf(text, sizeof text, "どの国の大名家で始めますか？");
    }
    Moji_Text_Out(text, 8, 580, 1, 255, 255, 255);
}

void Province_Name_Draw() {
    char name[KUNI_NAME_LEN + 1];
    Field(name, kuni_table[gamen_kirikae.choice_province].name);
    Text2(name, 468, 6);
}

// The first turn of the game is the one after the scenario's date.
void First_Turn_Date_Draw() {
    // A roll-over happens at turn 5. For example, year Y at turn 5 gives year Y+1, turn 0, while
    // turn 2 gives turn 3 of the same year.
    uint16_t year = sys.year;
    uint8_t turn = static_cast<uint8_t>(sys.turn + 1);
    if (sys.turn >= 5) {
        ++year;
        turn = 0;
    }
    Koyomi_KisetsuHiduke_DrawTaitoru(year, turn, 8, 5);
}

}  // namespace

// A province is offered when some house below id 100 that is not extinct has its main castle in
// the range from first up to but not including end. An invalid province gives 0.
int Taitoru_Kuni_Hit(int8_t province) {
    if (!Kuni_Id_Valid(province))
        return 0;
    int16_t first = 0;
    int16_t end = 0;
    Kuni_SiroRange_Get(province, &first, &end);
    for (int h = 0; h < kOfferedHouseEnd; ++h) {
        const daimyouk& d = daimyouk_table[h];
        if (d.extinct != 1 && d.main_castle >= first && d.main_castle < end)
            return 1;
    }
    return 0;
}

void Taitoru_DaimyoukPanel_Draw() {
    char text[32];
    Province_Name_Draw();
    std::snprintf(text, sizeof text, "%7d", static_cast<int>(kuni_jouhou.revenue));
    Text2(text, 354, 42);
    // When no valid house dominates the province, the mixed-forces text is shown instead of a
    // name.
    const int8_t ruler = kuni_table[gamen_kirikae.choice_province].dominant_house;
    if (Daimyouk_Id_Valid(ruler)) {
        char name[DAIMYOUK_NAME_LEN + 1];
        Field(name, daimyouk_table[ruler].name);
        std::snprintf(text, sizeof text, "%s家", name);
    } else {
        std::snprintf(text, sizeof text, "勢力混在");
    }
    constexpr int kRulerX[] = {432, 426, 420, 414, 408};  // for 4, 6, 8, 10 and 12 bytes
    Text2_Right(text, kRulerX, 4, 2, std::size(kRulerX));
    std::snprintf(text, sizeof text, "%3d％", static_cast<int>(kuni_jouhou.share));
    Text2(text, 484, 42);
    // kokudaka is shown in units of 10000 and truncated, so 1,234,567 shows as 123.
    std::snprintf(text, sizeof text, "%4d万石", static_cast<int>(kuni_jouhou.kokudaka / 10000));
    Text2(text, 530, 42);
    std::snprintf(text, sizeof text, "%3d", static_cast<int>(kuni_jouhou.town));
    constexpr int kTownX[] = {601, 598, 595, 592, 589};  // for 1 to 5 characters
    Text2_Right(text, kTownX, 1, 1, std::size(kTownX));
    std::snprintf(text, sizeof text, "%3d", static_cast<int>(kuni_jouhou.support));
    Text2(text, 624, 42);
    std::snprintf(text, sizeof text, "%2d", static_cast<int>(kuni_jouhou.castles));
    Text2(text, 656, 42);
    std::snprintf(text, sizeof text, "%4d", static_cast<int>(kuni_jouhou.generals));
    Text2(text, 684, 42);
    // The cap of 999999 is written back into kuni_jouhou itself, not just into the text.
    if (kuni_jouhou.soldiers > 999999)
        kuni_jouhou.soldiers = 999999;
    std::snprintf(text, sizeof text, "%6d", static_cast<int>(kuni_jouhou.soldiers));
    Text2(text, 722, 42);
    std::snprintf(text, sizeof text, "%4d", static_cast<int>(kuni_jouhou.other_generals));
    Text2(text, 768, 42);
}

// The parts are drawn in order: top bar, map, bottom bar, held looks, button covers, house sheet,
// offered pieces, pointed piece, row bar, texts, then the house bar. The function always returns
// 1.
int Taitoru_Daimyouk_Select() {
    const bool pointed = Province_Pointed();
    const bool chosen = pointed && Chosen_House() >= 0;
    Gamen_Ryouiki_Blt(0, 0, kKit, RYOUIKI_KIT_TOP_BAR);
    Gamen_Surface_Blt(0, MAP_VIEW_TOP, kMap, 0, 0, 800, 480, 0);
    Gamen_Ryouiki_Blt(0, 572, kKit, RYOUIKI_KIT_PASSIVE_BAR);
    if (siji_sentaku.title_yes_look == 1)
        Gamen_Ryouiki_Blt(740, 574, kKit, RYOUIKI_KIT_YES_HELD);
    if (siji_sentaku.title_no_look == 1)
        Gamen_Ryouiki_Blt(770, 574, kKit, RYOUIKI_KIT_CHOICE_NO_HELD);
    // No never acts here: it stays covered, and so does Yes until a house is chosen.
    if (chosen)
        Gamen_Ryouiki_Blt(772, 574, kKit, RYOUIKI_KIT_CHOICE_NO_COVER);
    else
        Gamen_Ryouiki_Blt(740, 574, kKit, RYOUIKI_KIT_CHOICE_PAIR_COVER);
    if (pointed) {
        Gamen_Ryouiki_Blt(96, 112, kSheet, RYOUIKI_SHEET_HOUSE_LEFT);
        const gazou_rect middle = Gazou_Ryouiki(RYOUIKI_SHEET_HOUSE_MIDDLE);
        // The sheet's middle slice is stretched to fill the span between the left piece and the
        // right piece at x 400.
        Gamen_Surface_StretchBlt(196, 112, 400, 296, kSheet, middle.left, middle.top, middle.right,
                                 middle.bottom, 0);
        Gamen_Ryouiki_Blt(400, 112, kSheet, RYOUIKI_SHEET_HOUSE_RIGHT);
    }
    // Every offered province is lit in version 2 first, so the pointed one drawn afterwards in
    // version 1 covers its own piece.
    for (int p = 0; p < KUNI_PIECE_COUNT; ++p) {
        if (Taitoru_Kuni_Hit(static_cast<int8_t>(p)) == 1)
            Piece_Draw(p, 2);
    }
    if (pointed)
        Piece_Draw(gamen_kirikae.choice_province, 1);
    // The chosen row's bar sits at y 146 plus 17 per row below choice_top. No bar is drawn if
    // choice_row lies before choice_top.
    for (int i = gamen_kirikae.choice_top; chosen && i < gamen_kirikae.choice_count; ++i) {
        if (i != gamen_kirikae.choice_row)
            continue;
        const int y = 146 + kRowPitch * (i - gamen_kirikae.choice_top);
        Gamen_Ryouiki_Blt(104, y, kSheet, RYOUIKI_SHEET_ROW_BAR);
        Gamen_Ryouiki_Blt(358, y, kSheet, RYOUIKI_SHEET_ROW_BAR_END);
    }
    Moji_Byouga_Begin();
    First_Turn_Date_Draw();
    Prompt_Draw();
    if (pointed) {
        Rows_Draw();
        Province_Name_Draw();
    }
    if (chosen)
        Taitoru_DaimyoukPanel_Draw();
    Moji_Byouga_End();
    // The house bar is drawn after Moji_Byouga_End, outside the text batch.
    if (chosen)
        Siji_DaimyoukBar_Draw();
    return 1;
}

// The looks are reset on every move and set again only over a button whose mark fits: Yes latches
// from none, and No from none or No. The click flag is raised over an offered province, over a
// house row, or over a button that holds its own mark.
void Taitoru_NewGame_Move() {
    siji_sentaku.title_yes_look = 0;
    siji_sentaku.title_no_look = 0;
    int8_t& mark = siji_sentaku.pressed_button;
    const bool chosen = Province_Pointed() && Chosen_House() >= 0;
    if (chosen && On_Yes()) {
        if (mark == kMarkNone)
            mark = kMarkYes;
        if (mark == kMarkYes)
            siji_sentaku.title_yes_look = 1;
    } else if (chosen && On_No()) {
        if (mark == kMarkNone || mark == kMarkNo) {
            mark = kMarkNo;
            siji_sentaku.title_no_look = 1;
        }
    }
    if (Pointed_Kuni() >= 0 || Pointed_Row() >= 0 || (chosen && On_Yes() && mark == kMarkYes) ||
        (chosen && On_No() && mark == kMarkNo))
        click_oto_flag = 1;
}

// A row without a valid house returns -1 and changes nothing. Otherwise the house becomes both the
// player's and the acting house, and the kit of its rank is loaded into surface 5. The current
// province becomes that of the house's main castle, and the province figures are recomputed; a bad
// rank or castle is traced and that step is skipped.
int8_t Taitoru_DaimyoukRow_Choose(int row) {
    const int8_t h = Choice_House(row);
    if (h < 0)
        return h;
    gamen_kirikae.choice_row = static_cast<int8_t>(row);
    sys_joutai.player_house = h;
    sys_joutai.acting_house = h;
    const uint8_t rank = daimyouk_table[h].rank;
    if (rank < kRanks)
        Gazou_Kit_Load(rank, kKit);
    else
        Debug_Trace_Out("Taitoru_DaimyoukRow_Choose", h, rank);
    const int16_t seat = daimyouk_table[h].main_castle;
    if (Siro_Id_Valid(seat) && Kuni_Id_Valid(siro_table[seat].province))
        map_gamen.current_province = static_cast<uint8_t>(siro_table[seat].province);
    else
        Debug_Trace_Out("Taitoru_DaimyoukRow_Choose", h, seat);
    Kuni_Jouhou_Keisan();
    return h;
}

// Rows and provinces are taken only while the mark is Yes and no drag is on. Every release ends
// with the mark back at none.
void Taitoru_NewGame_LButtonUp() {
    int8_t& mark = siji_sentaku.pressed_button;
    if (mark == kMarkYes && siji_sentaku.drag_flag == 0) {
        // The list lies over the map: a release on a house row chooses the house and does not
        // point the province under the list.
        const int row = Pointed_Row();
        const int kuni = Pointed_Kuni();
        if (row >= 0) {
            Taitoru_DaimyoukRow_Choose(row);
        } else if (kuni >= 0) {
            gamen_kirikae.choice_province = static_cast<int8_t>(kuni);
            Kuni_Daimyouk_List_Make(static_cast<int8_t>(kuni));
        }
    }
    if (Province_Pointed() && Chosen_House() >= 0 && On_Yes() && mark == kMarkYes) {
        siji_sentaku.title_yes_look = 0;
        siji_sentaku.title_no_look = 0;
        mark = kMarkNone;
        Gamen_Kirikae_Request(KIRIKAE_GAME_START);
        return;
    }
    siji_sentaku.title_yes_look = 0;
    siji_sentaku.title_no_look = 0;
    mark = kMarkNone;
}
