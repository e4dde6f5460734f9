// 援軍要請 and the answer to an ally's request: their drawing, their input and their step backs.
#include "screens_military/senryaku_engun_gamen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "cmdscreen/busyo_gyou.h"
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/nouryoku_rank.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_waku.h"
#include "cmdscreen_rules/senryaku_engun.h"
#include "cmdscreen_rules/siji_kanou.h"
#include "commands/sikou_engun.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gunji_gamen_joutai.h"
#include "core/id_check.h"
#include "core/map_gamen.h"
#include "core/mouse_joutai.h"
#include "core/namae_field.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "map/map_view.h"
#include "screens_military/daimyouk_gyou.h"
#include "screens_military/engun_kaitou.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "screens_military/senryaku_gamen.h"
#include "screens_military/senryaku_syousa.h"
#include "screens_military/syutujin_kettei.h"
#include "ui/mes_window.h"

namespace {

constexpr int8_t kStepKuni = 0;
constexpr int8_t kStepDaimyou = 3;
constexpr int8_t kStepSyoudaku = 20;
constexpr int8_t kStepKotowari = 21;

constexpr int8_t kStepHaken = 0;
constexpr int8_t kStepKaitou = 10;
constexpr int8_t kStepKyohiFuka = 11;
constexpr int8_t kStepFuka = 12;

// The houses are listed over the plain panel frame.
constexpr uint8_t kWakuDaimyou = 0;
constexpr int kDaimyouRows = 28;
constexpr int kEngunBusyoMax = 6;
constexpr int kKekkaMs = 2000;

// The answer's general list: eight rows of 19 px under their header.
constexpr int kHakenRows = 8;
constexpr int16_t kHakenY0 = 308;
constexpr int16_t kHakenPitch = 19;
constexpr int kHakenHeaderY = 282;
// Its panel: the frame shortened to the list, the header on its first row band and the eight rows
// on the next ten (the top band from y 256, eleven row bands from y 280, the bottom band at 456).
constexpr int kHakenWakuY = 256;
constexpr int kHakenWakuRows = 11;
constexpr int16_t kHakenLeft = SENRYAKU_SIRO_X0;
constexpr int16_t kHakenRight = SENRYAKU_SIRO_X1;
constexpr int kNameX = 490;
constexpr int kRankX[] = {592, 616, 640};
constexpr int kLvX = 664;
constexpr int kHeisuuX = 700;
constexpr int kTeppouX = 750;
constexpr int kTeppouShown = 9999;
constexpr int kFont = 2;

constexpr uint8_t kMarked = 1;
// The house list holds house ids, one row per house at most.
constexpr int kHouseListRows = DAIMYOUK_MAX;
// The province list's rows.
constexpr int kKuniListRows = 65;

int8_t Player() {
    return sys_joutai.player_house;
}

// The line with a house's name, "" for a house that is not one.
void Daimyou_Line(const char* format, int8_t house) {
    if (!Daimyouk_Check(house, "Senryaku_Engun"))
        return;
    char name[DAIMYOUK_NAME_LEN + 1];
    Namae_Field_Copy(name, daimyouk_table[house].name, DAIMYOUK_NAME_LEN);
    char line[kMojiTextMaxBytes + 1];
    std::snprintf(line, sizeof line, format, name);
    senryaku::Prompt_Out(line);
}

int Marked_Count() {
    const int n =
        std::clamp<int>(siji_sagyou.busyo_kazu, 0, static_cast<int>(sizeof siji_sagyou.gyou_sentaku));
    return static_cast<int>(std::count(siji_sagyou.gyou_sentaku, siji_sagyou.gyou_sentaku + n, kMarked));
}

// ---- 援軍要請 ----

// The house of the house list's marked row, none (-1) while no row is marked.
int8_t Marked_House() {
    const int n = std::clamp<int>(siji_sagyou.busyo_kazu, 0, kHouseListRows);
    const uint8_t* marks = siji_sagyou.gyou_sentaku;
    const uint8_t* m = std::find(marks, marks + n, kMarked);
    if (m == marks + n)
        return DAIMYOUK_NONE;
    const int16_t house = siji_sagyou.busyo_list[m - marks];
    return Daimyouk_Check(house, "Senryaku_Engun") ? static_cast<int8_t>(house) : DAIMYOUK_NONE;
}

void Daimyou_List_Draw() {
    for (int i = 0; i < kDaimyouRows; ++i) {
        const int row = siji_sagyou.busyo_top + i;
        if (row < 0 || row >= siji_sagyou.busyo_kazu || row >= kHouseListRows)
            break;
        const int16_t house = siji_sagyou.busyo_list[row];
        if (!Daimyouk_Check(house, "Senryaku_EngunIrai_Text"))
            continue;
        Daimyouk_Gyou_Draw(static_cast<int8_t>(house), syousa::Gyou_Y(i),
                           siji_sagyou.gyou_sentaku[row] == kMarked, DAIMYOUK_GYOU_KURO);
    }
}

// ---- The answer ----

void Haken_List_Draw() {
    Moji_Text_Out("武将名　　　　　 武　統　知　Lv　  兵士数 鉄砲数", kNameX, kHakenHeaderY, kFont, 255, 255,
                  255);
    for (int i = 0; i < kHakenRows; ++i) {
        const int row = siji_sagyou.busyo_top + i;
        if (row < 0 || row >= siji_sagyou.busyo_kazu ||
            row >= static_cast<int>(sizeof siji_sagyou.gyou_sentaku))
            break;
        const int16_t g = siji_sagyou.busyo_list[row];
        if (!Busho_Check(g, "Senryaku_EngunKaitou_Text"))
            continue;
        const busho& b = busho_table[g];
        const busyo_iro iro = siji_sagyou.gyou_sentaku[row] == kMarked ? BUSYO_IRO_AKA : BUSYO_IRO_SIRO;
        const int y = kHakenY0 + kHakenPitch * i;
        const auto out = [&](const char* t, int x) { Moji_Text_Out(t, x, y, kFont, iro.r, iro.g, iro.b); };
        char text[40];
        Busyo_Simei_Get(g, text, sizeof text);
        out(text, kNameX);
        const uint8_t grades[] = {b.grade_valour, b.grade_leadership, b.grade_strategy};
        for (size_t k = 0; k < std::size(grades); ++k) {
            char cell[kNouryokuRankTextBytes] = {};
            Nouryoku_Rank_Draw(cell, g, static_cast<uint8_t>(k), static_cast<int8_t>(grades[k]));
            out(cell, kRankX[k]);
        }
        std::snprintf(text, sizeof text, "%2d", b.rank);
        out(text, kLvX);
        std::snprintf(text, sizeof text, "%5d", b.soldiers);
        out(text, kHeisuuX);
        std::snprintf(text, sizeof text, "%4d", std::min<int>(b.guns, kTeppouShown));
        out(text, kTeppouX);
    }
}

// The row of the answer's list under the pointer, -1 none.
int Haken_Row() {
    if (!senryaku::On({kHakenLeft, kHakenY0, kHakenRight, kHakenY0 + kHakenPitch * kHakenRows - 1}))
        return -1;
    const int row = siji_sagyou.busyo_top + (mouse_joutai.y - kHakenY0) / kHakenPitch;
    return row < siji_sagyou.busyo_kazu && row < static_cast<int>(sizeof siji_sagyou.gyou_sentaku) ? row : -1;
}

// A wheel turn scrolls the answer's eight rows.
void Haken_Wheel() {
    if (wheel_joutai.pending != 1)
        return;
    wheel_joutai.pending = 0;
    const int last = std::max(0, siji_sagyou.busyo_kazu - kHakenRows);
    siji_sagyou.busyo_top =
        static_cast<int16_t>(std::clamp(siji_sagyou.busyo_top + wheel_joutai.step, 0, last));
}

// Yes or No at a question step: the list opens with every mark cleared.
void Haken_Open() {
    siji_sagyou.siji_step = kStepHaken;
    siji_sagyou.busyo_top = 0;
    std::memset(siji_sagyou.gyou_sentaku, 0, sizeof siji_sagyou.gyou_sentaku);
    hai_iie_flag = 0;
}

// The question steps answer the press itself.
bool Pressed_On(const Hit_Rect& r) {
    return senryaku::Osare() && senryaku::On(r);
}

// The 2000 ms a result line or a notice stands (shortened by a held button).
static_assert(GUNBI_KEKKA_TIMER_IDLE == TIME_WAIT_IDLE);
bool Kekka_Wait_Over() {
    return Time_Wait_Byte(senryaku_kekka_timer, kKekkaMs);
}

// The notice that no general can be sent ends the answer; the line's wait is made ready again.
void Fuka_End() {
    senryaku_kekka_timer = GUNBI_KEKKA_TIMER_IDLE;
    Senryaku_EngunKaitou_End();
}

}  // namespace

