// The texts of the diplomacy commands toward general groups (35 to 38), the house's outside
// vassals (39 to 41), the temple sect (42 to 46), the court (47 to 50) and the shogunate (51 to 53).
#include <cstdio>
#include <iterator>

#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/kans.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "screens_politics/gaikou_list_draw.h"
#include "screens_politics/gaikou_namae.h"
#include "screens_politics/gaikou_step.h"
#include "screens_politics/gaikou_text.h"

namespace {

// Lines are formatted into buffers of this size, so longer text is truncated by snprintf.
constexpr int kLineBytes = 256;

// This is true on the envoy side of the dialog. It changes which step-0 prompt some commands show.
bool Sisya() {
    return gamen_work.dialog_phase == GAIKOU_SIDE_SISYA;
}

// The group at the chosen row of the second castle list.
void Chosen_Bushog(gaikou_namae& out) {
    // The row is checked against both the list's count and the array's capacity. An out-of-range
    // row yields an empty name instead of a read past the list.
    const int row = siji_sagyou.chosen_castle2;
    if (row >= 0 && row < siji_sagyou.castle_count2 &&
        row < static_cast<int>(std::size(siji_sagyou.castle_list2)))
        Gaikou_BushogNamae_Get(siji_sagyou.castle_list2[row], out);
    else
        out[0] = '\0';
}

// A prompt followed by a suffix that names the target.
void Prompt_Suffix(const char* prompt, const char* suffix) {
    char text[kLineBytes];
    // The prompt and suffix are joined into one line, truncated at the buffer size.
    std::snprintf(text, sizeof text, "%s%s", prompt, suffix);
    Gaikou_Prompt_Out(text);
}

// The line of the general at the chosen row: the format takes his family and given names, then
// one more name.
void Busyo_Line(const char* format, const char* name) {
    gaikou_namae family;
    gaikou_namae given;
    if (!Gaikou_BusyoNamae_Get(Gaikou_ChosenBusyo_Get(), family, given))
        return;
    char text[kLineBytes];
    // The format takes three strings in order: the general's family name, his given name, then the
    // extra name. If the general lookup fails, no line is printed.
    std::snprintf(text, sizeof text, format, family, given, name);
    Gaikou_Prompt_Out(text);
}

void Name_Line(const char* format, const char* name) {
    char text[kLineBytes];
    // The format must hold exactly one %s, which receives the name.
    std::snprintf(text, sizeof text, format, name);
    Gaikou_Prompt_Out(text);
}

bool Taisyou_Namae(gaikou_namae& out) {
    // The target house's name is looked up from the work record; the result is false when no name
    // is found.
    return Gaikou_DaimyoukNamae_Get(siji_sagyou.target_house, out);
}

// Step 2 of a kind with an envoy: the general list, then the cost once a general is marked.
void Busyo_Step(const char* prompt, const char* suffix) {
    Gaikou_BusyoList_Draw();
    // Until a general is marked, the prompt with its suffix is shown. Afterwards the cost line
    // replaces it.
    if (Gaikou_Marked_Any(siji_sagyou.busyo_kazu))
        Gaikou_CostLine_Draw();
    else
        Prompt_Suffix(prompt, suffix);
}

// The groups and outside vassals: their texts by command, and the suffix that names the group.
struct bushog_texts {
    const char* kuni;
    const char* list;
};

void Bushog_Text_Draw(int8_t step, int8_t number, uint8_t quiet, const char* suffix_format,
                      const bushog_texts& texts) {
    gaikou_namae group;
    Chosen_Bushog(group);
    char suffix[64];
    // The suffix is built on every call, even for steps that do not use it. With no group chosen,
    // it shows the format with an empty name.
    std::snprintf(suffix, sizeof suffix, suffix_format, group);
    switch (step) {
        case GAIKOU_STEP_KUNI:
            if (Sisya())
                Prompt_Suffix("実行武将の所在国を選択して下さい", suffix);
            else
                Gaikou_Prompt_Out(texts.kuni);
            return;
        case GAIKOU_STEP_SIRO:
            Prompt_Suffix("実行武将の所在城を選択して下さい", suffix);
            return;
        case GAIKOU_STEP_BUSYO:
            Busyo_Step("武将を選択して下さい", suffix);
            return;
        case GAIKOU_STEP_BUSHOG:
            Gaikou_BushogList_Draw();
            Gaikou_Prompt_Out(texts.list);
            return;
        case GAIKOU_STEP_KEKKA: {
            if (quiet != 0)
                return;
            // Only a target2 of 1 counts as success for the commands that read it; 36, 39, 40 and
            // 41 ignore it.
            const bool ok = siji_sagyou.target2 == 1;
            // One switch serves both callers' ranges, 35 to 41. Each caller has already rejected
            // numbers outside its own range.
            switch (number) {
                case 35:
                    Name_Line(ok ? "%s一族と当家は和議が成立しました" : "%s一族と当家は和議に失敗しました",
                              group);
                    return;
                case 36:
                    // The general's two names come first, then the group name as the third string.
                    Busyo_Line("%s %sを豪族の%s一族に使者として送りました", group);
                    return;
                case 37:
                    Name_Line(ok ? "%s一族が当家の外様になりました" : "%s一族の外様化に失敗しました", group);
                    return;
                case 38:
                    Name_Line(ok ? "%s一族が当家の外様になりました" : "%s一族の引き込みに失敗しました",
                              group);
                    return;
                case 39:
                    Busyo_Line("%s %sを外様の%s一族に使者として送りました", group);
                    return;
                case 40:
                    // Making a group hereditary always succeeds.
                    Name_Line("%s一族が当家の譜代になりました", group);
                    return;
                case 41:
                    Name_Line("%s一族を追放しました", group);
                    return;
                default:
                    return;
            }
        }
        default:
            return;
    }
}

// There are four rows, for commands 35 to 38, indexed by number - 35. The caller's range check
// keeps the index in bounds.
constexpr bushog_texts kGouzokuTexts[] = {
    {"和議を申し込む武将一族の所属国を選択して下さい", "和議を申込む武将グループを選択して下さい"},
    {"使者を派遣する武将一族の所属国を選択して下さい", "使者を派遣する武将グループを選択して下さい"},
    {"外様にする武将一族の所属国を選択して下さい", "外様にする武将一族を選択して下さい"},
    {"陣営の移動を申し込む武将一族の所属国を選択して下さい",
     "陣営の移動を申込む武将グループを選択して下さい"},
};
// There are three rows, for commands 39 to 41, indexed by number - 39.
constexpr bushog_texts kTozamaTexts[] = {
    {"使者を派遣する武将一族の所属国を選択して下さい", "使者を派遣する武将グループを選択して下さい"},
    {"譜代にする武将一族の所属国を選択して下さい", "譜代にする武将一族を選択して下さい"},
    {"追放を命じる武将一族の所属国を選択して下さい", "追放を命じる武将グループを選択して下さい"},
};

// The court: whether the general at the chosen row heads the player's house.
bool Tousyu_Chosen() {
    const int8_t player = sys_joutai.player_house;
    const int16_t general = Gaikou_ChosenBusyo_Get();
    // This is true only when a general is chosen, the player's house id is valid and that house's
    // head is this general. The court lines then address the lord himself.
    return general != BUSHO_NONE && Daimyouk_Id_Valid(player) && daimyouk_table[player].head == general;
}

// The title chosen at step 5 stands in the target house's cell.
int16_t Chosen_Kans() {
    // The cast keeps the low byte as a value from 0 to 255. For example, a cell holding -56 reads
    // back as title 200.
    return static_cast<uint8_t>(siji_sagyou.target_house);
}

void Kansyoku_Kekka() {
    gaikou_namae title;
    // When the title has no name, neither the lord's line nor the general's line is printed.
    if (!Gaikou_KansNamae_Get(Chosen_Kans(), title))
        return;
    if (Tousyu_Chosen()) {
        Name_Line("朝廷より殿に、%sの官職を授かりました", title);
        return;
    }
    Busyo_Line("朝廷より%s %sに%sの官職を授かりました", title);
}

void Kansyoku_Kakunin() {
    gaikou_namae title;
    if (!Gaikou_KansNamae_Get(Chosen_Kans(), title))
        return;
    const int cp = siji_sagyou.cp_cost;
    // The money is cast to int32_t to match the %d in the format. The CP is shown two columns wide
    // and the money five.
    const auto money = static_cast<int32_t>(gamen_work.slider_amount);
    char text[kLineBytes];
    if (Tousyu_Chosen()) {
        // The lord's form names only the title; the general's form names the general before the
        // title.
        std::snprintf(text, sizeof text, "殿ご自身が、%sに就任されますか？消費CP%2d　消費資金%5d", title, cp,
                      money);
    } else {
        gaikou_namae family;
        gaikou_namae given;
        if (!Gaikou_BusyoNamae_Get(Gaikou_ChosenBusyo_Get(), family, given))
            return;
        std::snprintf(text, sizeof text, "%s %sに%sの官職を授けますか？消費CP%2d　消費資金%5d", family, given,
                      title, cp, money);
    }
    Gaikou_Prompt_Out(text);
}

// A line that names the general at the chosen row and nothing else.
void Busyo_Name_Line(const char* format) {
    gaikou_namae family;
    gaikou_namae given;
    if (!Gaikou_BusyoNamae_Get(Gaikou_ChosenBusyo_Get(), family, given))
        return;
    char text[kLineBytes];
    std::snprintf(text, sizeof text, format, family, given);
    Gaikou_Prompt_Out(text);
}

void Tyoutei_Kekka(int8_t number) {
    switch (number) {
        case 47:
            Busyo_Name_Line("%s %sを朝廷に使者として送りました");
            return;
        case 48:
            Kansyoku_Kekka();
            return;
        case 49: {
            gaikou_namae house;
            if (Taisyou_Namae(house))
                Name_Line(siji_sagyou.target2 == 1 ? "%s家との停戦が成功しました"
                                                   : "%s家は当家との停戦勧告を拒否しました",
                          house);
            return;
        }
        case 50:
            // A court_noble of 1 selects one goal line; any other value selects the other.
            Gaikou_Prompt_Out(sys.court_noble == 1 ? "殿は関白を目指される運びとなりました"
                                                   : "殿は征夷大将軍を目指される運びとなりました");
            return;
        default:
            return;
    }
}

}  // namespace

