// The switch of the house the player plays: a rebellion, a takeover or an overthrow can hand the
// player another house, and a change of rank gives the player's house another look.
#pragma once

#include <cstdint>

// Makes the house the player's and loads the frame kit (surface 0) and the wall of its rank. 1, or
// 0 for an id that names no house (nothing changes) or a picture that failed to load (which ends
// the program, as every failed load of a picture set does).
int Player_Daimyouk_Kirikae(int8_t house);
