/*
 * Builds and draws the siege screen: the defended castle's header figures, the defenders' and
 * attackers' unit lists, the command or message band, the cost line, and the relief-army and
 * garrison messages. The *_Get functions turn battle, castle and general state into fixed-width
 * strings and colour indexes in small structs, and the *_Draw functions put those on screen with
 * Text. Koujousen_Gamen_Draw is the per-frame entry: it draws back to front, runs the current
 * siege step, and then covers the right end of the bottom band. What appears depends on letters in
 * sys_joutai.sub_state and on the byte s taken from kassen.sikou_kougeki, which picks the
 * defending and attacking sides.
 */
#include "siege/koujousen_gamen.h"

#include <cstdio>
#include <cstring>

#include "battle_rules/kassen_rinji.h"
#include "cmdscreen/nouryoku_rank.h"
#include "cmdscreen/siji_waku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/kuni.h"
#include "core/namae_field.h"
#include "core/rinji_hensei.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/syuukei_busho.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/koujousen_gawa.h"
#include "map/koyomi_draw.h"
#include "siege/koujousen_gamen_rect.h"
#include "siege/koujousen_mes.h"
#include "siege/koujousen_state.h"
#include "siege_rules/koujousen_junban.h"
#include "siege_rules/koujousen_koudou.h"