void Gaikou_Gouzoku_Text_Draw(int8_t step, int8_t number, uint8_t quiet) {
    if (number < 35 || number > 38)
        return;
    // The range check guards the index into kGouzokuTexts.
    Bushog_Text_Draw(step, number, quiet, "　(対象豪族：%s一族)", kGouzokuTexts[number - 35]);
}

void Gaikou_Tozama_Text_Draw(int8_t step, int8_t number, uint8_t quiet) {
    if (number < 39 || number > 41)
        return;
    Bushog_Text_Draw(step, number, quiet, "　(対象外様：%s一族)", kTozamaTexts[number - 39]);
}

void Gaikou_Jiin_Text_Draw(int8_t step, int8_t number, uint8_t quiet) {
    // The temple sect's name is fetched once and used for the suffix of steps 0 to 2 and for every
    // result line. No list step is drawn for 42 to 46.
    gaikou_namae jiin;
    Gaikou_JiinNamae_Get(jiin);
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "　(対象大名家：%s家)", jiin);
    switch (step) {
        case GAIKOU_STEP_KUNI:
            Prompt_Suffix("実行武将の所在国を選択して下さい", suffix);
            return;
        case GAIKOU_STEP_SIRO:
            Prompt_Suffix("実行武将の所在城を選択して下さい", suffix);
            return;
        case GAIKOU_STEP_BUSYO:
            Busyo_Step("武将を選択して下さい", suffix);
            return;
        case GAIKOU_STEP_KEKKA: {
            if (quiet != 0)
                return;
            const bool ok = siji_sagyou.target2 == 1;
            switch (number) {
                case 42:
                    // The general's two names come first, then the sect name.
                    Busyo_Line("%s %sを%sに使者として送りました", jiin);
                    return;
                case 43:
                    Name_Line(ok ? "%sとの婚姻が成立しました" : "%sが婚姻を断ってきました", jiin);
                    return;
                case 44:
                    Name_Line(ok ? "%sと和議を結びました" : "%sとの和議に失敗しました", jiin);
                    return;
                case 45:
                    Name_Line(ok ? "%sと軍事同盟を結びました" : "%sとの軍事同盟に失敗しました", jiin);
                    return;
                case 46:
                    // This line ignores target2 and is shown whatever the answer.
                    Name_Line("%sとの同盟を破棄してきました", jiin);
                    return;
                default:
                    return;
            }
        }
        default:
            return;
    }
}

