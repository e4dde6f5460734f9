// The castle the shogun's house is granted: the capital's castle, which a protector ruling the
// capital grants first, and the lists of the player's castle gift.
#pragma once

#include <cstdint>

// The capital's castle, which a protector ruling the capital grants first.
constexpr int16_t SYOUGUNKE_SIRO = 310;

// The lists offered for the castle gift to the shogun's house: mode 0 the provinces of the
// player's castles that may be given (the work province list and the offered provinces), mode 1
// the castles of the chosen province (the work castle list and the offered castles).
void Syougunke_Siro_List(int mode);

// The capital's province.
constexpr int8_t SYOUGUNKE_SYUTO_KUNI = 30;

// Castle 310 when the house rules the capital and holds it under its head outside its main castle
// (then it is the castle granted).
bool Syougunke_Syutojou_Kenjou(int8_t house);
