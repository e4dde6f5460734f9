// The texts of the diplomacy commands toward houses (1 to 34 but 28): the prompts of each step,
// the house and general lists, the questions of a peace with terms and the result lines.
#include <cstdio>
#include <iterator>

#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "screens_politics/gaikou_list_draw.h"
#include "screens_politics/gaikou_namae.h"
#include "screens_politics/gaikou_step.h"
#include "screens_politics/gaikou_text.h"

namespace {

// Each line is formatted with snprintf into a buffer of this many bytes, so a longer result is cut
// short and still ends with a terminator.
constexpr int kLineBytes = 256;

// What a command asks for, by the word of its menu entry.
enum class youken : uint8_t {
    Wagi,
    SouWagi,
    Sisya,
    Konin,
    Husen,
    Juuzoku,
    HiJuuzoku,
    Doumei,
    DoumeiKaisyou,
    Dokuritu,
    JuuzokuKaisyou,
    Sinjuu,
    MeisyuHenkou,
};

struct youken_texts {
    const char* kuni;   // step 0: the province of the target
    const char* house;  // step 3: the target among the province's houses
};
// There is one row per youken, in the order of the enumerators, because Texts indexes this table
// by the enumerator's value. The thirteen rows must stay aligned with the thirteen words.
constexpr youken_texts kYoukenTexts[] = {
    {"和議を申込む大名家の所属する国を選択して下さい", "和議を申込む大名家を選択して下さい"},
    {"総和睦を申込む大名家の所属する国を選択して下さい", "総和睦を申込む大名家を選択して下さい"},
    {"使者を派遣する大名家の所属する国を選択して下さい", "使者を派遣する大名家を選択して下さい"},
    {"婚姻を申込む大名家の所属する国を選択して下さい", "婚姻を申込む大名家を選択して下さい"},
    {"不戦同盟を申込む大名家の所属する国を選択して下さい", "不戦同盟を申込む大名家を選択して下さい"},
    {"従属要求を申込む大名家の所属する国を選択して下さい", "従属要求を申込む大名家を選択して下さい"},
    {"被従属を申込む大名家の所属する国を選択して下さい", "被従属を申込む大名家を選択して下さい"},
    {"軍事同盟を申込む大名家の所属する国を選択して下さい", "軍事同盟を申込む大名家を選択して下さい"},
    {"同盟解消を申込む大名家の所属する国を選択して下さい", "同盟解消を申込む大名家を選択して下さい"},
    {"独立を申込む大名家の所属する国を選択して下さい", "独立を申込む大名家を選択して下さい"},
    {"従属解消を申込む大名家の所属する国を選択して下さい", "従属解消を申込む大名家を選択して下さい"},
    {"臣従要求を申込む大名家の所属する国を選択して下さい", "臣従要求を申込む大名家を選択して下さい"},
    {"盟主変更を申込む大名家の所属する国を選択して下さい", "盟主変更を申込む大名家を選択して下さい"},
};

// The commands 1 to 34 by their word (28 has texts of its own and never comes here).
constexpr youken kYouken[35] = {
    youken::Wagi,  // 0, no command
    youken::Wagi,     youken::SouWagi,        youken::Sisya,         youken::Konin,          youken::Husen,
    youken::Juuzoku,  youken::HiJuuzoku,      youken::Sisya,         youken::Konin,          youken::Doumei,
    youken::Juuzoku,  youken::HiJuuzoku,      youken::DoumeiKaisyou, youken::Sisya,          youken::Konin,
    youken::Juuzoku,  youken::HiJuuzoku,      youken::DoumeiKaisyou, youken::Sisya,          youken::Konin,
    youken::Dokuritu, youken::Sisya,          youken::Konin,         youken::JuuzokuKaisyou, youken::Sinjuu,
    youken::Sisya,    youken::Konin,          youken::Wagi,          youken::JuuzokuKaisyou, youken::Sisya,
    youken::Konin,    youken::JuuzokuKaisyou, youken::Sisya,         youken::MeisyuHenkou,
};

// The word is cast to its int value and used as the row index. For example, youken::Husen is 4 and
// picks the fifth row, the non-aggression prompts.
const youken_texts& Texts(youken y) {
    return kYoukenTexts[static_cast<int>(y)];
}

// A line with the target house's name at its %s; nothing for a target that is no house.
void Taisyou_Line(const char* format) {
    gaikou_namae name;
    // When the target house gives no name, no line is printed at all, rather than a line with a
    // blank name.
    if (!Gaikou_DaimyoukNamae_Get(siji_sagyou.target_house, name))
        return;
    char text[kLineBytes];
    // The name is the only argument, so every format passed here must hold exactly one %s.
    std::snprintf(text, sizeof text, format, name);
    Gaikou_Prompt_Out(text);
}

void Kekka_Draw(youken y) {
    // The second target carries the answer. For most words only 1 counts as success. Wagi reads
    // four outcomes: 0 failed, 1 made, 2 made through subordination, and any other value made
    // through marriage.
    const int16_t kotae = siji_sagyou.target2;
    const bool ok = kotae == 1;
    switch (y) {
        case youken::Wagi:
            // For example, target2 == 3 passes all three tests and falls through to the marriage
            // line.
            Taisyou_Line(kotae == 0   ? "%s家との和議は失敗しました"
                         : kotae == 1 ? "%s家との和議が成立しました"
                         : kotae == 2 ? "%s家に従属し、和議が成立しました"
                                      : "%s家と婚姻関係になり和議が成立しました");
            return;
        case youken::SouWagi:
            Taisyou_Line(ok ? "%s家と当家は総和睦が成立しました" : "%s家と当家は総和睦に失敗しました");
            return;
        case youken::Sisya: {
            // An envoy goes whatever his reception.
            gaikou_namae family;
            gaikou_namae given;
            gaikou_namae house;
            // The envoy line needs both the chosen general's two names and the house name. If
            // either lookup fails, nothing is printed.
            if (!Gaikou_BusyoNamae_Get(Gaikou_ChosenBusyo_Get(), family, given) ||
                !Gaikou_DaimyoukNamae_Get(siji_sagyou.target_house, house))
                return;
            char text[kLineBytes];
            std::snprintf(text, sizeof text, "%s %sを%s家に使者として送りました", family, given, house);
            Gaikou_Prompt_Out(text);
            return;
        }
        case youken::Konin:
            Taisyou_Line(ok ? "%s家との婚姻が成立しました" : "%s家が婚姻を断ってきました");
            return;
        case youken::Husen:
            Taisyou_Line(ok ? "%s家と当家は不戦同盟が成立しました" : "%s家と当家は不戦同盟に失敗しました");
            return;
        case youken::Juuzoku:
            Taisyou_Line(ok ? "%s家は当家に従属しました" : "%s家は当家の要求を断ってきました");
            return;
        case youken::HiJuuzoku:
            Taisyou_Line(ok ? "当家は%s家に従属しました" : "%s家は当家の要求を断ってきました");
            return;
        case youken::Doumei:
            Taisyou_Line(ok ? "%s家と当家は軍事同盟が成立しました" : "%s家と当家は軍事同盟に失敗しました");
            return;
        case youken::DoumeiKaisyou:
            // This word, like the next two, ignores target2: one fixed line is shown whatever the
            // answer.
            Taisyou_Line("%s家との同盟を破棄してきました");
            return;
        case youken::Dokuritu:
            Taisyou_Line("当家は%s家から独立しました");
            return;
        case youken::JuuzokuKaisyou:
            Taisyou_Line("%s家との従属関係を絶ちました");
            return;
        case youken::Sinjuu:
            if (ok)
                Taisyou_Line("%s家は当家の臣従大名になりました");
            else
                Gaikou_Prompt_Out("臣従要求は失敗しました");
            return;
        case youken::MeisyuHenkou:
            if (ok)
                Taisyou_Line("%s家は当家の従属大名になりました");
            else
                Gaikou_Prompt_Out("盟主変更は失敗しました");
            return;
    }
}

}  // namespace

