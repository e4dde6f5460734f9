// The surrendered generals the winner of an opened castle takes in.
#pragma once

// Keeps in the surrendered list only the generals of the work list, with their marks.
void Koujousen_KousanList_Seiri();
