// Event message windows: the prompt line, the Yes/No and three-button windows, the choice lists.
#pragma once

// Writes a text cut at each "$" into at most three pieces, joined on one line at (x, y), in white
// with font 1. `spare` is not read.
void Mes_DollarText_Out(const char* text, int spare, int x, int y);
// Draws a message on the prompt line at (6, 580); "$" separates its up to three parts.
void Mes_Text_Disp(const char* text);
// The question of the chosen system command on the prompt line.
void System_Kakunin_Text();
