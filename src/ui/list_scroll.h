// The input of the list windows' scroll bars: the press tests of thumb, track and arrows, dragging,
// scrolling by rows, the arrow auto-repeat and the wheel.
#pragma once

#include <cstdint>

// Thumb press test of both slots (the kind is not used).
void List_ScrollButton_Hit(uint8_t kind);
// Press test of the kind's track column: sets or clears the slot's drag flag.
void List_ScrollBar_Step(uint8_t kind);
// Runs the track test, then moves a dragged thumb to the pointer and derives the top row.
void List_ScrollBar_Drag(uint8_t kind);
// Arrow press test of the kind's slot (nothing while its thumb is dragged).
void List_ScrollBar_End(uint8_t kind);
// Moves the list's top row by `step` rows (negative up) and places the thumb.
void List_ScrollBar_Draw(uint8_t kind, int8_t step);
// The arrow auto-repeat: a held arrow scrolls its list one row every second frame.
void List_ScrollButton_Draw2(uint8_t kind);

// A screen's frame: applies a pending wheel turn to the list the wheel target names
// (`first_kind` for target 1, `second_kind` for target 2) and clears the pending byte. A screen
// with a single list passes kListKindNone as the second kind and gets the turn whatever the target.
constexpr uint8_t kListKindNone = 255;
void List_Wheel_Apply(uint8_t first_kind, uint8_t second_kind);