namespace {

// Font and baseline of the header figures and of the cost line, which share a row.
constexpr int kTopFont = 1;
constexpr int16_t kTopY = 45;
// Both unit lists and both panel frames have 13 rows, matching the rows[13] arrays their callers
// pass in.
constexpr int kListRowMax = 13;
// Rows sit 20 pixels apart in the unit lists, and the garrison list uses the same spacing.
constexpr int16_t kListPitch = 20;
// The defenders' panel at the left, the attackers' at the upper right.
constexpr int16_t kBougyoListY = 280;
constexpr int16_t kKougekiListY = 134;
struct ListColumns {
    int16_t mei, heisuu, siki, hirou;
};
// Each entry is the x of a column: name, soldiers, morale and fatigue.
constexpr ListColumns kBougyoColumns = {24, 128, 184, 232};
constexpr ListColumns kKougekiColumns = {484, 588, 642, 694};
constexpr uint8_t kMibunSamuraiDaisyou = 4;  // standing of a captain
// Top of the garrison list; row 2 sits at 201 + 20 * 2 = 241.
constexpr int16_t kTyuuryuuY = 201;
constexpr int kTyuuryuuRowMax = 13;
// Share thresholds for the soldier-count colour, compared with >= in Koujousen_HeisuuIro_Get.
constexpr double kIroSiroPercent = 66.0;
constexpr double kIroKiiroPercent = 33.0;
// Approximate figures are rounded up to whole hundreds.
constexpr uint32_t kGaisuuTani = 100;

struct Rgb {
    int r, g, b;
};
// Colour rows indexed by the iro byte: white, yellow, red and grey.
constexpr Rgb kIro[4] = {{255, 255, 255}, {255, 255, 0}, {255, 0, 0}, {128, 128, 128}};

// Any index of 4 or above draws with row 0, (255, 255, 255), so a bad colour byte still gives
// readable text.
void Text(const char* s, int x, int y, int font, uint8_t iro) {
    const Rgb& c = kIro[iro < 4 ? iro : 0];
    Moji_Text_Out(s, x, y, font, c.r, c.g, c.b);
}

// Sub-state letters mark which step of the siege screen is active.
bool Sub(char letter) {
    return sys_joutai.sub_state == letter;
}

// "%s%s" with the general's names; empty for the garrison marker, none or a bad id.
void BusyoMei(int16_t general, char* out, size_t size) {
    char family[9];
    char given[9];
    // An invalid id is passed on as -1. The result is then cut to fit the caller's buffer by
    // snprintf.
    Kassen_BusyoMei_Get(Kassen_Busyo_Valid(general) ? general : int16_t{-1}, family, given);
    std::snprintf(out, size, "%s%s", family, given);
}

void SiroMei(int16_t castle, char (&out)[SIRO_NAME_LEN + 1]) {
    // The name stays empty for an invalid id, so messages still format with a blank name.
    out[0] = '\0';
    if (Siro_Id_Valid(castle))
        Namae_Field_Copy(out, siro_table[castle].name, SIRO_NAME_LEN);
}

// -1 when the player's house id is out of range, and callers then treat the player as having no
// house.
int8_t PlayerHouse() {
    return Daimyouk_Id_Valid(sys_joutai.player_house) ? sys_joutai.player_house : int8_t{-1};
}

// The colour of a name of the player's own side while a temporary unit is formed.
uint8_t RinjiIro(int unit, int16_t general) {
    // A captain must be a valid general, pass the command check and hold standing 4.
    const bool captain = Busho_Id_Valid(general) && Kassen_BusyoSirei_Check(general) &&
                         busho_table[general].mibun == kMibunSamuraiDaisyou;
    const rinji_kumi_side& kumi = rinji_hensei.kumi[0];
    bool leads = false;
    // The general leads if he is the first member of any formed group on side 0. At most
    // kRinjiKumiCount groups are read, even when rinji_kazu is larger.
    for (int k = 0; k < kumi.rinji_kazu && k < kRinjiKumiCount; ++k)
        leads |= Busho_Id_Valid(general) && kumi.rinji_kumi[k][0] == general;
    if (sys_joutai.meirei_bangou == KOUJOU_STEP_RINJI_TAISYOU) {
        if (unit == kassen.sentaku_butai)
            return kKoujouIroAka;
        // The leader of a unit formed already cannot lead another: he is grey, as a click on him
        // takes nothing, so the white names are the leaders the step can take.
        return captain && !leads ? kKoujouIroSiro : kKoujouIroHai;
    }
    // In the unit step, the group leaders, the selected unit and non-captains are grey. The
    // remaining units are red if marked in rinji_sentaku and white otherwise.
    if (leads || unit == kassen.sentaku_butai || !captain)
        return kKoujouIroHai;
    return unit < kRinjiSentakuCount && rinji_hensei.rinji_sentaku[unit] == 1 ? kKoujouIroAka
                                                                              : kKoujouIroSiro;
}

void Gaisuu(uint32_t n, char (&out)[12]) {
    // Rounded up and right-aligned in 6 columns, so 1234 prints as "  1300".
    std::snprintf(out, sizeof out, "%6u", static_cast<unsigned>(Koujousen_Gaisuu_Get(n)));
}

// Who sends the enemy's relief army: side 1's commander, else the house head, the group leader or
// the lord of side 1's castle; -1 when none of them is a general.
int16_t GozumeSasidasi() {
    const int16_t commander = Kassen_SoudaisyouBusyo_Get(1);
    if (commander != -1)
        return commander;
    const siro* c = Koujousen_JinSiro(1);
    if (c == nullptr)
        return -1;
    // The castle lord is used only when the castle has neither a house nor a group. An invalid
    // house or group id gives -1 rather than falling back to the lord.
    int16_t g = c->lord;
    if (c->house != -1)
        g = Daimyouk_Id_Valid(c->house) ? daimyouk_table[c->house].head : int16_t{-1};
    else if (c->group != -1)
        g = Bushog_Id_Valid(c->group) ? bushog_table[c->group].leader : int16_t{-1};
    return Busho_Id_Valid(g) ? g : int16_t{-1};
}

}  // namespace

uint8_t Koujousen_HeisuuIro_Get(uint16_t total, uint16_t part) {
    // With no soldiers to compare against, the figure is red.
    if (total == 0)
        return kKoujouIroAka;
    // For total 300: a part of 200 gives 66.7 (white), 100 gives 33.3 (yellow) and 90 gives 30
    // (red).
    const double p = static_cast<double>(part) / static_cast<double>(total) * 100.0;
    if (p >= kIroSiroPercent)
        return kKoujouIroSiro;
    return p >= kIroKiiroPercent ? kKoujouIroKiiro : kKoujouIroAka;
}

