// Battles fought without their screen.
#pragma once

#include <cstdint>
#include <span>

#include "core/kousin_types.h"

// The most steps an unwatched field battle or siege takes; a run that reaches it ends undecided
// (the castle not taken) and the debug hook is told. Sound battles end far below it.
constexpr int kYasenJidouStepMax = 50000;
constexpr int kKoujouJidouStepMax = 2000;

// The frame of an unwatched field battle: the battle fought on the first frame, then two seconds
// of waiting before the battle phase goes on, asked each frame of the frame that runs the battle
// (kassen_youkyuu), which calls Yasen_Jidou_Owari once the wait is over; a field battle won by the
// side that marched hands over to the siege at once, asking no wait.
void Yasen_Jidou_Main();
// The wait after an unwatched field battle is over: the battle phase goes on (game state 11 for the
// army slots, else 10).
void Yasen_Jidou_Owari();
// The frame of an unwatched siege: fought on the first frame, then the wait asked as above.
void Koujousen_Jidou_Main();
// The wait after an unwatched siege is over: the battle phase goes on.
void Koujousen_Jidou_Owari();
// Fights the formed-to-be field battle (sub-state 21) to its end: 1 for an event's battle, else 0.
int Yasen_Jidou_Sinkou();
// Fights the siege (sub-state '<') to its end and frees its entry; 1.
int Koujousen_Jidou_Sinkou();
// The set-up of an unwatched siege (sub-state '<').
void Koujousen_Jidou_Kaisi();
// The end work of an unwatched siege by its outcome, and its history record.
void Koujousen_Jidou_Syuuryou();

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
