// 寄騎配備's text function.
#include "screens_politics/yoriki_text.h"

#include <algorithm>
#include <cstdio>

#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "screens_politics/naisei_busyo_list.h"
#include "screens_politics/naisei_draw.h"
#include "screens_politics/naisei_jinji_sentaku.h"
#include "screens_politics/naisei_kit.h"

namespace {

// The rows shown at once in each general list. The lists start at y 124 and are spaced 16 apart.
constexpr int kRows = 25;
constexpr int kRowY = 124;
constexpr int kPitch = 16;
// A commander's limit of attached generals, counting those already attached plus those selected
// now.
constexpr int kYorikiMax = BUSHO_ATTACHED_MAX;

using iro = naisei_iro;
constexpr iro kWhite = NAISEI_IRO_WHITE;
constexpr iro kRed = NAISEI_IRO_RED;
constexpr iro kGrey = {185, 185, 185};

void Cell(const char* text, int x, int y, iro c) {
    Naisei_Cell_Out_Iro(text, x, y, c);
}

void Number(const char* format, int value, int x, int y, iro c) {
    char text[NAISEI_TEXT_BYTES];
    std::snprintf(text, sizeof text, format, value);
    Cell(text, x, y, c);
}

void Grades(int16_t g, int x0, int dx, int y, iro c) {
    const busho& b = busho_table[g];
    // The four grades are taken in a fixed order (valour, leadership, strategy, politics), and
    // grade k is drawn at x0 + dx × k.
    const uint8_t grades[4] = {b.grade_valour, b.grade_leadership, b.grade_strategy, b.grade_politics};
    for (int k = 0; k < 4; ++k) {
        // The buffer is zero-filled and has one byte more than the rank text, so the text always
        // ends in a terminator.
        char text[kNouryokuRankTextBytes + 1] = {};
        Nouryoku_Rank_Draw(text, g, static_cast<uint8_t>(k), static_cast<int8_t>(grades[k]));
        Cell(text, x0 + dx * k, y, c);
    }
}

void Name(int16_t g, int x, int y, iro c) {
    char name[NAME_BUF_LEN];
    Busyo_FullName_Make(name, g);
    Cell(name, x, y, c);
}

// The rows of a list from its top row while they lie below its count.
template <typename Row>
void Rows(const int16_t* ids, int top, int count, Row row) {
    for (int r = 0; r < kRows; ++r) {
        const int index = top + r;
        // Stops at the count and at BUSHO_MAX. A general that fails Busho_Check leaves its row
        // blank, because y is taken from r, not from the count of rows drawn.
        if (index < 0 || index >= count || index >= BUSHO_MAX)
            break;
        const int16_t g = ids[index];
        if (Busho_Check(g, "Jinji_Yoriki_Text_Draw"))
            row(g, index, kRowY + kPitch * r);
    }
}

// The house's direct generals on the left.
void Tyokuzoku_Draw(bool active) {
    Rows(siji_sagyou.busyo_list, siji_sagyou.busyo_top, siji_sagyou.busyo_kazu,
         [&](int16_t g, int index, int y) {
             // The direct list is grey while it is not the list being edited. Otherwise a marked
             // row is red.
             const iro c = !active ? kGrey : Naisei_Mark_Get(index) != 0 ? kRed : kWhite;
             const busho& b = busho_table[g];
             Name(g, 13, y, c);
             Number("%2d", b.rank, 133, y, c);
             Grades(g, 153, 20, y, c);
             Number("%6d", b.soldiers, 229, y, c);
         });
}

// An attached general of his commander's own group.
bool Ikka(int16_t g) {
    const int16_t c = busho_table[g].attached_to;
    const int16_t group = busho_table[g].group;
    // The general counts as kin only when he has a group, his commander id is valid and the
    // commander is in that same group. An invalid commander therefore never counts as kin.
    return group != BUSHOG_NONE && Busho_Id_Valid(c) && busho_table[c].group == group;
}

void Yorioya_Draw() {
    // At this step castle_list holds general ids, not castle ids, and each is passed to
    // Busyo_Siro_Get for the castle column.
    Rows(siji_sagyou.castle_list, siji_sagyou.castle_top, siji_sagyou.castle_count,
         [&](int16_t g, int index, int y) {
             const iro c = Naisei_Mark_Get(index) != 0 ? kRed : kWhite;
             const busho& b = busho_table[g];
             Name(g, 300, y, c);
             Cell(Naisei_Siro_Namae(Busyo_Siro_Get(g)).text, 420, y, c);
             Number("%2d", b.rank, 468, y, c);
             Grades(g, 490, 20, y, c);
             // The troops column adds the soldiers of the general's attached generals to his own.
             Number("%6d", static_cast<int>(b.soldiers + Busyo_YorikiHeisuu_Get(g)), 566, y, c);
             Number("%2d", Busyo_YorikiNinzuu_Get(g), 608, y, c);
         });
}

void Yoriki_Draw() {
    Rows(siji_sagyou.busyo_list2, siji_sagyou.cp_cost, siji_sagyou.busyo_kazu2,
         [&](int16_t g, int index, int y) {
             // Kin rows stay grey in every phase, so they never show a mark. Other rows are
             // coloured only in the second phase.
             const bool ikka = Ikka(g);
             iro c = kGrey;
             if (!ikka && gamen_work.dialog_phase == 1)
                 c = Naisei_Mark_Get(index) != 0 ? kRed : kWhite;
             const busho& b = busho_table[g];
             Name(g, 300, y, c);
             Number("%2d", b.rank, 420, y, c);
             Grades(g, 444, 18, y, c);
             Number("%6d", b.soldiers, 514, y, c);
             Cell(ikka ? "一族" : " － ", 560, y, c);
             // "主従" is shown only when the general has a commander and that commander is also his
             // related general.
             Cell(b.attached_to != BUSHO_NONE && b.attached_to == b.related_general ? "主従" : " － ", 592, y,
                  c);
         });
}

// The prompt of step 9: a shortage of CP or money first, then the full slots.
void Yoriki_Prompt() {
    const int8_t house = sys_joutai.player_house;
    const bool valid = Daimyouk_Id_Valid(house);
    // value_word holds the CP cost and slider_amount the money cost. If the house id is invalid,
    // both count as short, and daimyouk_table is not read.
    const bool cp_short = !valid || siji_sagyou.value_word > daimyouk_table[house].keikaku.command_points;
    const bool money_short =
        !valid || gamen_work.slider_amount > static_cast<uint32_t>(daimyouk_table[house].money);
    if (gamen_work.dialog_phase == 0) {
        const char* line = "寄騎として配備する武将を選択して下さい";
        const int16_t c = Naisei_Yorioya_Get();
        if (cp_short && money_short)
            line = "これ以上、寄騎を配備する事はできません。（ＣＰと当家資金が足らないため）";
        else if (cp_short)
            line = "これ以上、寄騎を配備する事はできません。（ＣＰが足らないため）";
        else if (money_short)
            line = "これ以上、寄騎を配備する事はできません。（当家資金が足らないため）";
        else if (c != BUSHO_NONE && Busyo_YorikiKazu_Get(c) + Naisei_YorikiSentaku_Count() == kYorikiMax)
            line = "これ以上、寄騎を配備する事はできません";
        Naisei_Prompt_Out(line);
        return;
    }
    const char* line = "寄騎から大名家直属侍大将に任ずる武将を選択して下さい";
    // In the second phase a shortage also clears hai_iie_flag, so the statement cannot be
    // confirmed while the house lacks CP or money.
    if (cp_short || money_short) {
        line = cp_short && money_short ? "ＣＰと当家資金が足らないため実行できません"
               : cp_short              ? "ＣＰが足らないため実行できません"
                                       : "当家資金が足らないため実行できません";
        hai_iie_flag = 0;
    }
    Naisei_Prompt_Out(line);
}

void Kakunin_Draw() {
    const int n = Sentaku_Kazu_Get();
    // The name given in the statement is the first entry of castle_list2, and the count comes from
    // the marks of the active list.
    const naisei_namae first = Naisei_Busyo_Namae(siji_sagyou.castle_list2[0]);
    const naisei_namae oya = Naisei_Busyo_Namae(Naisei_Yorioya_Get());
    char line[NAISEI_TEXT_BYTES];
    // Phase 0 attaches direct generals to the commander. Phase 1 returns attached generals to the
    // house. Each has a form for one general and a form for several.
    if (gamen_work.dialog_phase == 0) {
        if (n == 1)
            std::snprintf(line, sizeof line, "当家直属の%s %sを%s %sの寄騎に任じます", first.family,
                          first.given, oya.family, oya.given);
        else
            std::snprintf(line, sizeof line, "当家直属の%s %sを含む%d名を%s %sの寄騎に任じます", first.family,
                          first.given, n, oya.family, oya.given);
    } else if (n == 1) {
        std::snprintf(line, sizeof line, "%s %sの寄騎(%s %s)を当家の直属とします", oya.family, oya.given,
                      first.family, first.given);
    } else {
        std::snprintf(line, sizeof line, "%s %sの寄騎(%s %sを含む%d名)を当家の直属とします", oya.family,
                      oya.given, first.family, first.given, n);
    }
    Naisei_Prompt_Out(line);
}

}  // namespace

