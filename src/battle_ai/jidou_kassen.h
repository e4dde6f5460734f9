// Battles fought without their screen.
#pragma once

#include <cstdint>
#include <span>

#include "core/kousin_types.h"

// The frame of an unwatched field battle.
void Yasen_Jidou_Main();
// The frame of an unwatched siege.
void Koujousen_Jidou_Main();

using jiken_kassen_list = std::span<const int16_t, JIKEN_KASSEN_BUSYO_MAX>;

// The siege of the castle by the uprising force the general leads. At a castle of the player's
// house the siege is handed to its screen and the outcome is left in the battle record; otherwise
// it is fought at once: 1 when the castle fell (its owner or ruling group changed), else 0.
uint8_t Koujousen_Jiken_Kaisi(int16_t castle, int16_t general);
// The field battle of two parties of one house: the house's side (defenders, at castle_a) against
// the other (attackers, from castle_b). For the player's house it is handed to the battle screen
// (0, the outcome left in the battle record); otherwise fought at once: 0 the house won, 1 the
// attackers won, 2 undecided (also for a bad id).
uint8_t Yasen_Jiken_Kaisi(int8_t house, jiken_kassen_list defenders, jiken_kassen_list attackers,
                          int16_t castle_a, int16_t castle_b);