void Gaikou_Tyoutei_Text_Draw(int8_t step, int8_t number, uint8_t quiet) {
    // This suffix is used only by command 47 at the castle and general steps.
    static constexpr const char* kTaisyou = "　(対象：朝廷)";
    const bool sisya = Sisya();
    switch (step) {
        // Commands 48 and 49 change their step-0 prompt on the envoy side. Numbers outside 47 to
        // 49 draw nothing at this step.
        case GAIKOU_STEP_KUNI:
            if (number == 47)
                Gaikou_Prompt_Out("使者として派遣する武将の所在国を選択して下さい");
            else if (number == 48)
                Gaikou_Prompt_Out(sisya ? "官職を授かる武将の所在国を選択して下さい"
                                        : "使者として派遣する武将の所在国を選択して下さい");
            else if (number == 49)
                Gaikou_Prompt_Out(sisya ? "実行武将の所在国を選択して下さい"
                                        : "停戦勧告を行う大名家の所属国を選択して下さい");
            return;
        case GAIKOU_STEP_SIRO:
            if (number == 47)
                Prompt_Suffix("実行武将の所在城を選択して下さい", kTaisyou);
            else if (number == 48)
                Gaikou_Prompt_Out(sisya ? "官職を授かる武将の所在城を選択して下さい"
                                        : "使者として派遣する武将の所在城を選択して下さい");
            else if (number == 49)
                Gaikou_Prompt_Out("実行武将の所在城を選択して下さい");
            return;
        case GAIKOU_STEP_BUSYO:
            if (number == 47) {
                Busyo_Step("使者として派遣する武将を選択して下さい", kTaisyou);
            } else if (number == 48) {
                // Command 48 draws the general list without the cost line that Busyo_Step adds for
                // 47 and 49.
                Gaikou_BusyoList_Draw();
                Gaikou_Prompt_Out(sisya ? "官職を授かる武将を選択して下さい"
                                        : "使者として派遣する武将を選択して下さい");
            } else if (number == 49) {
                // The empty suffix means 49's general prompt names no target.
                Busyo_Step("実行武将を選択して下さい", "");
            }
            return;
        case GAIKOU_STEP_DAIMYOUK:
            if (number == 49) {
                // Only command 49 has a house step here. It picks the house that receives the
                // cease-fire recommendation.
                Gaikou_DaimyoukList_Draw(true);
                Gaikou_Prompt_Out("停戦勧告を申し込む大名家を選択して下さい");
            }
            return;
        case GAIKOU_STEP_KANSYOKU:
            if (number == 48) {
                // The title list is drawn first, then a prompt naming the chosen general.
                Gaikou_KansyokuList_Draw();
                Busyo_Name_Line("%s %sに与える官職を選択して下さい");
            }
            return;
        case GAIKOU_STEP_KEKKA:
            if (quiet == 0)
                Tyoutei_Kekka(number);
            return;
        case GAIKOU_STEP_KAKUNIN:
            // The confirmation exists only for 48 and is left out when quiet is set.
            if (number == 48 && quiet == 0)
                Kansyoku_Kakunin();
            return;
        default:
            return;
    }
}

