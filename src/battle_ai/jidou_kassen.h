// Battles fought without their screen.
#pragma once

// The frame of an unwatched field battle.
void Yasen_Jidou_Main();
// The frame of an unwatched siege.
void Koujousen_Jidou_Main();
