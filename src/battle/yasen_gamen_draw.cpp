/*
 * Draws the field-battle screen each frame from the shared battle record: the top strip with the
 * date, battlefield, weather and turns to sunset; the map with its hills and both sides' unit
 * marks; the two unit lists with their icons and scroll bars; the two sides' names; and the bottom
 * bar. Yasen_Gamen_Draw fixes the order, and later blits cover earlier ones, so marks land on
 * hills and text lands on panels. Yasen_ButaiList_Gyou builds each list row as strings and hides
 * an enemy's figures until it has been on the field long enough. The player's-turn banner keeps
 * its wait state in yasen_gamen_joutai between frames.
 */
#include "battle/yasen_gamen_draw.h"

#include <cstdio>
#include <cstring>

#include "battle/yasen_gamen.h"
#include "battle/yasen_gamen_rect.h"
#include "battle/yasen_mes.h"
#include "battle/yasen_mouse.h"
#include "battle_rules/kassen_rinji.h"
#include "battle_rules/yasen_command.h"
#include "battle_rules/yasen_haichi.h"
#include "battle_rules/yasen_joutai.h"
#include "battle_rules/yasen_senjou.h"
#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/haichi_waku.h"
#include "core/kassen.h"
#include "core/namae_field.h"
#include "core/rinji_hensei.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "core/yasen_gamen_joutai.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "kassen_rules/kassen_butai.h"
#include "map/koyomi_draw.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"
#include "ui/mes_window.h"

