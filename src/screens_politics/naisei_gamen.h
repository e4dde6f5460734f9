// The politics phase's screen.
#pragma once

#include <cstdint>

void Naisei_Gamen_Draw();
// The press, release and drag of the politics dialog, told apart by the held and drag flags.
void Naisei_Gamen_Click();
// The right button in the politics dialog, given the dialog step and the mode byte.
void Naisei_Step_Back(int8_t step, uint8_t mode);
