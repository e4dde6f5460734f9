// The text functions of the personnel commands.
#include "screens_politics/jinji_text.h"

#include <cstdio>
#include <cstring>

#include "commands/naisei_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "gfx/font_text.h"
#include "screens_politics/naisei_busyo_list.h"
#include "screens_politics/naisei_jinji_sentaku.h"
#include "screens_politics/naisei_kit.h"

namespace {

// Rows of the general list in most steps; the raise step shows 24 instead.
constexpr int kRows = 28;
constexpr int kKazouRows = 24;

// The chosen general's family and given name.
naisei_namae Sentaku_Namae() {
    return Naisei_Busyo_Namae(Naisei_SentakuBusyo_Get());
}

// The castle at the chosen row of the castle list.
naisei_meisyou Sentaku_Siro() {
    // Out-of-range rows give an empty name, so prompts still print, just without a castle.
    const int i = siji_sagyou.chosen_castle;
    if (i < 0 || i >= siji_sagyou.castle_count || i >= SIRO_MAX)
        return {};
    return Naisei_Siro_Namae(siji_sagyou.castle_list[i]);
}

// The line naming the chosen general, with the CP and money where the format has them.
void Busyo_Line(const char* format) {
    const naisei_namae n = Sentaku_Namae();
    char line[NAISEI_TEXT_BYTES];
    // All four values are always passed; a format that stops after the names ignores the CP and
    // money, which printf allows.
    std::snprintf(line, sizeof line, format, n.family, n.given, Naisei_Cp(), Naisei_Kane());
    Naisei_Prompt_Out(line);
}

// Steps 0 to 2 as every command of the family shows them in the first pass; true when drawn.
bool Jikkou_Steps(int8_t step) {
    // The general list always draws at step BUSYO. Province and castle steps show only the
    // executing general's prompt, and only in the first pass. False sends the caller to its own
    // text for the step.
    if (step == NAISEI_STEP_BUSYO) {
        Naisei_BusyoList_Draw(kRows, naisei_aka::Mark);
        Naisei_Prompt_Out("武将を選択して下さい");
        return true;
    }
    if ((step == NAISEI_STEP_KUNI || step == NAISEI_STEP_SIRO) && !Naisei_Second_Pass()) {
        Naisei_Prompt_Out(Jinji_Jikkou_Text(step));
        return true;
    }
    return false;
}

void Kansyoku_List_Draw() {
    const int top = siji_sagyou.castle_top;
    for (int i = 0; i < kRows; ++i) {
        const int index = top + i;
        // Stops at the end of the list, at SIRO_MAX, or at a negative top.
        if (index < 0 || index >= siji_sagyou.castle_count || index >= SIRO_MAX)
            break;
        const int16_t title = siji_sagyou.castle_list[index];
        // Invalid title ids are skipped, leaving their row blank since y follows i.
        if (!Id_Check(Kans_Id_Valid(title), title, "Jinji_Kansyoku_Text_Draw"))
            continue;
        // Rows start at y 118, 16 apart: row 2 is at 150.
        const int y = 118 + 16 * i;
        char text[NAME_BUF_LEN];
        Kansyoku_Name_Get(text, static_cast<int8_t>(title));
        Naisei_Cell_Out(text, 490, y);
        std::snprintf(text, sizeof text, "%6d", kans_table[title].price);
        Naisei_Cell_Out(text, 598, y);
    }
}

}  // namespace

const char* Jinji_Jikkou_Text(int8_t step) {
    if (step == NAISEI_STEP_KUNI)
        return "実行武将の所在国を選択して下さい";
    if (step == NAISEI_STEP_SIRO)
        return "実行武将の所在城を選択して下さい";
    // Steps other than province and castle get an empty text.
    return "";
}

