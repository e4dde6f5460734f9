// 出陣's drawing: the markers, list frames and scroll bars of each step, the castle, candidate and
// member lists, the set-up panel's rows, the prompt lines and the attack warning.
#include <algorithm>
#include <cstdio>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/nouryoku_rank.h"
#include "cmdscreen/siji_waku.h"
#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/kougeki_kuni.h"
#include "cmdscreen_rules/syutujin_kouho.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_kirikae.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/namae_field.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/siro_route.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "screens_military/syutujin_gamen.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"
#include "ui/slider.h"

namespace {

// Font index used by every piece of text that goes through Out, so all list rows and panel rows
// share one face.
constexpr int kFont = 2;
// Font index passed to Prompt_Out only for the warning that the house lacks the funds to march.
constexpr int kFontKiken = 0;
// Frame id given to Gamen_Waku_Draw on the steps that show a castle list (rally castle,
// house-direct castle, peasant castle).
constexpr uint8_t kWakuSiro = 10;
// Rows on one page: the list loops stop after this many rows, and the scroll thumb is sized
// against it.
constexpr int kShown = SENRYAKU_LIST_ROWS;
// Upper bound for Marked, so a row index beyond the mark array never reads past it and counts as
// unmarked.
constexpr int kMarkCells = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
// The prompt's total shows at most five digits.
constexpr uint32_t kGoukeiHyoujiMax = 99999;
// Guns are capped here so the count fits its "%4d" column.
constexpr uint16_t kTeppouHyoujiMax = 9999;
// Route distances above this are shown as this value, keeping them inside the "%2d" column.
constexpr uint8_t kRouteMax = 40;

// The castle lists' columns.
constexpr int kSiroKuniX = 490;
constexpr int kSiroNameX = 548;
constexpr int kSiroLvX = 614;
constexpr int kSiroHeiX = 668;
constexpr int kSiroKyoriX = 742;
// The general lists' columns.
constexpr int kNameX = 370;
constexpr int kMibunX = 488;
constexpr int kRankX[3] = {532, 548, 564};
constexpr int kLvX = 580;
constexpr int kTyuuseiX = 598;
constexpr int kHeiX = 624;
constexpr int kTeppouX = 668;
constexpr int kBasyoKuniX = 696;
constexpr int kBasyoSiroX = 728;

// The set-up panel: the general's name, the six source rows.
constexpr int kPanelX = 480;
constexpr int kPanelY = 306;
constexpr int kPanelNameX = 494;
constexpr int kPanelNameY = 320;
constexpr int kGenY0 = 370;
constexpr int kGenKuniX = 500;
constexpr int kGenSiroX = 542;
constexpr int kGenHeiX = 634;
constexpr int kGenKyoriX = 698;
constexpr int kWariaiDrawX = 730;
constexpr int kHatamotoX = 716;
constexpr int kHatamotoY = 538;
// The source buttons: peasant, guard, house-direct at their places, with the fixed piece.
constexpr int kNouheiX = 492;
constexpr int kNouheiY = 508;
constexpr int kHatamotoButtonX = 644;
constexpr int kTyokuzokuY = 540;
// The warning's window of work surface 3.
constexpr int kKikenSurface = 3;

constexpr int kSourceHatamoto = 4;
constexpr int kSourceTyokuzoku = 5;
// The panel sources that have their own castle and ratio button. Row 0 (computed on the fly) and
// row 4 (guard) are left out. Panel_Remeasure and Senryaku_SetteiPanel_Draw both walk this table,
// and the latter uses the position in it (0 to 3) as the index into gamen_work.button_pressed.
constexpr int kWariaiSources[4] = {1, 2, 3, 5};

// An RGB colour carried by value into Out and split into the three channels Moji_Text_Out takes.
struct iro {
    int r;
    int g;
    int b;
};
constexpr iro kSiro = {255, 255, 255};
constexpr iro kAka = {255, 0, 0};
constexpr iro kHai = {128, 128, 128};

void Out(const char* text, int x, int y, iro c) {
    Moji_Text_Out(text, x, y, kFont, c.r, c.g, c.b);
}

// Row i counts from the first visible row, not from the start of the list: with the list scrolled,
// row 0 is drawn at Y0, row 2 at Y0 plus twice the pitch.
int Gyou_Y(int i) {
    return SENRYAKU_LIST_Y0 + SENRYAKU_LIST_PITCH * i;
}

// A row counts as chosen when its cell is neither 0 nor 0xFF, since the step backs and the cancel
// fill the cells with 0xFF to unmark them. Callers pass the absolute list index (top plus row),
// not the on-screen row.
bool Marked(int row) {
    return row >= 0 && row < kMarkCells && siji_sagyou.gyou_sentaku[row] != 0 &&
           siji_sagyou.gyou_sentaku[row] != 0xFF;
}

// Rounds up to the next hundred: 0 stays 0, 1 and 100 both give 100, 101 gives 200.
uint32_t Hyaku(uint32_t v) {
    return (v + 99u) / 100u * 100u;
}

// Leaves an empty name when the house id fails its check, so the warning line still formats.
void Daimyouk_Namae(int house, char (&out)[DAIMYOUK_NAME_LEN + 1]) {
    out[0] = '\0';
    if (Daimyouk_Check(house, "Senryaku_Syutujin_Text"))
        Namae_Field_Copy(out, daimyouk_table[house].name, DAIMYOUK_NAME_LEN);
}

// A castle with its province: "<castle>城(<province>国)" pieces.
struct siro_kuni {
    char siro[SIRO_NAME_LEN + 1] = {};
    char kuni[8] = {};
};
// The province name is filled only when the castle's name lookup succeeded; otherwise both pieces
// stay empty strings.
siro_kuni Siro_Kuni(int16_t castle) {
    siro_kuni n;
    if (gunbi::Siro_Namae(castle, n.siro))
        gunbi::Kuni_Namae(siro_table[castle].province, n.kuni);
    return n;
}

// Wheel input is applied to the list before the thumb is drawn for count entries at kShown rows
// per page, then the scroll buttons are drawn.
void Scroll_Bar(uint8_t kind, int16_t count) {
    List_Wheel_Apply(kind, kListKindNone);
    List_ScrollThumb_Draw(kind, kSijiKitSurface, count, kShown);
    List_ScrollButton_Draw(kind);
}

// The castle count is clamped to [0, SIRO_MAX] and a negative top is read as 0. A row whose castle
// id fails the check is skipped and left blank but still uses its screen slot.
void Siro_List_Draw() {
    const int n = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
    const int top = std::max<int>(siji_sagyou.castle_top, 0);
    for (int i = 0; i < kShown && top + i < n; ++i) {
        const int16_t c = siji_sagyou.castle_list[top + i];
        if (!Siro_Check(c, "Senryaku_Syutujin_Text"))
            continue;
        const siro& s = siro_table[c];
        const iro col = Marked(top + i) ? kAka : kSiro;
        const siro_kuni nm = Siro_Kuni(c);
        char text[24];
        const int y = Gyou_Y(i);
        Out(nm.kuni, kSiroKuniX, y, col);
        Out(nm.siro, kSiroNameX, y, col);
        std::snprintf(text, sizeof text, "%3d/%d", s.level, s.max_level);
        Out(text, kSiroLvX, y, col);
        std::snprintf(text, sizeof text, "%6d", s.heisuu_coarse);
        Out(text, kSiroHeiX, y, col);
        // Distance from this candidate castle to the attack target along the player house's
        // routes.
        const uint8_t r = Siro_Route_Kyori(c, siji_sagyou.attack_castle, sys_joutai.player_house);
        std::snprintf(text, sizeof text, "%2d", std::min(r, kRouteMax));
        Out(text, kSiroKyoriX, y, col);
    }
}

// One general's row of the candidate (kouho) or member list.
void Busyo_Gyou(int16_t g, int row, int y, bool kouho) {
    // The caller has already checked g, so the table is indexed directly.
    const busho& b = busho_table[g];
    const bool marked = Marked(row);
    const iro col = marked ? kAka : kSiro;
    char text[40];
    Busyo_Simei_Get(g, text, sizeof text);
    Out(text, kNameX, y, col);
    // A general for whom Engun_Busyo_Check returns 1 shows "援軍" in place of his status word.
    const char* mibun = Engun_Busyo_Check(g) == 1 ? "援軍" : Busyo_MibunGo_Get(g);
    iro mibun_col = col;
    // Only in the candidate list does a general passing Busyo_Soudaisyou_Check get a tinted status
    // colour, with a separate tint when his row is marked.
    if (kouho && Busyo_Soudaisyou_Check(g) == 1)
        mibun_col = marked ? iro{255, 0, 155} : iro{255, 255, 155};
    Out(mibun, kMibunX, y, mibun_col);
    const uint8_t grades[3] = {b.grade_valour, b.grade_leadership, b.grade_strategy};
    for (uint8_t k = 0; k < 3; ++k) {
        char cell[kNouryokuRankTextBytes] = {};
        Nouryoku_Rank_Draw(cell, g, k, static_cast<int8_t>(grades[k]));
        Out(cell, kRankX[k], y, col);
    }
    std::snprintf(text, sizeof text, "%2d", b.rank);
    Out(text, kLvX, y, col);
    char mark[4];
    if (Busyo_TyuuseiMark_Get(g, mark) == 1)
        Out(mark, kTyuuseiX, y, col);
    uint32_t hei = 0;
    iro hei_col = col;
    // Candidates show what source 0 would raise toward the rally castle. Members show their stored
    // march soldiers. Both are rounded up to hundreds.
    if (kouho) {
        hei = Hyaku(Busyo_HeigenHeisuu_Get(0, g, siji_sagyou.rally_castle));
        const int16_t at = Busyo_Siro_Get(g);
        // A candidate stationed at a castle other than the rally castle is greyed until he is
        // marked.
        if (b.stationed == 1 && at != siji_sagyou.rally_castle && !marked)
            hei_col = kHai;
    } else {
        hei = Hyaku(b.march_soldiers);
    }
    std::snprintf(text, sizeof text, "%5u", static_cast<unsigned>(hei));
    Out(text, kHeiX, y, hei_col);
    std::snprintf(text, sizeof text, "%4d", std::min<int>(b.guns, kTeppouHyoujiMax));
    Out(text, kTeppouX, y, col);
    const int16_t at = Busyo_Siro_Get(g);
    if (Siro_Id_Valid(at)) {
        const siro_kuni nm = Siro_Kuni(at);
        Out(nm.kuni, kBasyoKuniX, y, col);
        Out(nm.siro, kBasyoSiroX, y, col);
    }
}

// The rows of the general list; the sum of the shown march totals.
uint32_t Busyo_List_Draw(bool kouho) {
    // Only one page is drawn, but the returned sum covers every valid entry in the list. Each
    // total is rounded up before adding, so 150 and 220 give 200 + 300 = 500. The sum is capped
    // for the prompt's five digits.
    const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
    const int top = std::max<int>(siji_sagyou.busyo_top, 0);
    for (int i = 0; i < kShown && top + i < n; ++i) {
        const int16_t g = siji_sagyou.busyo_list[top + i];
        if (Busho_Check(g, "Senryaku_Syutujin_Text"))
            Busyo_Gyou(g, top + i, Gyou_Y(i), kouho);
    }
    uint32_t sum = 0;
    for (int i = 0; i < n; ++i) {
        if (Busho_Id_Valid(siji_sagyou.busyo_list[i]))
            sum += Hyaku(busho_table[siji_sagyou.busyo_list[i]].march_soldiers);
    }
    return std::min(sum, kGoukeiHyoujiMax);
}

// The format must take the castle name first and the province name second.
void Prompt_Siro(const char* format, int16_t castle) {
    const siro_kuni t = Siro_Kuni(castle);
    char line[160];
    std::snprintf(line, sizeof line, format, t.siro, t.kuni);
    senryaku::Prompt_Out(line);
}

// Once the mark count reaches the maximum, a limit notice replaces the target and rally line.
// hai_iie_flag at 0 picks the longer notice that also asks for a possible commander.
void Kouho_Text() {
    Busyo_List_Draw(true);
    if (siji_sagyou.mark_count >= SYUTUJIN_NINZUU_MAX) {
        if (hai_iie_flag == 0)
            senryaku::Prompt_Out(
                "一度に出陣できる武将は十二人までです(総大将になれる武将を最低一人入れてください)");
        else
            senryaku::Prompt_Out("一度に出陣できる武将は十二人までです");
        return;
    }
    const siro_kuni t = Siro_Kuni(siji_sagyou.attack_castle);
    const siro_kuni r = Siro_Kuni(siji_sagyou.rally_castle);
    char line[160];
    std::snprintf(line, sizeof line, "出陣する武将を選択して下さい　※目標城：%s城(%s国) 集結城：%s城(%s国)",
                  t.siro, t.kuni, r.siro, r.kuni);
    senryaku::Prompt_Out(line);
}

// The list is always drawn. With prompt false (the panel and guard-soldier steps), those steps
// print their own prompt instead.
void Member_Text(bool prompt) {
    const uint32_t sum = Busyo_List_Draw(false);
    if (!prompt)
        return;
    // The checks run in order. No leader or pay gives the funds warning. A pending screen switch
    // gives no prompt. A second strategy phase blocks per-general setup. Only otherwise does the
    // cost line appear.
    if (siji_sagyou.leader_or_pay == 0) {
        senryaku::Prompt_Out("当家の資金が足らず出陣する事ができません", true, kFontKiken);
        return;
    }
    if (gamen_kirikae.pending == 1)
        return;
    if (sys_joutai.second_strategy == 1) {
        senryaku::Prompt_Out("セカンドインパルスのため、武将個人の出陣設定はできません");
        return;
    }
    char line[160];
    std::snprintf(
        line, sizeof line,
        "出陣する武将の設定をする際は、武将名をクリックして下さい。消費CP%2d　消費資金%6d  総出陣兵士数%5u",
        siji_kouho.cp_cost, static_cast<int>(siji_kouho.money_cost), static_cast<unsigned>(sum));
    senryaku::Prompt_Out(line);
}

// The panel's six source rows.
void Panel_Text() {
    const int16_t g = siji_sagyou.panel_general;
    if (!Busho_Check(g, "Senryaku_Syutujin_Text"))
        return;
    const busho& b = busho_table[g];
    char text[40];
    Busyo_Simei_Get(g, text, sizeof text);
    Out(text, kPanelNameX, kPanelNameY, kSiro);
    uint32_t all = 0;
    for (int k = 0; k < BUSHO_TROOP_SOURCE_MAX; ++k) {
        const int y = kGenY0 + SYUTUJIN_GEN_PITCH * k;
        const busho_troop_source& s = b.troop_sources[k];
        all += s.soldiers;
        int16_t from = s.castle;
        const char* label = nullptr;
        uint32_t hei = s.soldiers;
        if (k == 0) {
            Out("　－　", kGenKuniX, y, kSiro);
            Out("直属兵", kGenSiroX, y, kSiro);
            hei = Busyo_HeigenHeisuu_Get(0, g, siji_sagyou.attack_castle);
            from = SIRO_NONE;
        } else if (k == kSourceHatamoto) {
            // The guard row always names the house's main castle under a fixed label, whatever
            // castle the source itself records.
            const int8_t house = sys_joutai.player_house;
            from = Daimyouk_Id_Valid(house) ? daimyouk_table[house].main_castle : SIRO_NONE;
            label = "大名家旗本兵";
            if (s.soldiers == 0)
                from = Siro_Id_Valid(from) ? from : SIRO_NONE;
        }
        if (k != 0) {
            const siro_kuni nm = Siro_Id_Valid(from) ? Siro_Kuni(from) : siro_kuni{};
            Out(Siro_Id_Valid(from) ? nm.kuni : "　－　", kGenKuniX, y, kSiro);
            Out(label != nullptr ? label : Siro_Id_Valid(from) ? nm.siro : "　－　", kGenSiroX, y, kSiro);
        }
        std::snprintf(text, sizeof text, "約%5u", static_cast<unsigned>(Hyaku(hei)));
        Out(text, kGenHeiX, y, kSiro);
        // Distance is shown only for rows past 0 with a valid castle, and for the guard row only
        // while it holds soldiers. It is measured to the rally castle, whereas the castle list
        // measures to the target.
        const bool kyori = k != 0 && Siro_Id_Valid(from) && (k != kSourceHatamoto || s.soldiers != 0);
        if (kyori) {
            const uint8_t r = Siro_Route_Kyori(from, siji_sagyou.rally_castle, sys_joutai.player_house);
            std::snprintf(text, sizeof text, "%2d", std::min(r, kRouteMax));
            Out(text, kGenKyoriX, y, kSiro);
        } else {
            Out("－", kGenKyoriX, y, kSiro);
        }
    }
    if (all >= HEIGEN_GOUKEI_MAX)
        senryaku::Prompt_Out("出陣設定をして下さい。出陣動員兵士数は、最大60000人です");
    else
        senryaku::Prompt_Out("出陣設定をして下さい");
}

// While the panel is shown its castle sources are measured again to the target castle.
void Panel_Remeasure() {
    const int16_t g = siji_sagyou.panel_general;
    if (!Busho_Id_Valid(g))
        return;
    busho& b = busho_table[g];
    for (int k : kWariaiSources) {
        if (b.troop_sources[k].castle != SIRO_NONE)
            b.troop_sources[k].soldiers = Busyo_HeigenHeisuu_Get(k, g, siji_sagyou.attack_castle);
    }
}

// The whole text pass of a step runs between one Begin and End pair.
void Text(int8_t step) {
    Moji_Byouga_Begin();
    Senryaku_Syutujin_Text(step);
    Moji_Byouga_End();
}

}  // namespace

