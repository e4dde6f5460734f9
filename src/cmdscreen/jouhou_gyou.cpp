// What the information screens and the castle panel of the command screen share: the general row
// and its list, and the general strip.
#include "cmdscreen/jouhou_gyou.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen/gyou_iro.h"
#include "cmdscreen/itiran.h"
#include "cmdscreen/nouryoku_rank.h"
#include "cmdscreen/siro_panel.h"
#include "core/bushog.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/namae_field.h"
#include "data/busho_rules.h"
#include "data/syuukei_busho.h"
#include "gfx/font_text.h"

namespace {

using namespace gyou;

// Entries at or past this count always read as unmarked.
constexpr int kMarkCells = static_cast<int>(sizeof siji_sagyou.gyou_sentaku);
constexpr int kFont = 2;

// The general row's columns.
constexpr int kNameX = 490;
constexpr int kMibunX = 608;
constexpr int kNenreiX = 656;
constexpr int kRankX[kNouryokuKindCount] = {676, 694, 712, 730};
constexpr int kLvX = 748;
constexpr int kTyuuseiX = 764;

// Shown in the loyalty column of the hidden strip.
constexpr const char* kNasiMark = "－";

void Out(const char* text, int x, int y, iro c = kWhite) {
    Moji_Text_Out(text, x, y, kFont, c.r, c.g, c.b);
}

}  // namespace

// The mark count limits the check, so an entry past the mark cells is unmarked whatever busyo_kazu
// allows.
bool Jouhou_Gyou_Marked(int e) {
    return e < kMarkCells && siji_sagyou.gyou_sentaku[e] != 0;
}

bool Jouhou_Siro_Namae(int16_t castle, char (&out)[SIRO_NAME_LEN + 1]) {
    // Cleared first, so a false return always leaves `out` empty.
    out[0] = '\0';
    if (!Siro_Set_Check(castle, "Jouhou_Syousai_Draw"))
        return false;
    Namae_Field_Copy(out, siro_table[castle].name, SIRO_NAME_LEN);
    return true;
}

void Jouhou_BusyoGyou_Draw(int16_t general, int y, bool marked, jouhou_gyou_kind kind) {
    // A bad id draws nothing, not even the name.
    if (!Busho_Check(general, "Jouhou_BusyoList_Draw"))
        return;
    const busho& b = busho_table[general];
    const char* joutai = Busyo_JoutaiGo_Get(general);
    // A marked row is red. A general with a condition word is grey. Otherwise the row is white.
    // The standing cell turns red in either of the first two cases.
    const iro row = marked ? kRed : joutai != nullptr ? kGrey : kWhite;
    const iro mibun_iro = marked || joutai != nullptr ? kRed : kWhite;
    char text[40];
    Busyo_Simei_Get(general, text, sizeof text);
    Out(text, kNameX, y, row);
    const bool panel = kind != JOUHOU_GYOU_ITIRAN;
    // The castle panel shows the standing only of generals who age normally.
    const char* mibun = joutai != nullptr                          ? joutai
                        : panel && Busyo_Karei_Check(general) != 1 ? "----"
                                                                   : Busyo_MibunGo_Get(general);
    Out(mibun, kMibunX, y, mibun_iro);
    // Another house's castle: the age, grades, level and loyalty are all dashes, then the row
    // ends.
    if (kind == JOUHOU_GYOU_TAJOU) {
        Out("--", kNenreiX, y, row);
        for (int x : kRankX)
            Out("--", x, y, row);
        Out("--", kLvX, y, row);
        Out("－", kTyuuseiX, y, row);
        return;
    }
    // The age is a figure only when Busyo_Karei_Check returns 1.
    if (Busyo_Karei_Check(general) == 1)
        std::snprintf(text, sizeof text, "%2d", Busyo_Nenrei_Get(general));
    else
        std::snprintf(text, sizeof text, "--");
    Out(text, kNenreiX, y, row);
    // The order matches kRankX and the rank kinds 0..3 passed below.
    const uint8_t grades[kNouryokuKindCount] = {b.grade_valour, b.grade_leadership, b.grade_strategy,
                                                b.grade_politics};
    for (uint8_t k = 0; k < kNouryokuKindCount; ++k) {
        // Zero-filled so the cell stays a terminated text if the draw writes less than its size.
        char cell[kNouryokuRankTextBytes] = {};
        Nouryoku_Rank_Draw(cell, general, k, static_cast<int8_t>(grades[k]));
        Out(cell, kRankX[k], y, row);
    }
    std::snprintf(text, sizeof text, "%2d", b.rank);
    Out(text, kLvX, y, row);
    char mark[4];
    // When no mark is given, the loyalty column stays blank.
    if (Busyo_TyuuseiMark_Get(general, mark) == 1)
        Out(mark, kTyuuseiX, y, row);
}