namespace {

constexpr int kFont = 1;
// A cell is 64 pixels wide per column (map_y) and 40 pixels high per row (map_x); see
// Yasen_Masu_Iti_Get.
constexpr int kMasuHaba = 64;
constexpr int kMasuTakasa = 40;
constexpr uint8_t kSotoMasu = 255;  // off the field
constexpr uint8_t kTekiListKind = 10;
constexpr uint8_t kMikataListKind = 11;
constexpr int16_t kListGyou = 8;  // rows shown of each list
constexpr int kListY = 432;
constexpr int kListIconY = 430;
// List rows are 17 pixels apart, starting at y 432 for text and y 430 for icons.
constexpr int kListPitch = 17;
constexpr int kOkaTakasa = 4;  // the cell height of a hill
constexpr int kTekiRetuMax = 10;
constexpr int kMikataRetuMax = 11;
constexpr int kSenjouMeiLen = 8;
// Own units' gun figures above this show as 9999, which keeps them to four digits.
constexpr int kTeppouHyoujiMax = 9999;
constexpr int kBannerMs = 2000;
// The reserve position: below the size class's last row, at column 11.
constexpr int16_t kYobiTenX = 688;
// The reserve cursor drops 20 pixels per size class: class 4 puts it at 270 + 80 = 350.
constexpr int16_t kYobiTenY = 270;
constexpr int16_t kYobiTenDy = 20;

struct Rgb {
    int r, g, b;
};
constexpr Rgb kSiro = {255, 255, 255};
constexpr Rgb kHai = {128, 128, 128};
constexpr Rgb kAka = {255, 0, 0};

void Text(const char* s, int x, int y, Rgb c) {
    Moji_Text_Out(s, x, y, kFont, c.r, c.g, c.b);
}

int Kibo() {
    // The size class counts as at most 4.
    return kassen.kibo <= 4 ? kassen.kibo : 4;
}

// The last row of the field for the size class.
int Gyou_Max() {
    // Rows run from 0 to this value: size class 2 gives rows 0 to 5, and class 4 or more gives
    // rows 0 to 7.
    return Kibo() + 3;
}

int16_t Busyo_Teppou(int16_t general) {
    // A general's guns are capped at 32767 to fit int16_t, and an invalid id has none.
    return Busho_Id_Valid(general)
               ? static_cast<int16_t>(busho_table[general].guns > 32767 ? 32767 : busho_table[general].guns)
               : int16_t{0};
}

// 1 when the side has a half split off at the opening and the unit is that half or its source.
bool RinjiPair(int side, int unit) {
    // The pair counts only when both the split half and the unit it returns to are recorded.
    return kassen.rinji_butai[side] != -1 && kassen.rinji_modori[side] != -1 &&
           (unit == kassen.rinji_butai[side] || unit == kassen.rinji_modori[side]);
}

bool RinjiKouho(int unit) {
    return Kassen_RinjiKouho_Butai(unit) == 1;
}

bool Yobareta(const kassen_butai& b) {
    return b.turn_joutai == 1 || b.haisou == 1;
}

void Mark_Draw(yasen_rect_id id, const kassen_butai& b) {
    Yasen_Rect_Blt(id, 0, b.gamen_x, b.gamen_y);
}

// One side's label into `text` ("" when the side has neither a house nor a group).
void Seiryoku_Mei(uint8_t ke, int16_t group, bool kougeki, char (&text)[32]) {
    char name[NAMAE_TEXT_LEN];
    if (kougeki && kassen.sikou_kougeki != 0 && kassen.kassen_kigen == KASSEN_KIGEN_EVENT) {
        const int16_t g = Kassen_SoudaisyouBusyo_Get(1);
        char family[9];
        char given[9];
        Kassen_BusyoMei_Get(g, family, given);
        std::snprintf(text, sizeof text, "%s軍", family);
        return;
    }
    if (Daimyouk_Id_Valid(ke)) {
        Namae_Field_Copy(name, daimyouk_table[ke].name, DAIMYOUK_NAME_LEN);
        std::snprintf(text, sizeof text, "%s家", name);
    } else if (Bushog_Id_Valid(group)) {
        Namae_Field_Copy(name, bushog_table[group].name, BUSHOG_NAME_LEN);
        std::snprintf(text, sizeof text, "%s", name);
    } else {
        std::snprintf(text, sizeof text, "%s", "独立勢力");
    }
}

// The wait byte of the attack banner: -1 idle, 1 starting, 0 waiting.
constexpr int8_t& teban_wait = yasen_gamen_joutai.teban_wait;

void Menu_Draw(int frame, int first, int last) {
    // Pictures are indexed by button entry: entries 0 to 6 and 14 have none, 7 to 13 are the field
    // menu and 15 to 19 the lane menu.
    static constexpr yasen_rect_id kPicture[20] = {
        YASEN_RECT_COUNT,         YASEN_RECT_COUNT,        YASEN_RECT_COUNT,       YASEN_RECT_COUNT,
        YASEN_RECT_COUNT,         YASEN_RECT_COUNT,        YASEN_RECT_COUNT,       YASEN_RECT_MENU_KOUGEKI,
        YASEN_RECT_MENU_TOTUGEKI, YASEN_RECT_MENU_SYAGEKI, YASEN_RECT_MENU_ZENSIN, YASEN_RECT_MENU_KYUUZEN,
        YASEN_RECT_MENU_KOUTAI,   YASEN_RECT_MENU_KIJIN,   YASEN_RECT_COUNT,       kYasenLaneKougekiRect,
        YASEN_RECT_MENU_SYAGEKI,  YASEN_RECT_MENU_ZENSIN,  YASEN_RECT_MENU_KOUTAI, YASEN_RECT_MENU_KIJIN,
    };
    const kassen_button& top = kassen.gamen_button[frame];
    // The top cap goes at the frame button's place, each entry at its own place, and the bottom
    // cap 2 pixels left of and 16 pixels below the last entry.
    Yasen_Rect_Blt(YASEN_RECT_MENU_UE, 0, top.x, top.y);
    for (int i = first; i <= last; ++i) {
        const kassen_button& e = kassen.gamen_button[i];
        // State 1 draws the normal look, state 2 the lit look, and state 0 (unavailable) the off
        // look.
        const int look = e.state == 1 ? kYasenLookNormal : e.state == 2 ? kYasenLookLit : kYasenLookOff;
        Yasen_Rect_Blt(kPicture[i], look, e.x, e.y);
    }
    const kassen_button& bottom = kassen.gamen_button[last];
    Yasen_Rect_Blt(YASEN_RECT_MENU_SITA, 0, bottom.x - 2, bottom.y + 16);
}

void List_Scroll(uint8_t target, uint8_t kind, int side) {
    // A pending wheel step for this list is used once and then cleared.
    if (wheel_joutai.target == target && wheel_joutai.pending == 1) {
        List_ScrollBar_Draw(kind, static_cast<int8_t>(wheel_joutai.step));
        wheel_joutai.pending = 0;
    }
    List_ScrollThumb_Draw(kind, kYasenKitSurface, static_cast<int16_t>(Kassen_ButaiKazu_Get(side)),
                          kListGyou);
    List_ScrollButton_Draw(kind);
}

}  // namespace