// Each step draws its own graphics first, then its text pass, then the cover. The confirmation
// step has no cover, so its yes and no buttons stay visible. The lambda gives -1 as the province
// for an invalid castle id.
void Senryaku_Syutujin_Draw(int8_t step) {
    const auto province = [](int16_t castle) {
        return Siro_Id_Valid(castle) ? siro_table[castle].province : static_cast<int8_t>(-1);
    };
    switch (step) {
        case SYUTUJIN_STEP_SYUUKETU:
            // Blink mode 0 marks the attack castle while the rally castle is chosen. Mode 1 marks
            // the rally castle on the general steps.
            Senryaku_SiroMark_Blink(0, province(siji_sagyou.attack_castle), siji_sagyou.attack_castle);
            Gamen_Waku_Draw(kWakuSiro);
            Scroll_Bar(SYUTUJIN_LIST_SYUUKETU, siji_sagyou.castle_count);
            break;
        case SYUTUJIN_STEP_BUSYO:
        case SYUTUJIN_STEP_MEMBER:
            Senryaku_SiroMark_Blink(1, province(siji_sagyou.rally_castle), siji_sagyou.rally_castle);
            Senryaku_ListWaku_Draw();
            Scroll_Bar(SYUTUJIN_LIST_BUSYO, siji_sagyou.busyo_kazu);
            break;
        case SYUTUJIN_STEP_PANEL:
            // The member list's text is drawn in its own pass, without a prompt, before the panel
            // piece is blitted over it. The panel rows come later in Text.
            Panel_Remeasure();
            Senryaku_ListWaku_Draw();
            Moji_Byouga_Begin();
            Member_Text(false);
            Moji_Byouga_End();
            senryaku::Kit_Blt(SENRYAKU_KIT_F, kPanelX, kPanelY, RYOUIKI_F_SETTEI_PANEL);
            Senryaku_SetteiPanel_Draw();
            break;
        case SYUTUJIN_STEP_TYOKUZOKU:
        case SYUTUJIN_STEP_NOUHEI:
            Gamen_Waku_Draw(kWakuSiro);
            Scroll_Bar(SYUTUJIN_LIST_GENSIRO, siji_sagyou.castle_count);
            break;
        case SYUTUJIN_STEP_HATAMOTO:
            Senryaku_ListWaku_Draw();
            // The slider's maximum is narrowed to 16 bits here.
            Suuryou_Slider_Set(kSliderHundreds, static_cast<uint16_t>(gamen_work.slider_max), kSliderX,
                               kSliderY);
            break;
        case SYUTUJIN_STEP_KAKUNIN:
            if (gamen_work.yes_pressed == 1)
                Siji_Kit_Blt(SENRYAKU_HAI_OSARE_X, SENRYAKU_OSARE_Y, RYOUIKI_KIT_YES_HELD);
            // The held "no" image also shows when the current button code is the no button, not
            // only while it is pressed.
            if (gamen_work.no_pressed == 1 || siji_sentaku.button_code == SENRYAKU_BUTTON_IIE)
                Siji_Kit_Blt(SENRYAKU_IIE_OSARE_X, SENRYAKU_OSARE_Y, RYOUIKI_KIT_NO_HELD);
            break;
        default:
            break;
    }
    Text(step);
    if (step != SYUTUJIN_STEP_KAKUNIN)
        senryaku::HaiCover_Draw();
}

