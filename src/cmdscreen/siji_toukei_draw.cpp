// The top bar's figures.
#include "cmdscreen/siji_toukei_draw.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "cmdscreen/siji_kit.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/kuni_jouhou.h"
#include "core/map_gamen.h"
#include "core/namae_field.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"

namespace {

constexpr int kFont = 2;
constexpr int kLine1Y = 6;
constexpr int kLine2Y = 42;
constexpr int32_t kSoldierShownMax = 999999;
constexpr int kTextBytes = 64;
// Names are copied with their byte limits into zero-filled buffers, never used as formats.
constexpr int kNameBytes = 12;

void Text(const char* text, int x, int y) {
    Moji_Text_Out(text, x, y, kFont, kSijiWhite, kSijiWhite, kSijiWhite);
}

// The figure into `text` as "%*d" writes it, right-aligned in `width` columns, with `suffix` after
// it: the bar is drawn every frame, and a formatting call for each of its figures costs more than
// drawing the figure's text again.
void Figure_Text(char (&text)[kTextBytes], int width, int32_t value, const char* suffix = "") {
    char digits[16];
    int n = 0;
    // The magnitude as unsigned: the least int32 has no positive counterpart.
    uint32_t m = value < 0 ? 0U - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    do {
        digits[n++] = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (value < 0)
        digits[n++] = '-';
    int at = 0;
    for (int pad = std::min(width, kTextBytes / 2) - n; pad > 0; --pad)
        text[at++] = ' ';
    while (n > 0)
        text[at++] = digits[--n];
    while (*suffix != '\0' && at < kTextBytes - 1)
        text[at++] = *suffix++;
    text[at] = '\0';
}

void Figure(int x, int y, int width, int32_t value, const char* suffix = "") {
    char text[kTextBytes];
    Figure_Text(text, width, value, suffix);
    Text(text, x, y);
}

// The text centred on `centre` at 3 pixels a byte, for the byte lengths `ok` accepts.
template <typename Ok>
void Centred(const char* text, int centre, int y, Ok ok) {
    const int n = static_cast<int>(std::strlen(text));
    if (ok(n))
        Text(text, centre - 3 * n, y);
}

// The province's name at (468, 6) while a province map is shown. With no current province the
// map is taken to show the province of the player's main castle.
void Kuni_Name() {
    if (map_gamen.view_kind != MAP_VIEW_KUNI)
        return;
    if (map_gamen.current_province >= KUNI_MAX) {
        const int house = sys_joutai.player_house;
        if (!Daimyouk_Check(house, "Siji_KuniToukei_Draw"))
            return;
        const int castle = daimyouk_table[house].main_castle;
        if (!Siro_Check(castle, "Siji_KuniToukei_Draw") ||
            !Kuni_Check(siro_table[castle].province, "Siji_KuniToukei_Draw"))
            return;
        map_gamen.current_province = static_cast<uint8_t>(siro_table[castle].province);
    }
    char name[kNameBytes] = {};
    Namae_Field_Copy(name, kuni_table[map_gamen.current_province].name, KUNI_NAME_LEN);
    Text(name, 468, kLine1Y);
}

// The ruling house centred on x 444: "<name>家", or "勢力混在" when no house rules alone.
void Shihai_Draw() {
    char text[kTextBytes] = {};
    const int house = kuni_jouhou.dominant_house;
    if (house == DAIMYOUK_NONE) {
        std::snprintf(text, sizeof text, "勢力混在");
    } else {
        if (!Daimyouk_Check(house, "Siji_KuniToukei_Draw"))
            return;
        char name[kNameBytes] = {};
        Namae_Field_Copy(name, daimyouk_table[house].name, DAIMYOUK_NAME_LEN);
        std::snprintf(text, sizeof text, "%s家", name);
    }
    // An odd length or one of 14 bytes and more is not drawn (as the game does).
    Centred(text, 444, kLine2Y, [](int n) { return n >= 4 && n <= 12 && n % 2 == 0; });
}

void Toukei_Draw() {
    Moji_Byouga_Begin();
    Kuni_Name();
    Figure(354, kLine2Y, 7, kuni_jouhou.revenue);
    Shihai_Draw();
    Figure(484, kLine2Y, 3, kuni_jouhou.share, "％");
    Figure(530, kLine2Y, 4, kuni_jouhou.kokudaka / 10000, "万石");
    char town[kTextBytes];
    Figure_Text(town, 0, kuni_jouhou.town);
    // Up to five characters centred on x 604; a larger castle town is not drawn.
    Centred(town, 604, kLine2Y, [](int n) { return n >= 1 && n <= 5; });
    Figure(624, kLine2Y, 3, kuni_jouhou.support);
    Figure(656, kLine2Y, 2, kuni_jouhou.castles);
    Figure(684, kLine2Y, 4, kuni_jouhou.generals);
    if (kuni_jouhou.soldiers > kSoldierShownMax)
        kuni_jouhou.soldiers = kSoldierShownMax;
    Figure(722, kLine2Y, 6, kuni_jouhou.soldiers);
    Figure(768, kLine2Y, 4, kuni_jouhou.other_generals);
    Moji_Byouga_End();
}

constexpr const char* kRankTitles[] = {"  地頭  ", "  国人  ", " 守護代 ", "  守護  ",
                                       "戦国大名", "  覇者  ", " 天下人 "};
constexpr const char* kRankError = " エラー ";

}  // namespace

void Siji_KuniToukei_Draw() {
    Toukei_Draw();
}

void Siji_KuniToukei2_Draw() {
    Toukei_Draw();
}

void Siji_DaimyoukBar_Draw() {
    const int house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Siji_DaimyoukBar_Draw"))
        return;
    const daimyouk& d = daimyouk_table[house];
    Moji_Byouga_Begin();
    Figure(546, kLine1Y, 3, d.keikaku.command_points);
    Figure(624, kLine1Y, 8, d.money);
    if (Busho_Check(d.head, "Siji_DaimyoukBar_Draw")) {
        char family[kNameBytes] = {};
        char given[kNameBytes] = {};
        Namae_Field_Copy(family, busho_table[d.head].family_name, BUSHO_NAME_LEN);
        Namae_Field_Copy(given, busho_table[d.head].given_name, BUSHO_NAME_LEN);
        char name[2 * kNameBytes];
        std::snprintf(name, sizeof name, "%s%s", family, given);
        Text(name, 8, kLine2Y);
    }
    Text(d.rank < std::size(kRankTitles) ? kRankTitles[d.rank] : kRankError, 100, kLine2Y);
    Figure(166, kLine2Y, 2, d.standing);
    Figure(196, kLine2Y, 2, kuni_jouhou.provinces);
    Figure(220, kLine2Y, 4, kuni_jouhou.house_generals);
    if (kuni_jouhou.house_soldiers > kSoldierShownMax)
        kuni_jouhou.house_soldiers = kSoldierShownMax;
    Figure(252, kLine2Y, 6, kuni_jouhou.house_soldiers);
    // A house without kokudaka is shown with one.
    Figure(300, kLine2Y, 4, d.kokudaka_shown == 0 ? 1 : d.kokudaka_shown, "万石");
    Moji_Byouga_End();
}

void Siji_CpSikin_Draw() {
    const int house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Siji_CpSikin_Draw"))
        return;
    Moji_Byouga_Begin();
    Figure(550, 8, 3, daimyouk_table[house].keikaku.command_points);
    Figure(624, 8, 8, daimyouk_table[house].money);
    Moji_Byouga_End();
}
