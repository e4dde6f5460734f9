// The diplomacy phase's screen.
#pragma once

#include <cstdint>

void Gaikou_Gamen_Draw();
// The press, release and drag of the diplomacy dialog.
void Gaikou_Gamen_Click();
// The right button in the diplomacy dialog, given the dialog step and the mode byte.
void Gaikou_Step_Back(int8_t step, uint8_t mode);
