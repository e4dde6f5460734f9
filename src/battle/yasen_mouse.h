// The mouse on the field-battle screen.
#pragma once

#include <cstdint>

// The press and the release (the held byte tells them apart: 1 a press, 255 a release).
void Yasen_Mouse_Click();
// The pointer's movement.
void Yasen_Mouse_Move();
// The right button: clears the unit selection and the pending order mark of the step.
void Yasen_Sentaku_Clear();
// Once a frame: the unit list the wheel scrolls (the pointer over a list of more than 8 units).
void Yasen_ListWheel_Set();

// The bottom bar's four buttons: all released; pointed under the pointer's x; the pointed one
// carried out.
void Yasen_BarButton_Clear();
void Yasen_BarButton_Hover(int16_t x);
void Yasen_BarButton_Kettei();
// The Yes and No buttons under the pointer pressed; in the player's phase only the end of phase.
void Yasen_YesNo_Hit();
void Yasen_YesNoJoutai_Hit();
