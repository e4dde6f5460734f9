// The lines of the works dialogs: 兵士募集, 鉄砲購入, the ship commands, 武将駐留 and 駐留解除.
#include <cstdio>
#include <cstring>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "gfx/font_text.h"
#include "screens_military/gunbi_gamen.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "screens_military/gunbi_text.h"

namespace {

using gunbi::Namae;

// Font number and x positions of the columns in the recruit and gun rows.
constexpr int kFont = 2;
constexpr int kNameX = 490;
constexpr int kMibunX = 608;
constexpr int kBuyuuX = 662;
// Soldiers (for 兵士募集) and the politics grade (for 鉄砲購入) share one x, since a row shows only one of
// them.
constexpr int kHeisuuX = 682;
constexpr int kSeijiX = 682;
constexpr int kTeppouHeisuuX = 708;
constexpr int kTeppouX = 754;
// Ability indices handed to Nouryoku_Rank_Draw for the valour and politics grades.
constexpr uint8_t kBuyuu = 0;
constexpr uint8_t kSeiji = 3;

constexpr int8_t kStepBusyo = 2;
constexpr int8_t kStepKakunin = 3;
constexpr int8_t kStepSuuryou = 4;
constexpr int8_t kStepKekka = 20;
// Only 鉄砲購入 draws step 21.
constexpr int8_t kStepTasya = 21;

// The soldiers a recruit pays 10 of money for.
constexpr uint32_t kHeisiTanka = 10;
// The ship kinds by execution number 19 to 21.
constexpr int kFuneFirst = 19;
constexpr const char* kFuneMei[] = {"軍船", "安宅船", "鉄甲船"};

// The rows of 兵士募集 and 鉄砲購入 beside the slider: name, standing and valour grade, then the
// soldiers over their cap, or the politics grade, soldiers and guns.
void Heisi_List_Draw(bool teppou) {
    // Rows start at the scroll offset busyo_top, and the loop ends at the first BUSHO_NONE, which
    // ends the list.
    const int top = siji_sagyou.busyo_top;
    for (int i = 0; i < GUNBI_LIST_ROWS_SLIDER; ++i) {
        const int e = top + i;
        const int16_t g = gunbi::Busyo_At(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, e);
        if (g == BUSHO_NONE)
            break;
        // The mark array is indexed by list entry, not by screen row, and is read only while the
        // entry fits inside it, so a row scrolled back into view keeps its mark.
        const bool marked =
            e < static_cast<int>(sizeof siji_sagyou.gyou_sentaku) && siji_sagyou.gyou_sentaku[e] != 0;
        const busyo_iro c = marked ? BUSYO_IRO_AKA : BUSYO_IRO_SIRO;
        const int y = BUSYO_GYOU_Y0 + BUSYO_GYOU_PITCH * i;
        // The lambda captures y and the colour by reference, so each call uses this row's values.
        auto out = [&](const char* text, int x) { Moji_Text_Out(text, x, y, kFont, c.r, c.g, c.b); };
        const busho& b = busho_table[g];
        Namae n;
        gunbi::Busyo_Namae(g, &n);
        char text[40];
        std::snprintf(text, sizeof text, "%s%s", n.family, n.given);
        out(text, kNameX);
        out(Busyo_MibunGo_Get(g), kMibunX);
        // Zero-filled, so the cell is an empty string unless Nouryoku_Rank_Draw writes into it.
        char cell[kNouryokuRankTextBytes] = {};
        Nouryoku_Rank_Draw(cell, g, kBuyuu, static_cast<int8_t>(b.grade_valour));
        out(cell, kBuyuuX);
        // 兵士募集 rows end with soldiers over their cap, e.g. "  120/300"; the gun rows go on to
        // politics, soldiers and guns.
        if (!teppou) {
            std::snprintf(text, sizeof text, "%5d/%d", b.soldiers, b.soldier_limit);
            out(text, kHeisuuX);
            continue;
        }
        char seiji[kNouryokuRankTextBytes] = {};
        Nouryoku_Rank_Draw(seiji, g, kSeiji, static_cast<int8_t>(b.grade_politics));
        out(seiji, kSeijiX);
        std::snprintf(text, sizeof text, "%5d", b.soldiers);
        out(text, kTeppouHeisuuX);
        std::snprintf(text, sizeof text, "%4d", b.guns);
        out(text, kTeppouX);
    }
}

// Unlike the castle file's version, this one takes no flag and always passes false.
void Busyo_List_Draw(int rows) {
    Busyo_GyouList_Draw(siji_sagyou.busyo_list, siji_sagyou.busyo_kazu, rows, false, false);
}

uint32_t Suuryou() {
    return gamen_work.slider_amount;
}

}  // namespace

