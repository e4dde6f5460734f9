// The save-slot screen.
#pragma once

// Draws the save-slot screen. 1.
int Taitoru_Slot_Draw();
// The set-ups of the load screen (scene-change code 0) and the save screen (code 11). 1 or 0.
int Save_LoadGamen_Start();
int Save_SaveGamen_Start();
// The press, release and movement on the save-slot screen.
void Taitoru_Slot_LButtonDown();
void Taitoru_Slot_LButtonUp();
void Taitoru_Slot_Move();
