// The general row of the command screens' general lists.
#include "cmdscreen/busyo_gyou.h"

#include <cstdio>

#include "cmdscreen/itiran.h"
#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/sirei_kanou.h"
#include "data/syuukei_busho.h"
#include "gfx/font_text.h"

namespace {

constexpr int kFont = 2;
constexpr int kNameX = 490;
constexpr int kMibunX = 608;
constexpr int kNenreiX = 654;
// The four ability rank columns, in the order valour, leadership, intellect and politics.
constexpr int kRankX[kNouryokuKindCount] = {672, 692, 710, 728};
constexpr int kLvX = 746;
constexpr int kTyuuseiX = 764;
// Loyalty grades from 0 to 5 are drawn; any other grade draws nothing.
constexpr int kGradeMax = 5;
// A condition byte of 16 or more is an illness, 1 to 15 a wound.
constexpr uint8_t kByouki = 16;

// The mark for a general with no loyalty to show, and the text of hidden cells.
constexpr const char* kNasiMark = "－";
constexpr const char* kKakusi = "--";

void Out(const char* text, int x, int y, busyo_iro c) {
    Moji_Text_Out(text, x, y, kFont, c.r, c.g, c.b);
}

}  // namespace

// An invalid general gives an empty word, and so does an unknown status.
const char* Busyo_MibunGo_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_MibunGo_Get"))
        return "";
    switch (busho_table[general].mibun) {
        case MIBUN_RONIN:
            return "牢人";
        case MIBUN_TOUSYU:
            return "当主";
        case MIBUN_YOTUGI:
            return "世継";
        case MIBUN_KAROU:
            return "家老";
        case MIBUN_SYUKUSYOU: {
            const uint8_t k = Busyo_Kizoku_Get(3, general);
            // The word for this status is chosen by the class result: 0, 4, or any other value.
            return k == 0 ? "宿将" : k == 4 ? "豪族" : "外様";
        }
        case MIBUN_SAMURAI: {
            const uint8_t k = Busyo_Kizoku_Get(4, general);
            // The word for this status is chosen by the class result: 1, 2, or any other value.
            return k == 1 ? "外様" : k == 2 ? "侍大将" : "寄騎";
        }
        default:
            return "";
    }
}

const char* Busyo_JoutaiGo_Get(int16_t general) {
    // Returns null for an invalid or healthy general, so callers must check the result.
    if (!Busho_Check(general, "Busyo_JoutaiGo_Get"))
        return nullptr;
    const uint8_t c = busho_table[general].illness;
    if (c == 0)
        return nullptr;
    return c >= kByouki ? "病気" : "負傷";
}

int Busyo_TyuuseiMark_Get(int16_t general, char* out) {
    // The output is emptied first, so a 0 return leaves an empty string. Out must hold at least 4
    // bytes, the limit of the snprintf below.
    out[0] = '\0';
    if (!Busho_Check(general, "Busyo_TyuuseiMark_Get"))
        return 0;
    // The player's own head, and any general who cannot be commanded, gets the no-loyalty mark
    // instead of a grade.
    if (Busyo_PlayerTousyu_Check(general) || Busyo_Sirei_Kanou(general) != 1) {
        std::snprintf(out, 4, "%s", kNasiMark);
        return 1;
    }
    const busho& b = busho_table[general];
    int grade = b.grade_loyalty;
    // A general whose group is in the BUSHOG_LORD state shows the rank of the group's loyalty
    // instead of his own grade.
    if (Bushog_Set_Check(b.group, "Busyo_TyuuseiMark_Get") && bushog_table[b.group].state == BUSHOG_LORD)
        grade = Nouryoku_Rank_Get(bushog_table[b.group].loyalty);
    if (grade < 0 || grade > kGradeMax)
        return 0;
    Nouryoku_Rank_Draw(out, general, 0, static_cast<int8_t>(grade));
    return 1;
}