void Gunbi_Bosyuu_Text(int8_t step) {
    char line[160];
    char figure[32];
    Namae n;
    // Looked up once per frame, before the step is known; the result step names its own general
    // instead.
    const bool chosen = gunbi::Busyo_Namae(gunbi::Sentaku_Busyo(), &n);
    std::snprintf(figure, sizeof figure, "募集数%5d", static_cast<int>(Suuryou()));
    switch (step) {
        case 0:
            gunbi::Line_Out("どの国で兵士を募集しますか？");
            return;
        case 1:
            gunbi::Line_Out("どの城で兵士を募集しますか？");
            return;
        case kStepBusyo:
            Heisi_List_Draw(false);
            // Busyo_Row moves to the confirm step only when an amount is set, so while it is 0 the
            // line asks for the amount first.
            gunbi::Line_Out(Suuryou() == 0 ? "武将に与える兵士数を設定して下さい"
                                           : "どの武将に兵士を与えますか？");
            gunbi::Suuryou_Out(figure);
            return;
        case kStepKakunin:
        case kStepSuuryou:
            Heisi_List_Draw(false);
            if (chosen) {
                // Phase 0 shows the costs, with the money worked out here from the amount rather
                // than read from siji_kouho.
                if (gamen_work.dialog_phase == 0)
                    std::snprintf(line, sizeof line, "%s %sに兵士を与えますか？消費CP%2d　消費資金%6d",
                                  n.family, n.given, siji_kouho.cp_cost,
                                  static_cast<int>(Suuryou() * kHeisiTanka));
                else
                    std::snprintf(line, sizeof line, "%s %sに兵士を与えますか？", n.family, n.given);
                gunbi::Line_Out(line);
            }
            // At steps 3 and 4 the figure shows only when it is nonzero; at step 2 it always
            // shows.
            if (Suuryou() != 0)
                gunbi::Suuryou_Out(figure);
            return;
        case kStepKekka:
            if (gunbi::Busyo_Namae(siji_kouho.result_general, &n)) {
                // result_value1 is the general's soldier count after recruiting.
                std::snprintf(line, sizeof line, "%s %sが兵士募集を終了しました。兵士数が%d人になりました。",
                              n.family, n.given, siji_kouho.result_value1);
                gunbi::Line_Out(line);
            }
            return;
        default:
            return;
    }
}

