// The logic steps of the siege's state machine that the shown and the unwatched sieges share:
// before the first turn, the choice of the action, after the action, one more assault.
#pragma once

#include <cstdint>

// Step 'D': the temporary-unit offer ('d', step 'e') when the player's house attacks, else '='.
void Koujousen_Kaisi_Kettei();
// Step '>': the computer attacker chooses; once an action stands, 'A' with siji_step 0. Nothing
// while a screen change waits. Answers the effect slot the choice sounds (17 assault, 18
// encirclement, 19 stratagem), 0 for none, for the screen to play.
int Koujousen_Koudou_Sentaku();
// Step 'B': the next turn, a relief army or the end of the siege.
void Koujousen_TugiStep_Kettei();
// Step 'E': one more assault (for a battle of the army slots, when the coin says so), else 'C'.
// Answers as Koujousen_Koudou_Sentaku.
int Koujousen_Kyousyuu_Kettei();
// The coin flip of one more assault: 1 when a draw is odd. The byte is not read.
int Koujousen_Kyousyuu_Hantei(uint8_t unused);
