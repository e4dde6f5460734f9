// The lines of the castle dialogs: 築城, 城の普請, 兵糧の増加 and 廃城.
#include <cstdio>

#include "cmdscreen/busyo_gyou.h"
#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "gfx/font_text.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "screens_military/gunbi_text.h"

namespace {

using gunbi::Namae;

constexpr int kFont = 2;
// X positions of 城の普請's castle-row columns in Husin_Siro_Draw: the name, then the level figure.
constexpr int kSiroNameX = 490;
constexpr int kSiroLvX = 560;

// Step numbers as the step machine sets them; 0 and 1 are the province and castle prompts, and 20
// is the result line.
constexpr int8_t kStepBusyo = 2;
constexpr int8_t kStepKakunin = 3;
constexpr int8_t kStepSuuryou = 4;
constexpr int8_t kStepKekka = 20;

// Steps 2 to 4 all draw the general list; they differ only in the line under it.
bool Busyo_Step(int8_t step) {
    return step >= kStepBusyo && step <= kStepSuuryou;
}

// The general rows: 28, or 25 at the steps the slider lies under them.
void Busyo_List_Draw(int rows, bool tyuusei_siro = false) {
    // Among the castle dialogs, only 兵糧の増加 passes the flag as true; the last argument is always
    // false here.
    Busyo_GyouList_Draw(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, rows, tyuusei_siro, false);
}

// The chosen general's names, false when no row is chosen.
bool Sentaku(Namae* n) {
    return gunbi::Busyo_Namae(gunbi::Sentaku_Busyo(), n);
}

// The result line of the commands that name the general and the castle.
bool Kekka_Namae(Namae* n, char (&castle)[SIRO_NAME_LEN + 1]) {
    // Short-circuits: when the general has no name, the castle lookup is skipped and the caller
    // prints no result line that frame.
    return gunbi::Busyo_Namae(siji_kouho.result_general, n) &&
           gunbi::Siro_Namae(siji_kouho.result_target, castle);
}

// 城の普請's castle rows: name and level over the maximum level.
void Husin_Siro_Draw() {
    // Screen row i shows list entry castle_top + i, and the loop stops at the first SIRO_NONE,
    // which ends the list.
    const int top = siji_sagyou.castle_top;
    for (int i = 0; i < GUNBI_LIST_ROWS; ++i) {
        const int16_t c = gunbi::Siro_At(siji_sagyou.castle_list, siji_sagyou.castle_count, top + i);
        if (c == SIRO_NONE)
            break;
        const int y = BUSYO_GYOU_Y0 + BUSYO_GYOU_PITCH * i;
        char name[SIRO_NAME_LEN + 1];
        gunbi::Siro_Namae(c, name);
        Moji_Text_Out(name, kSiroNameX, y, kFont, 255, 255, 255);
        char text[16];
        // Level over maximum, with the level right-aligned in three columns: level 2 of 5 prints "
        // 2/5".
        std::snprintf(text, sizeof text, "%3d/%d", siro_table[c].level, siro_table[c].max_level);
        Moji_Text_Out(text, kSiroLvX, y, kFont, 255, 255, 255);
    }
}

}  // namespace

