// The mouse on the siege screen.
#pragma once

#include <cstdint>

// The press: the pressed marks the screen steps draw.
void Koujousen_Mouse_Down();
// The release at the pointer's position: the answer or choice of the sub-state.
void Koujousen_Mouse_Click(int16_t x, int16_t y);
// The move while the button is held: the pressed marks follow the pointer.
void Koujousen_Mouse_Move();

// Every action button that is not unavailable released; then the first available one whose x
// range, as the button is drawn, holds x pressed (with the click sound). y is not read.
void Koujousen_KoudouButton_Hit(int16_t x, int16_t y);
// In 'V' the marks of the entering side's units, in 'W' those of the surrendered generals: all set,
// or all cleared.
void Koujousen_ZenSentaku_Set();
void Koujousen_ZenSentaku_Clear();
// In 'V' with the player attacking: the unit row under the pointer toggles its mark.
void Koujousen_ListRow_Toggle(int16_t x, int16_t y);
