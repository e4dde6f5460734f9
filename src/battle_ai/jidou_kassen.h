// Battles fought without their screen.
#pragma once

// The frame of an unwatched field battle.
void Yasen_Jidou_Main();
// The frame of an unwatched siege.
void Koujousen_Jidou_Main();
// Recomputes the battle units when a battle scene is re-entered; 1 when a field battle resumes.
int Kassen_Butai_Saikeisan();
