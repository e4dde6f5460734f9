// The house row of the house lists.
#include "screens_military/daimyouk_gyou.h"

#include <cstdio>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/gyou_iro.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/namae_field.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"

namespace {

constexpr int kFont = 2;
constexpr int kNameX = 490;
constexpr int kHeadX = 576;
constexpr int kKokudakaX = 670;
constexpr int kTitleX = 722;

// text, and the shift added to kTitleX. Shorter titles get larger shifts: two characters get 14,
// three get 7, and four get 0.
struct title_row {
    const char* text;
    int offset;
};
// By rank 0 to 6, then any other rank.
constexpr title_row kRankTitles[] = {
    {"地頭", 14}, {"国人", 14}, {"守護代", 7}, {"守護", 14}, {"戦国大名", 0}, {"覇者", 14}, {"天下人", 7},
};
constexpr title_row kErrorTitle = {"エラー", 14};
constexpr title_row kSyougunTitle = {"将軍家", 7};
constexpr int kJisyaOffset = 7;

using namespace gyou;

// Colours the title by the player's relation toward house. With no valid player house it falls
// back to black for KURO rows and blue for the others. It indexes kankei[house] directly, so
// callers pass a house that has already been checked, as Daimyouk_Gyou_Draw does.
iro Kankei_Iro(int8_t house, daimyouk_gyou_kind kind) {
    const int8_t player = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(player))
        return kind == DAIMYOUK_GYOU_KURO ? kBlack : kBlue;
    // The player's own house, whose cell toward itself reads 255, as the player's.
    return Kankei_Gyou_Iro(daimyouk_table[player].kankei[house].kind,
                           kind == DAIMYOUK_GYOU_KURO ? kBlack : kBlue);
}

void Out(const char* text, int x, int y, iro c) {
    Moji_Text_Out(text, x, y, kFont, c.r, c.g, c.b);
}

}  // namespace

const char daimyouk_jisya_title[] = "寺社家";

// Any house that is neither 100 nor 101 needs a valid id and a rank below 7 to read from
// kRankTitles. Anything else, such as rank 9, reads the error title with offset 14.
const char* Daimyouk_Title_Get(int8_t house, int* offset) {
    title_row t = kErrorTitle;
    if (house == DAIMYOUK_SYOUGUN) {
        t = kSyougunTitle;
    } else if (house == DAIMYOUK_JISYA) {
        t = {daimyouk_jisya_title, kJisyaOffset};
    } else if (Daimyouk_Id_Valid(house) && daimyouk_table[house].rank < std::size(kRankTitles)) {
        t = kRankTitles[daimyouk_table[house].rank];
    }
    *offset = t.offset;
    return t.text;
}

// For example, 35 reads "  35万石". Values of five digits or more widen past the four columns.
void Kokudaka_Text_Get(int32_t man_koku, char* out, size_t size) {
    if (man_koku == 0)
        std::snprintf(out, size, "   1万石");
    else
        std::snprintf(out, size, "%4d万石", static_cast<int>(man_koku));
}

void Daimyouk_Gyou_Draw(int8_t house, int y, bool marked, daimyouk_gyou_kind kind) {
    if (!Daimyouk_Check(house, "Daimyouk_Gyou_Draw"))
        return;
    const daimyouk& d = daimyouk_table[house];
    // Name, head and kokudaka turn red only on a marked row whose kind is not SIRO. The title is
    // red on any marked row; otherwise it is coloured by relation.
    const iro row = marked && kind != DAIMYOUK_GYOU_SIRO ? kRed : kWhite;
    char text[40];
    Namae_Field_Copy(text, d.name, DAIMYOUK_NAME_LEN);
    Out(text, kNameX, y, row);
    // When the head fails the check, the head column is left empty but the rest of the row is
    // still drawn.
    if (Busho_Set_Check(d.head, "Daimyouk_Gyou_Draw")) {
        Busyo_Simei_Get(d.head, text, sizeof text);
        Out(text, kHeadX, y, row);
    }
    Kokudaka_Text_Get(d.kokudaka_shown, text, sizeof text);
    Out(text, kKokudakaX, y, row);
    int offset = 0;
    const char* title = Daimyouk_Title_Get(house, &offset);
    Out(title, kTitleX + offset, y, marked ? kRed : Kankei_Iro(house, kind));
}