void Senryaku_EngunIrai_Draw(int8_t step) {
    if (step != kStepSyoudaku && step != kStepKotowari)
        senryaku_kekka_timer = GUNBI_KEKKA_TIMER_IDLE;
    if (step == kStepDaimyou) {
        Gamen_Waku_Draw(kWakuDaimyou);
        syousa::Busyo_Scroll_Bar();
    }
    if (step == kStepSyoudaku || step == kStepKotowari) {
        if (Kekka_Wait_Over()) {
            Gamen_Sentaku_Init();
            sys_joutai.partner_house = -1;
            return;
        }
        Moji_Byouga_Begin();
        Senryaku_EngunKekka_Text(step);
        Moji_Byouga_End();
    } else {
        Moji_Byouga_Begin();
        Senryaku_EngunIrai_Text(step);
        Moji_Byouga_End();
    }
    senryaku::HaiCover_Draw();
}

void Senryaku_EngunIrai_Text(int8_t step) {
    if (step == kStepKuni) {
        senryaku::Prompt_Out("援軍を要請する大名家の本城のある国を選択してください");
    } else if (step == kStepDaimyou) {
        Daimyou_List_Draw();
        senryaku::Prompt_Out("援軍を要請する大名家を選択してください");
    }
}

void Senryaku_EngunKekka_Text(int8_t step) {
    // The asked house is the marked row of the house list: the request also made it the partner
    // house, but the player's turn forgets the partner house at its next frame.
    const int8_t asked = Marked_House();
    if (step == kStepSyoudaku)
        Daimyou_Line("%s家は援軍要請を承諾しました", asked);
    else if (step == kStepKotowari)
        Daimyou_Line("%s家は援軍要請を断ってきました", asked);
}

