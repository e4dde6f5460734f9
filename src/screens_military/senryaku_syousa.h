// What the strategy phase's request, answer and army order screens share: the pointer tests, the
// Yes button's press and release, its cover, and the rows of the 28-row lists.
#pragma once

#include <cstdint>

#include "screens_military/gunbi_gamen.h"

namespace syousa {

constexpr gunbi_rect kHai = GUNBI_HAI_BUTTON;
constexpr gunbi_rect kIie = GUNBI_IIE_BUTTON;
// The click columns of the 28-row lists: the candidate lists, and the answer and castle lists.
constexpr int16_t kListLeftWide = 368;
constexpr int16_t kListRightWide = 778;
constexpr int16_t kListLeft = 484;
constexpr int16_t kListRight = 776;
constexpr int kListRows = 28;

// True while the left button is down (a press or a move with it held).
bool Osare();
// True while a move with the button held is dispatched.
bool Drag();
bool On(const gunbi_rect& r);
bool Pointer_In(int left, int right, int top, int bottom);
int Pointer_Y();
// Asks the window for the click sound.
void Oto();

// The top y of shown row i of a 28-row list.
int Gyou_Y(int i);
// The list row under the pointer in the columns from `left` (to the matching right end), from the
// top row, -1 when the pointer is on no row below the count.
int Senryaku_Row(int16_t left, int count, int top);

// The Yes button: the press on it records it as the pressed button, shows it pressed and asks for
// the click sound; true on the release on it after that press (the pressed marks cleared).
bool Hai_Release();
// The disabled Yes cover while the confirm buttons do not answer.
void Hai_Cover();
// The general list's scroll bar (list kind 0): a pending wheel turn, the thumb and the arrows.
void Busyo_Scroll_Bar();

}  // namespace syousa
