// The houses at the end of the update phase: ranks, income, the shown kokudaka, ruined houses,
// command points and guard troops.
#pragma once

// Stores every house's shown kokudaka (in units of 10,000 koku) from the kokudaka of its castles:
// rounded for the player's house, blurred by a random draw for the others. Houses that are extinct
// or hold no castle keep theirs.
void Daimyouk_HyoujiKokudaka_Set();
