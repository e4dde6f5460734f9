// The armaments dialogs' frame: the drawing of the open command for its step, the routing of the
// left button to the step's handler, the amount slider, Yes, No and the result wait.
#include "screens_military/gunbi_gamen.h"

#include <iterator>

#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/gunji_calls.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_menu.h"
#include "cmdscreen/siji_waku.h"
#include "cmdscreen_rules/kouho_hantei.h"
#include "cmdscreen_rules/siji_hiyou.h"
#include "commands/gunbi_bangou.h"
#include "commands/gunbi_hiyou.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/gunbi_meirei_types.h"
#include "core/gunji_gamen_joutai.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "screens_military/bouryaku_gamen.h"
#include "screens_military/gunbi_gamen_internal.h"
#include "screens_military/gunbi_text.h"
#include "screens_military/jouhou_gamen.h"
#include "ui/hit_rect.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"
#include "ui/mes_window.h"
#include "ui/slider.h"

namespace {

constexpr uint8_t N = GUNBI_LIST_NASI;  // no list

// The twenty commands, in menu order: prompt, execution number, family, text routine, then the
// province, castle and general lists of the first pass and of the second.
constexpr gunbi_meirei_row kMeirei[] = {
    {10, 9, GUNBI_SYURUI_BOSYUU, Gunbi_Bosyuu_Text, 0, 0, 0, N, N, N},
    {12, 10, GUNBI_SYURUI_TEPPOU, Gunbi_Teppou_Text, 1, 1, 2, N, N, N},
    {13, 19, GUNBI_SYURUI_FUNE, Gunbi_Gunsen_Text, 2, 2, 3, N, N, N},
    {14, 20, GUNBI_SYURUI_FUNE, Gunbi_Gunsen_Text, 2, 2, 3, N, N, N},
    {15, 21, GUNBI_SYURUI_FUNE, Gunbi_Gunsen_Text, 2, 2, 3, N, N, N},
    {16, 22, GUNBI_SYURUI_TYUURYUU, Gunbi_Tyuuryuu_Text, 3, 3, N, 31, 32, 4},
    {17, 23, GUNBI_SYURUI_KAIJO, Gunbi_TyuuryuuKaijo_Text, 4, 31, 5, N, N, N},
    {18, 11, GUNBI_SYURUI_TIKUJOU, Gunbi_Tikujou_Text, 5, 4, 6, N, N, N},
    {19, 12, GUNBI_SYURUI_HUSIN, Gunbi_Husin_Text, 7, 5, 7, N, N, N},
    {20, 13, GUNBI_SYURUI_HYOUROU, Gunbi_Hyourou_Text, 71, 6, 7, N, N, N},
    {21, 14, GUNBI_SYURUI_TIKUJOU, Gunbi_Haijou_Text, 6, 7, 6, N, N, N},
    {22, 15, GUNBI_SYURUI_SIRO_BOURYAKU, Gunbi_SiroHakai_Draw, 81, 81, N, 82, 82, 81},
    {23, 16, GUNBI_SYURUI_SIRO_BOURYAKU, Gunbi_HyourouGensyou_Draw, 83, 83, N, 84, 84, 82},
    {24, 17, GUNBI_SYURUI_SIRO_BOURYAKU, Gunbi_SiroKonran_Draw, 85, 85, N, 86, 86, 83},
    {25, 24, GUNBI_SYURUI_NAIOU, Gunbi_Naiou_Draw, 90, 90, 85, 91, 91, 86},
    {26, 25, GUNBI_SYURUI_NAIOU, Gunbi_Naiou_Draw, 92, 92, 87, 93, 93, 88},
    {27, 26, GUNBI_SYURUI_TYOURYAKU, Gunbi_Tyouryaku_Draw, 94, 94, 89, 95, 95, 90},
    {28, 27, GUNBI_SYURUI_TYOURYAKU, Gunbi_Tyouryaku_Draw, 96, 96, 91, 97, 97, 92},
    {29, 28, GUNBI_SYURUI_HUON, Gunbi_Huon_Draw, 87, N, N, 88, 87, 84},
};

constexpr int8_t kStepKekka = 20;
constexpr int8_t kStepTasya = 21;
constexpr int8_t kStepBusyo = 2;
constexpr int8_t kStepKakunin = 3;
constexpr int8_t kStepSuuryou = 4;

// The prompts the slider of a first or second pass stands for: 兵士募集's hand-out follows the
// amount, 鉄砲購入's only draws the bar.
constexpr int8_t kSliderBosyuu = 10;
constexpr int8_t kSliderBosyuu2 = 11;
constexpr int8_t kSliderTeppou = 12;
constexpr int8_t kSliderTeppou2 = 13;
constexpr int8_t kSliderHyourou = 14;
constexpr int8_t kSliderTyouryaku = 27;

// The panels: the list frames of 兵士募集 (99) and 鉄砲購入 (3) beside the slider, the general panel
// (2) and 城の普請's castle panel (5).
constexpr uint8_t kWakuBosyuu = 99;
constexpr uint8_t kWakuTeppou = 3;
constexpr uint8_t kWakuBusyo = 2;
constexpr uint8_t kWakuHusin = 5;
constexpr int16_t kRowsListWaku = 24;
constexpr int16_t kRowsPanel = 28;

// Where the button covers and pressed looks of the kit go.
constexpr int kHaiCoverX = 738;
constexpr int kIieCoverX = 768;
constexpr int kHaiOsareX = 740;
constexpr int kIieOsareX = 770;
constexpr int kOsareY = 574;

// The pressed-button byte: Yes, No, and what the end-of-phase button leaves.
constexpr int8_t kButtonHai = 100;
constexpr int8_t kButtonIie = 101;
constexpr int8_t kButtonOwari = 127;
constexpr int8_t kButtonNasi = -1;

constexpr int kKekkaMs = 2000;
constexpr int kSliderOrigin = 496;

bool On(const Hit_Rect& r) {
    return r.In(mouse_joutai.x, mouse_joutai.y);
}

bool Osare() {
    return siji_sentaku.button_held == 1;
}

bool Slider_List(const gunbi_meirei_row& row) {
    return row.syurui == GUNBI_SYURUI_BOSYUU || row.syurui == GUNBI_SYURUI_TEPPOU;
}

void Text(const gunbi_meirei_row& row, int8_t step) {
    Moji_Byouga_Begin();
    row.text(step);
    Moji_Byouga_End();
}

// A pending wheel turn moves the list's top row; the thumb and arrows follow.
void Scroll_Bar(uint8_t kind, int16_t count, int16_t visible) {
    if (wheel_joutai.pending == 1) {
        List_ScrollBar_Draw(kind, static_cast<int8_t>(wheel_joutai.step));
        wheel_joutai.pending = 0;
    }
    List_ScrollThumb_Draw(kind, kSijiKitSurface, count, visible);
    List_ScrollButton_Draw(kind);
}

void Scroll_Click(uint8_t kind) {
    List_ScrollButton_Hit(kind);
    List_ScrollBar_Drag(kind);
    List_ScrollBar_End(kind);
}

// The result line's 2000 ms: both buttons covered meanwhile; then the hand-out passes of 兵士募集
// and 鉄砲購入 return to the general list and every other command closes. False once closed:
// nothing more is drawn that frame.
bool Kekka_Wait(const gunbi_meirei_row& row) {
    if (gunbi_kekka_timer == GUNBI_KEKKA_TIMER_IDLE)
        gunbi_kekka_timer = 1;
    const bool over = Time_Wait(gunbi_kekka_timer, kKekkaMs);
    gunbi_kekka_timer = 0;
    if (!over) {
        Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_PAIR_COVER);
        return true;
    }
    bool back = false;
    if (row.syurui == GUNBI_SYURUI_TEPPOU)
        back = gamen_work.slider_amount != 0;
    else if (row.syurui == GUNBI_SYURUI_BOSYUU)
        back = gamen_work.dialog_phase == 1;
    if (back) {
        siji_sagyou.siji_step = kStepBusyo;
        hai_iie_flag = 0;
        gunbi_kekka_timer = 1;
        return true;
    }
    gunbi_kekka_timer = GUNBI_KEKKA_TIMER_IDLE;
    Gamen_Sentaku_Init();
    return false;
}