void Gaikou_Bakufu_Text_Draw(int8_t step, int8_t number, uint8_t quiet) {
    // Only the envoy and the protection name the shogunate.
    const char* suffix = number == 51 || number == 52 ? "　(対象：幕府)" : "";
    switch (step) {
        case GAIKOU_STEP_KUNI:
            // Outside the envoy side, 53 asks for the province of the encirclement's target
            // instead of the general's province.
            if (number == 53 && !Sisya())
                Gaikou_Prompt_Out("包囲網の対象となる国を選択して下さい");
            else
                Prompt_Suffix("実行武将の所在国を選択して下さい", suffix);
            return;
        case GAIKOU_STEP_SIRO:
            Prompt_Suffix("実行武将の所在城を選択して下さい", suffix);
            return;
        case GAIKOU_STEP_BUSYO:
            Busyo_Step("武将を選択して下さい", suffix);
            return;
        case GAIKOU_STEP_DAIMYOUK:
            if (number == 53) {
                Gaikou_DaimyoukList_Draw(false);
                Gaikou_Prompt_Out("包囲網の対象となる大名家を選択して下さい");
            }
            return;
        case GAIKOU_STEP_KEKKA: {
            if (quiet != 0)
                return;
            gaikou_namae syougun;
            // The shogun's family name is fetched for every result, though only 51 and 52 use it.
            Gaikou_SyougunNamae_Get(syougun);
            if (number == 51) {
                gaikou_namae family;
                gaikou_namae given;
                if (!Gaikou_BusyoNamae_Get(Gaikou_ChosenBusyo_Get(), family, given))
                    return;
                char text[kLineBytes];
                std::snprintf(text, sizeof text,
                              "%s %sを%s将軍家に使者として送りました。%s将軍家との関係が改善されました",
                              family, given, syougun, syougun);
                Gaikou_Prompt_Out(text);
            } else if (number == 52) {
                Name_Line("当家の後見役に%s将軍家が付きました", syougun);
            } else if (number == 53) {
                gaikou_namae house;
                if (Taisyou_Namae(house))
                    Name_Line(siji_sagyou.target2 == 1 ? "%s家に対抗する同盟締結に成功しました"
                                                       : "%s家に対抗する同盟締結に失敗しました",
                              house);
            }
            return;
        }
        case GAIKOU_STEP_KEKKA2:
            // This second result line is shown only for 51, and quiet is not checked at this step.
            if (number == 51)
                Gaikou_Prompt_Out("長年の幕府への貢献を讃えられ、公方様より守護を授かりました");
            return;
        default:
            return;
    }
}
