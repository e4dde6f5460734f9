// The house-information trace ("Dpmf\大名家情報.txt"): the player's house's kokudaka and the
// loyalty, experience and stipend of every general of the house. Nothing in the game calls it.
#pragma once

// Appends the block for the player's house (while the all-computer mode is on, the house that was
// the player's when it was switched on). The close result: 1 when the file was open, else 0 (also
// for a house that is none, which goes to the debug hook and opens nothing).
int DebugLog_DaimyoukJouhou_Write();
