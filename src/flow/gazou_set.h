// The scene picture sets that compose the whole-country map's province pieces or load the field
// battle's map. Each set returns 1, or 0 after a failed load (which has destroyed the window).
#pragma once

int Gazou_SlotGamen_Load();
int Gazou_NewGame_Load();
int Gazou_NewGame2_Reload();
int Gazou_ZenkokuMap_Load();
int Yasen_Gazou_Reload();
int Kousin_Gazou_Reload();
int Gazou_Map_Load();
int Gazou_Map2_Load();
int Gazou_Movie_Reload();