void Yasen_Gamen_Draw() {
    // Backgrounds come first (the status strip, the crest at (414, 4), the map surface at (0, 26)
    // and the lower panel at y 385), and everything after draws over them.
    Yasen_Rect_Blt(YASEN_RECT_JOUKYOU, 0, 0, 0);
    Yasen_Rect_Blt(YASEN_RECT_MONSYOU, 0, 414, 4);
    Gamen_Surface_Blt(0, 26, kYasenMapSurface, 0, 0, 800, 358, 0);
    Yasen_Rect_Blt(YASEN_RECT_SITA_PANEL, 0, 0, 385);
    Yasen_Joukyou_Draw();
    Yasen_Oka_Draw();
    Yasen_MikataMark_Draw();
    Yasen_TekiMark_Draw();
    Yasen_ButaiList_Draw();
    Yasen_ButaiListMark_Draw();
    // The wheel target must be set before the lists read it; target 1 is the enemy list and target
    // 2 is the own list.
    Yasen_ListWheel_Set();
    List_Scroll(1, kTekiListKind, 1);
    List_Scroll(2, kMikataListKind, 0);
    Yasen_SeiryokuMei_Draw();
    Yasen_BarButton_Draw();
}

void Yasen_Joukyou_Draw() {
    Moji_Byouga_Begin();
    Koyomi_KisetsuHiduke_Draw(sys.year, sys.turn, 8, 5);
    Yasen_SenjouMei_Draw();
    Yasen_Tenkou_Draw(static_cast<int8_t>(kassen.tenkou));
    Yasen_Nitibotu_Draw(static_cast<int8_t>(kassen.turn), static_cast<int8_t>(kassen.saisyuu_turn));
    Moji_Byouga_End();
}

void Yasen_SenjouMei_Text(char (&text)[16]) {
    // The text stays empty when the first battle castle is invalid.
    text[0] = '\0';
    int16_t a = -1;
    int16_t b = -1;
    Yasen_Senjou_Siro_Get(a, b);
    if (!Siro_Id_Valid(a))
        return;
    // Finds the link from the first castle to the second: the last match wins, and with no match
    // the first link is used.
    const siro_rinsetu* link = &siro_table[a].rinsetu[0];
    for (const siro_rinsetu& r : siro_table[a].rinsetu) {
        if (r.neighbour == b)
            link = &r;
    }
    // A link whose place name starts with these four bytes takes the terrain's name from
    // kassen.tikei instead; a terrain above 3 shows the error text.
    if (std::memcmp(link->place_name, "地形", 4) == 0) {
        static constexpr const char* kTikei[4] = {"平野", "荒地", " 川 ", " 峠 "};
        std::snprintf(text, sizeof text, "%s", kassen.tikei < 4 ? kTikei[kassen.tikei] : "エラー");
        return;
    }
    // At most 8 bytes of the place name are copied.
    Namae_Field_Copy(text, link->place_name, kSenjouMeiLen);
}

void Yasen_SenjouMei_Draw() {
    char text[16];
    Yasen_SenjouMei_Text(text);
    Text(text, 464, 5, kSiro);
}

const char* Yasen_Tenkou_Text(int8_t tenkou) {
    // Kind 2 reads as fog when kassen.kiri is 1; any value outside 0 to 7, negative ones too,
    // gives the last label.
    switch (tenkou) {
        case 0:
            return "快晴";
        case 1:
            return "晴れ";
        case 2:
            return kassen.kiri == 1 ? " 霧 " : "曇り";
        case 3:
            return "小雨";
        case 4:
            return " 雨 ";
        case 5:
            return " 霙 ";
        case 6:
            return " 雪 ";
        case 7:
            return " 嵐 ";
        default:
            return "吹雪";
    }
}