void Senryaku_EngunKuni_Kettei() {
    // The house list is made for the row of the province chosen (selection slot 0).
    const int n = std::clamp<int>(siji_sagyou.province_count, 0, kKuniListRows);
    const int8_t* list = siji_sagyou.province_list;
    const int8_t* at = std::find(list, list + n, static_cast<int8_t>(siji_sagyou.selection[0][0]));
    if (at == list + n)
        return;
    siji_sagyou.chosen_province = static_cast<uint8_t>(at - list);
    Senryaku_EngunDaimyouList_Make();
    gunbi::Busyo_List_New();
    hai_iie_flag = 0;
    siji_sagyou.siji_step = kStepDaimyou;
    // The castle marks are those of the province chosen, whose map is shown.
    gamen_flag.kuni = static_cast<uint8_t>(*at);
    gunbi::Siro_Mark_On(0);
}

void Senryaku_EngunDaimyou_Click() {
    const int row = senryaku::Gyou_Get(SENRYAKU_KOUHO_X0, SENRYAKU_KOUHO_X1, siji_sagyou.busyo_top,
                                       siji_sagyou.busyo_kazu);
    if (row < 0 || senryaku::Osare() || syousa::Drag() || row >= kHouseListRows)
        return;
    siji_sagyou.chosen_row = static_cast<int16_t>(row);
    const bool was = siji_sagyou.gyou_sentaku[row] == kMarked;
    std::memset(siji_sagyou.gyou_sentaku, 0, kHouseListRows);
    if (!was)
        siji_sagyou.gyou_sentaku[row] = kMarked;
    hai_iie_flag = was ? 0 : 1;
}

void Senryaku_EngunIraiKettei_Click() {
    if (siji_sagyou.siji_step != kStepDaimyou || !syousa::Hai_Release())
        return;
    const int8_t house = Marked_House();
    if (house == DAIMYOUK_NONE)
        return;
    Senryaku_EngunIrai_Exec(Player(), house);
    hai_iie_flag = 0;
}

void Senryaku_EngunIrai_Modoru(int8_t step) {
    if (step == kStepSyoudaku)
        return;
    gunbi::Kuni_Mark_On();
    if (step == kStepKuni) {
        Siji_CommandKanou_Set(GAME_STATE_SENRYAKU, 0, 0);
        Senryaku_Syutujin_Cancel();
        return;
    }
    siji_sagyou.siji_step = kStepKuni;
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, sizeof siji_sagyou.gyou_sentaku);
    hai_iie_flag = 0;
    Map_Kuni_Load(map_gamen.current_province);
    map_gamen.selection_shown = 0;
}