// Counts side 0 units that are neither sent home nor tired. Relief message page 2 uses this count
// as the number of friendly generals.
int8_t Koujousen_KoudouKanou_Count() {
    int8_t n = 0;
    for (int i = 0; i < Kassen_ButaiKazu_Get(0); ++i) {
        const kassen_butai& b = kassen.side[0].butai[i];
        if (b.haisou == 0 && b.tired_flag == 0)
            ++n;
    }
    return n;
}

void Koujousen_Header_Get(uint8_t s, koujou_header& out) {
    // mei_x -1 and an empty level mark a missing castle, and Koujousen_Butai_Draw tests both.
    out = {};
    out.mei_x = -1;
    const siro* c = Koujousen_BougyoSiro(s);
    if (c == nullptr)
        return;
    char name[SIRO_NAME_LEN + 1];
    Namae_Field_Copy(name, c->name, SIRO_NAME_LEN);
    char text[sizeof out.mei + 8];
    std::snprintf(text, sizeof text, "%s城", name);
    // The name is centred on its field by its byte length; other lengths show no name.
    static constexpr int16_t kX[6] = {-1, 42, 35, 28, 21, 14};
    const size_t n = std::strlen(text);
    if (n % 2 == 0 && n >= 2 && n <= 10) {
        std::memcpy(out.mei, text, n + 1);
        out.mei_x = kX[n / 2];
    }
    std::snprintf(out.level, sizeof out.level, "%3d", c->level);
    std::snprintf(out.hyourou, sizeof out.hyourou, "%6d", static_cast<int>(c->provisions));
    std::snprintf(out.tukejiro, sizeof out.tukejiro, "%3d", c->siege_fort_level);
}

int Koujousen_ButaiList_Get(uint8_t s, uint8_t role, koujou_butai_gyou (&rows)[13]) {
    // In sub-states V and W no list is drawn, and in J the defenders' list is hidden.
    if (Sub('V') || Sub('W') || (role == 0 && Sub('J')))
        return 0;
    const int side = role == 0 ? Koujousen_BougyoGawa(s) : Koujousen_KougekiGawa(s);
    const int16_t top = role == 0 ? kBougyoListY : kKougekiListY;
    // The player's own side takes the temporary-unit colours while one is formed.
    const bool rinji = side == 0 && Sub('d');
    int n = 0;
    // Only the first 13 unit slots are scanned. Units sent home or wiped out are skipped without
    // leaving a gap, so a row's y follows its position in the output while butai keeps the slot
    // index.
    for (int i = 0; i < Kassen_ButaiKazu_Get(side) && i < kListRowMax; ++i) {
        const kassen_butai& b = kassen.side[side].butai[i];
        if (b.haisou == 1 || b.zenmetu == 1)
            continue;
        koujou_butai_gyou& r = rows[n];
        r = {};
        r.y = static_cast<int16_t>(top + kListPitch * n);
        r.butai = static_cast<uint8_t>(i);
        // A unit with no general (-1) is never shown as the commander, even when the commander is
        // -1.
        const bool commander = b.busyo != -1 && b.busyo == kassen.soudaisyou[side];
        r.mei_iro = commander ? kKoujouIroKiiro : kKoujouIroSiro;
        if (b.busyo == kKassenSyubihei) {
            Namae_Field_Copy(r.mei, kassen.syubihei_mei, sizeof kassen.syubihei_mei);
        } else {
            BusyoMei(b.busyo, r.mei, sizeof r.mei);
            if (rinji && (sys_joutai.meirei_bangou == KOUJOU_STEP_RINJI_TAISYOU ||
                          sys_joutai.meirei_bangou == KOUJOU_STEP_RINJI_BUTAI))
                r.mei_iro = RinjiIro(i, b.busyo);
        }
        std::snprintf(r.heisuu, sizeof r.heisuu, "%6d", b.heisuu);
        // Coloured by the share of fighting soldiers in the unit's total.
        r.heisuu_iro = Koujousen_HeisuuIro_Get(b.heisuu, b.sentou_heisuu);
        std::snprintf(r.siki, sizeof r.siki, "%3d", b.siki);
        std::snprintf(r.hirou, sizeof r.hirou, "%3d", b.hirou);
        ++n;
    }
    return n;
}

