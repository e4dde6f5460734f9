// The timeline of the opening: its picture panels, the strip through the window, the title card
// and their cues.
#pragma once

#include <cstdint>

// The numbers of the pictures the opening loads, in its load order (the start-up checks that
// they are there before the opening begins).
constexpr int MOVIE_OPENING_PICTURES = 5;
extern const int movie_opening_picture_no[MOVIE_OPENING_PICTURES];

int Movie_Opening_Start();
int Movie_Opening_Load();
void Movie_Opening_Frame(uint32_t tick);
