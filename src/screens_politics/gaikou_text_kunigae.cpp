// The texts of the fief change (28): its prompts, the general and house lists, the provinces whose
// directly held castles may be granted, the two castle lists with the four figures under them,
// the order and the result. At step 11 it also shows or hides Yes.
#include <cstdio>
#include <iterator>

#include "commands/kunigae.h"
#include "core/busho.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/query_list.h"
#include "screens_politics/gaikou_list_draw.h"
#include "screens_politics/gaikou_namae.h"
#include "screens_politics/gaikou_step.h"
#include "screens_politics/gaikou_text.h"

namespace {

constexpr int kLineBytes = 256;
constexpr int kFont = 2;
// Rows start at y 130 and step 16 pixels, so Row_Y(3) gives 130 + 16 * 3 = 178; both the province
// rows and the castle rows use this.
constexpr int kRowY0 = 130;
constexpr int kRowPitch = 16;
// Name length passed for step 10's province names; the castle rows of step 11 pass KUNI_NAME_LEN
// instead.
constexpr int kKuniNamaeBytes = 6;

// Step 10's province rows.
constexpr int kKuniNameX = 636;
constexpr int kKuniSiroX = 680;
constexpr int kKuniKokudakaX = 720;
// Step 11's castle rows: the granted castles on the left, the offered ones on the right.
struct siro_columns {
    int16_t name;
    int16_t kuni;
    int16_t kokudaka;
};
// The x of the name, province and kokudaka columns of each castle list: the left list holds the
// granted castles and the right list the offered ones.
constexpr siro_columns kHidari = {428, 508, 544};
constexpr siro_columns kMigi = {636, 684, 734};
// The four figures under the lists.
constexpr int kFigureLeftX = 468;
constexpr int kFigureRightX = 676;
constexpr int kFigureY1 = 492;
constexpr int kFigureY2 = 510;

void Out(const char* text, int x, int y, gaikou_iro iro = GAIKOU_IRO_SIRO) {
    Gaikou_Moji_Out(text, x, y, kFont, iro);
}

int Row_Y(int row) {
    return kRowY0 + kRowPitch * row;
}

// Adds the player's directly held kokudaka over every listed province, stopping at province_count
// or at the sizeof bound of province_list, whichever comes first; an empty list gives 0.
uint32_t Tyokkatu_Goukei() {
    uint32_t sum = 0;
    const int8_t player = sys_joutai.player_house;
    for (int i = 0; i < siji_sagyou.province_count && i < static_cast<int>(sizeof siji_sagyou.province_list);
         ++i)
        sum += Kuni_TyokkatuKokudaka_Get(player, siji_sagyou.province_list[i]);
    return sum;
}

// Stops at the smaller of count and capacity, so a count above the array size is cut to the array;
// a count of 0 gives 0.
uint32_t Siro_Goukei(const int16_t* list, int count, int capacity) {
    uint32_t sum = 0;
    for (int i = 0; i < count && i < capacity; ++i)
        sum += static_cast<uint32_t>(Siro_Kokudaka_Get(list[i]));
    return sum;
}

// Total of castle_list2, the granted castles of the left list, which fills the first figure on the
// left.
uint32_t Hidari_Goukei() {
    return Siro_Goukei(siji_sagyou.castle_list2, siji_sagyou.castle_count2,
                       static_cast<int>(std::size(siji_sagyou.castle_list2)));
}

// Total of castle_list, the offered castles of the right list, which fills the first figure on the
// right.
uint32_t Migi_Goukei() {
    return Siro_Goukei(siji_sagyou.castle_list, siji_sagyou.castle_count,
                       static_cast<int>(std::size(siji_sagyou.castle_list)));
}

// The figures: what is granted (step 10: nothing yet) and what may be, what the vassal asks and
// how many castles it needs.
void Figures_Draw(uint32_t hidari, uint32_t migi) {
    // Top row: granted kokudaka on the left and available kokudaka on the right. Bottom row: the
    // value the target house asks for the chosen general on the left and the house's castle count
    // on the right.
    const int8_t house = siji_sagyou.target_house;
    char text[32];
    // %12u right-aligns each amount in 12 places before the unit, so the figures line up whatever
    // their size.
    std::snprintf(text, sizeof text, "%12u石", hidari);
    Out(text, kFigureLeftX, kFigureY1);
    std::snprintf(text, sizeof text, "%12u石", migi);
    Out(text, kFigureRightX, kFigureY1);
    std::snprintf(text, sizeof text, "%12u石", Gaikou_KunigaeAtai_Calc(house, Gaikou_ChosenBusyo_Get()));
    Out(text, kFigureLeftX, kFigureY2);
    std::snprintf(text, sizeof text, "%12d城", Daimyouk_SiroKazu_Get(house));
    Out(text, kFigureRightX, kFigureY2);
}

// Draws up to GAIKOU_KUNIGAE_ROWS provinces from province_top down, each with the player's direct
// castle count and kokudaka there; the loop stops at the end of the list.
void Kuni_List_Draw() {
    const int8_t player = sys_joutai.player_house;
    for (int r = 0; r < GAIKOU_KUNIGAE_ROWS; ++r) {
        const int index = siji_sagyou.province_top + r;
        if (index >= siji_sagyou.province_count ||
            index >= static_cast<int>(sizeof siji_sagyou.province_list))
            break;
        const int8_t province = siji_sagyou.province_list[index];
        gaikou_namae name;
        // A province whose name cannot be had is skipped, but its row stays blank because y comes
        // from r.
        if (!Gaikou_KuniNamae_Get(province, kKuniNamaeBytes, name))
            continue;
        const int y = Row_Y(r);
        Out(name, kKuniNameX, y);
        char text[32];
        std::snprintf(text, sizeof text, "%2d城", Kuni_TyokkatuSiroKazu_Get(player, province));
        Out(text, kKuniSiroX, y);
        std::snprintf(text, sizeof text, "%7u石", Kuni_TyokkatuKokudaka_Get(player, province));
        Out(text, kKuniKokudakaX, y);
    }
}

// One castle list of step 11; true when a visible row of it is marked.
bool Siro_List_Draw(const int16_t* list, int count, int top, int capacity, const siro_columns& x,
                    gaikou_iro iro, bool marks) {
    // Only marked rows that are visible count; marks scrolled out of view do not set this.
    bool marked_seen = false;
    for (int r = 0; r < GAIKOU_KUNIGAE_ROWS; ++r) {
        const int index = top + r;
        if (index >= count || index >= capacity)
            break;
        const int16_t castle = list[index];
        gaikou_namae name;
        if (!Gaikou_SiroNamae_Get(castle, name))
            continue;
        // Marks are looked up by list index, not by screen row, and only when this list is the
        // active side.
        const bool marked = marks && Gaikou_Row_Marked(index);
        marked_seen = marked_seen || marked;
        // A marked row is drawn in red in all three columns; other rows use the side's colour.
        const gaikou_iro row_iro = marked ? GAIKOU_IRO_AKA : iro;
        const int y = Row_Y(r);
        Out(name, x.name, y, row_iro);
        gaikou_namae kuni;
        // The province name is left out when its lookup fails, while the castle name and kokudaka
        // still draw.
        if (Gaikou_KuniNamae_Get(siro_table[castle].province, KUNI_NAME_LEN, kuni))
            Out(kuni, x.kuni, y, row_iro);
        char text[16];
        std::snprintf(text, sizeof text, "%6d", static_cast<int>(siro_table[castle].kokudaka));
        Out(text, x.kokudaka, y, row_iro);
    }
    return marked_seen;
}

void Siro_Step_Draw() {
    // Side KUNIGAE lights both lists white. TAISYOU lights only the left list and SISYA only the
    // right; the other list is grey.
    const uint8_t side = gamen_work.dialog_phase;
    const bool all = side == GAIKOU_SIDE_KUNIGAE;
    const gaikou_iro hidari_iro = side == GAIKOU_SIDE_TAISYOU || all ? GAIKOU_IRO_SIRO : GAIKOU_IRO_HAI;
    const gaikou_iro migi_iro = side == GAIKOU_SIDE_SISYA || all ? GAIKOU_IRO_SIRO : GAIKOU_IRO_HAI;
    // The left list's return is dropped; only whether a right-hand row is marked steers the prompt
    // below.
    Siro_List_Draw(siji_sagyou.castle_list2, siji_sagyou.castle_count2, siji_sagyou.castle_top2,
                   static_cast<int>(std::size(siji_sagyou.castle_list2)), kHidari, hidari_iro,
                   side == GAIKOU_SIDE_TAISYOU);
    const bool migi_marked = Siro_List_Draw(
        siji_sagyou.castle_list, siji_sagyou.castle_count, siji_sagyou.castle_top,
        static_cast<int>(std::size(siji_sagyou.castle_list)), kMigi, migi_iro, side == GAIKOU_SIDE_SISYA);
    Figures_Draw(Hidari_Goukei(), Migi_Goukei());
    // Yes shows once the granted castles satisfy the vassal: the count and the kokudaka the
    // move button's test found (as Yes itself acts), not the kokudaka alone.
    hai_iie_flag = siji_sagyou.target3 == 1 ? 1 : 0;
    const bool jikkou = hai_iie_flag == 1;
    const int granted = siji_sagyou.castle_count2;
    const char* prompt = nullptr;
    // Checked in order, so a missing main castle (value_word == SIRO_NONE) overrides every other
    // case. Example: side SISYA with 0 granted asks whether to make the selected castle the main
    // one; with 1 granted and a marked right-hand row it asks whether to add it.
    if (siji_sagyou.value_word == SIRO_NONE) {
        prompt = "本城はどこにいたしますか？";
    } else if (all) {
        prompt = jikkou         ? "国替を実行いたしますか？"
                 : granted == 1 ? "追加する城を選択してください"
                                : "追加または削除する城を選択してください";
    } else if (side == GAIKOU_SIDE_TAISYOU) {
        prompt = "選択城を削除してもよろしいですか？";
    } else if (granted == 0) {
        prompt = "選択城を本城にいたしますか？";
    } else if (migi_marked) {
        prompt = granted == 1 ? "選択城を追加いたしますか？" : "追加または削除する城を選択してください";
    } else {
        prompt = jikkou ? "国替を実行いたしますか？" : "直轄城を選択し、追加してください";
    }
    Gaikou_Prompt_Out(prompt);
}

// A line with the fief change's target house (the byte kept when it was chosen).
void Taisyou_Line(const char* format) {
    gaikou_namae name;
    // The house number is the first byte of province_columns, read as int8_t; if no name comes
    // back, nothing is drawn.
    if (!Gaikou_DaimyoukNamae_Get(static_cast<int8_t>(siji_sagyou.province_columns[0][0]), name))
        return;
    char text[kLineBytes];
    // The format must take exactly one %s, the house name.
    std::snprintf(text, sizeof text, format, name);
    Gaikou_Prompt_Out(text);
}

}  // namespace

