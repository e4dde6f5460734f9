// The diplomacy screen's dialog layer: what the frame draws over the command screen in the
// diplomacy phase, the frames and scroll bars of the dialog's steps, its timed steps, the fief
// change's panel and the covers of the bottom buttons.
#include "cmdscreen/gamen_sentaku.h"
#include "cmdscreen/siji_kit.h"
#include "cmdscreen/siji_menu.h"
#include "cmdscreen/siji_waku.h"
#include "core/gaikou_timer.h"
#include "core/gamen_flag.h"
#include "core/gamen_work.h"
#include "core/mouse_joutai.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/sys_joutai.h"
#include "gfx/font_text.h"
#include "gfx/gamen_device.h"
#include "screens_military/jouhou_gamen.h"
#include "screens_politics/gaikou_gamen.h"
#include "screens_politics/gaikou_hit.h"
#include "screens_politics/gaikou_step.h"
#include "screens_politics/gaikou_teian.h"
#include "screens_politics/gaikou_text.h"
#include "ui/list_scroll.h"
#include "ui/list_window.h"
#include "ui/mes_window.h"

namespace {

// A result line stays 2 seconds, as does step 8.
constexpr int kKekkaMs = 2000;
// The list frames of the steps: the general list, the house list, the group list and the title
// list.
constexpr uint8_t kWakuBusyo = 2;
constexpr uint8_t kWakuDaimyouk = 0;
constexpr uint8_t kWakuBushog = 1;
constexpr uint8_t kWakuKansyoku = 12;

// The fief change's panel (surface 9), its column headers (surface 8) and its move button
// (surface 10).
constexpr int kKunigaeSurface = 9;
constexpr int kHeaderSurface = 8;
constexpr int kIdouSurface = 10;
constexpr int kKunigaeX = 416;
constexpr int kKunigaeTopY = 92;
constexpr int kKunigaeRowY = 142;
// Twenty rows 16 pixels apart from y 142 put the last row at 446, so the bottom piece at 462
// follows directly after it.
constexpr int kKunigaeRowCount = 20;
constexpr int kKunigaeBottomY = 462;
// A piece of surface art and the screen position where it is drawn.
struct kit_piece {
    gazou_ryouiki_id src;
    int16_t x;
    int16_t y;
};
constexpr kit_piece kKunigaeHeaders[] = {
    {RYOUIKI_E_KUNIGAE_SIRO, 632, 99},
    {RYOUIKI_E_KUNIGAE_KUNI, 672, 99},
    {RYOUIKI_E_KUNIGAE_KOKUDAKA, 710, 99},
};
// The move button: toward the lower list, toward the upper list (each normal or pressed), greyed.
constexpr int kIdouX = 720;
constexpr int kIdouY = 532;
constexpr int kLookPressed = 1;
constexpr int kLookGreyed = 2;

void Piece(int surface, int x, int y, gazou_ryouiki_id id, int look = 0) {
    Gamen_Ryouiki_Blt(x, y, surface, id, look);
}

// This covers both bottom buttons at once. The timed steps use it so that no answer can be given
// while they wait.
void Pair_Cover() {
    Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_PAIR_COVER);
}

// A pending wheel step is applied once and then cleared, so each wheel movement scrolls a single
// list on a single frame.
void Wheel_Apply(uint8_t kind) {
    if (wheel_joutai.pending != 1)
        return;
    List_ScrollBar_Draw(kind, static_cast<int8_t>(wheel_joutai.step));
    wheel_joutai.pending = 0;
}

void List_Scroll_Draw(uint8_t kind, int count, int rows) {
    List_ScrollThumb_Draw(kind, kSijiKitSurface, static_cast<int16_t>(count), static_cast<int16_t>(rows));
    List_ScrollButton_Draw(kind);
}

}  // namespace

// With an idle timer, the first call marks it running, releases the button and calls Time_Wait
// with 1. Every call then asks Time_Wait with 0. Once that call returns true, the timer goes back
// to idle and true is returned, so the next use begins a new wait.
bool Gaikou_Wait_Passed(uint8_t& timer, int ms) {
    if (timer == GAIKOU_TIMER_IDLE) {
        timer = GAIKOU_TIMER_RUNNING;
        siji_sentaku.button_held = 0;
        Time_Wait(1, ms);
    }
    if (!Time_Wait(0, ms))
        return false;
    timer = GAIKOU_TIMER_IDLE;
    return true;
}

