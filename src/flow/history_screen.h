// The history files and the history viewer.
#pragma once

#include <cstdint>

// The frame of the history screen in the ending scene.
void Ayumi_Gamen();
// Appends the turn's record to the turn history file; 1.
int Ayumi_Turn_Kiroku();
// The press, release and movement on the history screen, at the pointer's position.
void Ayumi_LButtonDown(int16_t x, int16_t y);
void Ayumi_LButtonUp(int16_t x, int16_t y);
void Ayumi_MouseMove(int16_t x, int16_t y);