void Yasen_Tenkou_Draw(int8_t tenkou) {
    Text(Yasen_Tenkou_Text(tenkou), 508, 5, kSiro);
}

void Yasen_Nitibotu_Text(int8_t turn, int8_t saisyuu_turn, char (&text)[32]) {
    // Turns left is the last turn minus the current one, printed in two columns.
    std::snprintf(text, sizeof text, "日没まで%2dターン", saisyuu_turn - turn);
}

void Yasen_Nitibotu_Draw(int8_t turn, int8_t saisyuu_turn) {
    char text[32];
    Yasen_Nitibotu_Text(turn, saisyuu_turn, text);
    Text(text, 552, 5, kSiro);
}

int16_t Yasen_Masu_Iti_Get(int8_t kibo, uint8_t map_x, uint8_t map_y, uint8_t which) {
    // With which 0 this gives x from the column: 64 × map_y − 16, so column 3 is at x 176.
    // Otherwise it gives y: the field's top from Yasen_Masu_Top for the size class, plus 40 pixels
    // per row.
    if (which == 0)
        return static_cast<int16_t>(kMasuHaba * map_y - 16);
    return static_cast<int16_t>(Yasen_Masu_Top(kibo) + kMasuTakasa * map_x);
}

void Yasen_Oka_Draw() {
    // The terrain is reordered to pick the tile sheet's row and the weather picks the column, so
    // tile = 7 × t + w; terrain 1 (t 2) in rain (kind 4, w 2) gives tile 16.
    static constexpr int kTikeiHen[4] = {0, 2, 1, 3};
    const int t = kassen.tikei < 4 ? kTikeiHen[kassen.tikei] : 0;
    int w = 0;
    switch (kassen.tenkou) {
        case 2:
            // Cloud uses tile 1 when kiri is 1; otherwise it uses the snow tile 5 when snow lies,
            // as clear weather does.
            w = kassen.kiri == 1 ? 1 : kassen.sekisetu > 0 ? 5 : 0;
            break;
        case 0:
        case 1:
            w = kassen.sekisetu > 0 ? 5 : 0;
            break;
        case 3:
        case 4:
            w = 2;
            break;
        case 5:
        case 6:
            w = 5;
            break;
        case 7:
            w = 3;
            break;
        default:
            w = 6;
            break;
    }
    const int tile = 7 * t + w;
    const int8_t kibo = static_cast<int8_t>(Kibo());
    // Only cells of height 4 get a hill, drawn at that cell's place.
    for (int y = 0; y <= kTekiRetuMax; ++y) {
        for (int x = 0; x <= Gyou_Max(); ++x) {
            if (Kassen_Masu_Get(y, x) != kOkaTakasa)
                continue;
            const auto row = static_cast<uint8_t>(x);
            const auto column = static_cast<uint8_t>(y);
            Yasen_Rect_Blt(YASEN_RECT_OKA, tile, Yasen_Masu_Iti_Get(kibo, row, column, 0),
                           Yasen_Masu_Iti_Get(kibo, row, column, 1));
        }
    }
}

void Yasen_MikataMark_Draw() {
    const int n = Kassen_ButaiKazu_Get(0);
    // In the execution sub-state the selected unit is not drawn at all.
    const bool jikkou = sys_joutai.sub_state == kYasenSubJikkou;
    // Own units are drawn for columns 1 to 11 and rows from 0. Each cell draws every unit standing
    // on it that has no order (meirei 0) and a screen place.
    for (int y = 1; y <= kMikataRetuMax; ++y) {
        for (int x = 0; x <= Gyou_Max(); ++x) {
            for (int u = 0; u < n; ++u) {
                const kassen_butai& b = kassen.side[0].butai[u];
                if (b.map_x != x || b.map_y != y || b.meirei != 0 || b.gamen_x == -1)
                    continue;
                if (u == kassen.sentaku_butai) {
                    if (jikkou)
                        continue;
                    // The cursor is drawn first so that the mark covers it.
                    Yasen_Cursor_Draw(kassen.kibo, 3);
                }
                // The commander mark goes to the unit led by side 0's commander general, unless
                // that unit is the split-off half.
                const bool sou = b.busyo == kassen.soudaisyou[0] && u != kassen.rinji_butai[0];
                Mark_Draw(sou ? YASEN_RECT_MARK_MIKATA_SOU : YASEN_RECT_MARK_MIKATA, b);
            }
        }
    }
}