namespace {

// Steps 6 and 9: the result line, then 51's second line when it earned a post, or the turn reset.
void Kekka_Step(int8_t step) {
    if (!Gaikou_Wait_Passed(gaikou_timer.kekka, kKekkaMs))
        return;
    // Only command GAIKOU_NO_BAKUFU_SISYA with target2 1 shows a second result line. Every other
    // result ends with Gamen_Sentaku_Init.
    if (step == GAIKOU_STEP_KEKKA && sys_joutai.meirei_bangou == GAIKOU_NO_BAKUFU_SISYA &&
        siji_sagyou.target2 == 1) {
        siji_sagyou.siji_step = GAIKOU_STEP_KEKKA2;
        siji_sentaku.button_held = 0;
        return;
    }
    Gamen_Sentaku_Init();
}

// Step 8: the marriage proposal's line, then its result; the fief change asks whether to go on.
void Konin_Step() {
    if (!Gaikou_Wait_Passed(gaikou_timer.step8, kKekkaMs))
        return;
    // The fief change then asks whether to go on, on the envoy side with Yes uncovered. Every
    // other command goes to the result step.
    if (sys_joutai.meirei_bangou == GAIKOU_NO_KUNIGAE) {
        siji_sagyou.siji_step = GAIKOU_STEP_KUNIGAE_ZOKKOU;
        gamen_work.dialog_phase = GAIKOU_SIDE_SISYA;
        hai_iie_flag = 1;
    } else {
        siji_sagyou.siji_step = GAIKOU_STEP_KEKKA;
    }
    siji_sentaku.button_held = 0;
}

// A kind outside the cases below draws no text and skips the begin and end calls.
void Text_Draw(int8_t step, int8_t number) {
    using text_fn = void (*)(int8_t, int8_t, uint8_t);
    text_fn f = nullptr;
    switch (Gaikou_Taisyou_Get(number)) {
        case GAIKOU_TAISYOU_DAIMYOUK:
            f = Gaikou_Daimyouk_Text_Draw;
            break;
        case GAIKOU_TAISYOU_KUNIGAE:
            f = Gaikou_Kunigae_Text_Draw;
            break;
        case GAIKOU_TAISYOU_GOUZOKU:
            f = Gaikou_Gouzoku_Text_Draw;
            break;
        case GAIKOU_TAISYOU_TOZAMA:
            f = Gaikou_Tozama_Text_Draw;
            break;
        case GAIKOU_TAISYOU_JIIN:
            f = Gaikou_Jiin_Text_Draw;
            break;
        case GAIKOU_TAISYOU_TYOUTEI:
            f = Gaikou_Tyoutei_Text_Draw;
            break;
        case GAIKOU_TAISYOU_BAKUFU:
            f = Gaikou_Bakufu_Text_Draw;
            break;
        default:
            return;
    }
    Moji_Byouga_Begin();
    f(step, number, 0);
    Moji_Byouga_End();
}

bool Pointer_In(const Hit_Rect& r) {
    return r.In(mouse_joutai.x, mouse_joutai.y);
}

}  // namespace

void Gaikou_Gamen_Draw() {
    const int8_t prompt = sys_joutai.meirei_bangou;
    const bool player = sys_joutai.acting_house == sys_joutai.player_house;
    const bool teian = sys_joutai.partner_house != -1;
    // A command of the player's own with no proposal shows the list screen, the system question or
    // the dialog step.
    if (prompt != 0 && player && !teian) {
        if (prompt == SIJI_MEIREI_ITIRAN)
            Jouhou_Gamen_Main();
        else if (prompt == SIJI_MEIREI_SYSTEM)
            System_Kakunin_Text();
        else
            Gaikou_Step_Draw(prompt, siji_sagyou.siji_step);
        return;
    }
    if (teian && player) {
        Gaikou_Teian_Draw(sys_joutai.sub_state, siji_sagyou.siji_step);
        return;
    }
    // Another house's act is only announced, through Gaikou_Sirase_Draw.
    if (teian) {
        Gaikou_Sirase_Draw(sys_joutai.sub_state, siji_sagyou.siji_step);
        return;
    }
    if (prompt == SIJI_MEIREI_SYSTEM)
        System_Kakunin_Text();
}

