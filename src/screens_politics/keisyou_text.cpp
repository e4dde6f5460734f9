// The text functions of the succession commands.
#include "screens_politics/keisyou_text.h"

#include <cstdio>

#include "commands/naisei_hiyou.h"
#include "core/busho_types.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "screens_politics/naisei_busyo_list.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_text.h"

namespace {

// The general a line names: the chosen row's (20, 22) or the stored heir (21); -1 draws nothing.
int16_t Taisyou(bool katoku) {
    // Commands other than 家督譲渡 name the general picked on the list. 家督譲渡 reads chosen_row as a
    // general id, and a failed check gives BUSHO_NONE, so Namae_Line draws nothing.
    if (!katoku)
        return Naisei_SentakuBusyo_Get();
    const int16_t heir = siji_sagyou.chosen_row;
    return Busho_Check(heir, "Keisyou_Katoku_Text_Draw") ? heir : BUSHO_NONE;
}

// Steps 3 and 4 name the general with the CP ("%2d") and the money ("%5d") where the format has
// them.
void Namae_Line(const char* format, int16_t general) {
    if (general == BUSHO_NONE)
        return;
    const naisei_namae n = Naisei_Busyo_Namae(general);
    char line[NAISEI_TEXT_BYTES];
    // The CP and the money are always passed. A format without %2d or %5d leaves them unused,
    // which the C library allows for trailing arguments.
    std::snprintf(line, sizeof line, format, n.family, n.given, siji_sagyou.cp_cost,
                  static_cast<int>(gamen_work.slider_amount));
    Naisei_Prompt_Out(line);
}

// Steps 0 to 2 show only the common prompt. The general step draws 28 rows, coloured by their
// marks, before the prompt.
void Keisyou_Draw(int8_t step, const char* line3, const char* line4, bool katoku) {
    switch (step) {
        case NAISEI_STEP_KUNI:
        case NAISEI_STEP_SIRO:
        case NAISEI_STEP_KUNISIRO:
            Naisei_Prompt_Out(Naisei_Kyoutsuu_Text(step));
            return;
        case NAISEI_STEP_BUSYO:
            Naisei_BusyoList_Draw(28, naisei_aka::Mark);
            Naisei_Prompt_Out(Naisei_Kyoutsuu_Text(step));
            return;
        case NAISEI_STEP_KAKUNIN:
            Namae_Line(line3, Taisyou(katoku));
            return;
        case NAISEI_STEP_KAKUNIN2:
            // With no step-4 line (後継者 and 世継), the common text is shown instead.
            if (line4 == nullptr)
                Naisei_Prompt_Out(Naisei_Kyoutsuu_Text(step));
            else
                Namae_Line(line4, Taisyou(katoku));
            return;
        default:
            return;
    }
}

}  // namespace

void Keisyou_Yotugi_Text_Draw(int8_t step) {
    Keisyou_Draw(step, "%s %sを後継者にします。消費CP%2d　消費資金%5d", nullptr, false);
}

void Keisyou_Katoku_Text_Draw(int8_t step) {
    // Only 家督譲渡 has a step-4 line, and both of its lines name the heir.
    Keisyou_Draw(step, "%s %sを新しい当主にします",
                 "当家の後継ぎは、%s %sです。後継ぎに当主の座を譲ります。消費CP%2d　消費資金%5d", true);
}

void Keisyou_Syoukaku_Text_Draw(int8_t step) {
    Keisyou_Draw(step, "%s %sを世継に加えます。消費CP%2d　消費資金%5d", nullptr, false);
}