void Yasen_TekiMark_Draw() {
    const int n = Kassen_ButaiKazu_Get(1);
    for (int y = 0; y <= kTekiRetuMax; ++y) {
        // Enemies are drawn for columns 0 to 10 and rows from 1, and only when haiti_kind is 0,
        // butai_33 is 1 and they have no order.
        for (int x = 1; x <= Gyou_Max(); ++x) {
            for (int u = 0; u < n; ++u) {
                const kassen_butai& b = kassen.side[1].butai[u];
                if (b.map_x != x || b.map_y != y || b.haiti_kind != 0 || b.butai_33 != 1 || b.meirei != 0)
                    continue;
                // Here the commander is found by its unit index, not by its general.
                const bool sou = u == kassen.soudaisyou_butai[1] && u != kassen.rinji_butai[1];
                Mark_Draw(sou ? YASEN_RECT_MARK_TEKI_SOU : YASEN_RECT_MARK_TEKI, b);
            }
        }
    }
}

// The first argument is not read. Mode 1 marks the reserve position for the size class, mode 2
// every placing spot that has an x, and mode 3 the selected own unit; other modes draw nothing.
void Yasen_Cursor_Draw(uint8_t, uint8_t mode) {
    switch (mode) {
        case 1:
            Yasen_Rect_Blt(YASEN_RECT_CURSOR, 0, kYobiTenX, kYobiTenY + kYobiTenDy * Kibo());
            break;
        case 2:
            // Every spot in use: the reserve's offers may fill more than the size class's rows.
            for (const haichi_ten_rec& t : haichi_ten) {
                if (t.x != -1)
                    Yasen_Rect_Blt(YASEN_RECT_CURSOR, 0, t.x, t.y);
            }
            break;
        case 3:
            if (const kassen_butai* b = Kassen_Butai_Get(0, kassen.sentaku_butai))
                Yasen_Rect_Blt(YASEN_RECT_CURSOR, 0, b->gamen_x, b->gamen_y);
            break;
        default:
            break;
    }
}

void Yasen_TaisyouKouho_Draw() {
    // Cursors go on enemy units marked as targets in nerai_mark, and then the enemy marks are
    // drawn again over them.
    const int n = Kassen_ButaiKazu_Get(1);
    for (int y = 1; y <= kTekiRetuMax; ++y) {
        for (int x = 0; x <= Gyou_Max(); ++x) {
            for (int u = 0; u < n; ++u) {
                const kassen_butai& b = kassen.side[1].butai[u];
                if (b.map_x == x && b.map_y == y && siji_sagyou.nerai_mark[u] == 1 && b.butai_33 == 1)
                    Yasen_Rect_Blt(YASEN_RECT_CURSOR, 0, b.gamen_x, b.gamen_y);
            }
        }
    }
    Yasen_TekiMark_Draw();
}

void Yasen_SeiryokuMei_Text(uint8_t left_right, char (&text)[32]) {
    // The attacker is on the right (1) unless the player defends (sikou_kougeki non-zero), in
    // which case it is on the left.
    const bool kougeki_migi = kassen.sikou_kougeki == 0;
    const bool kougeki = (left_right == 1) == kougeki_migi;
    if (kougeki)
        Seiryoku_Mei(kassen.kougeki_ke, kassen.kougeki_group, true, text);
    else
        Seiryoku_Mei(kassen.bougyo_ke, kassen.bougyo_group, false, text);
    const size_t len = strnlen(text, sizeof text);
    // Labels under 2 bytes, over 12 bytes or of odd length are dropped; a 14-byte name leaves that
    // side unnamed.
    if (len < 2 || len > 12 || len % 2 != 0)
        text[0] = '\0';
}

