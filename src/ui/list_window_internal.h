// Helpers shared by the list-window files; not for the screens.
#pragma once

#include <cstdint>

// Truncation toward zero of a pixel value computed from a row pitch. The pitches and track tops
// are saved with a game, so a value out of range (or not a number) saturates instead of making
// the conversion undefined.
int32_t List_Trunc(double v);