uint8_t Sentaku_Kazu_Get() {
    // Which list is counted follows the dialog-phase byte, the same byte that decides which list
    // is active in the draw functions.
    const int count = gamen_work.dialog_phase == 0 ? siji_sagyou.busyo_kazu : siji_sagyou.busyo_kazu2;
    uint8_t n = 0;
    for (int i = 0; i < count; ++i) {
        // Only mark 1 counts. Any other nonzero mark is left out, and a count above 255 wraps in
        // the 8-bit total.
        if (Naisei_Mark_Get(i) == 1)
            ++n;
    }
    return n;
}

void Jinji_Yoriki_Text_Draw(int8_t step) {
    switch (step) {
        case NAISEI_STEP_YORIOYA:
            // At the commander step the direct list is shown in grey with the same columns as
            // Tyokuzoku_Draw, because only the commander list takes a choice there.
            Rows(siji_sagyou.busyo_list, siji_sagyou.busyo_top, siji_sagyou.busyo_kazu,
                 [&](int16_t g, int, int y) {
                     const busho& b = busho_table[g];
                     Name(g, 13, y, kGrey);
                     Number("%2d", b.rank, 133, y, kGrey);
                     Grades(g, 153, 20, y, kGrey);
                     Number("%6d", b.soldiers, 229, y, kGrey);
                 });
            Yorioya_Draw();
            Naisei_Prompt_Out("寄親とする武将を選択して下さい");
            Naisei_YorikiHiyou_Draw();
            return;
        case NAISEI_STEP_YORIKI:
            // The direct list is active only in phase 0. In phase 1 the attached list takes the
            // marks.
            Tyokuzoku_Draw(gamen_work.dialog_phase == 0);
            Yoriki_Draw();
            Yoriki_Prompt();
            Naisei_YorikiHiyou_Draw();
            return;
        case NAISEI_STEP_KAKUNIN2:
            Kakunin_Draw();
            return;
        default:
            return;
    }
}