void Jinji_Jousyu_Text_Draw(int8_t step) {
    if (Jikkou_Steps(step))
        return;
    const naisei_namae n = Sentaku_Namae();
    char line[NAISEI_TEXT_BYTES];
    switch (step) {
        case NAISEI_STEP_KUNI:
            Naisei_Prompt_Out("城主の変更を行う国を選択して下さい");
            return;
        case NAISEI_STEP_SIRO:
            // An empty castle_count2 means no castle is picked yet, so the choice prompt shows;
            // otherwise the appointment question with costs shows.
            if (siji_sagyou.castle_count2 == 0) {
                Naisei_Prompt_Out("城主の変更を行う城を選択して下さい");
                return;
            }
            std::snprintf(line, sizeof line, "%s %sに%s城の城主を任じますか？消費CP%2d　消費資金%6d",
                          n.family, n.given, Sentaku_Siro().text, Naisei_Cp(), Naisei_Kane());
            Naisei_Prompt_Out(line);
            return;
        case NAISEI_STEP_KAKUNIN: {
            int used = std::snprintf(line, sizeof line, "%s %sを%s城の城主に任じます", n.family, n.given,
                                     Sentaku_Siro().text);
            // The note of the followers the appointment releases, when there is one.
            const char* note = kassen.houkoku[1];
            // strnlen is bounded by the array, so a note that fills it without a terminator is not
            // read past its end.
            const size_t len = strnlen(note, sizeof kassen.houkoku[1]);
            // The note is added only when it is not empty and the first line fitted, so the offset
            // stays inside the buffer.
            if (len != 0 && used >= 0 && static_cast<size_t>(used) < sizeof line)
                std::snprintf(line + used, sizeof line - static_cast<size_t>(used), "　　%.*s",
                              static_cast<int>(len), note);
            Naisei_Prompt_Out(line);
            return;
        }
        case NAISEI_STEP_KEKKA:
            std::snprintf(line, sizeof line, "%s %sを%s城の城主に任じました", n.family, n.given,
                          Sentaku_Siro().text);
            Naisei_Prompt_Out(line);
            return;
        default:
            return;
    }
}

void Jinji_Taisyu_Text_Draw(int8_t step) {
    // In this command the province step always shows the executing general's prompt, in the second
    // pass too, before Jikkou_Steps runs.
    if (step == NAISEI_STEP_KUNI) {
        Naisei_Prompt_Out(Jinji_Jikkou_Text(step));
        return;
    }
    if (Jikkou_Steps(step))
        return;
    const naisei_namae n = Sentaku_Namae();
    char line[NAISEI_TEXT_BYTES];
    switch (step) {
        case NAISEI_STEP_SIRO:
            if (siji_sagyou.castle_count2 == 0) {
                Naisei_Prompt_Out("太守に任命する武将の国を選択して下さい");
                return;
            }
            // The question names the province held in castle_list2[0]; the confirmation below
            // names chosen_province instead.
            std::snprintf(line, sizeof line, "%s %sに%s国の太守を任じますか？消費CP%2d　消費資金%6d",
                          n.family, n.given, Naisei_Kuni_Namae(siji_sagyou.castle_list2[0]).text, Naisei_Cp(),
                          Naisei_Kane());
            Naisei_Prompt_Out(line);
            return;
        case NAISEI_STEP_KAKUNIN:
            std::snprintf(line, sizeof line, "%s %sを%s国の太守に任じます", n.family, n.given,
                          Naisei_Kuni_Namae(siji_sagyou.chosen_province).text);
            Naisei_Prompt_Out(line);
            return;
        default:
            return;
    }
}

void Jinji_Kyojou_Text_Draw(int8_t step) {
    if (Jikkou_Steps(step))
        return;
    switch (step) {
        // These prompts only appear in the second pass, because Jikkou_Steps has already drawn the
        // province and castle steps of the first.
        case NAISEI_STEP_KUNI:
            Naisei_Prompt_Out("居城変更先の所在国を選択して下さい");
            return;
        case NAISEI_STEP_SIRO:
            Naisei_Prompt_Out("変更先の居城を選択して下さい");
            return;
        case NAISEI_STEP_KAKUNIN: {
            const naisei_namae n = Sentaku_Namae();
            char line[NAISEI_TEXT_BYTES];
            std::snprintf(line, sizeof line, "%s城を%s %sの居城にします。消費CP%2d　消費資金%5d",
                          Sentaku_Siro().text, n.family, n.given, Naisei_Cp(), Naisei_Kane());
            Naisei_Prompt_Out(line);
            return;
        }
        default:
            return;
    }
}

void Jinji_Konin_Text_Draw(int8_t step) {
    if (Jikkou_Steps(step))
        return;
    // Only the confirmation has its own text here; other steps beyond Jikkou_Steps draw nothing.
    if (step == NAISEI_STEP_KAKUNIN)
        Busyo_Line("%s %sとの婚姻を取り計らいます。消費CP%2d　消費資金%5d");
}