void Senryaku_Syutujin_Text(int8_t step) {
    switch (step) {
        case SYUTUJIN_STEP_KUNI:
            senryaku::Prompt_Out("攻撃対象国を選択して下さい");
            break;
        case SYUTUJIN_STEP_KOUGEKI:
            senryaku::Prompt_Out("攻撃対象の城を選択して下さい");
            break;
        case SYUTUJIN_STEP_KAKUNIN: {
            const int16_t c = siji_sagyou.attack_castle;
            const bool ok = Siro_Check(c, "Senryaku_Syutujin_Text");
            Senryaku_KougekiKakunin_Text(siji_sagyou.relation_class, ok ? siro_table[c].house : -1,
                                         ok ? siro_table[c].group : -1);
            break;
        }
        case SYUTUJIN_STEP_SYUUKETU:
            Siro_List_Draw();
            Prompt_Siro("味方の集結目標城を選択して下さい　※目標城：%s城(%s国)", siji_sagyou.attack_castle);
            break;
        case SYUTUJIN_STEP_BUSYO:
            Kouho_Text();
            break;
        case SYUTUJIN_STEP_MEMBER:
            Member_Text(true);
            break;
        case SYUTUJIN_STEP_PANEL:
            Panel_Text();
            break;
        case SYUTUJIN_STEP_TYOKUZOKU:
            Siro_List_Draw();
            senryaku::Prompt_Out("大名家直属城を選択して下さい");
            break;
        case SYUTUJIN_STEP_NOUHEI:
            Siro_List_Draw();
            senryaku::Prompt_Out("農兵を連れて行く城を選択して下さい");
            break;
        case SYUTUJIN_STEP_HATAMOTO: {
            Member_Text(false);
            senryaku::Prompt_Out("大名家旗本兵士数を設定してください。");
            char text[24];
            std::snprintf(text, sizeof text, "旗本数%5u", static_cast<unsigned>(gamen_work.slider_amount));
            Out(text, kHatamotoX, kHatamotoY, kSiro);
            break;
        }
        default:
            break;
    }
}