void Koujousen_Hiyou_Get(koujou_hiyou& out) {
    out = {};
    const int8_t house = PlayerHouse();
    // Money counts as 0 without a valid player house, so every nonzero cost turns red.
    const int32_t money = house == -1 ? 0 : daimyouk_table[house].money;
    // The costs are side 0's whoever attacks, each as the 16 bits the line holds.
    const uint16_t cost[3] = {static_cast<uint16_t>(Kassen_Heisuu_Goukei(0)),
                              static_cast<uint16_t>(Koujousen_KeiryakuHiyou_Get(0)),
                              Koujousen_Bougyoryoku_Get(0)};
    // Field 0 always shows 0, and aka[0] and aka[4] stay false from the reset above.
    std::snprintf(out.hiyou[0], sizeof out.hiyou[0], "%7d", 0);
    for (int k = 0; k < 3; ++k) {
        std::snprintf(out.hiyou[k + 1], sizeof out.hiyou[k + 1], "%7d", cost[k]);
        out.aka[k + 1] = money < cost[k];
    }
    std::snprintf(out.hiyou[4], sizeof out.hiyou[4], "%7d", static_cast<int>(money));
}

uint32_t Koujousen_Gaisuu_Get(uint32_t n) {
    // Rounds up to a multiple of 100: 0 stays 0, 100 stays 100, 101 becomes 200.
    return (n + (kGaisuuTani - 1)) / kGaisuuTani * kGaisuuTani;
}

void Koujousen_GozumeMes_Get(uint8_t s, int16_t page, char (&text)[128]) {
    text[0] = '\0';
    char a[12];
    char b[12];
    // Page numbers outside 0 to 3 leave the text empty for either value of s.
    if (s == 0) {
        switch (page) {
            case 0: {
                const int16_t g = GozumeSasidasi();
                if (g == -1) {
                    // Nobody above the castle to name: the army is announced without a sender.
                    std::snprintf(text, sizeof text, "%s", "後詰めの軍が参りました");
                    break;
                }
                char mei[24];
                BusyoMei(g, mei, sizeof mei);
                std::snprintf(text, sizeof text, "%sが、後詰めの軍を送って参りました", mei);
                break;
            }
            case 1:
                // Page 1 reports heisuu_goukei[0] with siji_sagyou.busyo_kazu, and page 2 reports
                // heisuu_goukei[1] with the count of units able to act.
                Gaisuu(kassen.heisuu_goukei[0], a);
                std::snprintf(text, sizeof text, "敵の兵力は武将%2d人、兵数%sほどです",
                              siji_sagyou.busyo_kazu, a);
                break;
            case 2:
                Gaisuu(kassen.heisuu_goukei[1], b);
                std::snprintf(text, sizeof text, "味方は武将%2d人、兵数%sほどが集められます",
                              Koujousen_KoudouKanou_Count(), b);
                break;
            case 3:
                std::snprintf(text, sizeof text, "%s", "後詰めの敵と野戦をしますか？");
                break;
            default:
                break;
        }
        return;
    }
    // For s other than 0, the message names side 1's commander and the castle from
    // Koujousen_JinSiro_Get(0).
    char siro[SIRO_NAME_LEN + 1];
    switch (page) {
        case 0: {
            char mei[24];
            BusyoMei(Kassen_SoudaisyouBusyo_Get(1), mei, sizeof mei);
            SiroMei(Koujousen_JinSiro_Get(0), siro);
            std::snprintf(text, sizeof text, "%sは、%s城で攻城戦をしています", mei, siro);
            break;
        }
        case 1:
            SiroMei(kassen.kassen_siro, siro);
            std::snprintf(text, sizeof text, "今、後詰を送れば%s城を攻めている寄せ手の疲れを衝く事ができます",
                          siro);
            break;
        case 2:
            Gaisuu(kassen.heisuu_goukei[0], a);
            Gaisuu(kassen.heisuu_goukei[1], b);
            std::snprintf(text, sizeof text,
                          "敵の兵力は武将%2d人、兵数%sほどです 味方は武将%2d人、兵数%sほどが集められます",
                          kassen.butai_kazu[1], a, siji_sagyou.busyo_kazu, b);
            break;
        case 3:
            SiroMei(Koujousen_JinSiro_Get(0), siro);
            std::snprintf(text, sizeof text, "%s城に後詰めをいたしますか？", siro);
            break;
        default:
            break;
    }
}

