// The new-game house choice.
#pragma once

// Draws the house-choice screen. 1.
int Taitoru_Daimyouk_Select();
// The movement (and the press) and the release on the house choice.
void Taitoru_NewGame_Move();
void Taitoru_NewGame_LButtonUp();
