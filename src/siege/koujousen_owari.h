// The end of a shown siege: the work after the outcome has been shown, the retreat results one
// by one, the recruiting and entering that follow a capture, and the leaving of the siege.
#pragma once

#include <cstdint>

// The end work of step 'H' once its outcome has stood: by the player's side and the outcome
// step, the fates, the aftermath, the capture and the disposal of the generals, then the retreat
// results ('J'), the recruiting ('W'), the entering ('V'), the negotiation ('P') or the end.
void Koujousen_Owari_Run();
// The retreat results: step 'J' on the first result still to show, or at once what follows them.
void Koujousen_TaikyakuKekka_Kaisi();
// The result on show has stood its time: the next one, or what follows the last.
void Koujousen_TaikyakuKekka_Tugi();
// Leaves the siege: the outcome for the history, the request of the screen after the battle, the
// closing history record and, when the player defended, the acting house given back and, in the
// battle rounds, the battle cursor moved on once. `otita` 1 when the castle fell.
void Koujousen_Saru(bool otita);
