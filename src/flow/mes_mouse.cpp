// The mouse on the event message windows.
#include "flow/mes_mouse.h"

#include "core/gamen_work.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "core/sys_joutai.h"
#include "flow/mes_button.h"
#include "flow/mes_sentaku.h"
#include "ui/hit_rect.h"

namespace {

// The UI step, folded onto the first of its pair.
int8_t Step() {
    // Pairs of UI steps share one handler: for a step of MES_STEP_YESNO + 1 this returns
    // MES_STEP_YESNO, and the same holds for the time, three-button and choice steps. Any other
    // step passes through unchanged.
    const int8_t step = sys_joutai.meirei_bangou;
    switch (step) {
        case MES_STEP_JIKAN + 1:
        case MES_STEP_YESNO + 1:
        case MES_STEP_BUTTON3 + 1:
        case MES_STEP_SENTAKU + 1:
            return static_cast<int8_t>(step - 1);
        default:
            return step;
    }
}

// The final battle's window: its Yes button and its two choices (bounds included).
constexpr Hit_Rect kKessenYes = {740, 574, 767, 597};
constexpr Hit_Rect kKessenSeigun = {452, 26, 611, 53};
constexpr Hit_Rect kKessenTougun = {624, 26, 783, 53};

// Unlike Step(), this compares the step exactly, so the step after MES_STEP_KESSEN does not count.
bool Kessen_Step() {
    return sys_joutai.meirei_bangou == MES_STEP_KESSEN;
}

}  // namespace

// The press clears news_pause for the time, Yes/No and three-button steps. In the choice step,
// news_pause is left as it is and mes_pointed_item takes the pressed item's index, or -1 on a
// miss.
void Mes_LButtonDown() {
    const int16_t x = mouse_joutai.x;
    const int16_t y = mouse_joutai.y;
    switch (Step()) {
        case MES_STEP_JIKAN:
            sys_joutai.news_pause = 0;
            break;
        case MES_STEP_YESNO:
            Mes_YesNo_Hit(x, y);
            sys_joutai.news_pause = 0;
            break;
        case MES_STEP_BUTTON3:
            Mes_Button2_Hit(x, y);
            sys_joutai.news_pause = 0;
            break;
        case MES_STEP_SENTAKU:
            mes_pointed_item = Mes_ListWindow_Down(x, y);
            break;
        default:
            break;
    }
}

// The release stores the answer from the matching Kettei function and sets news_pause back to 1.
// Steps without their own case, the time step among them, only set news_pause; the choice step
// leaves it untouched.
void Mes_LButtonUp() {
    switch (Step()) {
        case MES_STEP_YESNO:
            mes_joutai.answer = Mes_YesNo_Kettei();
            sys_joutai.news_pause = 1;
            break;
        case MES_STEP_BUTTON3:
            mes_joutai.answer = Mes_Button2_Kettei();
            sys_joutai.news_pause = 1;
            break;
        case MES_STEP_SENTAKU:
            // A release that does not confirm has cleared the pointed item.
            Mes_ListWindow_Up(mouse_joutai.x, mouse_joutai.y);
            // Mes_ListWindow_Up has left -1 here unless the release confirmed, so only a confirmed
            // release reaches Mes_Sentaku_Kettei; Mes_Sentaku_Frame then reports the choice
            // through mes_chosen_item.
            mes_chosen_item = mes_pointed_item;
            if (mes_chosen_item != -1)
                Mes_Sentaku_Kettei();
            break;
        default:
            sys_joutai.news_pause = 1;
            break;
    }
}

// The right button has an effect only in the choice step, and Mes_Sentaku_Cancel itself does
// nothing while a choice press is held.
void Mes_RButtonDown() {
    if (Step() == MES_STEP_SENTAKU)
        Mes_Sentaku_Cancel();
}

void Mes_MouseMove() {
    const int16_t x = mouse_joutai.x;
    const int16_t y = mouse_joutai.y;
    switch (Step()) {
        case MES_STEP_YESNO:
            Mes_YesNo_Slide(x, y);
            break;
        case MES_STEP_BUTTON3:
            Mes_Button2_Move(x, y);
            break;
        default:
            break;
    }
}

// Both slide marks are cleared first, so every press starts unslid. Only the Yes button obeys
// button_lock. A hit on one side sets that side's mark and clears the other, so at most one side
// is marked at a time.
void Mes_YesNo_LButtonDown() {
    if (!Kessen_Step())
        return;
    const int16_t x = mouse_joutai.x;
    const int16_t y = mouse_joutai.y;
    mes_joutai.first_slid = 0;
    mes_joutai.second_slid = 0;
    mes_joutai.spare_8 = 0;
    // Slot 0 holds the mark for kKessenSeigun, slot 1 the mark for kKessenTougun.
    uint8_t* choice = gamen_work.button_pressed;
    if (kKessenYes.In(x, y)) {
        if (mes_joutai.button_lock == 0) {
            gamen_work.yes_pressed = 1;
            click_oto_flag = 1;
        }
    } else if (kKessenSeigun.In(x, y)) {
        choice[0] = 1;
        choice[1] = 0;
        click_oto_flag = 1;
    } else if (kKessenTougun.In(x, y)) {
        choice[1] = 1;
        choice[0] = 0;
        click_oto_flag = 1;
    }
    sys_joutai.news_pause = 0;
}

// Yes is checked before the side marks. Example: press Seigun, release, and the answer is
// MES_KOTAE_SEIGUN with choice[0] kept at 1. A later press outside every rectangle answers
// MES_KOTAE_SEIGUN again. A press on Yes answers MES_KOTAE_HAI and clears both marks.
void Mes_YesNo_LButtonUp() {
    if (!Kessen_Step())
        return;
    sys_joutai.news_pause = 1;
    uint8_t* choice = gamen_work.button_pressed;
    // The chosen side keeps its mark, so it stays lit.
    if (gamen_work.yes_pressed == 1) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        choice[0] = 0;
        choice[1] = 0;
        mes_joutai.answer = MES_KOTAE_HAI;
    } else if (gamen_work.no_pressed == 1) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
    } else if (choice[0] == 1) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        choice[1] = 0;
        mes_joutai.answer = MES_KOTAE_SEIGUN;
    } else if (choice[1] == 1) {
        gamen_work.yes_pressed = 0;
        gamen_work.no_pressed = 0;
        choice[0] = 0;
        mes_joutai.answer = MES_KOTAE_TOUGUN;
    } else {
        mes_joutai.answer = MES_KOTAE_NASI;
    }
    mes_joutai.first_slid = 0;
    mes_joutai.second_slid = 0;
    mes_joutai.spare_8 = 0;
}

// Only the Yes button follows the pointer here, and its slide mark is first_slid.
void Mes_YesNo_MouseMove() {
    if (!Kessen_Step())
        return;
    Mes_Button_Slide(gamen_work.yes_pressed, mes_joutai.first_slid,
                     kKessenYes.In(mouse_joutai.x, mouse_joutai.y));
}