// The slider at step 4: a press in the band sets the position; Yes answers only with an amount.
void Slider_Click() {
    if (In_Range(mouse_joutai.y, GUNBI_SLIDER_BAND.top, GUNBI_SLIDER_BAND.bottom)) {
        if (In_Range(mouse_joutai.x, GUNBI_SLIDER_BAND.left, GUNBI_SLIDER_BAND.right)) {
            gamen_work.slider_pos = static_cast<int16_t>(mouse_joutai.x - kSliderOrigin);
            gamen_work.slider_held = 1;
            Siji_Cost_Keisan();
            if (!Osare())
                gamen_work.slider_held = 0;
        } else {
            gamen_work.slider_held = 0;
        }
    }
    if (gamen_work.slider_amount != 0)
        Gunbi_Kettei_Click();
}

// A drag of the slider follows the pointer while the button stays down inside the band.
void Slider_Follow() {
    if (gamen_work.slider_held == 1 && !Osare())
        gamen_work.slider_held = 0;
    if (gamen_work.slider_held != 1)
        return;
    if (On(GUNBI_SLIDER_BAND)) {
        gamen_work.slider_pos = static_cast<int16_t>(mouse_joutai.x - kSliderOrigin);
        Siji_Cost_Keisan();
    } else {
        gamen_work.slider_held = 0;
    }
}

}  // namespace