bool Koujousen_TyuuryuuGyou_Get(int row, koujou_tyuuryuu_gyou& out) {
    out = {};
    // False ends the caller's loop: when sikou_kougeki is nonzero, or the row is past 13 or past
    // side 0's unit count. Unlike the unit lists, no unit is skipped here.
    if (kassen.sikou_kougeki != 0 || row < 0 || row >= kTyuuryuuRowMax || row >= Kassen_ButaiKazu_Get(0))
        return false;
    const kassen_butai& b = kassen.side[0].butai[row];
    const int16_t g = Kassen_ButaiBusyo_Get(0, row);
    out.y = static_cast<int16_t>(kTyuuryuuY + kListPitch * row);
    BusyoMei(g, out.mei, sizeof out.mei);
    // Age, ability ranks and rank are filled only for a valid general. Otherwise those fields stay
    // empty while the name and soldiers still print.
    if (Busho_Id_Valid(g)) {
        const busho& p = busho_table[g];
        std::snprintf(out.nenrei, sizeof out.nenrei, "%2d", Busyo_Nenrei_Get(g));
        const uint8_t grade[4] = {p.grade_valour, p.grade_leadership, p.grade_strategy, p.grade_politics};
        for (uint8_t k = 0; k < kNouryokuKindCount; ++k)
            Nouryoku_Rank_Draw(out.nouryoku[k], g, k, static_cast<int8_t>(grade[k]));
        std::snprintf(out.lv, sizeof out.lv, "%2d", p.rank);
    }
    std::snprintf(out.heisuu, sizeof out.heisuu, "%6d", b.heisuu);
    // The whole row turns red when the row is marked in gyou_sentaku.
    out.aka = siji_sagyou.gyou_sentaku[row] != 0;
    return true;
}

void Koujousen_TyuuryuuMes_Get(char (&text)[128]) {
    char siro[SIRO_NAME_LEN + 1];
    char kuni_mei[KUNI_NAME_LEN + 1] = {};
    const int16_t c = Koujousen_JinSiro_Get(1);
    SiroMei(c, siro);
    // The province name stays empty when there is no castle or its province id is invalid.
    if (c != -1 && Kuni_Id_Valid(siro_table[c].province))
        Namae_Field_Copy(kuni_mei, kuni_table[siro_table[c].province].name, KUNI_NAME_LEN);
    std::snprintf(text, sizeof text, "%s城（所在国：%s国）に駐留させる武将を選択して下さい", siro, kuni_mei);
}

