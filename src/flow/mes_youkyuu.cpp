// The update phase's question texts and the choice windows' prompts and lists.
#include "flow/mes_youkyuu.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string_view>

#include "cmdscreen/nouryoku_rank.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/meirei_kioku.h"
#include "core/mes_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/kansyoku.h"
#include "data/namae_text.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "gfx/font_text.h"
#include "platform/cp932.h"
#include "ui/mes_window.h"

namespace {

// Every text is formatted into this many bytes, its NUL included, cut where a character ends.
constexpr size_t kMesBytes = MEIREI_MES_BYTES;
// The shared buffer for the question text; the question is formatted into it and then shown again
// every frame.
constexpr auto& mes_youkyuu_text = meirei_kioku.youkyuu_text;

// The text is formatted into a buffer four times the size, then cut at a CP932 character boundary
// to at most kMesBytes - 1 bytes. The output is zero-filled before the copy, so it always ends in
// a NUL. out must hold kMesBytes bytes.
__attribute__((format(printf, 2, 3))) void Mes_Format(char* out, const char* format, ...) {
    char wide[kMesBytes * 4];
    va_list args;
    va_start(args, format);
    std::vsnprintf(wide, sizeof wide, format, args);
    va_end(args);
    const size_t n = plat::cp932_cut(std::string_view(wide, std::strlen(wide)), kMesBytes - 1);
    std::memset(out, 0, kMesBytes);
    std::copy_n(wide, n, out);
}

// A name by its kind into a zeroed buffer (an argument of the format, never a format).
struct mes_name {
    char text[NAMAE_TEXT_LEN] = {};
};
// The name is returned by value. The temporary lives until the end of the full expression, so its
// .text stays valid throughout the Mes_Format call.
mes_name Name(int kind, int16_t id) {
    mes_name n;
    Namae_Text_Get(kind, id, n.text);
    return n;
}

// An invalid group gives BUSHO_NONE, and that value is then passed on to Name.
int16_t Group_Leader(int16_t group) {
    return Bushog_Check(group, "Mes_Youkyuu_Disp") ? bushog_table[group].leader : BUSHO_NONE;
}
int16_t General_Group(int16_t general) {
    return Busho_Check(general, "Mes_Youkyuu_Disp") ? busho_table[general].group : BUSHOG_NONE;
}

// An ability of the masterless general's question: the letter of his shown grade, or with no
// grade shown the ability divided by 10 (a full-width digit below 10).
struct mes_cell {
    char text[8] = {};
};
// Grades 0 to 5 give a letter. Any higher grade falls back to the ability: 87 gives the digit 8 in
// full width, while 123 gives ASCII "12".
mes_cell Ability_Cell(uint8_t grade, uint8_t ability) {
    static constexpr const char* kLetters[] = {"Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ"};
    static constexpr const char* kDigits[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
    mes_cell c;
    const int tenth = ability / 10;
    if (grade < std::size(kLetters))
        std::snprintf(c.text, sizeof c.text, "%s", kLetters[grade]);
    else if (tenth < static_cast<int>(std::size(kDigits)))
        std::snprintf(c.text, sizeof c.text, "%s", kDigits[tenth]);
    else
        std::snprintf(c.text, sizeof c.text, "%d", tenth);
    return c;
}

void Youkyuu_Format(int kind, int16_t id, int32_t value) {
    char* out = mes_youkyuu_text;
    // The value is widened to long to match the %ld conversions.
    const long amount = value;
    switch (kind) {
        case YOUKYUU_ENJO:
            Mes_Format(out,
                       "%sが、不作のため援助を求めております　%ld 貫必要との事ですが、いかがいたしますか？",
                       Name(NAMAE_BUSHO, id).text, amount);
            break;
        case YOUKYUU_DOUMEI:
            Mes_Format(out, "%s家と、交戦状態の食い違いが発生しています　軍事同盟を破棄いたしますか？",
                       Name(NAMAE_DAIMYOUK, id).text);
            break;
        case YOUKYUU_GOUZOKU:
            Mes_Format(out, "独立豪族の%sが、当家の家臣になりたいと申しております　登用しますか？",
                       Name(NAMAE_BUSHO, Group_Leader(id)).text);
            break;
        case YOUKYUU_INKYO:
            Mes_Format(out, "%sが、隠居を申し出ております　引き止めますか？", Name(NAMAE_BUSHO, id).text);
            break;
        case YOUKYUU_KAZOU:
            Mes_Format(out, "%sの隠居を止めるには、$%ld石ほどの加増が必要です", Name(NAMAE_BUSHO, id).text,
                       amount);
            break;
        case YOUKYUU_RONIN: {
            // An invalid general id leaves the text empty, not the old question.
            if (!Busho_Check(id, "Mes_Youkyuu_Disp")) {
                out[0] = '\0';
                break;
            }
            const busho& b = busho_table[id];
            Mes_Format(out, "名は%s。武勇%s 統率力%s 知謀%s 政治力%s 俸禄%ld 忠誠%s　登用しますか？",
                       Name(NAMAE_BUSHO, id).text, Ability_Cell(b.grade_valour, b.valour).text,
                       Ability_Cell(b.grade_leadership, b.leadership).text,
                       Ability_Cell(b.grade_strategy, b.strategy).text,
                       Ability_Cell(b.grade_politics, b.politics).text, static_cast<long>(b.stipend),
                       Ability_Cell(b.grade_loyalty, b.loyalty).text);
            break;
        }
        case YOUKYUU_NAIOU:
            // A value of 3 names the general's group leader before the general himself.
            if (value == 3)
                Mes_Format(out, "%sの一族の%sが、敵に内応しております",
                           Name(NAMAE_BUSHO, Group_Leader(General_Group(id))).text,
                           Name(NAMAE_BUSHO, id).text);
            else
                Mes_Format(out, "%sが、敵に内応しております", Name(NAMAE_BUSHO, id).text);
            break;
        case YOUKYUU_SYOUGUNKE:
            Mes_Format(
                out, "%s",
                "将軍家から使者が参りました　当家を頼りにしたいと申しておりますが、いかがいたしますか？");
            break;
        case YOUKYUU_TYOUTEI:
            Mes_Format(
                out, "%s",
                "朝廷から使者が参りました　献金をして、官職を手に入れる機会ですが此度は、どういたしますか？");
            break;
        case YOUKYUU_JUYO: {
            const int8_t house = sys_joutai.player_house;
            // The text addresses the lord himself when the general is the head of the player's
            // house.
            const bool head = Daimyouk_Id_Valid(house) && daimyouk_table[house].head == id;
            const int16_t title = static_cast<int16_t>(value);
            if (head)
                Mes_Format(out, "殿ご自身が、%sに就任なさいます", Name(NAMAE_KANSYOKU, title).text);
            else
                Mes_Format(out, "%sに、%sの官職を授けます", Name(NAMAE_BUSHO, id).text,
                           Name(NAMAE_KANSYOKU, title).text);
            break;
        }
        case YOUKYUU_SEIRYOKU: {
            const int16_t group = General_Group(id);
            const long koku = static_cast<long>(Suuti_Kiriage(Siro_KokudakaGoukei_Calc(2, group), 100));
            Mes_Format(out, "%sの一族の勢力は、以下のとおりです　武将 %d人　城 %d城　石高 %ld石",
                       Name(NAMAE_BUSHO, Group_Leader(group)).text, Bushog_BusyoKazu_Get(group),
                       static_cast<int>(Siro_Kazu_Calc(2, group)), koku);
            break;
        }
        case YOUKYUU_BUTTON3:
            // The three-button window has no body text; its title is drawn by Mes_Youkyuu_Disp.
            out[0] = '\0';
            break;
        case YOUKYUU_KISIN: {
            const int16_t row = siji_sagyou.chosen_castle;
            // The castle is read at the pointed row, and SIRO_NONE is used when the row is out of
            // range.
            const int16_t castle = row >= 0 && row < SIRO_MAX ? siji_sagyou.castle_list[row] : SIRO_NONE;
            Mes_Format(out, "%s城を寄進いたしますか？", Name(NAMAE_SIRO, castle).text);
            break;
        }
        case YOUKYUU_SIKAN:
            Mes_Format(out, "%s", "当家に仕官を申し出ている者がおります");
            break;
        case YOUKYUU_TOUBATU:
            // Value 3 names the group leader's clan, and value 4 names a general who has
            // apologised; any other value gives the plain question.
            if (value == 3)
                Mes_Format(out, "敵とみなして%sの一族を討伐いたしますか？",
                           Name(NAMAE_BUSHO, Group_Leader(General_Group(id))).text);
            else if (value == 4)
                Mes_Format(out, "%sは詫びをいれておりますが、討伐なさいますか？", Name(NAMAE_BUSHO, id).text);
            else
                Mes_Format(out, "%s", "敵とみなして討伐いたしますか？");
            break;
        default:
            // Kind 9 and any other keep the text as it stands.
            break;
    }
}

// --- the choice windows' lists ---

constexpr int kListX = 490;
constexpr int kListY = 118;
constexpr int kListRowH = 16;
constexpr int kListRows = 28;
constexpr int kListFont = 2;

// The court ranks of classes 11 to 18.
constexpr const char* kKaikyuuNames[] = {"正五位上", "正五位下", "従五位上", "従五位下",
                                         "正六位上", "正六位下", "従六位上", "従六位下"};

struct list_rgb {
    int red;
    int green;
    int blue;
};
// The pointed item is drawn in red, every other row in white.
list_rgb Row_Colour(int index) {
    return index == mes_pointed_item ? list_rgb{255, 0, 0} : list_rgb{255, 255, 255};
}
void Row_Text(const char* text, int x, int row, const list_rgb& c) {
    Moji_Text_Out(text, x, kListY + kListRowH * row, kListFont, c.red, c.green, c.blue);
}

// The list is drawn from busyo_top and stops at the list's end. An invalid general leaves his row
// blank. The columns are the name at x 490, the age at 600, four grades at 618, 636, 654 and 672,
// the rank at 690 and the title at 715.
void Busyo_List_Draw() {
    const int count = siji_sagyou.busyo_kazu;
    for (int row = 0; row < kListRows; ++row) {
        const int index = siji_sagyou.busyo_top + row;
        if (index < 0 || index >= count || index >= BUSHO_MAX)
            break;
        const int16_t g = siji_sagyou.busyo_list[index];
        if (!Busho_Check(g, "Mes_KenjouKansyoku_Disp"))
            continue;
        const busho& b = busho_table[g];
        const list_rgb c = Row_Colour(index);
        char text[kMesBytes];
        char family[BUSHO_NAME_LEN + 1];
        char given[BUSHO_NAME_LEN + 1];
        // Each buffer has one byte more than the name field, room for a NUL after a full field.
        Namae_Field_Copy(family, b.family_name, BUSHO_NAME_LEN);
        Namae_Field_Copy(given, b.given_name, BUSHO_NAME_LEN);
        Mes_Format(text, "%s%s", family, given);
        Row_Text(text, 490, row, c);
        Mes_Format(text, "%2d", Busyo_Nenrei_Get(g));
        Row_Text(text, 600, row, c);
        const uint8_t grades[kNouryokuKindCount] = {b.grade_valour, b.grade_leadership, b.grade_strategy,
                                                    b.grade_politics};
        for (uint8_t kind = 0; kind < kNouryokuKindCount; ++kind) {
            char cell[kNouryokuRankTextBytes] = {};
            Nouryoku_Rank_Draw(cell, g, kind, static_cast<int8_t>(grades[kind]));
            Row_Text(cell, 618 + 18 * kind, row, c);
        }
        Mes_Format(text, "%2d", b.rank);
        Row_Text(text, 690, row, c);
        Row_Text(Name(NAMAE_KANSYOKU, b.court_title).text, 715, row, c);
    }
}

// The rank and title lists are the byte list of the work record.
template <typename Row>
void Byte_List_Draw(Row row_draw) {
    const int count = siji_sagyou.province_count;
    for (int row = 0; row < kListRows; ++row) {
        const int index = siji_sagyou.province_top + row;
        // The loop stops at the end of the list or at the array's end, whichever comes first.
        if (index < 0 || index >= count || index >= static_cast<int>(std::size(siji_sagyou.province_list)))
            break;
        row_draw(static_cast<uint8_t>(siji_sagyou.province_list[index]), row, Row_Colour(index));
    }
}

void Kaikyuu_List_Draw() {
    Byte_List_Draw([](uint8_t kaikyuu, int row, const list_rgb& c) {
        const char* name = Kansyoku_Kaikyuu_Name(kaikyuu);
        if (name != nullptr)
            Row_Text(name, kListX, row, c);
        char text[kMesBytes];
        // A class without a name is drawn with no name and a price of 0.
        const long price = name != nullptr ? kansyoku_kakaku[kaikyuu] : 0;
        Mes_Format(text, "%4ld", price);
        Row_Text(text, 605, row, c);
    });
}

void Kansyoku_List_Draw() {
    Byte_List_Draw([](uint8_t title, int row, const list_rgb& c) {
        Row_Text(Name(NAMAE_KANSYOKU, static_cast<int8_t>(title)).text, kListX, row, c);
    });
}

}  // namespace

const char* Kansyoku_Kaikyuu_Name(int kaikyuu) {
    // Classes outside KAIKYUU_JOUI..KAIKYUU_KAI have no name; inside that range, KAIKYUU_JOUI maps
    // to the first name in the table.
    if (kaikyuu < KAIKYUU_JOUI || kaikyuu > KAIKYUU_KAI)
        return nullptr;
    return kKaikyuuNames[kaikyuu - KAIKYUU_JOUI];
}

// The text is formatted only when mes_format_flag is raised, or for the three kinds that change
// every frame; the flag is then cleared. Every other frame shows the stored text again.
void Mes_Youkyuu_Disp(int kind, int16_t id, int32_t value) {
    const bool every_time = kind == YOUKYUU_BUTTON3 || kind == YOUKYUU_KISIN || kind == YOUKYUU_SIKAN;
    if (mes_format_flag == 1 || every_time) {
        Youkyuu_Format(kind, id, value);
        mes_format_flag = 0;
    }
    Mes_Text_Disp(mes_youkyuu_text);
    if (kind == YOUKYUU_BUTTON3)
        Mes_Title_Out("いかがいたしますか？", MES_COLOUR_SIRO, MES_TITLE_Y, 1);
}

void Mes_KenjouKansyoku_Disp(int step, int which) {
    // The castle gift shows a prompt only for steps 0 and 1.
    if (which == KENJOU_SIRO) {
        if (step == 0)
            Mes_Text_Disp("将軍家に寄進する城の所在国を選択して下さい");
        else if (step == 1)
            Mes_Text_Disp("将軍家に寄進する城を選択して下さい");
        return;
    }
    if (which != KENJOU_KANSYOKU)
        return;
    // Steps 2 to 4 draw their list between Moji_Byouga_Begin and Moji_Byouga_End, before the
    // prompt. An unknown step shows neither list nor prompt.
    void (*list)() = nullptr;
    const char* prompt = nullptr;
    switch (step) {
        case 0:
            prompt = "官職を授ける武将の所在国を選択して下さい";
            break;
        case 1:
            prompt = "官職を授ける武将の所在城を選択して下さい";
            break;
        case 2:
            list = Busyo_List_Draw;
            prompt = "官職を授ける武将を選択して下さい";
            break;
        case 3:
            list = Kaikyuu_List_Draw;
            prompt = "授ける官職の位を選択して下さい";
            break;
        case 4:
            list = Kansyoku_List_Draw;
            prompt = "どの官職を授けますか？";
            break;
        default:
            return;
    }
    if (list != nullptr) {
        Moji_Byouga_Begin();
        list();
        Moji_Byouga_End();
    }
    Mes_Text_Disp(prompt);
}
