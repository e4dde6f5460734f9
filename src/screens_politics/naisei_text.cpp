// The text functions of the domestic commands.
#include "screens_politics/naisei_text.h"

#include <cstdio>

#include "core/gamen_work.h"
#include "core/naisei_gamen_joutai.h"
#include "core/naisei_kekka.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/siro_route.h"
#include "screens_politics/naisei_busyo_list.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_taisyou.h"

namespace {

// The texts of a command that acts on castles (2 to 8), by step.
struct naisei_mongon {
    const char* kuni;          // step 0 of the second pass (and step 16 before the province)
    // Null for the two commands with no province unit, and then step 16 draws nothing.
    const char* kuni_kakunin;  // step 16 with the province: its name, CP, money; null without step 16
    const char* siro;          // step 1 of the second pass before the castle
    const char* siro_kakunin;  // step 1 with the castle: its name, CP, money
    // For the two levies this text carries a %d for the income, which Kekka_Draw supplies only
    // when the levy value is nonzero.
    const char* kekka;         // the opening of the result (the levies: with the income)
    const char* hukusuu;       // several castles, changed: old, new
    const char* hitotu;        // one castle, changed: its name, old, new
    const char* henka_nasi;    // unchanged
};

// The arguments of each confirmation text follow Mongon_Draw's order: the name, the CP, then the
// money.
constexpr naisei_mongon kKaikon = {
    "開墾を行う国を選択して下さい",
    "%s国で開墾を行いますか？消費CP%2d　消費資金%6d",
    "開墾を行う城を選択して下さい",
    "%s城で開墾いたしますか？消費CP%2d　消費資金%6d",
    "開墾を実行しました。",
    "実行した城の合計石高が、%dから%dになりました",
    "%s城の石高が、%dから%dになりました",
    "石高に変化はありませんでした",
};
constexpr naisei_mongon kRakuiti = {
    "楽市楽座を行う国を選択して下さい",
    "%s国で楽市楽座を行いますか？消費CP%2d　消費資金%6d",
    "楽市楽座を行う城を選択して下さい",
    "%s城で楽市楽座を行いますか？消費CP%2d　消費資金%6d",
    "楽市楽座を実行しました。",
    "実行した城の城下町の規模が、%dから%dになりました",
    "%s城の城下町の規模が、%dから%dになりました",
    "城下町の規模に変化はありませんでした",
};
constexpr naisei_mongon kKouzan = {
    "鉱山開発を行う国を選択して下さい",
    nullptr,
    "鉱山開発を行う城を選択して下さい",
    "%s城で鉱山開発を行いますか？消費CP%2d　消費資金%6d",
    "鉱山開発を実行しました。",
    "実行した城の鉱山の規模が、%dから%dになりました",
    "%s城の鉱山の規模が、%dから%dになりました",
    "鉱山の規模に変化はありませんでした",
};
constexpr naisei_mongon kTikkou = {
    "築港を行う国を選択して下さい",
    nullptr,
    "築港を行う城を選択して下さい",
    "%s城で築港を行いますか？消費CP%2d　消費資金%6d",
    "築港を実行しました。",
    "実行した城の港湾の規模が、%dから%dになりました",
    "%s城の港湾の規模が、%dから%dになりました",
    "港湾の規模に変化はありませんでした",
};
constexpr naisei_mongon kHeinou = {
    "兵農分離を行う国を選択して下さい",
    "%s国で兵農分離を行いますか？消費CP%2d　消費資金%6d",
    "兵農分離を行う城を選択して下さい",
    "%s城で兵農分離を行いますか？消費CP%2d　消費資金%6d",
    "兵農分離を実行しました。",
    "実行した城の兵農分離率が、%d％から%d％になりました",
    "%s城の兵農分離率が、%d％から%d％になりました",
    "兵農分離率に変化はありませんでした",
};
constexpr naisei_mongon kYasen = {
    "矢銭を徴収する国を選択して下さい",
    "%s国で矢銭の徴収いたしますか？消費CP%2d　消費資金%6d",
    "矢銭を徴収する城を選択して下さい",
    "%s城で矢銭の徴収を行いますか？消費CP%2d　消費資金%6d",
    "矢銭を実行しました。%d貫の収入がありました。",
    "実行した城の城下町の規模が、%dから%dになりました",
    "%s城の城下町の規模が、%dから%dになりました",
    "実行した城の城下町の規模に変化はありませんでした",
};
constexpr naisei_mongon kMunabetu = {
    "棟別銭を徴収する国を選択して下さい",
    "%s国で棟別銭の徴収いたしますか？消費CP%2d　消費資金%6d",
    "棟別銭を徴収する城を選択して下さい",
    "%s城で棟別銭の徴収を行いますか？消費CP%2d　消費資金%6d",
    "棟別銭を実行しました。%d貫の収入がありました。",
    "実行した城の合計石高が、%dから%dになりました",
    "%s城の石高が、%dから%dになりました",
    "実行した城の石高に変化はありませんでした",
};

// The lines every function draws the same, with the general list at step 2; true when drawn.
bool Kyoutsuu_Draw(int8_t step) {
    // During the second pass, steps KUNI and SIRO use the command's own texts, so the shared lines
    // are skipped.
    if ((step == NAISEI_STEP_KUNI || step == NAISEI_STEP_SIRO) && Naisei_Second_Pass())
        return false;
    const char* line = Naisei_Kyoutsuu_Text(step);
    // An empty text means this step has no shared line, and the caller goes on to its own.
    if (line[0] == '\0')
        return false;
    // At the general step the 28-row general list with its marks is drawn before the prompt.
    if (step == NAISEI_STEP_BUSYO)
        Naisei_BusyoList_Draw(28, naisei_aka::Mark);
    Naisei_Prompt_Out(line);
    return true;
}

// The levies' castle list of the second pass's step 1.
void Tyousyuu_Siro_Draw(bool yasen) {
    const int top = siji_sagyou.castle_top;
    // Draws up to 28 rows from the list's top; row i sits at y = 118 + 16i, so row 27 is at 550.
    for (int i = 0; i < 28; ++i) {
        const int index = top + i;
        // The loop stops at the end of the list, at SIRO_MAX, or at a negative index.
        if (index >= siji_sagyou.castle_count || index >= SIRO_MAX || index < 0)
            break;
        const int16_t c = siji_sagyou.castle_list[index];
        // An invalid id is skipped but keeps its row, so the rows below it do not move up.
        if (!Siro_Id_Valid(c))
            continue;
        const bool red = Naisei_Mark_Get(index) != 0;
        const int y = 118 + 16 * i;
        Naisei_Cell_Out(Naisei_Siro_Namae(c).text, 490, y, red);
        char text[NAISEI_TEXT_BYTES];
        std::snprintf(text, sizeof text, "%6d", siro_table[c].town);
        Naisei_Cell_Out(text, 560, y, red);
        const siro& s = siro_table[c];
        // 矢銭 shows the levy strain and 棟別銭 the tax strain.
        Naisei_Cell_Out(Naisei_Hutan_Text(yasen ? s.levy_strain : s.tax_strain), 644, y, red);
    }
}

// The result line of 2 to 8: the opening, then one of the tails of the result record.
void Kekka_Draw(const naisei_mongon& m, bool income) {
    char line[NAISEI_TEXT_BYTES];
    // snprintf returns the length it wanted to write, so the clamp keeps the tail inside the
    // buffer.
    int n = income ? std::snprintf(line, sizeof line, m.kekka, naisei_kekka.income)
                   : std::snprintf(line, sizeof line, "%s", m.kekka);
    // When the opening fills the buffer, or the return is negative, used becomes size - 1 and the
    // tail gets room for the terminator only.
    const size_t used = static_cast<size_t>(n) < sizeof line ? static_cast<size_t>(n) : sizeof line - 1;
    char* tail = line + used;
    const size_t room = sizeof line - used;
    const int16_t castle = naisei_kekka.castle;
    // Any changed value other than 1 gives the unchanged tail; a castle of SIRO_NONE means the
    // several-castle totals.
    if (naisei_kekka.changed != 1)
        std::snprintf(tail, room, "%s", m.henka_nasi);
    else if (castle == SIRO_NONE)
        std::snprintf(tail, room, m.hukusuu, naisei_kekka.before, naisei_kekka.after);
    else
        std::snprintf(tail, room, m.hitotu, Naisei_Siro_Namae(castle).text, naisei_kekka.before,
                      naisei_kekka.after);
    Naisei_Prompt_Out(line);
}

// The levy value is 0 for the non-levy commands, 7 from 矢銭 and 8 from 棟別銭; 7 picks the levy-strain
// column.
void Mongon_Draw(const naisei_mongon& m, int8_t step, int levy) {
    if (Kyoutsuu_Draw(step))
        return;
    char line[NAISEI_TEXT_BYTES];
    switch (step) {
        case NAISEI_STEP_KUNI:
            Naisei_Prompt_Out(m.kuni);
            return;
        case NAISEI_STEP_ZENKUNI:
            if (m.kuni_kakunin == nullptr)
                return;
            // Until the cost is known the province prompt stands in for the confirmation.
            if (naisei_cost_flag == 0) {
                Naisei_Prompt_Out(m.kuni);
                return;
            }
            // The province is the first marked one from Naisei_TaisyouKuni_Get.
            std::snprintf(line, sizeof line, m.kuni_kakunin, Naisei_Kuni_Namae(Naisei_TaisyouKuni_Get()).text,
                          Naisei_Cp(), Naisei_Kane());
            Naisei_Prompt_Out(line);
            return;
        case NAISEI_STEP_SIRO:
            // The levies draw their castle list under the prompt at this step.
            if (levy != 0)
                Tyousyuu_Siro_Draw(levy == 7);
            // An empty second castle list means no castle has been chosen yet; otherwise its first
            // entry is named.
            if (siji_sagyou.castle_count2 == 0) {
                Naisei_Prompt_Out(m.siro);
                return;
            }
            std::snprintf(line, sizeof line, m.siro_kakunin,
                          Naisei_Siro_Namae(siji_sagyou.castle_list2[0]).text, Naisei_Cp(), Naisei_Kane());
            Naisei_Prompt_Out(line);
            return;
        case NAISEI_STEP_KEKKA:
            Kekka_Draw(m, levy != 0);
            return;
        default:
            return;
    }
}

}  // namespace