void Koujousen_Jouhou_Draw() {
    // Frames are skipped in the same sub-states that hide both unit lists.
    if (Sub('V') || Sub('W'))
        return;
    Koujousen_Rect_Blt(KOUJOU_RECT_PANEL_HEAD, 0, 16, 254);
    Koujousen_Rect_Blt(KOUJOU_RECT_PANEL_HEAD, 0, 476, 108);
    // Each side's list shows up to 13 units, so both panels frame 13 rows.
    for (int i = 0; i < kListRowMax; ++i) {
        // Each row frame sits 2 pixels above its text row (278 against 280, 132 against 134). The
        // foot lands at 278 + 20 * 13 = 538 and 132 + 260 = 392.
        Koujousen_Rect_Blt(KOUJOU_RECT_PANEL_ROW, 0, 16, 278 + 20 * i);
        Koujousen_Rect_Blt(KOUJOU_RECT_PANEL_ROW, 0, 476, 132 + 20 * i);
    }
    Koujousen_Rect_Blt(KOUJOU_RECT_PANEL_FOOT, 0, 16, 278 + 20 * kListRowMax);
    Koujousen_Rect_Blt(KOUJOU_RECT_PANEL_FOOT, 0, 476, 132 + 20 * kListRowMax);
}

void Koujousen_Butai_Draw(uint8_t s) {
    Moji_Byouga_Begin();
    koujou_header h;
    Koujousen_Header_Get(s, h);
    // The name is drawn only when its length gave a position, and the figures only when a castle
    // was found.
    if (h.mei_x >= 0)
        Text(h.mei, h.mei_x, kTopY, kTopFont, kKoujouIroSiro);
    if (h.level[0] != '\0') {
        Text(h.level, 126, kTopY, kTopFont, kKoujouIroSiro);
        Text(h.hyourou, 184, kTopY, kTopFont, kKoujouIroSiro);
        Text(h.tukejiro, 266, kTopY, kTopFont, kKoujouIroSiro);
    }
    // Role 0 is the defending side and uses the left columns; role 1 is the attacking side.
    for (uint8_t role = 0; role < 2; ++role) {
        koujou_butai_gyou rows[13];
        const int n = Koujousen_ButaiList_Get(s, role, rows);
        const ListColumns& col = role == 0 ? kBougyoColumns : kKougekiColumns;
        for (int i = 0; i < n; ++i) {
            const koujou_butai_gyou& r = rows[i];
            Text(r.mei, col.mei, r.y, kKoujouListFont, r.mei_iro);
            Text(r.heisuu, col.heisuu, r.y, kKoujouListFont, r.heisuu_iro);
            Text(r.siki, col.siki, r.y, kKoujouListFont, kKoujouIroSiro);
            Text(r.hirou, col.hirou, r.y, kKoujouListFont, kKoujouIroSiro);
        }
    }
    Moji_Byouga_End();
}

void Koujousen_Button_Draw() {
    if (Sub('d'))
        return;
    const int8_t house = PlayerHouse();
    // Buttons appear only when no siege action is under way, the player's valid house is the
    // attacking house and the sub-state is not F. Otherwise the plain message band is drawn.
    if (kassen.koujousen_koudou == 0 && house != -1 && Kassen_KougekiKe_Get() == house && !Sub('F')) {
        Koujousen_Rect_Blt(KOUJOU_RECT_BUTTON_BAND, 0, 0, 572);
        for (int k = 0; k < kKoujouButtonCount; ++k) {
            // State 2 hides a button, and state 1 draws it pressed.
            const int8_t state = siji_sentaku.bar_open[k];
            if (state == 2)
                continue;
            Koujousen_Rect_Blt(Koujousen_ButtonRect_Get(k),
                               state == 1 ? kKoujouLookPressed : kKoujouLookNormal, Koujousen_ButtonX_Get(k),
                               kKoujouButtonY);
        }
        return;
    }
    Koujousen_Rect_Blt(KOUJOU_RECT_MES_BAND, 0, 0, 572);
}

