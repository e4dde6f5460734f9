// The diplomacy phase's screen: the player's diplomacy dialog, and the computer houses' acts
// announced to the player or shown as news.
#pragma once

#include <cstdint>

// Draws the dialog layer of the frame: the information screen, the system question, the dialog's
// step, or the announcement of a computer house's act.
void Gaikou_Gamen_Draw();
// The press, release and drag of the diplomacy dialog, told apart by the held and drag flags.
void Gaikou_Gamen_Click();
// The right button in the diplomacy dialog, given the dialog step and the side.
void Gaikou_Step_Back(int8_t step, uint8_t side);
// The dialog's step: its frame and scroll bars, the timed steps, the text of the command's target
// kind and the cover of a Yes button that is not live.
void Gaikou_Step_Draw(int8_t number, int8_t step);
// The fief change's panel at steps 10 and 11.
void Gaikou_Kunigae_Draw(int8_t step);
// Which of the fief change's lists the wheel scrolls, from the pointer.
void Gaikou_WheelTaisyou_Set();
