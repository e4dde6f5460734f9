// The save-slot screen.
#pragma once

// Draws the save-slot screen. 1.
int Taitoru_Slot_Draw();