std::span<const gunbi_meirei_row> Gunbi_Meirei_Table() {
    return kMeirei;
}

const gunbi_meirei_row* Gunbi_Meirei_Get(int8_t meirei) {
    for (const gunbi_meirei_row& row : kMeirei) {
        if (row.meirei == meirei)
            return &row;
    }
    return nullptr;
}

void Gunbi_Phase_Frame() {
    const int8_t meirei = sys_joutai.meirei_bangou;
    if (meirei == 0)
        return;
    if (meirei == SIJI_MEIREI_ITIRAN) {
        Jouhou_Gamen_Main();
    } else if (meirei == SIJI_MEIREI_SYSTEM) {
        System_Kakunin_Text();
    } else if (siji_sentaku.dialog_open == 1) {
        // A prompt number left by a computer house's command is no dialog of the player's.
        Gunbi_Gamen_Draw(meirei, siji_sagyou.siji_step);
    }
}

void Gunbi_Gamen_Draw(int8_t meirei, int8_t step) {
    const gunbi_meirei_row* row = Gunbi_Meirei_Get(meirei);
    if (row == nullptr)
        return;
    // Every result line waits its full time from its first frame.
    if (step != kStepKekka && step != kStepTasya)
        gunbi_kekka_timer = GUNBI_KEKKA_TIMER_IDLE;
    const uint8_t phase = gamen_work.dialog_phase;
    if (step == 1 && row->syurui == GUNBI_SYURUI_HUSIN)
        Gamen_Waku_Draw(kWakuHusin);
    if (step == kStepBusyo || step == kStepKakunin) {
        if (Slider_List(*row)) {
            List_Waku_Draw(row->syurui == GUNBI_SYURUI_BOSYUU ? kWakuBosyuu : kWakuTeppou);
            Scroll_Bar(gunbi::List_Kind(), siji_sagyou.busyo_kazu, kRowsListWaku);
            if (phase == 0) {
                Gunbi_SuuryouSlider_Draw(row->syurui == GUNBI_SYURUI_BOSYUU ? kSliderBosyuu : kSliderTeppou);
            } else {
                Gunbi_SuuryouSlider_Draw(row->syurui == GUNBI_SYURUI_BOSYUU ? kSliderBosyuu2
                                                                            : kSliderTeppou2);
                if (hai_iie_flag != 1)
                    Siji_Kit_Blt(kIieCoverX, kSijiBarY, RYOUIKI_KIT_NO_COVER);
            }
        } else {
            Gamen_Waku_Draw(kWakuBusyo);
            Scroll_Bar(gunbi::List_Kind(), gunbi::Busyo_Kazu(), kRowsPanel);
        }
    }
    const bool suuryou = row->syurui == GUNBI_SYURUI_FUNE || row->syurui == GUNBI_SYURUI_HUSIN ||
                         row->syurui == GUNBI_SYURUI_HYOUROU || row->meirei == MEIREI_GUNBI_SAMURAI_TYOURYAKU;
    if (step == kStepSuuryou && suuryou) {
        List_Waku_Draw(kWakuBusyo);
        Siji_Cost_Keisan();
        if (row->syurui == GUNBI_SYURUI_FUNE || (row->syurui == GUNBI_SYURUI_HUSIN && phase == 0))
            Gunbi_SuuryouSlider_Draw(kSliderBosyuu);
        else if (row->syurui == GUNBI_SYURUI_HYOUROU)
            Gunbi_SuuryouSlider_Draw(kSliderHyourou);
        else if (row->meirei == MEIREI_GUNBI_SAMURAI_TYOURYAKU)
            Gunbi_SuuryouSlider_Draw(kSliderTyouryaku);
        // Kept as the game draws it: the lines of these steps are drawn twice in the frame.
        Text(*row, step);
    }
    if ((step == kStepKekka || step == kStepTasya) && !Kekka_Wait(*row))
        return;
    Text(*row, step);
    if (hai_iie_flag == 0)
        Siji_Kit_Blt(kHaiCoverX, kSijiBarY, RYOUIKI_KIT_YES_COVER);
    const int8_t code = siji_sentaku.button_code;
    if (code == kButtonHai || code == kButtonOwari)
        Siji_Kit_Blt(kHaiOsareX, kOsareY, RYOUIKI_KIT_YES_HELD);
    if (code == kButtonIie)
        Siji_Kit_Blt(kIieOsareX, kOsareY, RYOUIKI_KIT_NO_HELD);
}

