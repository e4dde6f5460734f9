// The new-game house choice.
#pragma once

#include <cstdint>

// Draws the house-choice screen. 1.
int Taitoru_Daimyouk_Select();
// Draws the top panel's figures of the chosen house in the province of its main castle.
void Taitoru_DaimyoukPanel_Draw();
// 1 when the province holds the main castle of a house 0 to 99 that is not extinct, else 0.
int Taitoru_Kuni_Hit(int8_t province);
// The movement (and the press) and the release on the house choice.
void Taitoru_NewGame_Move();
void Taitoru_NewGame_LButtonUp();
// Chooses row `row` of the province's list of houses as a release on it does: the player's and the
// acting house, the kit of its rank, its main castle's province shown, the province figures. The
// house chosen, -1 when the row holds none (nothing changes then).
int8_t Taitoru_DaimyoukRow_Choose(int row);