// kind indexes kLines. A kind at or beyond the table's size draws neither the window nor a line.
void Senryaku_KougekiKakunin_Text(uint8_t kind, int8_t house, int16_t group) {
    static constexpr const char* kLines[] = {
        "%s家と当家は、まだ和議の約束が残っております",
        "%s家と当家は、不戦同盟を結んでおります",
        "%s家と当家は、軍事同盟を結んでおります",
        "%s家は、当家の従属大名です",
        "%s家は、当家の臣従大名です",
        "%s家は、当家の主筋大名です",
        "%s家は、当家に従う外様武将です",
        "%s家は、当家の盟主大名です",
    };
    if (kind >= std::size(kLines))
        return;
    // The warning's window piece goes onto work surface 3 before its line is printed.
    Gamen_Ryouiki_Blt(280, 252, kKikenSurface, RYOUIKI_PIECE2_KUNIGAE);
    char name[BUSHOG_NAME_LEN + DAIMYOUK_NAME_LEN + 1] = {};
    // Only the tozama kind names a general group from bushog_table. Every other kind names the
    // house, and a failed check leaves the name empty.
    if (kind == KANKEI_CLASS_TOZAMA) {
        if (Bushog_Check(group, "Senryaku_KougekiKakunin_Text"))
            Namae_Field_Copy(name, bushog_table[group].name, BUSHOG_NAME_LEN);
    } else {
        char h[DAIMYOUK_NAME_LEN + 1];
        Daimyouk_Namae(house, h);
        std::snprintf(name, sizeof name, "%s", h);
    }
    char line[160];
    char head[128];
    // The relation sentence is formatted first and the attack question is appended after it.
    std::snprintf(head, sizeof head, kLines[kind], name);
    std::snprintf(line, sizeof line, "%s　攻撃してよろしいですか？", head);
    senryaku::Prompt_Out(line);
}