void Gunbi_SuuryouSlider_Draw(int8_t meirei) {
    uint8_t kind = 0;
    switch (meirei) {
        case kSliderBosyuu:
        case kSliderTeppou:
            kind = kSliderProportional;
            break;
        case kSliderBosyuu2:
            kind = kSliderFollowAmount;
            break;
        case kSliderTeppou2:
            kind = kSliderDrawOnly;
            break;
        case kSliderHyourou:
            kind = kSliderTens;
            break;
        case kSliderTyouryaku:
            kind = kSliderFromStipend;
            break;
        default:
            return;
    }
    Suuryou_Slider_Set(kind, 0, kSliderX, kSliderY);
}

void Gunbi_Gamen_Click() {
    const int8_t meirei = sys_joutai.meirei_bangou;
    if (meirei == SIJI_MEIREI_ITIRAN) {
        Jouhou_Gamen_Click();
        return;
    }
    if (Gunbi_Meirei_Get(meirei) == nullptr)
        return;
    switch (siji_sagyou.siji_step) {
        case 0:
            Gunbi_Kuni_Click();
            break;
        case 1:
            Gunbi_Siro_Click();
            break;
        case kStepBusyo:
            Gunbi_BusyoList_Click();
            Scroll_Click(gunbi::List_Kind());
            break;
        case kStepKakunin:
            Gunbi_Kettei_Click();
            Scroll_Click(gunbi::List_Kind());
            break;
        case kStepSuuryou:
            Slider_Click();
            break;
        default:
            break;
    }
    Slider_Follow();
    Gunbi_Modoru_Click();
}

void Gunbi_Kettei_Click() {
    const bool on = On(GUNBI_HAI_BUTTON);
    if (Osare()) {
        siji_sentaku.button_code = on ? kButtonHai : kButtonNasi;
        if (on)
            click_oto_flag = 1;
        return;
    }
    // Kept as the game has it: any release over Yes runs the command, wherever the press was.
    if (!on)
        return;
    // What the executor leaves to the screen (the guns list's scroll thumb) is done once it returns.
    Gunbi_Kekka_Kousin(gunji_calls.gunbi_command_jikkou(siji_sentaku.meirei_bangou_jikkou));
    gunbi::Marks_Clear(siji_sagyou.busyo_kazu);
    siji_sagyou.chosen_row = -1;
    siji_sentaku.button_code = kButtonNasi;
}

void Gunbi_Modoru_Click() {
    const int8_t step = siji_sagyou.siji_step;
    const bool on = On(GUNBI_IIE_BUTTON);
    if (Osare()) {
        const gunbi_meirei_row* row = Gunbi_Meirei_Get(sys_joutai.meirei_bangou);
        const bool hand_out =
            row != nullptr && Slider_List(*row) && step == kStepBusyo && gamen_work.dialog_phase == 1;
        const bool hai =
            (step == kStepKakunin || step == kStepSuuryou) && siji_sentaku.button_code == kButtonHai;
        if (hand_out || hai)
            return;
        siji_sentaku.button_code = kButtonNasi;
        if (on) {
            siji_sentaku.button_code = kButtonIie;
            click_oto_flag = 1;
        }
        return;
    }
    if (on && siji_sentaku.button_code == kButtonIie)
        Gunbi_Step_Back(step, gamen_work.dialog_phase);
    siji_sentaku.button_code = kButtonNasi;
}
