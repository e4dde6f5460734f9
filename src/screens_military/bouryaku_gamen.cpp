// The lines of the armaments plots: the plots against a castle, the betrayal work and the
// subversions, and the unrest in a neighbouring province.
#include "screens_military/bouryaku_gamen.h"

#include <cstdio>

#include "cmdscreen/busyo_gyou.h"
#include "core/gamen_work.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/gunbi_gamen_internal.h"

namespace {

using gunbi::Namae;

// Dialog steps: 0 asks for the province, 1 for the castle, 2 to 4 show a general list (step 4 with
// the amount slider under it), and 20 shows the result line.
constexpr int8_t kStepBusyo = 2;
constexpr int8_t kStepSuuryou = 4;
constexpr int8_t kStepKekka = 20;
// 内応予定武将's execution number: its castle prompt leaves out "新規に".
constexpr int8_t kJikkouNaiouYotei = 25;
constexpr int8_t kMeireiNaiou = 25;
// Compared with sys_joutai.meirei_bangou, the prompt number, while kJikkouNaiouYotei is compared
// with the execution number. In the command table, prompt 26 runs execution 25 and prompt 25 runs
// execution 24, so the two constants can both be 25 and 26 and still name the same command.
constexpr int8_t kMeireiNaiouYotei = 26;

// Steps 2, 3 and 4 all draw the general list; only the row count and the line below it differ.
bool Busyo_Step(int8_t step) {
    return step >= kStepBusyo && step <= kStepSuuryou;
}
// Step 4 leaves room for the amount slider, so its list has GUNBI_LIST_ROWS_SLIDER rows instead of
// GUNBI_LIST_ROWS.
int Rows(int8_t step) {
    return step == kStepSuuryou ? GUNBI_LIST_ROWS_SLIDER : GUNBI_LIST_ROWS;
}
// A nonzero dialog_phase is the second pass. In it the prompts ask for the acting general's
// province, castle and name, after the first pass has chosen the target.
bool Nikaime() {
    return gamen_work.dialog_phase != 0;
}

// The texts of a plot against a castle.
struct siro_bouryaku_text {
    // In order: the prompts of steps 0, 1 and 2; the confirmation format, which takes the family
    // name, given name, CP cost and money cost; then the four result formats, which take the
    // family name, given name and castle name.
    const char* kuni;
    const char* siro;
    const char* busyo;
    const char* kakunin;
    const char* seikou;
    const char* sippai;
    const char* seikou_roken;
    const char* sippai_roken;
};

constexpr siro_bouryaku_text kHakai = {
    "どの国で城の破壊をしますか？",
    "どの城を破壊をしますか？",
    "どの武将で城の破壊をしますか？",
    "%s %sに城の破壊を命じますか？消費CP%2d　消費資金%6d",
    "%s %sが%s城の破壊に成功しました",
    "%s %sが%s城の破壊に失敗しました",
    "%s %sが%s城の破壊に成功しましたが、相手勢力に謀略が露見してしまいました",
    "%s %sが%s城の破壊に失敗しました。相手勢力に謀略が露見してしまいました",
};
constexpr siro_bouryaku_text kGensyou = {
    "どの国で兵糧の減少をしますか？",
    "どの城の兵糧の減少をしますか？",
    "どの武将で兵糧の減少をしますか？",
    "%s %sに兵糧の減少を命じますか？消費CP%2d　消費資金%6d",
    "%s %sが%s城の兵糧の減少に成功しました",
    "%s %sが%s城の兵糧の減少に失敗しました",
    "%s %sが%s城の兵糧の減少に成功しましたが、相手勢力に謀略が露見してしまいました",
    "%s %sが%s城の兵糧の減少に失敗しました。相手勢力に謀略が露見してしまいました",
};
// Only this last line ends with "。".
constexpr siro_bouryaku_text kKonran = {
    "どの国で城の混乱を行いますか？",
    "どの城を混乱させますか？",
    "どの武将で城の混乱をしますか？",
    "%s %sに城の混乱を命じますか？消費CP%2d　消費資金%6d",
    "%s %sが%s城の混乱に成功しました",
    "%s %sが%s城の混乱に失敗しました",
    "%s %sが%s城の混乱に成功しましたが、相手勢力に謀略が露見してしまいました",
    "%s %sが%s城の混乱に失敗しました。相手勢力に謀略が露見してしまいました。",
};

// The line of a format taken from the tables above. The formats are the game's own constants;
// the names are passed as arguments, never as formats.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void Kakunin_Out(const char* format, const Namae& n) {
    // snprintf truncates a line longer than the buffer instead of overrunning it. The %2d and %6d
    // pad the costs: for example, CP 5 and money 300 read " 5" and "   300".
    char line[160];
    // The arguments must follow every kakunin format's order: two %s for the names, then two %d
    // for the CP cost and the money cost.
    std::snprintf(line, sizeof line, format, n.family, n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
    gunbi::Line_Out(line);
}
void Kekka_Out(const char* format, const Namae& n, const char* target) {
    // Every result format takes three %s, in this order: family name, given name, target name.
    char line[200];
    std::snprintf(line, sizeof line, format, n.family, n.given, target);
    gunbi::Line_Out(line);
}
#pragma GCC diagnostic pop

// Called every frame. Each step redraws its list and line from the shared siji_sagyou and
// siji_kouho state, so nothing is kept between frames here.
void Siro_Bouryaku_Draw(int8_t step, const siro_bouryaku_text& t) {
    Namae n;
    if (step == 0) {
        gunbi::Line_Out(Nikaime() ? "実行武将の所在国を選択して下さい" : t.kuni);
    } else if (step == 1) {
        gunbi::Line_Out(Nikaime() ? "実行武将の所在城を選択して下さい" : t.siro);
    } else if (Busyo_Step(step)) {
        // Passing true as the last argument draws the candidate generals with every column shown.
        Bouryaku_BusyoList_Draw(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, Rows(step), true);
        // Mark_First gives the first marked row, or a negative value when no row is marked. With
        // no mark the table's general prompt is shown; with a mark, the confirmation for that
        // row's general.
        const int marked = gunbi::Mark_First(siji_sagyou.busyo_kazu);
        if (marked < 0) {
            gunbi::Line_Out(t.busyo);
        } else if (gunbi::Busyo_Namae(gunbi::Busyo_At(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, marked),
                                      &n)) {
            Kakunin_Out(t.kakunin, n);
        }
    } else if (step == kStepKekka) {
        char castle[SIRO_NAME_LEN + 1];
        // If either name cannot be read, the whole result line is skipped for that frame.
        if (!gunbi::Busyo_Namae(siji_kouho.result_general, &n) ||
            !gunbi::Siro_Namae(siji_kouho.result_target, castle))
            return;
        const int32_t s = siji_kouho.result_value1;
        const int32_t e = siji_kouho.result_value2;
        // The result is chosen from result_value1 and result_value2. (1,0) gives success and (0,0)
        // gives failure. (1,1) gives success with the plot found out. Every other pair, such as
        // (0,1) or (2,0), falls through to the last format.
        const char* format = s == 1 && e == 0   ? t.seikou
                             : s == 0 && e == 0 ? t.sippai
                             : s == 1 && e == 1 ? t.seikou_roken
                                                : t.sippai_roken;
        Kekka_Out(format, n, castle);
    }
}

// The acting general's and the target general's names of a result line.
bool Kekka_Namae(Namae* actor, Namae* target) {
    // && stops at the first failure, so target is filled only when the actor's name was read.
    return gunbi::Busyo_Namae(siji_kouho.result_general, actor) &&
           gunbi::Busyo_Namae(siji_kouho.result_target, target);
}

// The general of the chosen row of the second list, the acting general of the second pass.
bool Jikkou_Busyo(Namae* n) {
    // chosen_row indexes the second list. When it yields BUSHO_NONE, no acting general is named
    // and no confirmation is drawn.
    const int16_t g =
        gunbi::Busyo_At(siji_sagyou.busyo_list2, siji_sagyou.busyo_kazu2, siji_sagyou.chosen_row);
    return g != BUSHO_NONE && gunbi::Busyo_Namae(g, n);
}

// Steps 2 to 4 of betrayal and subversion: the targets in their hidden form in the first pass,
// the acting generals with every column in the second. True in the second pass with a row marked.
bool Naiou_List_Draw(int8_t step) {
    // In the first pass the target list is drawn with hidden columns and no mark is reported, so
    // the caller always shows the plain prompt.
    if (!Nikaime()) {
        Bouryaku_BusyoList_Draw(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, Rows(step), false);
        return false;
    }
    Bouryaku_BusyoList_Draw(siji_sagyou.busyo_list2, siji_sagyou.busyo_kazu2, Rows(step), true);
    return gunbi::Mark_First(siji_sagyou.busyo_kazu2) >= 0;
}

}  // namespace