// The number and quiet arguments are not used; any step not listed draws nothing.
void Gaikou_Kunigae_Text_Draw(int8_t step, int8_t /*number*/, uint8_t /*quiet*/) {
    switch (step) {
        case GAIKOU_STEP_KUNI:
            Gaikou_Prompt_Out("どの国に所在する臣従大名家にしますか？");
            return;
        case GAIKOU_STEP_BUSYO:
            Gaikou_BusyoList_Draw();
            Gaikou_Prompt_Out("武将を選択して下さい");
            return;
        case GAIKOU_STEP_DAIMYOUK:
            Gaikou_DaimyoukList_Draw(false);
            Gaikou_Prompt_Out("どの臣従大名家に国替を申し付けますか？");
            return;
        case GAIKOU_STEP_KEKKA:
            Taisyou_Line("%s家の国替は、完了しました");
            return;
        case GAIKOU_STEP_KAKUNIN:
            Taisyou_Line("%s家に国替を命じます  消費CP 5　消費資金 0");
            return;
        case GAIKOU_STEP_KONIN:
            Gaikou_Prompt_Out("国替の条件を満たせませんでした");
            return;
        case GAIKOU_STEP_KUNIGAE_KUNI:
            Kuni_List_Draw();
            // At step 10 nothing is granted yet, so the left figure is 0 and the right one is the
            // player's total direct kokudaka over the listed provinces.
            Figures_Draw(0, Tyokkatu_Goukei());
            Gaikou_Prompt_Out("どの国にいたしますか？");
            return;
        case GAIKOU_STEP_KUNIGAE_SIRO:
            Siro_Step_Draw();
            return;
        case GAIKOU_STEP_KUNIGAE_ZOKKOU:
            Gaikou_Prompt_Out("国替を続けますか？");
            return;
        default:
            return;
    }
}
