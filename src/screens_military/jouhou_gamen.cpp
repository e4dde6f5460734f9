// The information screens: the per-frame drawing of the screen open, its 28-row list with the
// colours of each screen, the blinking marks of a chosen group's castles, and the clicks on the
// list and its header row.
#include "screens_military/jouhou_gamen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/gyou_iro.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen/jouhou_gyou.h"
#include "cmdscreen/nouryoku_rank.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_waku.h"
#include "cmdscreen/siro_panel.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/gunji_gamen_joutai.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/kuni_map.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/syuukei_busho.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "map/kuni_piece.h"
#include "map/map_mark.h"
#include "map/map_view.h"
#include "screens_military/daimyouk_gyou.h"
#include "ui/hit_rect.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"

namespace {

// The number of row marks the work area holds; both the clearing and the marking in Sentaku stay
// within it.
constexpr int kMarkCells = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
// The pointer counts as on a visible row from that row's top y through y + 14.
constexpr int kRowLast = 14;
// The list's x span and the header band's y span, shared by Row_Under and On_Header.
constexpr int16_t kListLeft = 492;
constexpr int16_t kListRight = 778;
constexpr int16_t kHeaderTop = 100;
constexpr int16_t kHeaderBottom = 114;
// The list kind passed to every scroll bar call of these screens.
constexpr uint8_t kListKind = 0;
constexpr int kFont = 2;
// Step 1 means a row is chosen and its details strip is drawn; step 2 is screen 94's whole-country
// view of a house, where the list is hidden.
constexpr int8_t kStepSentaku = 1;
constexpr int8_t kStepKuni = 2;

// The panel kinds whose header bands carry the columns' captions (0 has none).
constexpr uint8_t kWakuDaimyouk = 0;
constexpr uint8_t kWakuBushog = 1;
constexpr uint8_t kWakuBusyo = 2;

using namespace gyou;

// Screen 92's columns.
constexpr int kBushogNameX = 490;
// Left x of screen 92's name, leader, kokudaka and province columns.
constexpr int kBushogLeaderX = 576;
constexpr int kBushogKokudakaX = 664;
constexpr int kBushogKuniX = 732;

// The blinking marks: shown while the counter is above 4, the counter back to 0 above 8.
constexpr uint8_t kTenmetuMiseru = 4;
// Counted by Jouhou_BushogSiroMark_Draw: four hidden calls, then five shown, then a fresh cycle.
constexpr uint8_t kTenmetuOwari = 8;

// The execution number of the open screen, 91 to 94 on these screens.
int8_t Gamen() {
    return siji_sentaku.meirei_bangou_jikkou;
}

// The visible row the pointer is on with its list index, or -1.
int Row_Under() {
    // Scans the visible rows from the top and returns the first whose band holds the pointer and
    // whose index is a filled entry. For example, with busyo_top 10 and the pointer on visible row
    // 3, index 13 is returned only if busyo_kazu is above 13.
    if (!In_Range(mouse_joutai.x, kListLeft, kListRight))
        return -1;
    for (int i = 0; i < JOUHOU_GYOU_KAZU; ++i) {
        const int e = siji_sagyou.busyo_top + i;
        if (In_Range(mouse_joutai.y, Jouhou_Gyou_Y(i), Jouhou_Gyou_Y(i) + kRowLast) && e >= 0 &&
            e < siji_sagyou.busyo_kazu && e < BUSHO_MAX)
            return e;
    }
    return -1;
}

bool On_Header() {
    return In_Range(mouse_joutai.x, kListLeft, kListRight) &&
           In_Range(mouse_joutai.y, kHeaderTop, kHeaderBottom);
}

void Prompt(const char* text) {
    // The prompt line sits at (8, 580) in font 1, white.
    Moji_Text_Out(text, 8, 580, 1, 255, 255, 255);
}

void Daimyouk_Rows() {
    // Jouhou_Gyou_Each hands each visible list index with its row y; the list entry is a house id.
    Jouhou_Gyou_Each([](int e, int y) {
        Daimyouk_Gyou_Draw(static_cast<int8_t>(siji_sagyou.busyo_list[e]), y, Jouhou_Gyou_Marked(e),
                           DAIMYOUK_GYOU_JOUHOU);
    });
}

// Screen 92's kokudaka colour: the relation of the player's house toward the group's house, or,
// for a group of no house, the kind of its last relation slot naming the player's house.
iro Bushog_Iro(const bushog& g) {
    // A group with no house scans every slot, so the last slot naming the player's house decides.
    // Kinds 1 and 2 give red, 3 blue, and anything else, including no such slot (-1), white.
    const int8_t player = sys_joutai.player_house;
    if (g.house == DAIMYOUK_NONE) {
        int kind = -1;
        for (const bushog_kankei_daimyou& s : g.house_slots) {
            if (s.house == player)
                kind = s.kind;
        }
        return kind == 1 || kind == 2 ? kRed : kind == 3 ? kBlue : kWhite;
    }
    // An invalid house or player id falls back to white before daimyouk_table is indexed.
    if (!Daimyouk_Check(g.house, "Jouhou_BushogList_Draw") || !Daimyouk_Id_Valid(player))
        return kWhite;
    return Kankei_Gyou_Iro(daimyouk_table[player].kankei[g.house].kind, kWhite);
}

void Out(const char* text, int x, int y, iro c) {
    Moji_Text_Out(text, x, y, kFont, c.r, c.g, c.b);
}

// An invalid group id leaves the row blank; a marked row draws its name and leader in red.
void Bushog_Row(int16_t id, int y, bool marked) {
    if (!Bushog_Check(id, "Jouhou_BushogList_Draw"))
        return;
    const bushog& g = bushog_table[id];
    const iro row = marked ? kRed : kWhite;
    char text[40];
    Namae_Field_Copy(text, g.name, BUSHOG_NAME_LEN);
    Out(text, kBushogNameX, y, row);
    // The leader column stays empty unless the leader is a valid general.
    if (Busho_Set_Check(g.leader, "Jouhou_BushogList_Draw")) {
        Busyo_Simei_Get(g.leader, text, sizeof text);
        Out(text, kBushogLeaderX, y, row);
    }
    // The group's kokudaka in 10,000 koku, kept in the field its funds share.
    Kokudaka_Text_Get(g.money, text, sizeof text);
    // The kokudaka keeps its relation colour even on a marked row.
    Out(text, kBushogKokudakaX, y, Bushog_Iro(g));
    // The province column needs both a valid main castle and a valid province.
    if (Siro_Set_Check(g.main_castle, "Jouhou_BushogList_Draw") &&
        Kuni_Check(siro_table[g.main_castle].province, "Jouhou_BushogList_Draw")) {
        Namae_Field_Copy(text, kuni_table[siro_table[g.main_castle].province].name, KUNI_NAME_LEN);
        Out(text, kBushogKuniX, y, kWhite);
    }
}

// The castle of a marked row's house or group, and its province map with the part that shows it.
void Kuni_Show(int16_t castle) {
    // The province map is loaded only for a valid castle, but the view switches to the province
    // view either way.
    if (Siro_Set_Check(castle, "Jouhou_List_Click") &&
        Kuni_Check(siro_table[castle].province, "Jouhou_List_Click")) {
        Map_BunkatuZu_Select(castle);
        Map_Kuni_Load(siro_table[castle].province);
    }
    map_gamen.view_kind = MAP_VIEW_KUNI;
}

void Sentaku(int e) {
    // Clears only the marks of filled rows, clamped to the array; a negative count clears nothing.
    std::memset(siji_sagyou.gyou_sentaku, 0,
                static_cast<size_t>(std::clamp<int>(siji_sagyou.busyo_kazu, 0, kMarkCells)));
    // An index past the mark array is still recorded as chosen_row, just left unmarked.
    if (e < kMarkCells)
        siji_sagyou.gyou_sentaku[e] = 1;
    siji_sagyou.chosen_row = static_cast<int16_t>(e);
    // Step 1 makes the next Jouhou_Gamen_Main draw this row's details strip.
    siji_sagyou.siji_step = kStepSentaku;
    click_oto_flag = 1;
    const int16_t id = siji_sagyou.busyo_list[e];
    switch (Gamen()) {
        case JOUHOU_DAIMYOUK:
            Jouhou_Daimyouk_Select(static_cast<int8_t>(id));
            if (Daimyouk_Check(id, "Jouhou_List_Click"))
                Kuni_Show(daimyouk_table[id].main_castle);
            break;
        case JOUHOU_BUSHOG:
            Jouhou_Bushog_Select(id);
            if (Bushog_Check(id, "Jouhou_List_Click"))
                Kuni_Show(bushog_table[id].main_castle);
            break;
        case JOUHOU_BUSYO:
            // Kuni_Show validates the general's castle, so no check is needed here.
            Jouhou_Busyo_Select(id);
            Kuni_Show(Busyo_Siro_Get(id));
            break;
        // Screen 94 goes to step 2; the next release in Jouhou_List_Click brings it back to step
        // 1.
        case JOUHOU_GAIKOU:
            Jouhou_Daimyouk_Select(static_cast<int8_t>(id));
            // The house's provinces on the whole-country map.
            map_gamen.view_kind = MAP_VIEW_ZENKOKU;
            siji_sagyou.siji_step = kStepKuni;
            break;
        default:
            break;
    }
}

// Sorting drops every mark and returns to step 0, so the details strip stops drawing until a row
// is chosen again.
void Header_Sort() {
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    siji_sagyou.siji_step = 0;
    const int16_t x = mouse_joutai.x;
    switch (Gamen()) {
        case JOUHOU_DAIMYOUK:
        // Screens 91 and 94 list houses, so they share the house columns.
        case JOUHOU_GAIKOU:
            Itiran_Daimyou_Sort(Itiran_DaimyouColumn_Get(x));
            break;
        case JOUHOU_BUSHOG:
            Itiran_Busyog_Sort(Itiran_BusyogColumn_Get(x));
            break;
        case JOUHOU_BUSYO:
            Itiran_Busyo_Sort(Itiran_BusyoColumn_Get(x));
            break;
        default:
            break;
    }
}

}  // namespace