void Koujousen_Hiyou_Draw() {
    // The x of each of the five fields from Koujousen_Hiyou_Get, in the same order.
    static constexpr int16_t kX[5] = {440, 514, 586, 656, 744};
    koujou_hiyou h;
    Koujousen_Hiyou_Get(h);
    Moji_Byouga_Begin();
    for (int k = 0; k < 5; ++k)
        Text(h.hiyou[k], kX[k], kTopY, kTopFont, h.aka[k] ? kKoujouIroAka : kKoujouIroSiro);
    Moji_Byouga_End();
}

void Koujousen_List_Draw(uint8_t s, uint8_t mode) {
    // Nothing is listed while a dialog is open.
    if (gamen_work.dialog_phase != 0)
        return;
    char text[128];
    if (mode == kKoujouListTyuuryuu) {
        // Garrison rows appear only when s is 0, but the prompt below is drawn either way.
        for (int row = 0; s == 0 && row < kTyuuryuuRowMax; ++row) {
            koujou_tyuuryuu_gyou r;
            if (!Koujousen_TyuuryuuGyou_Get(row, r))
                break;
            const uint8_t iro = r.aka ? kKoujouIroAka : kKoujouIroSiro;
            Text(r.mei, 204, r.y, kKoujouListFont, iro);
            Text(r.nenrei, 302, r.y, kKoujouListFont, iro);
            static constexpr int16_t kNouryokuX[4] = {342, 382, 422, 462};
            for (int k = 0; k < 4; ++k)
                Text(r.nouryoku[k], kNouryokuX[k], r.y, kKoujouListFont, iro);
            Text(r.lv, 498, r.y, kKoujouListFont, iro);
            Text(r.heisuu, 538, r.y, kKoujouListFont, iro);
        }
        Koujousen_TyuuryuuMes_Get(text);
        Text(text, kKoujouMesX, kKoujouMesY, kKoujouMesFont, kKoujouIroSiro);
        return;
    }
    if (mode == kKoujouListGozume) {
        // The page shown is kassen.hyouji_step.
        Koujousen_GozumeMes_Get(s, kassen.hyouji_step, text);
        Text(text, kKoujouMesX, kKoujouMesY, kKoujouMesFont, kKoujouIroSiro);
    }
}

void Koujousen_Gamen_Draw() {
    Koujousen_Rect_Blt(KOUJOU_RECT_TOP_BAR, 0, 0, 0);
    Siji_PhaseTab_Draw();
    Moji_Byouga_Begin();
    Koyomi_KisetsuHiduke_Draw(sys.year, sys.turn, 8, 5);
    Moji_Byouga_End();
    Gamen_Ryouiki_Blt(0, 62, kKoujouHaikeiSurface, RYOUIKI_SIEGE_VIEW);
    // s is read once, before Koujousen_Step_Run, so the blocks below use the value the frame
    // started with.
    const uint8_t s = kassen.sikou_kougeki;
    Koujousen_Jouhou_Draw();
    Koujousen_Butai_Draw(s);
    Koujousen_Button_Draw();
    Koujousen_Hiyou_Draw();
    // The step runs after the fixed layers, so whatever it draws lies over them and under the
    // blocks that follow.
    Koujousen_Step_Run();
    // When s is 1, this block covers the right end of the band. The else-if below can draw over it
    // in the same frame.
    if (s == 1 && !Sub('F') && !Sub('d'))
        Koujousen_Rect_Blt(KOUJOU_RECT_BLOCK_MAMORI, 0, 738, 572);
    // Sub-state > shows its own block. Without it, the hiding block at x 740 is drawn except in
    // sub-states d, W, V, P, F and L.
    if (Sub('>'))
        Koujousen_Rect_Blt(KOUJOU_RECT_BLOCK_SENTAKU, 0, 738, 572);
    else if (!Sub('d') && !Sub('W') && !Sub('V') && !Sub('P') && !Sub('F') && !Sub('L'))
        Koujousen_Rect_Blt(KOUJOU_RECT_BLOCK_KAKUSI, 0, 740, 572);
}
