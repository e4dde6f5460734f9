// 転封's text function.
#include "screens_politics/tenpu_text.h"

#include <algorithm>
#include <cstdio>

#include "commands/jinji_tenpu.h"
#include "commands/kunigae.h"
#include "commands/naisei_hiyou.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/kuni_types.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "screens_politics/jinji_text.h"
#include "screens_politics/naisei_busyo_list.h"
#include "screens_politics/naisei_kit.h"
#include "screens_politics/naisei_tenpu.h"
#include "screens_politics/seiji_calls.h"

namespace {

// The rows shown at once in each scrolling list; a row's y is its base y plus kPitch for each row
// below the list's top row.
constexpr int kRows = 10;
// Base y of the upper panel, which shows either the province list or the castles that may be
// added.
constexpr int kUpperY = 128;
// Base y of the new fief's rows. For example, row 3 sits at 380 + 16 × 3 = 428.
constexpr int kLowerY = 380;
constexpr int kPitch = 16;

using iro = naisei_iro;
constexpr iro kWhite = NAISEI_IRO_WHITE;
constexpr iro kRed = NAISEI_IRO_RED;
constexpr iro kBlue = {64, 128, 255};
constexpr iro kLightBlue = {128, 128, 255};
constexpr iro kPink = {255, 128, 255};

void Cell(const char* text, int x, int y, iro c) {
    Naisei_Cell_Out_Iro(text, x, y, c);
}

void Kokudaka_Cell(uint32_t koku, int x, int y, iro c) {
    char text[NAISEI_TEXT_BYTES];
    // %12d right-aligns the yield in twelve columns, so the cells of different rows line up on
    // their right edge. The yield is cast to int before printing.
    std::snprintf(text, sizeof text, "%12d石", static_cast<int>(koku));
    Cell(text, x, y, c);
}

int8_t Siro_Kuni(int16_t castle) {
    // An invalid castle id gives KUNI_NONE, so the province name lookup gets a sentinel and never
    // indexes siro_table out of range.
    return Siro_Id_Valid(castle) ? siro_table[castle].province : KUNI_NONE;
}

// The new fief's rows, coloured by the list that holds the choice.
void Sinryou_Draw(bool editor) {
    // The new fief scrolls by its own top and count (castle_top2, castle_count2), apart from the
    // upper panel's castle list.
    const int top = siji_sagyou.castle_top2;
    for (int r = 0; r < kRows; ++r) {
        const int index = top + r;
        // Stops at the list's end and at SIRO_MAX, whichever comes first. An invalid id below
        // skips with continue, so its row stays blank rather than pulling later rows up.
        if (index < 0 || index >= siji_sagyou.castle_count2 || index >= SIRO_MAX)
            break;
        const int16_t c = siji_sagyou.castle_list2[index];
        if (!Siro_Id_Valid(c))
            continue;
        const bool kyojou = Naisei_TenpuKyojou_Is(c);
        iro colour = kWhite;
        if (editor) {
            const uint8_t phase = gamen_work.dialog_phase;
            // Red marks rows picked in the first phase. The residence test below then changes this
            // colour again.
            if (phase == 0 && Naisei_Mark_Get(index) != 0)
                colour = kRed;
            // In phase 0 only the blue channel is raised to full, so the residence row keeps the
            // red or white it already had but gains blue.
            if (kyojou && phase == 0)
                colour.b = 255;
            else if (kyojou && phase == 1)
                colour = kLightBlue;
        }
        const int y = kLowerY + kPitch * r;
        if (kyojou)
            Cell("居 城", 508, y, colour);
        Cell(Naisei_Siro_Namae(c).text, 570, y, colour);
        Cell(Naisei_Kuni_Namae(Siro_Kuni(c)).text, 648, y, colour);
        char text[NAISEI_TEXT_BYTES];
        std::snprintf(text, sizeof text, "%6d石", Siro_Kokudaka_Get(c));
        Cell(text, 696, y, colour);
    }
}

// A province row's castles and yield: the transfer's figures once the editor was entered, the
// head's directly held castles before.
void Kuni_Figures(int8_t province, int* castles, uint32_t* koku) {
    // The figures are always the player's house's, whichever general is selected.
    const int8_t house = sys_joutai.player_house;
    // Once the editor has been entered, the transfer's own sums replace the directly held castles
    // and yield, so the rows show the fief as it would be after the transfer.
    if (Tenpu_Flag(TENPU_FLAG_HENSYUU) == 1) {
        *castles = Jinji_TenpuSiroKazu_Calc(house, province);
        *koku = Jinji_TenpuKokudaka_Calc(house, province);
    } else {
        *castles = Kuni_TyokkatuSiroKazu_Get(house, province);
        *koku = Kuni_TyokkatuKokudaka_Get(house, province);
    }
}

void Kuni_Panel_Draw() {
    const int16_t general = Naisei_SentakuBusyo_Get();
    // The province list is read as bytes, and each byte is cast back to a signed province id
    // below.
    const auto* list = reinterpret_cast<const uint8_t*>(siji_sagyou.province_list);
    const int count = std::clamp<int>(siji_sagyou.province_count, 0, KUNI_MAX);
    const int top = siji_sagyou.province_top;
    uint32_t total = 0;
    // Every valid row adds to the total, including rows scrolled out of view. The total shown
    // therefore covers the whole list, not only the visible ten.
    for (int i = 0; i < count; ++i) {
        const int8_t p = static_cast<int8_t>(list[i]);
        if (!Kuni_Id_Valid(p))
            continue;
        int castles = 0;
        uint32_t koku = 0;
        Kuni_Figures(p, &castles, &koku);
        total += koku;
        // r is the row's place on screen. For example, with top 4, entry 6 is drawn as row 2 at y
        // 128 + 32 = 160.
        const int r = i - top;
        if (r < 0 || r >= kRows)
            continue;
        const int y = kUpperY + kPitch * r;
        // Blue marks a province whose castles pass the transfer's castle check for the selected
        // general.
        const iro colour = Jinji_TenpuSiro_Check(p, general) != 0 ? kBlue : kWhite;
        Cell(Naisei_Kuni_Namae(p).text, 492, y, colour);
        char text[NAISEI_TEXT_BYTES];
        std::snprintf(text, sizeof text, "%3d城", castles);
        Cell(text, 552, y, colour);
        Kokudaka_Cell(koku, 584, y, colour);
    }
    // The total's cell uses the same position as Siro_Panel_Draw's total, because only one of the
    // two panels is drawn in a frame.
    Kokudaka_Cell(total, 534, 297, kWhite);
}

void Siro_Panel_Draw() {
    const int count = std::clamp<int>(siji_sagyou.castle_count, 0, SIRO_MAX);
    const int top = siji_sagyou.castle_top;
    // Colours apply only in the dialog's second phase. In other phases every row is plain white.
    const bool upper = gamen_work.dialog_phase == 1;
    uint32_t total = 0;
    for (int i = 0; i < count; ++i) {
        const int16_t c = siji_sagyou.castle_list[i];
        if (!Siro_Id_Valid(c))
            continue;
        total += static_cast<uint32_t>(Siro_Kokudaka_Get(c));
        const int r = i - top;
        if (r < 0 || r >= kRows)
            continue;
        iro colour = kWhite;
        if (upper) {
            const bool marked = Naisei_Mark_Get(i) != 0;
            // Castles that fail the adjacency check are red when marked and white otherwise.
            // Castles that pass it are pink when marked and light blue otherwise.
            if (Jinji_TenpuRinsetu_Check(c) == 0)
                colour = marked ? kRed : kWhite;
            else
                colour = marked ? kPink : kLightBlue;
        }
        const int y = kUpperY + kPitch * r;
        Cell(Naisei_Kuni_Namae(Siro_Kuni(c)).text, 492, y, colour);
        Cell(Naisei_Siro_Namae(c).text, 550, y, colour);
        Kokudaka_Cell(static_cast<uint32_t>(Siro_Kokudaka_Get(c)), 594, y, colour);
    }
    Kokudaka_Cell(total, 534, 297, kWhite);
}

// The totals, the Yes/No flag (from the rule's final check, as the editor's Yes) and the cost.
void Goukei_Draw() {
    const tenpu_goukei t = Tenpu_Goukei_Get();
    // The new total is red when it falls short of the old one. For example, new 2000 against old
    // 2500 is drawn red.
    Kokudaka_Cell(t.new_total, 526, 549, t.new_total >= t.old_total ? kWhite : kRed);
    Kokudaka_Cell(t.old_total, 648, 549, kWhite);
    // hai_iie_flag is shared state. Jinji_Tenpu_Text_Draw reads it in the same frame for the
    // "※実行可能" suffix, so Goukei_Draw must run before the prompt is built.
    hai_iie_flag = Tenpu_Flag(TENPU_FLAG_KETTEI) != 0 ? 1 : 0;
    char text[NAISEI_TEXT_BYTES];
    // cp_cost and slider_amount are the values siji_cost_keisan set earlier in the same frame.
    std::snprintf(text, sizeof text, "%2d", siji_sagyou.cp_cost);
    Cell(text, 680, 297, kWhite);
    std::snprintf(text, sizeof text, "%5d", static_cast<int>(gamen_work.slider_amount));
    Cell(text, 762, 297, kWhite);
}

}  // namespace

