// Event message windows: the prompt line, the Yes/No and three-button windows, the choice lists,
// and the one timer of the timed messages.
#pragma once

#include <cstdint>

// Writes a text cut at each "$" into at most three pieces, joined on one line at (x, y), in white
// with font 1. `spare` is not read.
void Mes_DollarText_Out(const char* text, int spare, int x, int y);
// Draws a message on the prompt line at (6, 580); "$" separates its up to three parts.
void Mes_Text_Disp(const char* text);
// The question of the chosen system command on the prompt line.
void System_Kakunin_Text();

// The message timer, one for every caller. With restart 1 the wait starts now. True once more
// than `ms` milliseconds have passed since the start (exactly `ms` is not yet enough); while the
// left button is held the wait counts as 0 ms, and in the all-computer mode it is over at once.
bool Time_Wait(uint8_t restart, int ms);