// The family name and given name are joined and cut to size. No id check is made here;
// Busyo_Gyou_Draw checks the id before calling.
void Busyo_Simei_Get(int16_t general, char* out, size_t size) {
    char family[BUSHO_NAME_LEN + 1];
    char given[BUSHO_NAME_LEN + 1];
    Namae_Field_Copy(family, busho_table[general].family_name, BUSHO_NAME_LEN);
    Namae_Field_Copy(given, busho_table[general].given_name, BUSHO_NAME_LEN);
    std::snprintf(out, size, "%s%s", family, given);
}

void Busyo_Gyou_Draw(int16_t general, int y, const busyo_gyou_opt& opt) {
    if (!Busho_Check(general, "Busyo_Gyou_Draw"))
        return;
    const busho& b = busho_table[general];
    char text[40];
    Busyo_Simei_Get(general, text, sizeof text);
    Out(text, kNameX, y, opt.iro);
    // A word given in opt.mibun replaces the general's own status.
    Out(opt.mibun != nullptr ? opt.mibun : Busyo_MibunGo_Get(general), kMibunX, y, opt.iro);
    const busyo_iro tyuusei_iro = opt.tyuusei_siro ? BUSYO_IRO_SIRO : opt.iro;
    // Hidden rows still show the name and status. Age, ranks and level become dashes, and loyalty
    // shows the no-loyalty mark.
    if (opt.kakusi) {
        Out(kKakusi, kNenreiX, y, opt.iro);
        for (int x : kRankX)
            Out(kKakusi, x, y, opt.iro);
        Out(kKakusi, kLvX, y, opt.iro);
        Out(kNasiMark, kTyuuseiX, y, tyuusei_iro);
        return;
    }
    std::snprintf(text, sizeof text, "%2d", Busyo_Nenrei_Get(general));
    Out(text, kNenreiX, y, opt.iro);
    const uint8_t grades[kNouryokuKindCount] = {b.grade_valour, b.grade_leadership, b.grade_strategy,
                                                b.grade_politics};
    for (uint8_t k = 0; k < kNouryokuKindCount; ++k) {
        char cell[kNouryokuRankTextBytes] = {};
        Nouryoku_Rank_Draw(cell, general, k, static_cast<int8_t>(grades[k]));
        Out(cell, kRankX[k], y, opt.iro);
    }
    std::snprintf(text, sizeof text, "%2d", b.rank);
    Out(text, kLvX, y, opt.iro);
    char mark[4];
    // The loyalty cell stays blank when no mark could be made.
    if (Busyo_TyuuseiMark_Get(general, mark) == 1)
        Out(mark, kTyuuseiX, y, tyuusei_iro);
}

void Busyo_GyouList_Draw(const int16_t* list, int16_t count, int rows, bool tyuusei_siro, bool kakusi) {
    const int top = siji_sagyou.busyo_top;
    for (int i = 0; i < rows; ++i) {
        const int e = top + i;
        // Drawing stops at the end of the list or at BUSHO_MAX, whichever comes first, starting
        // from the row at siji_sagyou.busyo_top.
        if (e < 0 || e >= count || e >= BUSHO_MAX)
            break;
        busyo_gyou_opt opt;
        // The selection flag is read only inside its array, and selected rows are drawn in red.
        const bool marked =
            e < static_cast<int>(sizeof siji_sagyou.gyou_sentaku) && siji_sagyou.gyou_sentaku[e] != 0;
        opt.iro = marked ? BUSYO_IRO_AKA : BUSYO_IRO_SIRO;
        opt.tyuusei_siro = tyuusei_siro;
        opt.kakusi = kakusi;
        Busyo_Gyou_Draw(list[e], BUSYO_GYOU_Y0 + BUSYO_GYOU_PITCH * i, opt);
    }
}

void Bouryaku_BusyoList_Draw(const int16_t* list, int16_t count, int rows, bool all_columns) {
    // Without all columns the row is drawn hidden, and the loyalty column takes the row's colour.
    Busyo_GyouList_Draw(list, count, rows, false, !all_columns);
}