tenpu_goukei Tenpu_Goukei_Get() {
    tenpu_goukei t{};
    // The old total comes from the jinji rule for the selected general. The new total is summed
    // straight from siro_table's yields of castle_list2. For example, castles of 1200 and 800 give
    // 2000.
    t.old_total = Jinji_TenpuGoukei_Calc(Naisei_SentakuBusyo_Get());
    const int count = std::clamp<int>(siji_sagyou.castle_count2, 0, SIRO_MAX);
    for (int i = 0; i < count; ++i) {
        const int16_t c = siji_sagyou.castle_list2[i];
        if (Siro_Id_Valid(c))
            t.new_total += static_cast<uint32_t>(siro_table[c].kokudaka);
    }
    return t;
}

void Jinji_Tenpu_Text_Draw(int8_t step) {
    switch (step) {
        case NAISEI_STEP_KUNI:
        case NAISEI_STEP_SIRO:
            // The province and castle steps share their prompt with the other jinji commands.
            Naisei_Prompt_Out(Jinji_Jikkou_Text(step));
            return;
        case NAISEI_STEP_BUSYO:
            Naisei_BusyoList_Draw(28, naisei_aka::Mark);
            Naisei_Prompt_Out("武将を選択して下さい");
            return;
        case NAISEI_STEP_TENPU_KUNI:
            // The cost is recomputed before anything is drawn, so the cost cells and the Yes/No
            // flag reflect this frame's selection.
            seiji_calls.siji_cost_keisan();
            Sinryou_Draw(false);
            Kuni_Panel_Draw();
            Goukei_Draw();
            Naisei_Prompt_Out("どの国の城にしますか？");
            return;
        case NAISEI_STEP_TENPU: {
            seiji_calls.siji_cost_keisan();
            Sinryou_Draw(true);
            Siro_Panel_Draw();
            Goukei_Draw();
            // While the residence notice is pending, the panel is still drawn but its prompt is
            // left out, so the prompt does not replace the notice's line.
            if (siji_sagyou.siji_step == NAISEI_STEP_TENPU_MES)
                return;
            char line[NAISEI_TEXT_BYTES];
            std::snprintf(line, sizeof line, "%s%s",
                          siji_sagyou.value_word == SIRO_NONE
                              ? "転封を行う城の、追加・削除と、転封後の居城を選択してください"
                              : "転封を行う城の、追加・削除を行ってください",
                          hai_iie_flag == 1 ? "※実行可能" : "");
            Naisei_Prompt_Out(line);
            return;
        }
        case NAISEI_STEP_TENPU_MES: {
            const naisei_namae n = Naisei_Busyo_Namae(Naisei_SentakuBusyo_Get());
            char line[NAISEI_TEXT_BYTES];
            std::snprintf(line, sizeof line, "%s %sの居城を%s城に移動させました", n.family, n.given,
                          Naisei_Siro_Namae(siji_sagyou.value_word).text);
            Naisei_Prompt_Out(line);
            return;
        }
        case NAISEI_STEP_KAKUNIN:
            Naisei_Prompt_Out("転封を行いますか？");
            return;
        case NAISEI_STEP_TENPU_TOI:
            Naisei_Prompt_Out("武将を再度選択しますか？（転封を続けますか？）");
            return;
        default:
            return;
    }
}