// Draw order per frame: the details strip (step 1 only), then the panel frame and list, then the
// cover over the Yes and No buttons, then the scroll bar unless in step 2.
void Jouhou_Gamen_Main() {
    const int8_t step = siji_sagyou.siji_step;
    const int8_t gamen = Gamen();
    if (step == kStepSentaku) {
        // chosen_row is range-checked before busyo_list is indexed; otherwise the id is -1.
        const int16_t id = siji_sagyou.chosen_row >= 0 && siji_sagyou.chosen_row < BUSHO_MAX
                               ? siji_sagyou.busyo_list[siji_sagyou.chosen_row]
                               : int16_t{-1};
        switch (gamen) {
            case JOUHOU_DAIMYOUK:
                Jouhou_Syousai_Draw(0);
                break;
            case JOUHOU_BUSHOG:
                Jouhou_Syousai_Draw(1);
                // Only screen 92 blinks marks, on the castles of the chosen group in its main
                // castle's province.
                if (Bushog_Id_Valid(id) && Siro_Id_Valid(bushog_table[id].main_castle))
                    Jouhou_BushogSiroMark_Draw(1, siro_table[bushog_table[id].main_castle].province, id);
                break;
            case JOUHOU_BUSYO:
                Jouhou_BusyoSyousai_Draw();
                break;
            case JOUHOU_GAIKOU:
                Jouhou_Syousai_Draw(2);
                break;
            default:
                break;
        }
    }
    switch (gamen) {
        case JOUHOU_DAIMYOUK:
            Gamen_Waku_Draw(kWakuDaimyouk);
            Jouhou_DaimyoukList_Draw();
            break;
        case JOUHOU_BUSHOG:
            Gamen_Waku_Draw(kWakuBushog);
            Jouhou_BushogList_Draw();
            break;
        case JOUHOU_BUSYO:
            Gamen_Waku_Draw(kWakuBusyo);
            Jouhou_BusyoList_Draw();
            break;
        case JOUHOU_GAIKOU:
            // In step 2 the list gives way to the relation strip and the highlighted provinces.
            if (step == kStepKuni) {
                Jouhou_Syousai_Draw(2);
                Map_KouhoKuni_Draw();
            } else {
                Gamen_Waku_Draw(kWakuDaimyouk);
                Jouhou_GaikouList_Draw();
            }
            break;
        default:
            break;
    }
    // No Yes or No button while a list is browsed.
    Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_PAIR_COVER);
    // Step 2 shows no list, so it draws no scroll bar.
    if (step == kStepKuni)
        return;
    // The bar is redrawn at the wheel's step once per wheel event, then the flag is cleared.
    if (wheel_joutai.pending == 1) {
        List_ScrollBar_Draw(kListKind, static_cast<int8_t>(wheel_joutai.step));
        wheel_joutai.pending = 0;
    }
    // The thumb is sized from the entry count against the visible rows.
    List_ScrollThumb_Draw(kListKind, kSijiKitSurface, siji_sagyou.busyo_kazu, JOUHOU_GYOU_KAZU);
    List_ScrollButton_Draw(kListKind);
}