void Gaikou_Daimyouk_Text_Draw(int8_t step, int8_t number, uint8_t quiet) {
    // Numbers below 1, at or past the 35 entries of kYouken, or equal to the fief-change command
    // return with nothing drawn. This keeps the index inside the table.
    if (number < 1 || number >= static_cast<int>(std::size(kYouken)) || number == GAIKOU_NO_KUNIGAE)
        return;
    const youken y = kYouken[number];
    // On the envoy side, step 0 asks for the province of the acting general and names the target
    // house. Otherwise it shows the command's own province prompt.
    const bool sisya = gamen_work.dialog_phase == GAIKOU_SIDE_SISYA;
    switch (step) {
        case GAIKOU_STEP_KUNI:
            if (sisya)
                Taisyou_Line("実行武将の所在国を選択して下さい　(対象大名家：%s家)");
            else
                Gaikou_Prompt_Out(Texts(y).kuni);
            return;
        case GAIKOU_STEP_SIRO:
            Taisyou_Line("実行武将の所在城を選択して下さい　(対象大名家：%s家)");
            return;
        case GAIKOU_STEP_BUSYO:
            Gaikou_BusyoList_Draw();
            // Until any general is marked, the prompt naming the target is shown. Once one is
            // marked, the cost line takes its place under the list.
            if (Gaikou_Marked_Any(siji_sagyou.busyo_kazu))
                Gaikou_CostLine_Draw();
            else
                Taisyou_Line("武将を選択して下さい　(対象大名家：%s家)");
            return;
        case GAIKOU_STEP_DAIMYOUK:
            Gaikou_DaimyoukList_Draw(false);
            Gaikou_Prompt_Out(Texts(y).house);
            return;
        case GAIKOU_STEP_KEKKA:
            // Only the result line is left out when quiet is set. All other steps draw as usual.
            if (quiet == 0)
                Kekka_Draw(y);
            return;
        case GAIKOU_STEP_KAKUNIN:
            // A target2 of 2 shows the demand of subordination as the peace condition. Any other
            // value shows the marriage condition, matching values 2 and 3 of the Wagi result.
            Taisyou_Line(siji_sagyou.target2 == 2
                             ? "%s家は和議の条件に従属関係を要求してきました　いかがいたしますか？"
                             : "%s家は和議の条件に婚姻関係を要求してきました　いかがいたしますか？");
            return;
        case GAIKOU_STEP_KONIN:
            Taisyou_Line("%s家に婚姻を申し込みます");
            return;
        default:
            return;
    }
}
