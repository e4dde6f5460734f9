// The general lists of the armaments commands: the generals of one castle.
#include <algorithm>

#include "cmdscreen_rules/gunbi_kouho.h"
#include "cmdscreen_rules/gunbi_siro_kouho.h"
#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/kouho_jouken.h"
#include "cmdscreen_rules/siji_kouho_make.h"
#include "commands/bouryaku_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"

namespace {

// Codes 0 to 7 and 81 to 92 are known; any other code only sets the chosen row to -1.
constexpr uint8_t kCodeLast = 92;
// A castle sells no fewer guns than its production less this.
constexpr int kTeppouSeisanSa = 10;

// The target codes scan every general; the executor codes of betrayal and subversion fill the
// second general list.
bool Zenbusyo_Code(uint8_t code) {
    return code == 85 || code == 87 || code == 89 || code == 91;
}
bool Busyo2_Code(uint8_t code) {
    return code == 86 || code == 88 || code == 90 || code == 92;
}
bool Code_Known(uint8_t code) {
    return code <= 7 || (code >= 81 && code <= kCodeLast);
}

// The castle-list entry at a row, -1 (reported) for a row outside the list or an entry no castle.
int16_t Row_Siro(const int16_t* list, int row, int count) {
    // A row passes only when it is below the list count and SIRO_MAX and its entry is a valid
    // castle id; for example row 3 with count 3 is traced and gives SIRO_NONE.
    if (row < 0 || row >= count || row >= SIRO_MAX || !Siro_Id_Valid(list[row])) {
        Debug_Trace_Out("Meirei_JikkouBusyo_List", row, count);
        return SIRO_NONE;
    }
    return list[row];
}

// Target codes read the chosen row of the second castle list, and executor codes read the chosen
// row of the first list. Every other code uses the row passed in, which both plot cases ignore.
int16_t Siro_Of(uint8_t code, int8_t row) {
    if (Zenbusyo_Code(code))
        return Row_Siro(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2, siji_sagyou.castle_count2);
    if (Busyo2_Code(code))
        return Row_Siro(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count);
    return Row_Siro(siji_sagyou.castle_list, row, siji_sagyou.castle_count);
}

// The level handed to Kouho_Plotter; 92 and any code not named fall to 120.
int Plot_Level(uint8_t code) {
    switch (code) {
        case 81:
            return 100;
        case 82:
            return 60;
        case 83:
            return 80;
        case 84:
            return 50;
        case 86:
            return 90;
        case 88:
            return 70;
        case 90:
            return 110;
        default:
            return 120;
    }
}

// Present in play: appeared, alive, not absent.
bool Genzai(const busho& b) {
    return b.appeared == 1 && b.dead == 0 && b.absent == 0;
}

// How many of the acting house's betrayal-work records name the general.
int Naiou_Kiroku(int16_t g) {
    // A general named in two records counts 2, so he appears twice in the list built for code 87.
    int n = 0;
    for (const daimyouk_naiou& rec : daimyouk_table[Kouho_Ie()].naiou)
        n += rec.general == g ? 1 : 0;
    return n;
}

// How many times general g is listed for the code at castle c (0 when he is not).
int Listed(uint8_t code, int16_t g, int16_t c) {
    // The boolean cases convert to 0 or 1. Only case 87 can answer more than 1, and
    // Meirei_JikkouBusyo_List writes the general once per unit of the answer.
    const busho& b = busho_table[g];
    const int n = siji_sentaku.meirei_bangou_jikkou;
    switch (code) {
        case 0:
        case 1:
            // Codes 0 and 1 share one test: a free general at the castle whose soldiers are still
            // below his limit.
            return Kouho_Free(g) && b.soldiers < b.soldier_limit && Kouho_At(g, c);
        case 2:
            return Kouho_TeppouBusyo(g, c);
        case 3:
            return Kouho_GunsenBusyo(g, c);
        case 4:
            return Kouho_Free(g) && !Kouho_Stationed(g) && !Kouho_Attached(g) && Kouho_At(g, c) &&
                   Kouho_HirouNasi(g) && Kouho_Kanou(GUNBI_TYUURYUU, g, c);
        case 5:
            return Kouho_Free(g) && Kouho_Stationed(g) && !Kouho_Attached(g) && Kouho_At(g, c) &&
                   Kouho_HirouNasi(g) && Kouho_Kanou(GUNBI_TYUURYUU_KAIJO, g, c);
        case 6:
            return Kouho_Free(g) && Kouho_At(g, c) && Kouho_Kanou(n, g, c);
        case 7:
            // Construction repair adds the stage test on top of the test shared with the other
            // code-7 commands.
            if (n == GUNBI_HUSIN)
                return Kouho_Free(g) && Kouho_Near(g, c) && Kouho_Kanou(GUNBI_HUSIN, g, c) &&
                       Kouho_HusinDankai(g, c);
            return Kouho_Free(g) && Kouho_Near(g, c) && Kouho_Kanou(n, g, c);
        case 81:
        case 82:
        case 83:
            return Kouho_Plotter(g, Plot_Level(code)) && Kouho_At(g, c) &&
                   Kouho_Kanou(GUNBI_SIRO_HAKAI + (code - 81), 0, 0, 0, siji_sagyou.castle_list2[0]);
        case 84:
            return Kouho_Plotter(g, Plot_Level(code)) && Kouho_At(g, c);
        case 85:
            return b.house != Kouho_Ie() && b.plot_mark == 0 && Kouho_TousyuIgai(g) && Kouho_At(g, c) &&
                   Busyo_NaiouTaisyou_Check(b.house, b.group, g) == 1 && !Kouho_Attached(g) && Genzai(b) &&
                   Naiou_Kiroku(g) == 0;
        case 87:
            if (b.house == Kouho_Ie() || b.plot_mark != 0 || !Kouho_TousyuIgai(g) || !Kouho_At(g, c) ||
                Busyo_TozamaIgai_Check(g) != 1 || !Genzai(b))
                return 0;
            // Listed once for every record that names him.
            return Naiou_Kiroku(g);
        case 89:
            return b.house != Kouho_Ie() && b.plot_mark == 0 && Busyo_Syozoku_Get(0, g) == SYOZOKU_SONOTA &&
                   Kouho_At(g, c) && b.fixed_class == -1 &&
                   Busyo_TyouryakuTaisyou_Check(0, b.house, b.group, g) == 1 && Genzai(b);
        case 91:
            // Unlike the other cases, this one matches on the general's residence rather than
            // Kouho_At. It also keeps only the generals whose cost fits the acting house's command
            // points.
            return b.house != Kouho_Ie() && b.plot_mark == 0 && b.residence == c && b.fixed_class == -1 &&
                   Busyo_TyouryakuTaisyou_Check(1, Kouho_Ie(), b.group, g) == 1 && Genzai(b) &&
                   Gunbi_JousyuTyouryakuCp_Calc(g) <= daimyouk_table[Kouho_Ie()].keikaku.command_points;
        case 86:
        case 88:
        case 90:
        case 92:
            return Kouho_Plotter(g, Plot_Level(code)) && b.plot_mark == 0 && Kouho_At(g, c);
        default:
            return 0;
    }
}

}  // namespace

