// The narrative of the slides written in vertical columns and revealed column by column, and the
// fades of the closing picture and of the whole screen.
#pragma once

#include <cstdint>

// Writes the text in vertical columns into surface 5: one column per line (line feeds split
// them, at most 40), the first line rightmost, white with a dark outline, the columns centred
// in `width` (n x 42 + 12 with fit set). x and height are not read.
void Movie_TateText_Draw(const char* text, int x, int top, int width, int height, int fit);
// Draws surface 5's text onto the back buffer column by column from the right between the start
// and end ticks: mode 0 writes each column from the top with a soft tip, mode 1 fades each in.
// Before the start nothing, after the end the whole text.
void Movie_TateText_Reveal(uint32_t tick, int start, int end, int right, int top, int width, int height,
                           int mode, int fit);
// The closing picture (surface 3) on the whole screen, rising from black over 90 ticks.
void Movie_Closing_FadeIn(uint32_t t);
// The fade-out after the frame is drawn: from tick from + 1 to from + 90 the screen darkens to
// black.
void Movie_Gamen_FadeOut(uint32_t tick, uint32_t from);