void Jouhou_BusyoGyouList_Draw(jouhou_gyou_kind kind) {
    // The Begin and Kept pairs wrap the whole list and close in the reverse order they opened.
    Moji_Byouga_Begin();
    Moji_Kept_Begin();
    // Stops at the first visible row past the list's count.
    Jouhou_Gyou_Each([&](int e, int y) {
        Jouhou_BusyoGyou_Draw(siji_sagyou.busyo_list[e], y, Jouhou_Gyou_Marked(e), kind);
    });
    Moji_Kept_End();
    Moji_Byouga_End();
}

void Jouhou_Tyuuou_Out(const char* text, int centre, int y, int shortest, int longest) {
    const int n = static_cast<int>(std::strlen(text));
    // Odd lengths and lengths outside the range draw nothing. Example: "----" (4 bytes) at centre
    // 282 starts at x 270.
    if (n < shortest || n > longest || n % 2 != 0)
        return;
    Out(text, centre - 3 * n, y);
}

void Jouhou_BusyoStrip_Draw(int16_t general, int y, bool zenbu) {
    if (!Busho_Check(general, "Jouhou_BusyoSyousai_Draw"))
        return;
    const busho& b = busho_table[general];
    char text[40];
    char name[SIRO_NAME_LEN + 1];
    // The castle name is drawn only when Busyo_Siro_Get gives a set castle.
    if (Jouhou_Siro_Namae(Busyo_Siro_Get(general), name))
        Jouhou_Tyuuou_Out(name, 40, y, 2, 8);
    if (Bushog_Set_Check(b.group, "Jouhou_BusyoSyousai_Draw")) {
        Namae_Field_Copy(text, bushog_table[b.group].name, BUSHOG_NAME_LEN);
        Jouhou_Tyuuou_Out(text, 102, y, 2, 10);
    } else {
        Jouhou_Tyuuou_Out("なし", 102, y, 2, 10);
    }
    if (zenbu) {
        std::snprintf(text, sizeof text, "%5d/%5d", b.soldiers, b.soldier_limit);
        Out(text, 138, y);
        // Any count of 10000 or more shows 9999, so the cell stays four characters wide.
        if (b.guns < 10000)
            std::snprintf(text, sizeof text, "%4d", b.guns);
        else
            std::snprintf(text, sizeof text, "9999");
        Out(text, 222, y);
        if (Kans_Id_Valid(b.court_title)) {
            Namae_Field_Copy(text, kans_table[b.court_title].name, KANS_NAME_LEN);
            Jouhou_Tyuuou_Out(text, 282, y, 2, 10);
        } else {
            Jouhou_Tyuuou_Out("なし", 282, y, 2, 10);
        }
        char mark[4];
        // The loyalty mark, when there is one, replaces the figure.
        if (Busyo_TyuuseiMark_Get(general, mark) == 1) {
            Out(mark, 322, y);
        } else {
            std::snprintf(text, sizeof text, "%3d", b.loyalty);
            Out(text, 322, y);
        }
        // The head of the player's house shows dashes instead of a stipend.
        if (Busyo_PlayerTousyu_Check(general))
            std::snprintf(text, sizeof text, "-------");
        else
            std::snprintf(text, sizeof text, "%7d", static_cast<int>(b.stipend));
        Out(text, 352, y);
    } else {
        // The hidden form: dashes for each figure that is hidden.
        Out("-----/-----", 138, y);
        Out("----", 222, y);
        Jouhou_Tyuuou_Out("----", 282, y, 2, 10);
        Out(kNasiMark, 322, y);
        Out("-------", 352, y);
    }
    // The attached general's name is centred at 448 when it is 4 to 16 bytes long. "なし" is drawn
    // when no general is attached.
    if (Busho_Set_Check(b.attached_to, "Jouhou_BusyoSyousai_Draw")) {
        Busyo_Simei_Get(b.attached_to, text, sizeof text);
        Jouhou_Tyuuou_Out(text, 448, y, 4, 16);
    } else {
        Jouhou_Tyuuou_Out("なし", 448, y, 4, 16);
    }
    std::snprintf(text, sizeof text, "%2d", Busyo_YorikiKazu_Get(general));
    Out(text, 524, y);
    if (zenbu)
        std::snprintf(text, sizeof text, "%5d", b.experience);
    else
        std::snprintf(text, sizeof text, " -----");
    Out(text, 588, y);
    // The stationed castle counts only while the stationed flag is 1. An unset castle shows
    // "------", whose six bytes fit the 2-to-8 range.
    const int16_t castles[3] = {b.residence, b.serving_castle,
                                b.stationed == 1 ? b.stationed_castle : SIRO_NONE};
    const int centres[3] = {662, 712, 772};
    for (int i = 0; i < 3; ++i)
        Jouhou_Tyuuou_Out(Jouhou_Siro_Namae(castles[i], name) ? name : "------", centres[i], y, 2, 8);
}