void Jouhou_List_Click() {
    // In step 2 any release returns to step 1 and the province view; chosen_row is kept, so the
    // same strip is drawn again.
    if (siji_sagyou.siji_step == kStepKuni) {
        siji_sagyou.siji_step = kStepSentaku;
        map_gamen.view_kind = MAP_VIEW_KUNI;
        return;
    }
    // The row test and the header test both run on the same release.
    const int e = Row_Under();
    if (e >= 0)
        Sentaku(e);
    if (On_Header())
        Header_Sort();
}

void Jouhou_Gamen_Click() {
    // While the button is dragged, the list ignores the click, but the scroll bar calls below run
    // on every call.
    if (siji_sentaku.drag_flag != 1) {
        if (siji_sentaku.button_held == 1)
            Jouhou_List_Hover();
        else
            Jouhou_List_Click();
    }
    List_ScrollButton_Hit(kListKind);
    List_ScrollBar_Drag(kListKind);
    List_ScrollBar_End(kListKind);
}

void Jouhou_List_Hover() {
    // A press only plays the click sound; the choice waits for the release.
    if (siji_sagyou.siji_step == kStepKuni || Row_Under() >= 0 || On_Header())
        click_oto_flag = 1;
}

void Jouhou_DaimyoukList_Draw() {
    // Begin and End bracket each batch of text output.
    Moji_Byouga_Begin();
    Daimyouk_Rows();
    Prompt("情報を確認したい大名家を選択して下さい");
    Moji_Byouga_End();
}

