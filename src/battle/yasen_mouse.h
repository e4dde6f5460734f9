// The mouse on the field-battle screen.
#pragma once

// The press and the release (the held byte tells them apart: 1 a press, 255 a release).
void Yasen_Mouse_Click();
// The pointer's movement.
void Yasen_Mouse_Move();
// The right button: clears the unit selection and the pending order mark of the step.
void Yasen_Sentaku_Clear();
