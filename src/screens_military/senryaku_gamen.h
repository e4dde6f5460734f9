// The strategy phase's screen.
#pragma once

#include <cstdint>

void Senryaku_Phase_Frame();
// The press, release and drag of the strategy dialog.
void Senryaku_Gamen_Click();
// The right button in the strategy dialog, given the dialog step.
void Senryaku_Step_Back(int8_t step);