void Jinji_Kazou_Text_Draw(int8_t step) {
    if (Jikkou_Steps(step))
        return;
    if (step == NAISEI_STEP_KEKKA) {
        Busyo_Line("%s %sの俸禄を加増します");
        return;
    }
    if (step != NAISEI_STEP_KAZOU)
        return;
    Naisei_BusyoList_Draw(kKazouRows, naisei_aka::Mark);
    // The amount from the slider, within the house's money (read from the house, not from the
    // slider's maximum cell, which the slider rewrites every frame), before the prompt and the
    // Yes/No flag read it: the slider drawn just before has written its own amount there.
    siji_sagyou.value_word = Naisei_Kazou_Gaku(gamen_work.slider_pos, Naisei_Kazou_Max());
    // A zero amount hides Yes (flag 0) and asks for an amount; any other amount shows the question
    // and Yes.
    if (siji_sagyou.value_word == 0) {
        Naisei_Prompt_Out("俸禄の加増額を設定して下さい");
        hai_iie_flag = 0;
    } else {
        Busyo_Line("%s %sの俸禄を加増しますか？消費CP%2d　消費資金%6d");
        hai_iie_flag = 1;
    }
    char text[NAISEI_TEXT_BYTES];
    // The amount cell at (716, 538) is drawn every frame, 0 included.
    std::snprintf(text, sizeof text, "加増値%5d", siji_sagyou.value_word);
    Naisei_Cell_Out(text, 716, 538);
}

void Jinji_Kansyoku_Text_Draw(int8_t step) {
    // This command draws its own general list at step BUSYO before Jikkou_Steps, so the shared
    // list never shows here.
    if (step == NAISEI_STEP_BUSYO) {
        Naisei_KansyokuBusyoList_Draw();
        Naisei_Prompt_Out("武将を選択して下さい");
        return;
    }
    if (Jikkou_Steps(step))
        return;
    char line[NAISEI_TEXT_BYTES];
    if (step == NAISEI_STEP_KANSYOKU) {
        Kansyoku_List_Draw();
        Busyo_Line("%s %sにどの官職を授けますか？");
        return;
    }
    if (step != NAISEI_STEP_KAKUNIN)
        return;
    // The chosen title number is read from target_house.
    const int8_t title = siji_sagyou.target_house;
    char name[NAME_BUF_LEN];
    Kansyoku_Name_Get(name, title);
    const int16_t g = Naisei_SentakuBusyo_Get();
    const int8_t house = sys_joutai.player_house;
    // When the chosen general heads the player's house, the prompt asks the lord himself;
    // otherwise it names the general.
    if (g != BUSHO_NONE && Daimyouk_Id_Valid(house) && daimyouk_table[house].head == g) {
        std::snprintf(line, sizeof line, "殿ご自身が、%sに就任されますか？消費CP%2d　消費資金%5d", name,
                      Naisei_Cp(), Naisei_Kane());
    } else {
        const naisei_namae n = Naisei_Busyo_Namae(g);
        std::snprintf(line, sizeof line, "%s %sに%sの官職を授けますか？消費CP%2d　消費資金%5d", n.family,
                      n.given, name, Naisei_Cp(), Naisei_Kane());
    }
    Naisei_Prompt_Out(line);
}

void Jinji_Tuihou_Text_Draw(int8_t step) {
    if (Jikkou_Steps(step))
        return;
    if (step == NAISEI_STEP_KAKUNIN) {
        // The confirmation shows the list with the chosen general marked (Chosen) rather than the
        // Mark style of step BUSYO.
        Naisei_BusyoList_Draw(kRows, naisei_aka::Chosen);
        Busyo_Line("%s %sを追放します。消費CP%2d　消費資金%5d");
    } else if (step == NAISEI_STEP_KEKKA) {
        Busyo_Line("%s %sを追放致しました");
    }
}

void Jinji_Inkyo_Text_Draw(int8_t step) {
    if (Jikkou_Steps(step))
        return;
    char line[NAISEI_TEXT_BYTES];
    switch (step) {
        case NAISEI_STEP_KAKUNIN:
            Naisei_BusyoList_Draw(kRows, naisei_aka::Chosen);
            Busyo_Line("%s %sを隠居させます。消費CP%2d　消費資金%5d");
            return;
        case NAISEI_STEP_KEKKA:
            // The retired general's name comes from name_text, bounded by strnlen, as the chosen
            // general is no longer read at this step.
            std::snprintf(line, sizeof line, "%.*sは隠居致しました",
                          static_cast<int>(strnlen(siji_sagyou.name_text, sizeof siji_sagyou.name_text)),
                          siji_sagyou.name_text);
            Naisei_Prompt_Out(line);
            return;
        case NAISEI_STEP_KEKKA2:
            // Only an outcome of 1 names the relative who took over the troops and guns; any other
            // value says there was no heir.
            if (siji_sagyou.outcome == 1)
                Busyo_Line("後継ぎとして、縁者の%s %sが兵と鉄砲を引き継ぎました");
            else
                Naisei_Prompt_Out("後継ぎはいませんでした");
            return;
        default:
            return;
    }
}
