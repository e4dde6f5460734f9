// The date lines the screens draw.
#pragma once

#include <cstdint>

// Draws the date line of the game screens (font 1, white).
void Koyomi_KisetsuHiduke_Draw(uint16_t year, uint8_t turn, int x, int y);
// Draws the date line of the new-game screen: the era year of the date, the era name of `sys`.
void Koyomi_KisetsuHiduke_DrawTaitoru(uint16_t year, uint8_t turn, int x, int y);
// Draws the date line of a save slot in the colour given (font 1).
void Koyomi_Hiduke_Draw(uint16_t year, uint8_t turn, int x, int y, int r, int g, int b);