void Gunbi_Teppou_Text(int8_t step) {
    char line[160];
    char figure[32];
    Namae n;
    // A nonzero phase picks the second pass's wording at steps 2 to 4 and at the result.
    const bool nikaime = gamen_work.dialog_phase != 0;
    std::snprintf(figure, sizeof figure, "購入数%5d", static_cast<int>(Suuryou()));
    switch (step) {
        case 0:
            gunbi::Line_Out("どの国で購入しますか？");
            return;
        case 1:
            gunbi::Line_Out("どの城で購入しますか？");
            return;
        case kStepBusyo:
        case kStepKakunin:
        case kStepSuuryou:
            Heisi_List_Draw(true);
            if (nikaime) {
                if (!gunbi::Busyo_Namae(gunbi::Sentaku_Busyo(), &n)) {
                    gunbi::Line_Out("どの武将に与えますか？");
                } else {
                    std::snprintf(line, sizeof line, "%s %sに与えますか？", n.family, n.given);
                    gunbi::Line_Out(line);
                }
            } else if (step == kStepKakunin) {
                if (gunbi::Busyo_Namae(gunbi::Sentaku_Busyo(), &n)) {
                    std::snprintf(line, sizeof line, "%s %sに購入を命じますか？消費CP%2d　消費資金%6d",
                                  n.family, n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
                    gunbi::Line_Out(line);
                }
            } else {
                // With no amount yet the line asks how many to buy; once one is set, it asks for
                // the general.
                gunbi::Line_Out(Suuryou() == 0 ? "何丁購入しますか？" : "どの武将で購入しますか？");
            }
            gunbi::Suuryou_Out(figure);
            return;
        case kStepKekka:
            if (!gunbi::Busyo_Namae(siji_kouho.result_general, &n))
                return;
            if (nikaime)
                std::snprintf(line, sizeof line, "%s %sが鉄砲購入を終了しました", n.family, n.given);
            else if (siji_kouho.result_value1 == siji_kouho.result_value2)
                std::snprintf(line, sizeof line, "%s %sに鉄砲を与える事ができませんでした", n.family,
                              n.given);
            else
                std::snprintf(line, sizeof line, "%s %sに鉄砲を与え、鉄砲数が%d丁になりました", n.family,
                              n.given, siji_kouho.result_value1);
            gunbi::Line_Out(line);
            return;
        case kStepTasya:
            // Step 21 always prints the given-guns line, without comparing the two values.
            if (gunbi::Busyo_Namae(siji_kouho.result_general, &n)) {
                std::snprintf(line, sizeof line, "%s %sに鉄砲を与え、鉄砲数が%d丁になりました", n.family,
                              n.given, siji_kouho.result_value1);
                gunbi::Line_Out(line);
            }
            return;
        default:
            return;
    }
}

void Gunbi_Gunsen_Text(int8_t step) {
    // Any number outside 19 to 21 draws nothing at any step, so kFuneMei and ships are never
    // indexed out of range.
    const int kind = siji_sentaku.meirei_bangou_jikkou - kFuneFirst;
    if (kind < 0 || kind > 2)
        return;
    char line[200];
    char tail[48];
    char figure[32];
    Namae n;
    switch (step) {
        case 0:
            gunbi::Line_Out("どの国で建造しますか？");
            return;
        case 1:
            gunbi::Line_Out("どの城で建造しますか？");
            return;
        case kStepBusyo:
        case kStepKakunin:
        case kStepSuuryou: {
            Busyo_List_Draw(step == kStepBusyo ? GUNBI_LIST_ROWS : GUNBI_LIST_ROWS_SLIDER);
            // A nonzero phase means the general is not picked yet: choosing the castle sets it to
            // 1, and Fune_Row sets it back to 0 when a general is taken.
            if (gamen_work.dialog_phase != 0) {
                gunbi::Line_Out("どの武将で建造しますか？");
                return;
            }
            const int16_t castle = gunbi::Sentaku_Siro();
            // The line needs both a named general and a chosen castle; the figure below is drawn
            // either way.
            if (gunbi::Busyo_Namae(gunbi::Sentaku_Busyo(), &n) && castle != SIRO_NONE) {
                if (Suuryou() == 0)
                    std::snprintf(line, sizeof line, "%s %sに何隻建造させますか？", n.family, n.given);
                else
                    std::snprintf(line, sizeof line, "%s %sに建造を命じますか？消費CP%2d　消費資金%6d",
                                  n.family, n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
                // The tail appends the castle's current count of this kind of ship, padded to four
                // columns.
                std::snprintf(tail, sizeof tail, "　現在、%s%4dです。", kFuneMei[kind],
                              siro_table[castle].ships[kind]);
                // Appends after the text already written; snprintf cuts the tail short if the 200
                // bytes run out.
                std::snprintf(line + std::strlen(line), sizeof line - std::strlen(line), "%s", tail);
                gunbi::Line_Out(line);
            }
            std::snprintf(figure, sizeof figure, "建造数%5d", static_cast<int>(Suuryou()));
            gunbi::Suuryou_Out(figure);
            // Yes is enabled only while an amount is set, and this is decided again every frame.
            hai_iie_flag = Suuryou() != 0 ? 1 : 0;
            return;
        }
        case kStepKekka: {
            char castle[SIRO_NAME_LEN + 1];
            if (!gunbi::Siro_Namae(siji_kouho.result_target, castle))
                return;
            // Indexed by result_value1: 1 and 2 each add one reason and 3 adds both; 0 or any
            // other value adds nothing.
            static constexpr const char* kRiyuu[] = {
                "", "。港湾の建造数を越していました。", "。当家の資金が不足しておりました。",
                "。港湾の建造数を越しており、当家の資金も不足しておりました。"};
            // result_value2 is the castle's ship count after building.
            std::snprintf(line, sizeof line, "%s城の%s数が%d隻になりました", castle, kFuneMei[kind],
                          siji_kouho.result_value2);
            const int32_t r = siji_kouho.result_value1;
            if (r >= 1 && r <= 3)
                std::snprintf(line + std::strlen(line), sizeof line - std::strlen(line), "%s", kRiyuu[r]);
            gunbi::Line_Out(line);
            return;
        }
        default:
            return;
    }
}

void Gunbi_Tyuuryuu_Text(int8_t step) {
    // The first pass asks where to station; the second, entered once a destination castle is
    // chosen, asks where the executing general is.
    const bool nikaime = gamen_work.dialog_phase != 0;
    char line[160];
    Namae n;
    switch (step) {
        case 0:
            gunbi::Line_Out(nikaime ? "実行武将はどこの国に所在していますか？"
                                    : "どこの国に駐留させますか？");
            return;
        case 1:
            gunbi::Line_Out(nikaime ? "実行武将はどこの城に所在していますか？"
                                    : "どこの城に駐留させますか？");
            return;
        case kStepBusyo:
        case kStepKakunin:
        case kStepSuuryou:
            Busyo_List_Draw(GUNBI_LIST_ROWS);
            if (!gunbi::Busyo_Namae(gunbi::Sentaku_Busyo(), &n)) {
                gunbi::Line_Out("どの武将を駐留させますか？");
                return;
            }
            std::snprintf(line, sizeof line, "%s %sを駐留させますか？消費CP%2d　消費資金%6d", n.family,
                          n.given, siji_kouho.cp_cost, siji_kouho.money_cost);
            gunbi::Line_Out(line);
            return;
        case kStepKekka: {
            char from[SIRO_NAME_LEN + 1];
            char to[SIRO_NAME_LEN + 1];
            // The result fields are reused: result_value2 holds the general, result_target the
            // castle left and result_general the castle reached.
            if (!gunbi::Busyo_Namae(static_cast<int16_t>(siji_kouho.result_value2), &n) ||
                !gunbi::Siro_Namae(siji_kouho.result_target, from) ||
                !gunbi::Siro_Namae(siji_kouho.result_general, to))
                return;
            std::snprintf(line, sizeof line, "%s %sが%s城より%s城に駐留いたしました", n.family, n.given, from,
                          to);
            gunbi::Line_Out(line);
            return;
        }
        default:
            return;
    }
}

void Gunbi_TyuuryuuKaijo_Text(int8_t step) {
    char line[160];
    Namae n;
    switch (step) {
        case 0:
            gunbi::Line_Out("実行武将はどの国に所在していますか？");
            return;
        case 1:
            gunbi::Line_Out("実行武将はどの城に所在していますか？");
            return;
        case kStepBusyo:
        case kStepKakunin:
        case kStepSuuryou:
            Busyo_List_Draw(GUNBI_LIST_ROWS);
            if (!gunbi::Busyo_Namae(gunbi::Sentaku_Busyo(), &n)) {
                gunbi::Line_Out("どの武将を駐留解除させますか？");
                return;
            }
            // Ending a stationing costs no money, whatever the cost setter worked out.
            siji_kouho.money_cost = 0;
            std::snprintf(line, sizeof line, "%s %sを駐留解除させますか？消費CP%2d　消費資金%6d", n.family,
                          n.given, siji_kouho.cp_cost, 0);
            gunbi::Line_Out(line);
            return;
        case kStepKekka: {
            char at[SIRO_NAME_LEN + 1];
            char back[SIRO_NAME_LEN + 1];
            // Same field roles as 武将駐留: result_target is the castle where the general was
            // stationed, and result_general the castle returned to.
            if (!gunbi::Busyo_Namae(static_cast<int16_t>(siji_kouho.result_value2), &n) ||
                !gunbi::Siro_Namae(siji_kouho.result_target, at) ||
                !gunbi::Siro_Namae(siji_kouho.result_general, back))
                return;
            std::snprintf(line, sizeof line, "%s %sが%s城の駐留を解除し、%s城へ戻りました", n.family, n.given,
                          at, back);
            gunbi::Line_Out(line);
            return;
        }
        default:
            return;
    }
}
