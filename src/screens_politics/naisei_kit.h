// What the politics dialog's handlers share: the kinds of call (press, drag, release), the Yes and
// No buttons and the list rows they hit-test, the clearing of the row marks, and the list builder
// of the command's family.
#pragma once

#include <cstdint>
#include <span>

#include "core/mouse_joutai.h"
#include "core/siji_sentaku.h"
#include "ui/hit_rect.h"

// The command numbers of the politics phase: 1 to 9 domestic, 10 to 19 personnel, 20 to 22
// succession.
constexpr int NAISEI_MEIREI_FIRST = 1;
constexpr int NAISEI_MEIREI_LAST = 22;
constexpr int NAISEI_DOMESTIC_LAST = 9;
constexpr int NAISEI_JINJI_LAST = 19;

// The dialog's steps that other files name.
constexpr int8_t NAISEI_STEP_KUNI = 0;
constexpr int8_t NAISEI_STEP_SIRO = 1;
constexpr int8_t NAISEI_STEP_BUSYO = 2;
constexpr int8_t NAISEI_STEP_KAKUNIN = 3;
constexpr int8_t NAISEI_STEP_KAKUNIN2 = 4;
constexpr int8_t NAISEI_STEP_TENPU_KUNI = 5;
constexpr int8_t NAISEI_STEP_KAZOU = 6;
constexpr int8_t NAISEI_STEP_KANSYOKU = 7;
constexpr int8_t NAISEI_STEP_YORIOYA = 8;
constexpr int8_t NAISEI_STEP_YORIKI = 9;
constexpr int8_t NAISEI_STEP_KUNISIRO = 11;
constexpr int8_t NAISEI_STEP_TENPU = 12;
constexpr int8_t NAISEI_STEP_TENPU_MES = 13;
constexpr int8_t NAISEI_STEP_TENPU_TOI = 15;
constexpr int8_t NAISEI_STEP_ZENKUNI = 16;
constexpr int8_t NAISEI_STEP_KEKKA = 20;
constexpr int8_t NAISEI_STEP_KEKKA2 = 21;

// The pass byte (gamen_work.dialog_phase): the general who acts, then his target; 寄騎配備 opens
// with 2, 転封's editor holds 255 right after a province was chosen.
constexpr uint8_t NAISEI_PASS_BUSYO = 0;
constexpr uint8_t NAISEI_PASS_TAISYOU = 1;
constexpr uint8_t NAISEI_PASS_YORIKI_MENU = 2;
constexpr uint8_t NAISEI_PASS_TENPU_KUNI = 255;

// The Yes and No buttons at the bottom right.
constexpr Hit_Rect NAISEI_RECT_YES = {742, 576, 768, 598};
constexpr Hit_Rect NAISEI_RECT_NO = {772, 576, 798, 598};
constexpr int NAISEI_BUTTON_Y0 = NAISEI_RECT_YES.top;
constexpr int NAISEI_BUTTON_Y1 = NAISEI_RECT_YES.bottom;
// The bottom-right button codes the tracking leaves in siji_sentaku.button_code.
constexpr int8_t NAISEI_CODE_YES = 100;
constexpr int8_t NAISEI_CODE_NO = 101;
constexpr int8_t NAISEI_CODE_NONE = -1;