void Gaikou_Step_Draw(int8_t number, int8_t step) {
    switch (step) {
        case GAIKOU_STEP_BUSYO:
            Gamen_Waku_Draw(kWakuBusyo);
            Wheel_Apply(GAIKOU_LIST_BUSYO);
            List_Scroll_Draw(GAIKOU_LIST_BUSYO, siji_sagyou.busyo_kazu, GAIKOU_LIST_ROWS);
            break;
        case GAIKOU_STEP_DAIMYOUK:
            Gamen_Waku_Draw(kWakuDaimyouk);
            break;
        case GAIKOU_STEP_BUSHOG:
            Gamen_Waku_Draw(kWakuBushog);
            break;
        case GAIKOU_STEP_KANSYOKU:
            Gamen_Waku_Draw(kWakuKansyoku);
            Wheel_Apply(GAIKOU_LIST_KANSYOKU);
            List_Scroll_Draw(GAIKOU_LIST_KANSYOKU, siji_sagyou.castle_count, GAIKOU_LIST_ROWS);
            break;
        case GAIKOU_STEP_KEKKA:
        case GAIKOU_STEP_KEKKA2:
            Kekka_Step(step);
            Pair_Cover();
            break;
        case GAIKOU_STEP_KONIN:
            Konin_Step();
            Pair_Cover();
            break;
        case GAIKOU_STEP_KUNIGAE_KUNI:
        case GAIKOU_STEP_KUNIGAE_SIRO:
            Gaikou_Kunigae_Draw(step);
            break;
        default:
            break;
    }
    // On the frame in which a timed step moves on, no text is drawn.
    if (siji_sagyou.siji_step == step)
        Text_Draw(step, number);
    // The Yes cover is drawn while hai_iie_flag is 0. The one exception is the fief-change castle
    // step under a different command number.
    if (hai_iie_flag == 0 && (step != GAIKOU_STEP_KUNIGAE_SIRO || number == GAIKOU_NO_KUNIGAE))
        Siji_Kit_Blt(kSijiCoverX, kSijiBarY, RYOUIKI_KIT_YES_COVER);
}

void Gaikou_Kunigae_Draw(int8_t step) {
    Piece(kKunigaeSurface, kKunigaeX, kKunigaeTopY, RYOUIKI_F_KUNIGAE_TOP);
    for (int i = 0; i < kKunigaeRowCount; ++i)
        Piece(kKunigaeSurface, kKunigaeX, kKunigaeRowY + 16 * i, RYOUIKI_F_KUNIGAE_ROW);
    Piece(kKunigaeSurface, kKunigaeX, kKunigaeBottomY, RYOUIKI_F_KUNIGAE_BOTTOM);
    // The column headers appear only while castles are listed, not provinces.
    if (step == GAIKOU_STEP_KUNIGAE_SIRO) {
        for (const kit_piece& h : kKunigaeHeaders)
            Piece(kHeaderSurface, h.x, h.y, h.src);
    }
    // The move button faces down on the target side and up on the envoy side, lit when
    // button_pressed[0] is 1. On any other side it is drawn greyed.
    const uint8_t side = gamen_work.dialog_phase;
    const bool pressed = gamen_work.button_pressed[0] == 1;
    if (side == GAIKOU_SIDE_TAISYOU)
        Piece(kIdouSurface, kIdouX, kIdouY, RYOUIKI_G_IDOU_SITA, pressed ? kLookPressed : 0);
    else if (side == GAIKOU_SIDE_SISYA)
        Piece(kIdouSurface, kIdouX, kIdouY, RYOUIKI_G_IDOU_UE, pressed ? kLookPressed : 0);
    else
        Piece(kIdouSurface, kIdouX, kIdouY, RYOUIKI_G_IDOU, kLookGreyed);
    // The wheel target is recomputed from the pointer on every frame before either list may apply
    // a pending wheel step.
    Gaikou_WheelTaisyou_Set();
    if (wheel_joutai.target == 1)
        Wheel_Apply(GAIKOU_LIST_HIDARI);
    List_Scroll_Draw(GAIKOU_LIST_HIDARI, siji_sagyou.castle_count2, GAIKOU_KUNIGAE_ROWS);
    if (wheel_joutai.target == 2)
        Wheel_Apply(GAIKOU_LIST_MIGI);
    // The right list counts provinces at the province step and castles at the castle step.
    List_Scroll_Draw(GAIKOU_LIST_MIGI,
                     step == GAIKOU_STEP_KUNIGAE_KUNI ? siji_sagyou.province_count : siji_sagyou.castle_count,
                     GAIKOU_KUNIGAE_ROWS);
}

void Gaikou_WheelTaisyou_Set() {
    // A list that is being dragged does not take the wheel. The right list is tested second, so it
    // wins if the pointer matches both.
    wheel_joutai.target = 0;
    if (gamen_work.drag[0] == 0 && Pointer_In(GAIKOU_HIT_WHEEL_HIDARI))
        wheel_joutai.target = 1;
    if (gamen_work.drag[1] == 0 && Pointer_In(GAIKOU_HIT_WHEEL_MIGI))
        wheel_joutai.target = 2;
}