const char* Naisei_Hutan_Text(uint8_t burden) {
    // Worked case: 0 gives 良好, 1 to 6 give 不満 (6 is still 不満), and 7 or more give 危険.
    return burden == 0 ? "良好" : burden <= 6 ? "不満" : "危険";
}

// Steps without a shared line give the empty string, which Kyoutsuu_Draw takes as nothing to draw.
const char* Naisei_Kyoutsuu_Text(int8_t step) {
    switch (step) {
        case NAISEI_STEP_KUNI:
            return "実行武将の所在国を選択して下さい";
        case NAISEI_STEP_SIRO:
            return "実行武将の所在城を選択して下さい";
        case NAISEI_STEP_BUSYO:
            return "武将を選択して下さい";
        case NAISEI_STEP_KAKUNIN:
            return "本当に実行して宜しいですか？";
        case NAISEI_STEP_KAKUNIN2:
            return "実行して宜しいですか？";
        case NAISEI_STEP_KUNISIRO:
            return "国単位で行いますか？城単位で行いますか？";
        default:
            return "";
    }
}

void Naisei_HonjouIdou_Text_Draw(int8_t step) {
    if (Kyoutsuu_Draw(step))
        return;
    char line[NAISEI_TEXT_BYTES];
    switch (step) {
        case NAISEI_STEP_KUNI:
            Naisei_Prompt_Out("本城移動先の国を選択して下さい");
            return;
        case NAISEI_STEP_SIRO:
            if (siji_sagyou.castle_count2 == 0) {
                Naisei_Prompt_Out("本城移動先の城を選択して下さい");
                return;
            }
            std::snprintf(line, sizeof line, "%s城を本城移動先としてよろしいですか？消費CP%2d　消費資金%6d",
                          Naisei_Siro_Namae(siji_sagyou.castle_list2[0]).text, Naisei_Cp(), Naisei_Kane());
            Naisei_Prompt_Out(line);
            return;
        case NAISEI_STEP_KEKKA:
            // Both ends come from the candidate record's result fields and are named as castles.
            std::snprintf(line, sizeof line, "本城移動を実行しました。当家本城を%s城より%s城へ移しました。",
                          Naisei_Siro_Namae(siji_kouho.result_general).text,
                          Naisei_Siro_Namae(siji_kouho.result_target).text);
            Naisei_Prompt_Out(line);
            return;
        default:
            return;
    }
}