void Senryaku_EngunKaitou_Draw(int8_t step) {
    // That no general can be sent is a notice, not a question: it stands as long as a result line
    // (a click ends it sooner, see Senryaku_EngunFuka_Click).
    if (step != kStepFuka) {
        senryaku_kekka_timer = GUNBI_KEKKA_TIMER_IDLE;
    } else if (Kekka_Wait_Over()) {
        Senryaku_EngunKaitou_End();
        return;
    }
    if (step == kStepHaken) {
        Haken_Wheel();
        Gamen_Waku_Short_Draw(kHakenWakuY, kHakenWakuRows);
    }
    Moji_Byouga_Begin();
    Senryaku_EngunKaitou_Text(step);
    Moji_Byouga_End();
    if (step == kStepHaken)
        senryaku::HaiCover_Draw();
    if (step == kStepFuka)
        Siji_Kit_Blt(SENRYAKU_IIE_COVER_X, SENRYAKU_COVER_Y, RYOUIKI_KIT_NO_COVER2);
}

void Senryaku_EngunKaitou_Text(int8_t step) {
    const int8_t requester = sys_joutai.partner_house;
    switch (step) {
        case kStepKaitou:
            Daimyou_Line("%s家から援軍の要請が参りました。いかがいたしますか？", requester);
            break;
        case kStepKyohiFuka:
            Daimyou_Line("%s家から援軍の要請が参りました。当家とは、盟主関係のため拒否できません", requester);
            break;
        case kStepFuka:
            Daimyou_Line("%s家から援軍の要請が参りましたが、援軍可能な武将がいませんでした", requester);
            break;
        case kStepHaken:
            Haken_List_Draw();
            senryaku::Prompt_Out("援軍に送る武将を選択して下さい");
            break;
        default:
            break;
    }
}

void Senryaku_EngunHakenList_Click() {
    if (!senryaku::Osare() && !syousa::Drag()) {
        if (const int row = Haken_Row(); row >= 0) {
            siji_sagyou.chosen_row = static_cast<int16_t>(row);
            uint8_t& mark = siji_sagyou.gyou_sentaku[row];
            if (mark == kMarked)
                mark = 0;
            else if (Marked_Count() < kEngunBusyoMax)
                mark = kMarked;
            hai_iie_flag = Marked_Count() > 0 ? 1 : 0;
        }
    }
    if (!syousa::Hai_Release() || Marked_Count() == 0)
        return;
    Engun_Haken_Kiroku(Player(), sys_joutai.partner_house);
    Senryaku_EngunKaitou_End();
    hai_iie_flag = 0;
}

void Senryaku_EngunKaitou_Click() {
    if (Pressed_On(SENRYAKU_HAI_BUTTON)) {
        syousa::Oto();
        Haken_Open();
    } else if (Pressed_On(SENRYAKU_IIE_BUTTON)) {
        syousa::Oto();
        Senryaku_EngunKaitou_End();
    }
}

void Senryaku_EngunKyohiFuka_Click() {
    if (Pressed_On(SENRYAKU_HAI_BUTTON)) {
        syousa::Oto();
        Haken_Open();
    }
}

void Senryaku_EngunFuka_Click() {
    // Any press ends the notice; the Yes button sounds as the button it is.
    if (!senryaku::Osare())
        return;
    if (senryaku::On(SENRYAKU_HAI_BUTTON))
        syousa::Oto();
    Fuka_End();
}

void Senryaku_EngunKaitou_Modoru(int8_t step) {
    if (step != kStepHaken)
        return;
    std::memset(siji_sagyou.gyou_sentaku, 0xFF, sizeof siji_sagyou.gyou_sentaku);
    // Back at the request, whose buttons answer it again.
    hai_iie_flag = 1;
    const int8_t player = Player();
    const int8_t requester = sys_joutai.partner_house;
    if (siji_sagyou.busyo_kazu <= 0)
        siji_sagyou.siji_step = kStepFuka;
    else if (Daimyouk_Check(player, "Senryaku_EngunKaitou_Modoru") &&
             Daimyouk_Check(requester, "Senryaku_EngunKaitou_Modoru") &&
             daimyouk_table[player].kankei[requester].kind == KANKEI_MEISYU)
        siji_sagyou.siji_step = kStepKyohiFuka;
    else
        siji_sagyou.siji_step = kStepKaitou;
}
