// The launch of the battles of the battle phases (game states 10 and 11).
#pragma once

#include <cstdint>

// The launch the player watches.
void Kassen_Syutujin_Run();
// Launches the next battle from the house's army slots; 0 when the house has nothing left to
// launch (its battle turn is done).
int Kassen_Syutujin_Start(int8_t house);
// Launches the next battle of the sortie list from the given entry; 0 when none is left.
int Kassen_SyutujinList_Start(int16_t entry);