void Gunbi_Tikujou_Text(int8_t step) {
    char line[160];
    Namae n;
    if (step == 0) {
        gunbi::Line_Out("どの国で築城しますか？");
    } else if (step == 1) {
        gunbi::Line_Out("どの城を築城しますか？");
    } else if (Busyo_Step(step)) {
        // At step 4 the slider takes the bottom rows, so fewer general rows are drawn.
        Busyo_List_Draw(step == kStepSuuryou ? GUNBI_LIST_ROWS_SLIDER : GUNBI_LIST_ROWS);
        if (step != kStepKakunin) {
            gunbi::Line_Out("どの武将で築城しますか？");
        } else if (Sentaku(&n)) {
            // The costs come from siji_kouho, which Siji_Cost_Keisan fills when the step machine
            // moves to step 3.
            std::snprintf(line, sizeof line, "%s %sに築城を命じますか？消費CP%2d　消費資金%6d", n.family,
                          n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
            gunbi::Line_Out(line);
        }
    } else if (step == kStepKekka) {
        char castle[SIRO_NAME_LEN + 1];
        if (Kekka_Namae(&n, castle)) {
            std::snprintf(line, sizeof line, "%s %sが%s城を築城いたしました", n.family, n.given, castle);
            gunbi::Line_Out(line);
        }
    }
}

void Gunbi_Husin_Text(int8_t step) {
    char line[200];
    Namae n;
    if (step == 0) {
        gunbi::Line_Out("どの国で普請しますか？");
    } else if (step == 1) {
        // Only 城の普請 draws its castles in the panel, and Gunbi_Siro_Click accepts a click on these
        // rows for this command alone.
        Husin_Siro_Draw();
        gunbi::Line_Out("どの城を普請しますか？");
    } else if (Busyo_Step(step)) {
        // Unlike 築城, this uses the slider rows at step 3 as well as step 4.
        Busyo_List_Draw(step == kStepBusyo ? GUNBI_LIST_ROWS : GUNBI_LIST_ROWS_SLIDER);
        // A nonzero phase means the general is still to be picked: choosing the castle sets it to
        // 1, and choosing the general sets it back to 0 and moves to step 4.
        if (gamen_work.dialog_phase != 0) {
            gunbi::Line_Out("どの武将で普請しますか？");
        } else if (step == kStepSuuryou) {
            // With no stage chosen nothing is paid, and Yes waits.
            if (gamen_work.slider_amount != 0) {
                hai_iie_flag = 1;
            } else {
                hai_iie_flag = 0;
                // Zeroed here every frame, so the line below shows no money while the amount is 0.
                siji_kouho.money_cost = 0;
            }
            if (Sentaku(&n)) {
                std::snprintf(line, sizeof line, "%s %sで、いかほど普請しますか？消費CP%2d　消費資金%6d",
                              n.family, n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
                gunbi::Line_Out(line);
            }
            char figure[32];
            std::snprintf(figure, sizeof figure, "普請数%5d", static_cast<int>(gamen_work.slider_amount));
            gunbi::Suuryou_Out(figure);
        }
    } else if (step == kStepKekka) {
        char castle[SIRO_NAME_LEN + 1];
        if (Kekka_Namae(&n, castle)) {
            // result_value1 is the level before and result_value2 the level after, as the line
            // words it.
            std::snprintf(line, sizeof line,
                          "%s %sが%s城を普請いたしました。%s城の城郭レベルが%dより%dになりました。", n.family,
                          n.given, castle, castle, siji_kouho.result_value1, siji_kouho.result_value2);
            gunbi::Line_Out(line);
        }
    }
}

void Gunbi_Hyourou_Text(int8_t step) {
    char line[200];
    Namae n;
    if (step == 0) {
        gunbi::Line_Out("どの国で兵糧増加をしますか？");
    } else if (step == 1) {
        gunbi::Line_Out("どの城で兵糧増加をしますか？");
    } else if (Busyo_Step(step)) {
        // Step 2 draws only the prompt and no amount figure; steps 3 and 4 show the amount the
        // slider set.
        Busyo_List_Draw(step == kStepBusyo ? GUNBI_LIST_ROWS : GUNBI_LIST_ROWS_SLIDER, true);
        if (step == kStepBusyo) {
            gunbi::Line_Out("どの武将で兵糧増加をしますか？");
            return;
        }
        // Picking a general sets the slider's cap and moves straight to step 4; while the amount
        // is still 0 the line asks how much, otherwise it shows the costs.
        const uint32_t amount = gamen_work.slider_amount;
        if (Sentaku(&n)) {
            if (amount == 0)
                std::snprintf(line, sizeof line, "%s %sでいくら兵糧を増加しますか？", n.family, n.given);
            else
                std::snprintf(line, sizeof line, "%s %sに兵糧増加を命じますか？消費CP%2d　消費資金%6d",
                              n.family, n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
            gunbi::Line_Out(line);
        }
        // Yes is enabled only once an amount is set, and this is decided again every frame.
        hai_iie_flag = amount != 0 ? 1 : 0;
        char figure[32];
        std::snprintf(figure, sizeof figure, "増加数%5d", static_cast<int>(amount));
        gunbi::Suuryou_Out(figure);
    } else if (step == kStepKekka) {
        char castle[SIRO_NAME_LEN + 1];
        if (Kekka_Namae(&n, castle)) {
            // result_value1 and result_value2 are the castle's provisions before and after.
            std::snprintf(line, sizeof line,
                          "%s %sが兵糧の増加をいたしました。%s城の兵糧が%dより%dになりました。", n.family,
                          n.given, castle, siji_kouho.result_value1, siji_kouho.result_value2);
            gunbi::Line_Out(line);
        }
    }
}

void Gunbi_Haijou_Text(int8_t step) {
    char line[160];
    Namae n;
    if (step == 0) {
        gunbi::Line_Out("どの国で廃城をしますか？");
    } else if (step == 1) {
        gunbi::Line_Out("どの城で廃城をしますか？");
    } else if (Busyo_Step(step)) {
        // Same shape as 築城: a prompt at steps 2 and 4, and the costed confirm line at step 3.
        Busyo_List_Draw(step == kStepSuuryou ? GUNBI_LIST_ROWS_SLIDER : GUNBI_LIST_ROWS);
        if (step != kStepKakunin) {
            gunbi::Line_Out("どの武将で廃城いたしますか？");
        } else if (Sentaku(&n)) {
            std::snprintf(line, sizeof line, "%s %sに廃城を命じますか？消費CP%2d　消費資金%6d", n.family,
                          n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
            gunbi::Line_Out(line);
        }
    } else if (step == kStepKekka) {
        char castle[SIRO_NAME_LEN + 1];
        if (Kekka_Namae(&n, castle)) {
            std::snprintf(line, sizeof line, "%s %sが%s城を廃城にいたしました", n.family, n.given, castle);
            gunbi::Line_Out(line);
        }
    }
}
