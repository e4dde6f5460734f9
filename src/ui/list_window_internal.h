// Helpers shared by the list-window files; not for the screens.
#pragma once

#include <cstdint>

#include "core/gamen_work.h"
#include "ui/list_window.h"

// Truncation toward zero of a pixel value computed from a row pitch. The pitches and track tops
// are saved with a game, so a value out of range (or not a number) saturates instead of making
// the conversion undefined.
int32_t List_Trunc(double v);

// Whether the slot holds a thumb (its rectangle is not the no-thumb rectangle).
inline bool List_Slot_HasThumb(int slot) {
    const int32_t* r = gamen_work.thumb_rect[slot];
    return !(r[0] == kListNoThumb && r[1] == kListNoThumb && r[2] == kListNoThumb && r[3] == kListNoThumb);
}