// An unknown code or an invalid acting house leaves both lists and counts as they were and only
// resets the chosen row.
void Meirei_JikkouBusyo_List(uint8_t code, int8_t row) {
    if (!Code_Known(code) || !Daimyouk_Check(Kouho_Ie(), "Meirei_JikkouBusyo_List")) {
        siji_sagyou.chosen_row = -1;
        return;
    }
    const bool second = Busyo2_Code(code);
    int16_t* list = second ? siji_sagyou.busyo_list2 : siji_sagyou.busyo_list;
    // The whole list is cleared first, so rows past the new count read BUSHO_NONE.
    std::fill(list, list + BUSHO_MAX, BUSHO_NONE);
    int16_t n = 0;
    const int16_t c = Siro_Of(code, row);
    if (c != SIRO_NONE) {
        auto take = [&](int16_t g) {
            // Writes g once for each time he is listed and stops at BUSHO_MAX, so the list never
            // overflows.
            for (int k = Listed(code, g, c); k > 0 && n < BUSHO_MAX; --k)
                list[n++] = g;
        };
        // Target codes scan every general id; the other codes scan only the candidate generals,
        // each of which is checked first.
        if (Zenbusyo_Code(code)) {
            for (int16_t g = 0; g < BUSHO_MAX; ++g)
                take(g);
        } else {
            for (int16_t g : Kouho_Busyo()) {
                if (Busho_Check(g, "Meirei_JikkouBusyo_List"))
                    take(g);
            }
        }
    }
    (second ? siji_sagyou.busyo_kazu2 : siji_sagyou.busyo_kazu) = n;
    siji_sagyou.busyo_top = 0;
    if (code == 0)
        Gunbi_Bosyuu_Jougen();
    if (code == 2 && c != SIRO_NONE) {
        // A castle producing fewer than ten guns offers none, rather than an amount that wraps.
        const int most = siro_table[c].gun_production - kTeppouSeisanSa;
        gamen_work.slider_max = static_cast<uint32_t>(std::max(most, 0));
    }
    siji_sagyou.chosen_row = -1;
}
