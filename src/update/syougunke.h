// The shogun's house in the update phase.
#pragma once

// The lists offered for the castle gift to the shogun's house: mode 0 the provinces of the
// player's castles that may be given (the work province list and the offered provinces), mode 1
// the castles of the chosen province (the work castle list and the offered castles).
void Syougunke_Siro_List(int mode);