void Yasen_SeiryokuMei_Draw() {
    static constexpr int kCentre[2] = {352, 460};
    Moji_Byouga_Begin();
    for (uint8_t i = 0; i < 2; ++i) {
        char text[32];
        Yasen_SeiryokuMei_Text(i, text);
        const int len = static_cast<int>(strnlen(text, sizeof text));
        // Labels are centred at 4 pixels per byte: an 8-byte label centred at 352 starts at x 320.
        if (len != 0)
            Text(text, kCentre[i] - 4 * len, 394, kSiro);
    }
    Moji_Byouga_End();
}

void Yasen_ButaiList_Gyou(uint8_t side, uint8_t unit, yasen_list_gyou& out) {
    // Every field is cleared first, so a missing unit yields blank strings.
    out = {};
    const kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr)
        return;
    const int16_t g = Kassen_ButaiBusyo_Get(side, unit);
    char family[9];
    char given[9];
    Kassen_BusyoMei_Get(g, family, given);
    // The split half shows its general's family name with a fixed suffix instead of the full name.
    if (unit == kassen.rinji_butai[side])
        std::snprintf(out.mei, sizeof out.mei, "%s寄騎衆", family);
    else
        std::snprintf(out.mei, sizeof out.mei, "%s%s", family, given);
    const int busyo_teppou = Busyo_Teppou(g);
    const int grade = Busho_Id_Valid(g) ? static_cast<int8_t>(busho_table[g].grade_valour) : 0;
    if (side == 1) {
        // field_turns controls how much of an enemy is shown: under 1 only dashes, then soldiers,
        // guns from 2, morale from 3, fatigue from 4 and rank from 5. With 3, soldiers, guns and
        // morale show, and fatigue and rank are dashes.
        const int n = b->field_turns;
        if (n < 1)
            std::snprintf(out.mei, sizeof out.mei, "%s", "------------");
        std::snprintf(out.heisuu, sizeof out.heisuu, n >= 1 ? "%6d" : "------", b->heisuu);
        // An enemy in a split pair shows the smaller of its soldiers and guns. Otherwise it shows
        // the unit's guns when its soldiers outnumber its general's guns, and its soldiers when
        // they do not.
        const int teppou = RinjiPair(1, unit) ? (b->heisuu > b->teppou ? b->teppou : b->heisuu)
                                              : (b->heisuu > busyo_teppou ? b->teppou : b->heisuu);
        std::snprintf(out.teppou, sizeof out.teppou, n >= 2 ? "%4d" : "---", teppou);
        std::snprintf(out.siki, sizeof out.siki, n >= 3 ? "%3d" : "---", b->siki);
        std::snprintf(out.hirou, sizeof out.hirou, n >= 4 ? "%3d" : "---", b->hirou);
        if (n >= 5)
            Nouryoku_Rank_Draw(out.rank, g, 0, static_cast<int8_t>(grade));
        else
            std::snprintf(out.rank, sizeof out.rank, "%s", "--");
        return;
    }
    Nouryoku_Rank_Draw(out.rank, g, 0, static_cast<int8_t>(grade));
    std::snprintf(out.heisuu, sizeof out.heisuu, "%6d", b->heisuu);
    std::snprintf(out.siki, sizeof out.siki, "%3d", b->siki);
    std::snprintf(out.hirou, sizeof out.hirou, "%3d", b->hirou);
    int teppou = 0;
    // Own guns come from the general's count: capped at 9999, halved within a split pair when
    // fewer than the unit's soldiers, and otherwise never above the soldiers. 300 guns with 500
    // soldiers in a pair shows 150; 300 guns with 200 soldiers unsplit shows 200.
    if (busyo_teppou > kTeppouHyoujiMax) {
        teppou = kTeppouHyoujiMax;
    } else if (RinjiPair(0, unit)) {
        // For a general with a single gun, the split half shows 0, and the other unit of the pair
        // shows 1 when it has more soldiers.
        if (busyo_teppou == 1 && unit == kassen.rinji_butai[0]) {
            std::snprintf(out.teppou, sizeof out.teppou, "%s", "   0");
            return;
        }
        if (busyo_teppou < b->heisuu) {
            if (busyo_teppou == 1) {
                std::snprintf(out.teppou, sizeof out.teppou, "%s", "   1");
                return;
            }
            teppou = busyo_teppou / 2;
        } else {
            teppou = b->heisuu;
        }
    } else {
        teppou = busyo_teppou < b->heisuu ? busyo_teppou : b->heisuu;
    }
    std::snprintf(out.teppou, sizeof out.teppou, "%4d", teppou);
}

