// Bitmap loading and the scene picture sets. Each set returns 1, or 0 after a failed load (which
// has destroyed the window unless the set ignores it).
#pragma once

#include <cstdint>

// The East-camp house the ending texts compare with the player's house; 255 none (nothing sets
// it, so the ending always names the West camp).
extern uint8_t tougun_daimyou;

int Gazou_Taitoru_Reload();
int Gazou_NewGame_Load();
int Gazou_NewGame2_Reload();
int Yasen_Gazou_Reload();
int Koujousen_Gazou_Reload();
int Kousin_Gazou_Reload();
int Gazou_Movie_Reload();