void Naisei_Kaikon_Text_Draw(int8_t step) {
    Mongon_Draw(kKaikon, step, 0);
}
void Naisei_Rakuiti_Text_Draw(int8_t step) {
    Mongon_Draw(kRakuiti, step, 0);
}
void Naisei_Kouzan_Text_Draw(int8_t step) {
    Mongon_Draw(kKouzan, step, 0);
}
void Naisei_Tikkou_Text_Draw(int8_t step) {
    Mongon_Draw(kTikkou, step, 0);
}
void Naisei_Heinou_Text_Draw(int8_t step) {
    Mongon_Draw(kHeinou, step, 0);
}
void Naisei_Yasen_Text_Draw(int8_t step) {
    Mongon_Draw(kYasen, step, 7);
}
void Naisei_Munabetu_Text_Draw(int8_t step) {
    Mongon_Draw(kMunabetu, step, 8);
}

void Naisei_Mitibusin_Text_Draw(int8_t step) {
    if (Kyoutsuu_Draw(step))
        return;
    char line[NAISEI_TEXT_BYTES];
    switch (step) {
        case NAISEI_STEP_KUNI:
            Naisei_Prompt_Out("道普請を行う国を選択して下さい");
            return;
        case NAISEI_STEP_SIRO: {
            const uint8_t mark = Naisei_Mark_Get(siji_sagyou.chosen_castle);
            // Target 1 with no ready flag means the first end is not fixed yet: an unmarked chosen
            // row asks for it, a marked one names the first entry of the second list.
            if (siji_sagyou.target2 == 1 && siji_sagyou.ready_flag == 0) {
                if (mark == 0)
                    std::snprintf(line, sizeof line, "%s", "実行城（起点）を選択して下さい");
                else
                    std::snprintf(line, sizeof line, "%s城とどの城との道を普請するか、城を選択して下さい",
                                  Naisei_Siro_Namae(siji_sagyou.castle_list2[0]).text);
            } else if (mark == 1 && siji_sagyou.ready_flag == 1) {
                std::snprintf(line, sizeof line, "%s城と%s城との道を普請しますか？消費CP%2d　消費資金%6d",
                              Naisei_Siro_Namae(siji_sagyou.value_word).text,
                              Naisei_Siro_Namae(siji_sagyou.castle_list2[0]).text, Naisei_Cp(),
                              Naisei_Kane());
            } else {
                std::snprintf(line, sizeof line, "%s城とどの城との道を普請するか、城を選択して下さい",
                              Naisei_Siro_Namae(siji_sagyou.value_word).text);
            }
            Naisei_Prompt_Out(line);
            return;
        }
        case NAISEI_STEP_KEKKA: {
            // The old figure comes from the result record, while the new one is worked out at draw
            // time as the distance between the two castles.
            const int16_t a = siji_kouho.result_general;
            const int16_t b = siji_kouho.result_target;
            std::snprintf(line, sizeof line,
                          "道普請を実行しました。%s城と%s城間の疲労度が%2dから%2dになりました",
                          Naisei_Siro_Namae(a).text, Naisei_Siro_Namae(b).text, naisei_kekka.before,
                          Siro_Rinsetu_Kyori(a, b));
            Naisei_Prompt_Out(line);
            return;
        }
        default:
            return;
    }
}
