// The launch of the battles of the battle phases: game state 10 launches the general groups'
// sorties, game state 11 the houses' army slots, one battle at a time. A battle of the player's
// house is announced and then shown; any other is handed to the battle AI at once.
#pragma once

#include <cstdint>

// The announcements of the battle just launched (sub-state 104) or the next launch of the acting
// house (sub-state 103, army slots only in game state 11); once a frame.
void Kassen_Syutujin_Run();
// Launches the next battle from the house's army slots: 1 when one was launched (or handed to the
// player), 0 when the house has none left or a battle is in progress. In the all-computer mode
// every house launches as a computer house.
int Kassen_Syutujin_Start(int8_t house);
// Launches the next battle of the current sortie pass (the entry is not read): 1 when one was
// launched or a record without a castle emptied, 0 at the end of a pass; the end of the second
// pass switches to the army slots' battles (game state 11) with the first house of the order
// acting.
int Kassen_SyutujinList_Start(int16_t entry);
// Back from a battle the player watched: the acting house returns to the attacker when the player
// defended, and the screen change to the battle phase is requested.
void Kassen_Gamen_Modoru();