void Yasen_ButaiList_Draw() {
    Moji_Byouga_Begin();
    // The enemy list is drawn first; kX[0] puts side 0 on the right half and kX[1] puts side 1 on
    // the left.
    for (int side = 1; side >= 0; --side) {
        static constexpr int kX[2][6] = {{440, 584, 612, 670, 706, 742}, {40, 184, 212, 270, 304, 340}};
        const int top = Kassen_ItiranTop(side);
        const int n = Kassen_ButaiKazu_Get(side);
        // Up to 8 rows are drawn from the list's scroll top, stopping at the last unit.
        for (int r = 0; r < kListGyou && top + r < n; ++r) {
            const int u = top + r;
            const kassen_butai& b = kassen.side[side].butai[u];
            yasen_list_gyou gyou;
            Yasen_ButaiList_Gyou(static_cast<uint8_t>(side), static_cast<uint8_t>(u), gyou);
            Rgb mei = kSiro;
            if (side == 0) {
                // The selected own unit's name is red; each later test below overrides that colour
                // in its own step.
                if (u == kassen.sentaku_butai)
                    mei = kAka;
                if (sys_joutai.sub_state == kYasenSubRinji &&
                    sys_joutai.meirei_bangou == kYasenStepRinjiDaihyou)
                    mei = RinjiKouho(u) ? kSiro : kHai;
                if (sys_joutai.sub_state == kYasenSubRinji &&
                    sys_joutai.meirei_bangou == kYasenStepRinjiMember) {
                    mei = kHai;
                    // While members are being chosen, candidates other than the representative are
                    // white, or red once chosen; the index is bounded by kRinjiSentakuCount.
                    if (RinjiKouho(u) && u != rinji_hensei.rinji_daihyou)
                        mei = u < kRinjiSentakuCount && rinji_hensei.rinji_sentaku[u] == 1 ? kAka : kSiro;
                }
                if (sys_joutai.sub_state == kYasenSubYobi &&
                    sys_joutai.meirei_bangou == kYasenStepYobiKettei && kassen.sentaku_butai != kKassenNasi)
                    mei = u == siji_sagyou.yasen_sentaku ? kAka : kSiro;
            }
            // The figures turn grey once turn_joutai or haisou is 1, while the name keeps its
            // colour.
            const Rgb rest = Yobareta(b) ? kHai : mei;
            const int y = kListY + kListPitch * r;
            const int* x = kX[side];
            Text(gyou.mei, x[0], y, mei);
            Text(gyou.rank, x[1], y, rest);
            Text(gyou.heisuu, x[2], y, rest);
            Text(gyou.teppou, x[3], y, rest);
            Text(gyou.siki, x[4], y, rest);
            Text(gyou.hirou, x[5], y, rest);
        }
    }
    Moji_Byouga_End();
}

int Yasen_ButaiListMark_Get(uint8_t side, uint8_t unit) {
    const kassen_butai* b = Kassen_Butai_Get(side, unit);
    if (b == nullptr)
        return -1;
    // haisou gives icon 10, and haiti_kind 1 to 3 gives icons 7 to 9. Row 0 gives 7, and rows 1 to
    // 7 give 0 to 6, so row 3 gives icon 2. Off the field or beyond row 7 there is no icon (−1).
    if (b->haisou == 1)
        return 10;
    if (b->haiti_kind >= 1 && b->haiti_kind <= 3)
        return 6 + b->haiti_kind;
    // An enemy unit off the field in column 0 is one of its reserves.
    if (side == 1 && b->map_y == 0 && b->map_x == kSotoMasu)
        return 7;
    if (b->map_x == kSotoMasu)
        return -1;
    if (b->map_x == 0)
        return 7;
    return b->map_x <= 7 ? b->map_x - 1 : -1;
}