void Senryaku_SetteiPanel_Draw() {
    const int16_t g = siji_sagyou.panel_general;
    if (!Busho_Id_Valid(g))
        return;
    const busho& b = busho_table[g];
    for (int i = 0; i < 4; ++i) {
        const int k = kWariaiSources[i];
        const int y = SYUTUJIN_WARIAI_Y0 + SYUTUJIN_GEN_PITCH * k;
        const int16_t c = b.troop_sources[k].castle;
        // A ratio source without a valid castle shows the empty piece. Otherwise the piece is
        // chosen by that castle's march mark clamped to 2, drawn pressed while its button_pressed
        // slot is 1.
        if (!Siro_Id_Valid(c)) {
            senryaku::Kit_Blt(SENRYAKU_KIT_G, kWariaiDrawX, y, RYOUIKI_G_WARIAI_KARA);
            continue;
        }
        senryaku::Kit_Blt(SENRYAKU_KIT_G, kWariaiDrawX, y,
                          SENRYAKU_WARIAI[std::min<int>(siro_table[c].march_mark, 2)],
                          gamen_work.button_pressed[i] == 1 ? 1 : 0);
    }
    // The buttons' states are kept for the peasant, house-direct and guard buttons in that order.
    struct place {
        int x;
        int y;
        int column;
        int state;
    };
    const place buttons[3] = {
        {kNouheiX, kNouheiY, 0, HEIGEN_BUTTON_NOUHEI},
        {kHatamotoButtonX, kNouheiY, 1, HEIGEN_BUTTON_HATAMOTO},
        {kNouheiX, kTyokuzokuY, 2, HEIGEN_BUTTON_TYOKUZOKU},
    };
    for (const place& p : buttons) {
        // The three source buttons read button_pressed after the four ratio slots, at 4 + state −
        // 1: a state constant of 1 reads index 4. Values above 2 draw as 2.
        const int state = std::min<int>(gamen_work.button_pressed[4 + p.state - 1], 2);
        senryaku::Kit_Blt(SENRYAKU_KIT_G, p.x, p.y, SENRYAKU_GENBUTTON[p.column], state);
    }
    // The fixed piece sits at the guard button's x and the house-direct button's y, drawn after
    // the buttons.
    senryaku::Kit_Blt(SENRYAKU_KIT_G, kHatamotoButtonX, kTyokuzokuY, RYOUIKI_G_KOTEI);
}
