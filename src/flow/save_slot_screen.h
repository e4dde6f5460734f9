// The save-slot screen: the eight slots listed for a load (sub-state 5) or a save (6), and the
// questions of the bar at the bottom (the UI step: 1 overwrite, 2 this slot, 3 go on playing, 4 the
// notice of a slot that could not be loaded).
#pragma once

// Draws the save-slot screen. 1.
int Taitoru_Slot_Draw();
// The set-ups of the load screen (scene-change code 0) and the save screen (code 11): the
// directory with the slot files' times, the pictures. 1, or 0 when the directory exists and
// cannot be read or a picture failed.
int Save_LoadGamen_Start();
int Save_SaveGamen_Start();
// Reads the directory again with the slot files' times and present flags, names turned
// forwards. 1, or 0 when the directory exists and cannot be read.
int Save_SlotJouhou_Read();
// The three question texts of the bar.
void Taitoru_Uwagaki_Kakunin();
void Taitoru_Slot_Kakunin();
void Taitoru_Zokkou_Kakunin();
// The notice of a refused load.
void Taitoru_Yomikomi_Sippai();
// After a load that failed: when the load screen is still up (the slot was refused before the
// running game changed), its bar shows the notice until either button closes it.
void Save_LoadSippai_Show();
// The press, release and movement on the save-slot screen.
void Taitoru_Slot_LButtonDown();
void Taitoru_Slot_LButtonUp();
void Taitoru_Slot_Move();
