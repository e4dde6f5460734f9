// The buttons of the event message windows.
#include "flow/mes_button.h"

#include "cmdscreen/siji_kit.h"
#include "core/gamen_work.h"
#include "core/mes_joutai.h"
#include "core/mouse_joutai.h"
#include "gfx/gamen_device.h"
#include "ui/hit_rect.h"

namespace {

// The Yes/No pair at the bottom right.
constexpr Hit_Rect kYes = {742, 576, 768, 598};
constexpr Hit_Rect kNo = {772, 576, 798, 598};
// The three-button window.
constexpr Hit_Rect kFirst = {252, 320, 394, 342};
constexpr Hit_Rect kSecond = {404, 320, 546, 342};
// The third button sits centred below the first two.
constexpr Hit_Rect kThird = {328, 354, 470, 376};

// The pressed looks: the Yes and No marks and the choice marks.
uint8_t& Yes_Mark() {
    // The draw functions read these marks from gamen_work, and a value of 1 shows the button's
    // pressed look.
    return gamen_work.yes_pressed;
}
uint8_t& No_Mark() {
    return gamen_work.no_pressed;
}
uint8_t& Choice_Mark(int n) {
    return gamen_work.button_pressed[n];
}

// Marks the button as pressed and raises the click-sound flag.
void Press(uint8_t& mark) {
    mark = 1;
    click_oto_flag = 1;
}

// Where the pressed Yes and No of the pair go.
constexpr int kYesHeldX = 740;
constexpr int kNoHeldX = 770;
constexpr int kHeldY = 574;

// The three-button window: its frame in work surface 9, its buttons in work surface 10.
constexpr int kWindowSurface = 9;
constexpr int kButtonSurface = 10;
struct button_look {
    int16_t x;
    int16_t y;
    gazou_ryouiki_id button;  // normal, then pressed
};
// Each look's position is the top-left corner of its hit rectangle.
constexpr button_look kFirstLook = {252, 320, RYOUIKI_G_MES_FIRST};
constexpr button_look kSecondLook = {404, 320, RYOUIKI_G_MES_SECOND};
constexpr button_look kThirdLook = {328, 354, RYOUIKI_G_MES_THIRD};
// Form 2 of the window offers no second button.
constexpr int kFormNoSecond = 2;

// Uses frame 1 of the button image for the pressed look and frame 0 otherwise.
void Button_Draw(const button_look& b, uint8_t mark) {
    Gamen_Ryouiki_Blt(b.x, b.y, kButtonSurface, b.button, mark == 1 ? 1 : 0);
}

}  // namespace

// Acts only on a button that is held or was slid off. Dragging off clears the mark and sets slid;
// dragging back on presses it again. A button that was never pressed stays unpressed.
void Mes_Button_Slide(uint8_t& mark, uint8_t& slid, bool on) {
    if (mark != 1 && slid != 1)
        return;
    if (on) {
        mark = 1;
    } else {
        mark = 0;
        slid = 1;
    }
}

// Zeroes the whole window record except dialog_kind and spare_6, then clears the pointed and
// chosen items and every button, scroll and drag mark.
void Mes_Window_Reset() {
    mes_joutai_rec& m = mes_joutai;
    const uint8_t kind = m.dialog_kind;
    const uint8_t never_set = m.spare_6;
    m = mes_joutai_rec{};
    m.dialog_kind = kind;
    m.spare_6 = never_set;
    mes_pointed_item = -1;
    mes_chosen_item = -1;
    Yes_Mark() = 0;
    No_Mark() = 0;
    Choice_Mark(0) = 0;
    Choice_Mark(1) = 0;
    gamen_work.up_pressed[0] = 0;
    gamen_work.down_pressed[0] = 0;
    gamen_work.drag[0] = 0;
}

// Sets kakunin_flag on every call. Draws only the held look of Yes, or of No when Yes is not held,
// and returns true once an answer is set.
bool Mes_YesNoButton_Draw() {
    kakunin_flag = 1;
    if (Yes_Mark() == 1)
        Siji_Kit_Blt(kYesHeldX, kHeldY, RYOUIKI_KIT_YES_HELD);
    else if (No_Mark() == 1)
        Siji_Kit_Blt(kNoHeldX, kHeldY, RYOUIKI_KIT_NO_HELD);
    return mes_joutai.answer != MES_KOTAE_NASI;
}

