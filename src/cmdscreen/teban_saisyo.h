// The acting order as the command screen meets it: the first house still to act begins its turn,
// and whether the player's house has yet to act.
#pragma once

// The first house of the acting order that has not acted begins its turn (-1 when none): a
// computer house from its first army slot, the player's with his castle marks rebuilt.
void Teban_Saisyo_Set();
// 1 while the player's house stands in the order and has not acted yet, else 0.
int Teban_Jike_Mikoudou();