// A list of rows: `rows` bands of `pitch` pixels from y `top`, each `height` pixels high (both ends
// in), between x `left` and `right`.
struct naisei_gyou {
    int16_t left;
    int16_t right;
    int16_t top;
    int16_t pitch;
    int16_t height;
    int16_t rows;
};
// The general list (step 2), the castle rows beside the map and the title list.
constexpr naisei_gyou NAISEI_GYOU_BUSYO = {484, 776, 118, 16, 14, 28};
constexpr naisei_gyou NAISEI_GYOU_KANSYOKU = {480, 774, 118, 16, 14, 28};
// 転封: the castles that may still move (at step 5 the provinces) and the new fief, and the four
// buttons between them.
constexpr naisei_gyou NAISEI_GYOU_TENPU_UE = {480, 768, 128, 16, 16, 10};
constexpr naisei_gyou NAISEI_GYOU_TENPU_KUNI = {488, 776, 128, 16, 16, 10};
constexpr naisei_gyou NAISEI_GYOU_TENPU_SITA = {480, 768, 380, 16, 16, 10};
constexpr Hit_Rect NAISEI_RECT_TENPU_IDOU = {488, 320, 560, 344};
constexpr Hit_Rect NAISEI_RECT_TENPU_ZENBU = {560, 320, 656, 344};
constexpr Hit_Rect NAISEI_RECT_TENPU_KUNI = {656, 320, 728, 344};
constexpr Hit_Rect NAISEI_RECT_TENPU_KYOJOU = {728, 320, 792, 344};
// Where the wheel turns 転封's upper and lower lists.
constexpr Hit_Rect NAISEI_RECT_WHEEL_UE = {490, 122, 792, 286};
constexpr Hit_Rect NAISEI_RECT_WHEEL_SITA = {490, 372, 792, 538};
// 加増's slider.
constexpr Hit_Rect NAISEI_RECT_SLIDER = {494, 538, 704, 554};
// 寄騎配備: the commanders and the attached generals on the right, the direct generals on the left,
// the areas a release switches lists in, and the return button.
constexpr naisei_gyou NAISEI_GYOU_YORIOYA = {300, 619, 124, 16, 12, 25};
constexpr naisei_gyou NAISEI_GYOU_YORIKI = {300, 623, 124, 16, 12, 25};
constexpr naisei_gyou NAISEI_GYOU_TYOKUZOKU = {13, 262, 124, 16, 12, 25};
constexpr Hit_Rect NAISEI_RECT_TYOKUZOKU = {13, 124, 262, 492};
constexpr Hit_Rect NAISEI_RECT_YORIKI = {300, 124, 623, 492};
constexpr Hit_Rect NAISEI_RECT_MODORU = {560, 532, 640, 552};

// The whole area of a list's rows.
constexpr Hit_Rect Naisei_Gyou_Rect(const naisei_gyou& g) {
    return {g.left, g.top, g.right, static_cast<int16_t>(g.top + g.pitch * (g.rows - 1) + g.height)};
}
// Every rectangle the politics screens hit-test, named, for the tables test.
struct naisei_hit_entry {
    const char* name;
    Hit_Rect rect;
};
std::span<const naisei_hit_entry> Naisei_HitRect_Table();

// The three kinds of call of a handler: the press, a move with the button held, the release.
inline bool Naisei_Press() {
    return siji_sentaku.button_held == 1 && siji_sentaku.drag_flag != 1;
}
inline bool Naisei_Drag() {
    return siji_sentaku.button_held == 1 && siji_sentaku.drag_flag == 1;
}
inline bool Naisei_Release() {
    return siji_sentaku.button_held == 0;
}

// The pointer in the rectangle.
inline bool Naisei_On(const Hit_Rect& r) {
    return r.In(mouse_joutai.x, mouse_joutai.y);
}
// The pointer on the Yes or No button.
inline bool Naisei_On_Yes() {
    return Naisei_On(NAISEI_RECT_YES);
}
inline bool Naisei_On_No() {
    return Naisei_On(NAISEI_RECT_NO);
}

// The row of the list under the pointer whose index (top + row) lies below the count: the index,
// or -1. The first band that holds the pointer wins.
int Naisei_Gyou_Hit(const naisei_gyou& g, int top, int count);

// The 999 row marks and the ready flag after them.
void Naisei_Marks_Clear();
// Marks row `index` of the current list; rows past the marks cannot be marked.
void Naisei_Mark_Set(int index, uint8_t value = 1);
// The row mark of `index` (0 beyond the marks).
uint8_t Naisei_Mark_Get(int index);

// The list builder of the command's family for the list code: 1 to 9 the domestic builder, 10 to
// 19 the personnel one, 20 to 22 the succession one; any other number builds nothing.
void Naisei_List_Make(int code);
// The execution number of the open command.
inline int Naisei_Meirei() {
    return siji_sentaku.meirei_bangou_jikkou;
}
// Sets the CP cost and the money cost to 0.
void Naisei_Cost_Clear();
// The scroll calls of a list kind after a step's handler: the thumb, the drag, the arrows.
void Naisei_Scroll_Calls(uint8_t kind);
