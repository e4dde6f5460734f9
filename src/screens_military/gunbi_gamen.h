// The armaments phase's screen.
#pragma once

#include <cstdint>

void Gunbi_Phase_Frame();
// The press, release and drag of the armaments dialog, told apart by the held and drag flags.
void Gunbi_Gamen_Click();
// The right button in the armaments dialog, given the dialog step and the mode byte.
void Gunbi_Step_Back(int8_t step, uint8_t mode);
