// The new-game house choice.
#pragma once

// Draws the house-choice screen. 1.
int Taitoru_Daimyouk_Select();