void Jouhou_GaikouList_Draw() {
    Moji_Byouga_Begin();
    Daimyouk_Rows();
    Prompt("外交関係を確認したい大名家を選択して下さい");
    Moji_Byouga_End();
}

void Jouhou_BushogList_Draw() {
    Moji_Byouga_Begin();
    Jouhou_Gyou_Each([](int e, int y) { Bushog_Row(siji_sagyou.busyo_list[e], y, Jouhou_Gyou_Marked(e)); });
    Prompt("情報を確認したい外様・豪族一族を選択して下さい");
    Moji_Byouga_End();
}

void Jouhou_BusyoList_Draw() {
    // The general rows draw themselves, so only the prompt sits inside the text bracket.
    Jouhou_BusyoGyouList_Draw(JOUHOU_GYOU_ITIRAN);
    Moji_Byouga_Begin();
    Prompt("情報を確認したい武将を選択して下さい");
    Moji_Byouga_End();
}

void Jouhou_BushogSiroMark_Draw(int row, int8_t province, int16_t group) {
    // Trace: counts 1 to 4 draw nothing, 5 to 9 draw, and at 9 the counter drops to 0, so the next
    // call counts 1.
    ++jouhou_tenmetu;
    if (jouhou_tenmetu > kTenmetuMiseru && Kuni_Id_Valid(province)) {
        // Row 1 draws the rally mark and any other row the target mark.
        const gazou_ryouiki_id marker = row == 1 ? RYOUIKI_MARK_RALLY : RYOUIKI_MARK_TARGET;
        auto mark = [&](int16_t castle, map_zahyou at) {
            // Only castles held by this group are marked, 92 pixels below their map position.
            if (Siro_Id_Valid(castle) && siro_table[castle].group == group)
                Gamen_Ryouiki_Blt(at.x, at.y + 92, MAP_MARK_SURFACE, marker, 0, 1);
        };
        // The province's castles come from two ranges: one indexing siro_mark_zahyou directly, one
        // indexing map_mark_list2. Each range is clamped to 0 and to its table's size.
        const map_range r = kuni_siro_range[province];
        for (int c = std::max<int>(r.first, 0); c < r.end && c < SIRO_MAX; ++c)
            mark(static_cast<int16_t>(c), siro_mark_zahyou[c]);
        const map_range r2 = map_mark_range2[province];
        for (int s = std::max<int>(r2.first, 0); s < r2.end && s < MAP_MARK_LIST2_MAX; ++s)
            mark(map_mark_list2.siro[s], map_mark_list2.zahyou[s]);
    }
    if (jouhou_tenmetu > kTenmetuOwari)
        jouhou_tenmetu = 0;
}
