// The lists of the diplomacy texts: generals, houses, groups and court titles.
#include "screens_politics/gaikou_list_draw.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/syuukei_busho.h"
#include "gfx/font_text.h"
#include "screens_politics/gaikou_calls.h"
#include "screens_politics/gaikou_namae.h"
#include "screens_politics/gaikou_step.h"
#include "screens_politics/naisei_busyo_list.h"

const char* const GAIKOU_JIIN_MIBUN = "寺社方";

namespace {

// These must stay equal to GAIKOU_HIT_LIST_ROW0's top and GAIKOU_HIT_LIST_PITCH, so that a drawn
// row and its clickable row coincide.
constexpr int kRowY0 = 118;
constexpr int kRowPitch = 16;
constexpr int kRowFont = 2;
// The size of the cost line's buffer; snprintf cuts anything longer.
constexpr int kLineBytes = 256;

// The general list's columns.
constexpr int kBusyoNameX = 490;
constexpr int kBusyoMibunX = 608;
constexpr int kBusyoAgeX = 654;
constexpr int kBusyoNouryokuX[kNouryokuKindCount] = {672, 692, 710, 728};
constexpr int kBusyoLevelX = 746;
constexpr int kBusyoLoyaltyX = 764;
// Indexed by a grade from 0 to 5; any other grade shows an empty cell.
constexpr const char* kRankLetter[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ"};
constexpr const char* kNoLoyalty = "－";

// The house list's columns: the standing word is drawn at 722 plus its own offset.
constexpr int kDaimyoukNameX = 490;
constexpr int kDaimyoukHeadX = 576;
constexpr int kDaimyoukKokudakaX = 670;
constexpr int kDaimyoukMibunX = 722;
struct mibun_go {
    const char* word;
    int8_t offset;
};
// Indexed by the house's rank. A rank past the table's end shows kMibunError instead.
constexpr mibun_go kDaimyoukMibun[] = {
    {"地頭", 14}, {"国人", 14}, {"守護代", 7}, {"守護", 14}, {"戦国大名", 0}, {"覇者", 14}, {"天下人", 7},
};
constexpr mibun_go kMibunError = {"エラー", 14};
constexpr mibun_go kSyougunMibun = {"将軍家", 7};
constexpr int8_t kJiinMibunOffset = 7;

// The group list's columns.
constexpr int kBushogNameX = 490;
constexpr int kBushogLeaderX = 576;
constexpr int kBushogKokudakaX = 664;
constexpr int kBushogKuniX = 732;

// The title list's columns.
constexpr int kKansNameX = 490;
constexpr int kKansPriceX = 608;

// For example, row 3 lies at 118 + 48 = 166.
int Row_Y(int row) {
    return kRowY0 + kRowPitch * row;
}

// The rows shown of a list of `count` entries from `top`: calls row(index, y) for each.
template <typename Row>
void Rows(int count, int top, Row row) {
    for (int r = 0; r < GAIKOU_LIST_ROWS; ++r) {
        const int index = top + r;
        if (index < 0 || index >= count)
            break;
        row(index, Row_Y(r));
    }
}

void Row_Out(const char* text, int x, int y, gaikou_iro iro) {
    Gaikou_Moji_Out(text, x, y, kRowFont, iro);
}

// The loyalty column: "－" for the player's head and for a general who takes no orders; a member
// of a clan inside a house shows his group's loyalty, any other his own grade; nothing for a
// grade outside Ａ to Ｆ.
const char* Busyo_Loyalty(int16_t general) {
    // The player's head is tested only when the player's house id is valid.
    const int8_t player = sys_joutai.player_house;
    if ((Daimyouk_Id_Valid(player) && daimyouk_table[player].head == general) ||
        gaikou_calls.busyo_sirei_kanou(general) != 1)
        return kNoLoyalty;
    const busho& b = busho_table[general];
    // The cast to int8_t turns a byte above 127 into a negative grade, which then shows an empty
    // cell.
    int grade = static_cast<int8_t>(b.grade_loyalty);
    // Only a group in the BUSHOG_LORD state replaces the general's own grade, with its loyalty
    // ranked by Nouryoku_Rank_Get.
    if (Bushog_Set_Check(b.group, "Gaikou_BusyoList_Draw") && bushog_table[b.group].state == BUSHOG_LORD)
        grade = Nouryoku_Rank_Get(bushog_table[b.group].loyalty);
    return grade >= 0 && grade < static_cast<int>(std::size(kRankLetter)) ? kRankLetter[grade] : "";
}

void Busyo_Row(int16_t general, int y, gaikou_iro iro) {
    gaikou_namae family;
    gaikou_namae given;
    // A general whose names cannot be read leaves the whole row blank.
    if (!Gaikou_BusyoNamae_Get(general, family, given))
        return;
    const busho& b = busho_table[general];
    char text[64];
    std::snprintf(text, sizeof text, "%s%s", family, given);
    Row_Out(text, kBusyoNameX, y, iro);
    Row_Out(Naisei_Mibun_Text(general), kBusyoMibunX, y, iro);
    std::snprintf(text, sizeof text, "%2d", Busyo_Nenrei_Get(general));
    Row_Out(text, kBusyoAgeX, y, iro);
    // The order valour, leadership, strategy and politics matches the columns from 672 to 728.
    const uint8_t grades[kNouryokuKindCount] = {b.grade_valour, b.grade_leadership, b.grade_strategy,
                                                b.grade_politics};
    for (uint8_t kind = 0; kind < kNouryokuKindCount; ++kind) {
        // The extra byte and the zero fill keep the cell terminated whatever Nouryoku_Rank_Draw
        // writes.
        char cell[kNouryokuRankTextBytes + 1] = {};
        Nouryoku_Rank_Draw(cell, general, kind, static_cast<int8_t>(grades[kind]));
        Row_Out(cell, kBusyoNouryokuX[kind], y, iro);
    }
    std::snprintf(text, sizeof text, "%2d", static_cast<int>(b.rank));
    Row_Out(text, kBusyoLevelX, y, iro);
    Row_Out(Busyo_Loyalty(general), kBusyoLoyaltyX, y, iro);
}

// "%4d万石" in units of 10,000 koku, and "   1万石" for a holding below that.
void Mangoku(char (&text)[32], uint32_t mangoku) {
    if (mangoku > 0)
        std::snprintf(text, sizeof text, "%4u万石", mangoku);
    else
        std::snprintf(text, sizeof text, "   1万石");
}

// The colour of a house by the player's house's relation toward it.
gaikou_iro Kankei_Iro(int8_t house) {
    // Without a valid player house, every house is drawn white.
    const int8_t player = sys_joutai.player_house;
    if (!Daimyouk_Id_Valid(player))
        return GAIKOU_IRO_SIRO;
    // Neutral and unknown relations fall to the default and are drawn white.
    switch (daimyouk_table[player].kankei[house].kind) {
        case KANKEI_JIBUN:
            return GAIKOU_IRO_JIKE;
        case KANKEI_KOUSEN:
            return GAIKOU_IRO_AKA;
        case KANKEI_FUSEN:
        case KANKEI_DOUMEI:
            return GAIKOU_IRO_MIDORI;
        case KANKEI_MEISYU:
        case KANKEI_JUUZOKU:
        case KANKEI_SINJUU:
        case KANKEI_SYUSUJI:
            return GAIKOU_IRO_KIN;
        case KANKEI_SYUKUTEKI:
            return GAIKOU_IRO_MURASAKI;
        default:
            return GAIKOU_IRO_SIRO;
    }
}

// The shogun's and the temple sect's houses are tested before the rank, so their rank is never
// read.
mibun_go Daimyouk_Mibun(int8_t house) {
    if (house == DAIMYOUK_SYOUGUN)
        return kSyougunMibun;
    if (house == DAIMYOUK_JISYA)
        return {GAIKOU_JIIN_MIBUN, kJiinMibunOffset};
    const uint8_t rank = daimyouk_table[house].rank;
    return rank < std::size(kDaimyoukMibun) ? kDaimyoukMibun[rank] : kMibunError;
}

}  // namespace

void Gaikou_Moji_Out(const char* text, int x, int y, int font, gaikou_iro iro) {
    // Every line of the screen fits what a line may show; a longer one is cut by the drawing and
    // is a fault of its table.
    const size_t bytes = std::strlen(text);
    // The overlong line is only traced, with its length and x, and is drawn anyway.
    if (bytes > static_cast<size_t>(kMojiTextMaxBytes))
        Debug_Trace_Out("Gaikou_Moji_Out: line too long", static_cast<int>(bytes), x);
    Moji_Text_Out(text, x, y, font, iro.r, iro.g, iro.b);
}

void Gaikou_Prompt_Out(const char* text) {
    Gaikou_Moji_Out(text, 8, 580, 1, GAIKOU_IRO_SIRO);
}

// 1 is the same marked value that the fief change's clicks write.
bool Gaikou_Row_Marked(int index) {
    return index >= 0 && index < static_cast<int>(sizeof siji_sagyou.gyou_sentaku) &&
           siji_sagyou.gyou_sentaku[index] == 1;
}

void Gaikou_BusyoList_Draw() {
    // An index past the array leaves its row blank but does not stop the rows after it.
    Rows(siji_sagyou.busyo_kazu, siji_sagyou.busyo_top, [](int index, int y) {
        if (index >= static_cast<int>(std::size(siji_sagyou.busyo_list)))
            return;
        Busyo_Row(siji_sagyou.busyo_list[index], y,
                  Gaikou_Row_Marked(index) ? GAIKOU_IRO_AKA : GAIKOU_IRO_SIRO);
    });
}

void Gaikou_DaimyoukList_Draw(bool names_white) {
    // Here province_list holds house ids, not provinces.
    Rows(siji_sagyou.province_count, siji_sagyou.province_top, [names_white](int index, int y) {
        if (index >= static_cast<int>(sizeof siji_sagyou.province_list))
            return;
        const int8_t house = siji_sagyou.province_list[index];
        // An invalid house leaves its row blank.
        if (!Daimyouk_Check(house, "Gaikou_DaimyoukList_Draw"))
            return;
        const bool marked = Gaikou_Row_Marked(index);
        const gaikou_iro iro = marked && !names_white ? GAIKOU_IRO_AKA : GAIKOU_IRO_SIRO;
        const daimyouk& d = daimyouk_table[house];
        gaikou_namae name;
        Gaikou_DaimyoukNamae_Get(house, name);
        Row_Out(name, kDaimyoukNameX, y, iro);
        gaikou_namae family;
        gaikou_namae given;
        if (Busho_Set_Check(d.head, "Gaikou_DaimyoukList_Draw") &&
            Gaikou_BusyoNamae_Get(d.head, family, given)) {
            char head[32];
            std::snprintf(head, sizeof head, "%s%s", family, given);
            Row_Out(head, kDaimyoukHeadX, y, iro);
        }
        char text[32];
        Mangoku(text, static_cast<uint32_t>(d.kokudaka_shown));
        Row_Out(text, kDaimyoukKokudakaX, y, iro);
        const mibun_go m = Daimyouk_Mibun(house);
        // The standing word is red on any marked row, even with names_white; otherwise it takes
        // the player's relation colour.
        Row_Out(m.word, kDaimyoukMibunX + m.offset, y, marked ? GAIKOU_IRO_AKA : Kankei_Iro(house));
    });
}

void Gaikou_BushogList_Draw() {
    // The group ids are kept in the second castle list and its top.
    Rows(siji_sagyou.castle_count2, siji_sagyou.castle_top2, [](int index, int y) {
        if (index >= static_cast<int>(std::size(siji_sagyou.castle_list2)))
            return;
        const int16_t group = siji_sagyou.castle_list2[index];
        gaikou_namae name;
        if (!Gaikou_BushogNamae_Get(group, name))
            return;
        const bushog& g = bushog_table[group];
        const gaikou_iro iro = Gaikou_Row_Marked(index) ? GAIKOU_IRO_AKA : GAIKOU_IRO_SIRO;
        Row_Out(name, kBushogNameX, y, iro);
        gaikou_namae family;
        gaikou_namae given;
        if (Busho_Set_Check(g.leader, "Gaikou_BushogList_Draw") &&
            Gaikou_BusyoNamae_Get(g.leader, family, given)) {
            char leader[32];
            std::snprintf(leader, sizeof leader, "%s%s", family, given);
            Row_Out(leader, kBushogLeaderX, y, iro);
        }
        // The group's cell at +136, read as its holding in units of 10,000 koku.
        char text[32];
        Mangoku(text, static_cast<uint32_t>(g.money));
        // A BUSHOG_GOUZOKU group is always white. A group of the player's house takes the player's
        // colour, but a house of -1 never matches. Any other group takes the row's colour.
        const gaikou_iro kokudaka_iro = g.state == BUSHOG_GOUZOKU ? GAIKOU_IRO_SIRO
                                        : g.house == sys_joutai.player_house && g.house != -1
                                            ? GAIKOU_IRO_JIKE
                                            : iro;
        Row_Out(text, kBushogKokudakaX, y, kokudaka_iro);
        // The province name is always white and is drawn only when the main castle is valid.
        if (Siro_Set_Check(g.main_castle, "Gaikou_BushogList_Draw")) {
            gaikou_namae kuni;
            if (Gaikou_KuniNamae_Get(siro_table[g.main_castle].province, KUNI_NAME_LEN, kuni))
                Row_Out(kuni, kBushogKuniX, y, GAIKOU_IRO_SIRO);
        }
    });
}

void Gaikou_KansyokuList_Draw() {
    Rows(siji_sagyou.castle_count, siji_sagyou.castle_top, [](int index, int y) {
        if (index >= static_cast<int>(std::size(siji_sagyou.castle_list)))
            return;
        const int16_t title = siji_sagyou.castle_list[index];
        gaikou_namae name;
        if (!Gaikou_KansNamae_Get(title, name))
            return;
        Row_Out(name, kKansNameX, y, GAIKOU_IRO_SIRO);
        char text[16];
        // The price is padded to six places.
        std::snprintf(text, sizeof text, "%6d", static_cast<int>(kans_table[title].price));
        Row_Out(text, kKansPriceX, y, GAIKOU_IRO_SIRO);
    });
}

int16_t Gaikou_ChosenBusyo_Get() {
    const int row = siji_sagyou.chosen_row;
    // These bounds are the same as in Gaikou_KunigaeZouyo_Check, so both find the same general.
    if (row < 0 || row >= siji_sagyou.busyo_kazu ||
        row >= static_cast<int>(std::size(siji_sagyou.busyo_list)))
        return BUSHO_NONE;
    return siji_sagyou.busyo_list[row];
}

void Gaikou_CostLine_Draw() {
    gaikou_namae family;
    gaikou_namae given;
    // Nothing is drawn until a general with readable names is chosen.
    if (!Gaikou_BusyoNamae_Get(Gaikou_ChosenBusyo_Get(), family, given))
        return;
    char text[kLineBytes];
    std::snprintf(text, sizeof text, "%s %sが実行致します。消費CP%2d　消費資金%5d", family, given,
                  static_cast<int>(siji_sagyou.cp_cost), static_cast<int32_t>(gamen_work.slider_amount));
    Gaikou_Prompt_Out(text);
}