void Yasen_ButaiListMark_Draw() {
    for (int side = 0; side < 2; ++side) {
        const int top = Kassen_ItiranTop(side);
        const int n = Kassen_ButaiKazu_Get(side);
        for (int r = 0; r < kListGyou && top + r < n; ++r) {
            const int icon =
                Yasen_ButaiListMark_Get(static_cast<uint8_t>(side), static_cast<uint8_t>(top + r));
            if (icon >= 0)
                Yasen_Rect_Blt(YASEN_RECT_ICON, icon, side == 1 ? 16 : 416, kListIconY + kListPitch * r);
        }
    }
}

void Yasen_BarButton_Draw() {
    const int8_t sub = sys_joutai.sub_state;
    // In these three sub-states the message bar is drawn over the whole bar and nothing else
    // follows.
    if (sub == kYasenSubBetudou || sub == kYasenSubYobi || sub == kYasenSubTaikyaku) {
        Yasen_Rect_Blt(YASEN_RECT_MES_BAR, 0, 0, 572);
        return;
    }
    // The block at (738, 572) uses a different picture on the player's turn than at other times.
    Yasen_Rect_Blt(kassen.player_teban == 1 ? YASEN_RECT_BLOCK_TEBAN : YASEN_RECT_BLOCK_KAKUSI, 0, 738, 572);
    if (kassen.player_teban == 1) {
        static constexpr yasen_rect_id kBar[4] = {YASEN_RECT_BAR_TUGI, YASEN_RECT_BAR_YOBI,
                                                  YASEN_RECT_BAR_BETUDOU, YASEN_RECT_BAR_TAIKYAKU};
        for (uint8_t i = 0; i < 4; ++i) {
            const kassen_button& b = kassen.gamen_button[i];
            // A pressed button draws lit, an available one draws normal, and an unavailable one is
            // not drawn.
            if (b.pressed == 1)
                Yasen_Rect_Blt(kBar[i], kYasenLookLit, b.x, b.y);
            else if (Yasen_BarButton_Kanou(i) == 1)
                Yasen_Rect_Blt(kBar[i], kYasenLookNormal, b.x, b.y);
        }
    }
    if (kassen.gamen_button[YASEN_BTN_HAI].pressed == 1)
        Yasen_Rect_Blt(YASEN_RECT_HAI_OSI, 0, 740, 574);
    else if (kassen.gamen_button[YASEN_BTN_IIE].pressed == 1)
        Yasen_Rect_Blt(sub == kYasenSubPlayer ? YASEN_RECT_OWARI_OSI : YASEN_RECT_IIE_OSI, 0, 770, 574);
    // The formation sub-state covers the Yes/No area last.
    if (sub == kYasenSubJinkei)
        Yasen_Rect_Blt(YASEN_RECT_BLOCK_JINKEI, 0, 738, 572);
}

void Yasen_PlayerTeban_Reset() {
    // -1 makes the next banner start a fresh 2000 ms wait.
    teban_wait = -1;
}

void Yasen_PlayerTeban_Draw() {
    if (sys_joutai.meirei_bangou == kYasenStepTebanKaisi) {
        Yasen_KougekiBanner_Draw(0);
        // Time_Wait gets 1 only on the banner's first frame and 0 after that. When the wait is
        // over, the step moves on and the byte returns to -1 for the next turn.
        if (teban_wait == -1)
            teban_wait = 1;
        const bool owari = Time_Wait(teban_wait == 1 ? 1 : 0, kBannerMs);
        teban_wait = 0;
        if (owari) {
            teban_wait = -1;
            sys_joutai.meirei_bangou = kYasenStepKaisi;
        }
        return;
    }
    // Outside the banner step, the command menus are drawn only while an own unit is selected.
    if (kassen.sentaku_butai != kKassenNasi)
        Yasen_CommandMenu_Draw();
}

void Yasen_CommandMenu_Draw() {
    // Both menus are drawn if both frame buttons are pressed.
    if (kassen.gamen_button[YASEN_BTN_MENU].pressed == 1)
        Menu_Draw(YASEN_BTN_MENU, YASEN_BTN_KOUGEKI, YASEN_BTN_KIJIN);
    if (kassen.gamen_button[YASEN_BTN_LANE_MENU].pressed == 1)
        Menu_Draw(YASEN_BTN_LANE_MENU, YASEN_BTN_LANE_KOUGEKI, YASEN_BTN_LANE_KIJIN);
}
