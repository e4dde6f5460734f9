// The interim behaviour the game keeps playing on until the battle scripts are re-pointed at the
// computer's real routines; the seam tables' game defaults point here meanwhile.
#pragma once

#include <cstdint>

#include "battle_ai/jidou_kassen.h"

// A battle without its screen ends unfought in the frame it is handed over: its entry emptied,
// no history record, no aftermath, no wait.
void Yasen_Jidou_Main_Kari();
void Koujousen_Jidou_Main_Kari();
// The update phase's uprising siege is not fought (0, the castle held), nor the event field battle
// (2, undecided).
uint8_t Koujousen_Jiken_Kaisi_Kari(int16_t castle, int16_t general);
uint8_t Yasen_Jiken_Kaisi_Kari(int8_t house, jiken_kassen_list defenders, jiken_kassen_list attackers,
                               int16_t castle_a, int16_t castle_b);
// Update step 5 done at once: no naval battle, sea rights as they stand.
uint8_t Kousin_Suigun_Main_Kari();
