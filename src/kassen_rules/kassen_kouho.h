// The player's generals at a castle who are free to take the field.
#pragma once

#include <cstdint>

// Fills the work general list with the player's generals at the castle who are free: not attached
// to another general, not committed this turn and not acted this turn (from the house's candidate
// generals, rebuilt outside any phase).
void Siro_SyutujinKouho_List(int16_t castle);