// In form 2 the second slot is blanked and its mark is cleared on every draw, so a press on that
// hidden slot never shows or lasts to the next draw.
bool Mes_Button4_Draw(int form) {
    Gamen_Ryouiki_Blt(240, 252, kWindowSurface, RYOUIKI_F_MES_WINDOW);
    Button_Draw(kFirstLook, Yes_Mark());
    if (form == kFormNoSecond) {
        Gamen_Ryouiki_Blt(kSecondLook.x, kSecondLook.y, kButtonSurface, RYOUIKI_G_MES_BLANK);
        No_Mark() = 0;
    } else {
        Button_Draw(kSecondLook, No_Mark());
    }
    Button_Draw(kThirdLook, Choice_Mark(0));
    return mes_joutai.answer != MES_KOTAE_NASI;
}

// Each press clears the slid flags. A press outside the rows of the pair, or any press while
// button_lock is set, marks nothing.
void Mes_YesNo_Hit(int16_t x, int16_t y) {
    mes_joutai.first_slid = 0;
    mes_joutai.second_slid = 0;
    if (y < kYes.top || y > kYes.bottom || mes_joutai.button_lock != 0)
        return;
    if (kYes.In(x, y))
        Press(Yes_Mark());
    else if (kNo.In(x, y))
        Press(No_Mark());
}

void Mes_YesNo_Slide(int16_t x, int16_t y) {
    Mes_Button_Slide(Yes_Mark(), mes_joutai.first_slid, kYes.In(x, y));
    Mes_Button_Slide(No_Mark(), mes_joutai.second_slid, kNo.In(x, y));
}

// Yes wins over No. Either answer clears both marks. With no answer, the slid flags are cleared so
// that a later drag over a button cannot press it again.
uint8_t Mes_YesNo_Kettei() {
    if (Yes_Mark() == 1) {
        Yes_Mark() = 0;
        No_Mark() = 0;
        return MES_KOTAE_HAI;
    }
    if (No_Mark() == 1) {
        Yes_Mark() = 0;
        No_Mark() = 0;
        return MES_KOTAE_IIE;
    }
    mes_joutai.first_slid = 0;
    mes_joutai.second_slid = 0;
    return MES_KOTAE_NASI;
}

// button_lock blocks only the second button; the first and third can always be pressed.
void Mes_Button2_Hit(int16_t x, int16_t y) {
    mes_joutai.first_slid = 0;
    mes_joutai.second_slid = 0;
    mes_joutai.third_slid = 0;
    if (kFirst.In(x, y))
        Press(Yes_Mark());
    else if (kSecond.In(x, y) && mes_joutai.button_lock == 0)
        Press(No_Mark());
    else if (kThird.In(x, y))
        Press(Choice_Mark(0));
}

void Mes_Button2_Move(int16_t x, int16_t y) {
    Mes_Button_Slide(Yes_Mark(), mes_joutai.first_slid, kFirst.In(x, y));
    Mes_Button_Slide(No_Mark(), mes_joutai.second_slid, kSecond.In(x, y));
    Mes_Button_Slide(Choice_Mark(0), mes_joutai.third_slid, kThird.In(x, y));
}

// Checks the first, then the second, then the third button. The first one held gives the answer,
// and all three marks are cleared.
uint8_t Mes_Button2_Kettei() {
    uint8_t answer = MES_KOTAE_NASI;
    if (Yes_Mark() == 1)
        answer = MES_KOTAE_HAI;
    else if (No_Mark() == 1)
        answer = MES_KOTAE_IIE;
    else if (Choice_Mark(0) == 1)
        answer = MES_KOTAE_DAI3;
    if (answer != MES_KOTAE_NASI) {
        Yes_Mark() = 0;
        No_Mark() = 0;
        Choice_Mark(0) = 0;
    } else {
        mes_joutai.first_slid = 0;
        mes_joutai.second_slid = 0;
        mes_joutai.third_slid = 0;
    }
    return answer;
}
