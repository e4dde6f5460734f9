// The general list of the politics dialog and the text helpers of its text functions.
#include "screens_politics/naisei_busyo_list.h"

#include <cstdio>
#include <cstring>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans_types.h"
#include "core/kuni.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/syuukei_busho.h"
#include "screens_military/busyo_sirei.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/seiji_calls.h"

namespace {

// Row i of a list is drawn at y 118 + 16 * i, so with 28 rows the last one sits at 118 + 16 * 27 =
// 550.
constexpr int kPromptX = 8;
constexpr int kPromptY = 580;
constexpr int kPromptFont = 1;
constexpr int kCellFont = 2;
constexpr int kRowY = 118;
constexpr int kRowPitch = 16;

// Indexed by grades 0 to 5 through Naisei_Rank_Moji, which guards the range.
constexpr const char* kRankMoji[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ"};

// The ability cells: x, the grade byte's kind (0 武勇, 1 統率力, 2 知謀, 3 政治力).
uint8_t Grade(const busho& b, int kind) {
    // Kind 3, and any value outside 0 to 2, reads the politics grade.
    switch (kind) {
        case 0:
            return b.grade_valour;
        case 1:
            return b.grade_leadership;
        case 2:
            return b.grade_strategy;
        default:
            return b.grade_politics;
    }
}

void Nouryoku_Cell(int16_t general, int kind, int x, int y, bool red) {
    // The buffer is one byte past the rank text's size and zeroed, so a text filling that size
    // still ends with NUL.
    char text[kNouryokuRankTextBytes + 1] = {};
    Nouryoku_Rank_Draw(text, general, static_cast<uint8_t>(kind),
                       static_cast<int8_t>(Grade(busho_table[general], kind)));
    Naisei_Cell_Out(text, x, y, red);
}

// The general of a list row, -1 (to the debug hook) when the cell holds no general.
int16_t Row_Busyo(int index) {
    const int16_t g = siji_sagyou.busyo_list[index];
    // Only an id that passes the check is drawn; otherwise the caller skips the row.
    return Busho_Check(g, "Naisei_BusyoList_Draw") ? g : BUSHO_NONE;
}

// Counts the rows to draw from the top row. The count is no more than `rows`, than the generals
// left after the top, or than BUSHO_MAX minus the top, and it is zero for a negative top. With 30
// listed, top 10 and 28 rows it gives 20.
int List_Rows(int rows) {
    const int count = siji_sagyou.busyo_kazu;
    const int top = siji_sagyou.busyo_top;
    int n = 0;
    while (n < rows && top + n < count && top + n < BUSHO_MAX && top + n >= 0)
        ++n;
    return n;
}

}  // namespace

void Naisei_Prompt_Out(const char* text) {
    seiji_calls.moji_text_out(text, kPromptX, kPromptY, kPromptFont, 255, 255, 255);
}

void Naisei_Cell_Out(const char* text, int x, int y, bool red) {
    // Red is (255, 0, 0); otherwise the cell is white, the same colour as the prompt.
    if (red)
        seiji_calls.moji_text_out(text, x, y, kCellFont, 255, 0, 0);
    else
        seiji_calls.moji_text_out(text, x, y, kCellFont, 255, 255, 255);
}

void Naisei_Cell_Out_Rgb(const char* text, int x, int y, int r, int g, int b) {
    seiji_calls.moji_text_out(text, x, y, kCellFont, r, g, b);
}

naisei_namae Naisei_Busyo_Namae(int16_t general) {
    // Value-initialised, so both names are empty strings when the id fails the check.
    naisei_namae n{};
    if (!Busho_Set_Check(general, "Naisei_Busyo_Namae"))
        return n;
    Namae_Field_Copy(n.family, busho_table[general].family_name, BUSHO_NAME_LEN);
    Namae_Field_Copy(n.given, busho_table[general].given_name, BUSHO_NAME_LEN);
    return n;
}

naisei_meisyou Naisei_Siro_Namae(int16_t castle) {
    naisei_meisyou m{};
    if (Siro_Set_Check(castle, "Naisei_Siro_Namae"))
        Namae_Field_Copy(m.text, siro_table[castle].name, SIRO_NAME_LEN);
    return m;
}

naisei_meisyou Naisei_Kuni_Namae(int province) {
    naisei_meisyou m{};
    // KUNI_NONE and 255 are turned away before Kuni_Check, so an empty province byte gives an
    // empty name without reaching the check.
    if (province != KUNI_NONE && province != 255 && Kuni_Check(province, "Naisei_Kuni_Namae"))
        Namae_Field_Copy(m.text, kuni_table[province].name, KUNI_NAME_LEN);
    return m;
}

const char* Naisei_Rank_Moji(int grade) {
    return grade >= 0 && grade <= 5 ? kRankMoji[grade] : nullptr;
}

const char* Naisei_Mibun_Text(int16_t general) {
    return Busyo_MibunGo_Get(general);
}

const char* Naisei_Tyuusei_Text(int16_t general) {
    const int8_t house = sys_joutai.player_house;
    const bool head = Daimyouk_Id_Valid(house) && daimyouk_table[house].head == general;
    // The player's head, and any general for whom Busyo_Sirei_Kanou does not return 1, show the
    // dash before any grade is read.
    if (head || Busyo_Sirei_Kanou(general) != 1)
        return "－";
    const int16_t group = busho_table[general].group;
    // A member of a group in state BUSHOG_LORD shows the grade that Nouryoku_Rank_Get derives from
    // the group's loyalty, not his own.
    if (group != BUSHOG_NONE && Bushog_Check(group, "Naisei_Tyuusei_Text") &&
        bushog_table[group].state == BUSHOG_LORD) {
        const char* m = Naisei_Rank_Moji(Nouryoku_Rank_Get(bushog_table[group].loyalty));
        // A grade outside 0 to 5 gives the empty string rather than null, so every path returns a
        // string.
        return m != nullptr ? m : "";
    }
    const char* m = Naisei_Rank_Moji(busho_table[general].grade_loyalty);
    return m != nullptr ? m : "";
}

void Naisei_BusyoList_Draw(int rows, naisei_aka aka) {
    const int top = siji_sagyou.busyo_top;
    const int n = List_Rows(rows);
    for (int i = 0; i < n; ++i) {
        const int index = top + i;
        const int16_t g = Row_Busyo(index);
        if (g == BUSHO_NONE)
            continue;
        const bool red =
            aka == naisei_aka::Mark ? Naisei_Mark_Get(index) != 0 : index == siji_sagyou.chosen_row;
        // y follows the screen row i, not the list index, so a skipped row leaves a blank gap in
        // its place.
        const int y = kRowY + kRowPitch * i;
        const busho& b = busho_table[g];
        const naisei_namae nm = Naisei_Busyo_Namae(g);
        char text[NAISEI_TEXT_BYTES];
        std::snprintf(text, sizeof text, "%s%s", nm.family, nm.given);
        // Cells from left to right: the name at 490, the standing at 608, the age at 654, the four
        // ability grades from 672 to 728, the rank at 746 and the loyalty at 764.
        Naisei_Cell_Out(text, 490, y, red);
        Naisei_Cell_Out(Naisei_Mibun_Text(g), 608, y, red);
        std::snprintf(text, sizeof text, "%2d", Busyo_Nenrei_Get(g));
        Naisei_Cell_Out(text, 654, y, red);
        Nouryoku_Cell(g, 0, 672, y, red);
        Nouryoku_Cell(g, 1, 692, y, red);
        Nouryoku_Cell(g, 2, 710, y, red);
        Nouryoku_Cell(g, 3, 728, y, red);
        std::snprintf(text, sizeof text, "%2d", b.rank);
        Naisei_Cell_Out(text, 746, y, red);
        Naisei_Cell_Out(Naisei_Tyuusei_Text(g), 764, y, red);
    }
}

// Always 28 rows, coloured by marks. The columns sit closer together because the standing and the
// loyalty are left out, and the title takes x 716.
void Naisei_KansyokuBusyoList_Draw() {
    const int top = siji_sagyou.busyo_top;
    const int n = List_Rows(28);
    for (int i = 0; i < n; ++i) {
        const int index = top + i;
        const int16_t g = Row_Busyo(index);
        if (g == BUSHO_NONE)
            continue;
        const bool red = Naisei_Mark_Get(index) != 0;
        const int y = kRowY + kRowPitch * i;
        const busho& b = busho_table[g];
        const naisei_namae nm = Naisei_Busyo_Namae(g);
        char text[NAISEI_TEXT_BYTES];
        std::snprintf(text, sizeof text, "%s%s", nm.family, nm.given);
        Naisei_Cell_Out(text, 490, y, red);
        std::snprintf(text, sizeof text, "%2d", Busyo_Nenrei_Get(g));
        Naisei_Cell_Out(text, 600, y, red);
        Nouryoku_Cell(g, 0, 618, y, red);
        Nouryoku_Cell(g, 1, 636, y, red);
        Nouryoku_Cell(g, 2, 654, y, red);
        Nouryoku_Cell(g, 3, 672, y, red);
        std::snprintf(text, sizeof text, "%2d", b.rank);
        Naisei_Cell_Out(text, 690, y, red);
        // The title stays white whatever the row's colour.
        char title[NAME_BUF_LEN];
        if (b.court_title == KANS_NONE)
            std::snprintf(title, sizeof title, "なし");
        else
            Kansyoku_Name_Get(title, b.court_title);
        Naisei_Cell_Out(title, 716, y);
    }
}