void Gunbi_SiroHakai_Draw(int8_t step) {
    Siro_Bouryaku_Draw(step, kHakai);
}

void Gunbi_HyourouGensyou_Draw(int8_t step) {
    Siro_Bouryaku_Draw(step, kGensyou);
}

void Gunbi_SiroKonran_Draw(int8_t step) {
    Siro_Bouryaku_Draw(step, kKonran);
}

// Both betrayal rows of the command table, prompts 25 and 26, use this routine; step 1 and the
// result line tell them apart.
void Gunbi_Naiou_Draw(int8_t step) {
    char line[200];
    Namae n;
    Namae t;
    if (step == 0) {
        gunbi::Line_Out(Nikaime() ? "実行武将の所在国はどこですか？" : "どの国の武将に内応工作をしますか？");
    } else if (step == 1) {
        if (Nikaime())
            gunbi::Line_Out("実行武将の所在城を選択して下さい");
        else if (siji_sentaku.meirei_bangou_jikkou == kJikkouNaiouYotei)
            gunbi::Line_Out("どの城に所在する武将を内応工作をしますか？");
        else
            gunbi::Line_Out("どの城に所在する武将を新規に内応工作をしますか？");
    } else if (Busyo_Step(step)) {
        const bool marked = Naiou_List_Draw(step);
        // The first pass always asks for the target. The second pass asks for the acting general
        // until a row of the second list is marked, then confirms with that general's name and the
        // costs.
        if (!Nikaime()) {
            gunbi::Line_Out("どの武将に内応工作をしますか？");
        } else if (!marked) {
            gunbi::Line_Out("どの武将で内応工作を行いますか？");
        } else if (Jikkou_Busyo(&n)) {
            std::snprintf(line, sizeof line, "%s %sに内応工作を命じますか？消費CP%2d　消費資金%6d", n.family,
                          n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
            gunbi::Line_Out(line);
        }
    } else if (step == kStepKekka && Kekka_Namae(&n, &t)) {
        const int8_t meirei = sys_joutai.meirei_bangou;
        // Prompt 26 reports only that the work was done, whatever result_value1 holds. For the
        // other prompt, a nonzero result_value1 reports success and 0 reports failure.
        if (meirei == kMeireiNaiouYotei)
            std::snprintf(line, sizeof line, "%s %sが%s %sに内応工作をいたしました", n.family, n.given,
                          t.family, t.given);
        else if (siji_kouho.result_value1 != 0)
            std::snprintf(line, sizeof line, "%s %sが%s %sの内応工作に成功しました", n.family, n.given,
                          t.family, t.given);
        else
            std::snprintf(line, sizeof line, "%s %sが%s %sの内応工作をいたしましたが失敗しました", n.family,
                          n.given, t.family, t.given);
        gunbi::Line_Out(line);
    }
}

// Shared by the two subversion prompts, 27 and 28, of the command table.
void Gunbi_Tyouryaku_Draw(int8_t step) {
    char line[200];
    Namae n;
    Namae t;
    if (step == 0) {
        gunbi::Line_Out(Nikaime() ? "実行武将の所在国はどこですか？" : "どの国の武将を調略しますか？");
    } else if (step == 1) {
        gunbi::Line_Out(Nikaime() ? "実行武将の所在城を選択して下さい"
                                  : "どの城に所在する武将を調略しますか？");
    } else if (Busyo_Step(step)) {
        const bool marked = Naiou_List_Draw(step);
        if (!Nikaime()) {
            gunbi::Line_Out("どの武将を調略しますか？");
        } else if (step == kStepSuuryou) {
            if (gunbi::Busyo_Namae(siji_sagyou.value_word2, &t)) {
                std::snprintf(line, sizeof line,
                              "%s %sに与える俸禄の追加分を決定してください消費CP%2d　消費資金%6d", t.family,
                              t.given, siji_kouho.cp_cost, siji_kouho.money_cost);
                gunbi::Line_Out(line);
            }
            char figure[32];
            std::snprintf(figure, sizeof figure, "追加%5d", static_cast<int>(gamen_work.slider_amount));
            gunbi::Suuryou_Out(figure);
        } else if (!marked) {
            gunbi::Line_Out("どの武将で調略を行いますか？");
        } else if (Jikkou_Busyo(&n)) {
            // Kept as the game has it: both subversions confirm with the castle lord's line.
            std::snprintf(line, sizeof line, "%s %sに城主の調略を命じますか？消費CP%2d　消費資金%6d",
                          n.family, n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
            gunbi::Line_Out(line);
        }
    } else if (step == kStepKekka && Kekka_Namae(&n, &t)) {
        if (siji_kouho.result_value1 != 0)
            std::snprintf(line, sizeof line, "%s %sが%s %sの調略に成功しました", n.family, n.given, t.family,
                          t.given);
        else
            std::snprintf(line, sizeof line, "%s %sが%s %sを調略いたしましたが失敗しました", n.family,
                          n.given, t.family, t.given);
        gunbi::Line_Out(line);
    }
}

void Gunbi_Huon_Draw(int8_t step) {
    char line[200];
    Namae n;
    char kuni[8];
    if (step == 0) {
        // Unlike the other routines, this one reads dialog_phase directly, so any phase other than
        // 0 or 1 draws no line at step 0.
        const uint8_t phase = gamen_work.dialog_phase;
        if (phase == 0)
            gunbi::Line_Out("不穏化を実行する対象国を選択して下さい");
        else if (phase == 1)
            gunbi::Line_Out("実行武将の所在国を選択して下さい");
    } else if (step == 1) {
        gunbi::Line_Out("実行武将の所在城を選択して下さい");
    } else if (Busyo_Step(step)) {
        // This routine uses the single busyo_list with every column shown in both passes; it has
        // no second list.
        Bouryaku_BusyoList_Draw(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, Rows(step), true);
        // Without the target province's name no line is drawn, although the list above has already
        // been drawn.
        if (!gunbi::Kuni_Namae(siji_sagyou.target_house, kuni))
            return;
        if (gunbi::Mark_First(siji_sagyou.busyo_kazu) < 0) {
            std::snprintf(line, sizeof line, "どの武将で%s国の不穏化をしますか？", kuni);
            gunbi::Line_Out(line);
        } else if (gunbi::Busyo_Namae(gunbi::Sentaku_Busyo(), &n)) {
            std::snprintf(line, sizeof line, "%s %sに%s国の不穏化を命じますか？消費CP%2d　消費資金%6d",
                          n.family, n.given, kuni, siji_kouho.cp_cost, siji_kouho.money_cost);
            gunbi::Line_Out(line);
        }
    } else if (step == kStepKekka) {
        if (!gunbi::Busyo_Namae(siji_kouho.result_general, &n) ||
            !gunbi::Kuni_Namae(siji_kouho.result_target, kuni))
            return;
        // A result_value1 of 0 gives the plain report; any other value selects the longer line.
        if (siji_kouho.result_value1 == 0)
            std::snprintf(line, sizeof line, "%s %sが%s国に対して不穏化をいたしました", n.family, n.given,
                          kuni);
        else
            std::snprintf(
                line, sizeof line,
                "%s %sが%s国に対して不穏化をいたしました。不穏化によって所在勢力に露見してしまいました",
                n.family, n.given, kuni);
        gunbi::Line_Out(line);
    }
}
