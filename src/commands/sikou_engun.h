// Reinforcements in the strategy phase: which house may ask which, whether the asked house agrees,
// the generals it lends into the requester's reinforcement record (core/engun_haken.h), the
// friendship the lending earns, and a computer house's request, which may put the question to the
// player's house; and the record's clear.
#pragma once

#include <cstdint>

// 1 when house A may ask house B (by the kind and friendship of A's relation cell toward B).
int Engun_Irai_Kanou(int8_t requester, int8_t asked);
// 1 when the asked house agrees. When the player's house asks, the asked house may draw; a computer
// house's request is decided without a draw.
int Engun_Oujiru_Hantei(int8_t requester, int8_t asked);
// The asked house picks up to six generals into the requester's record and marks them sent; 1 when
// at least one was found.
int Engun_Busyo_Sentei(int8_t requester, int8_t asked);
// The player's house agreed to the requester's request: the generals marked on the answer list go
// into the requester's record, with the friendship, taken-part marks and command points it costs.
void Engun_Haken_Kiroku(int8_t player, int8_t requester);
// A computer house's request in its strategy turn; when the player's house is asked, the answer is
// prepared (prompt 10, the answer list, the castle) and the turn is held for it.
void Sikou_Engun_Irai(int8_t house);
// The sender's friendship toward the requester grows with the generals and soldiers lent.
void Engun_Yuukou_Zouka(int8_t sender, int8_t requester);
// The answer list of the player's house for the requester: the chosen castle goes to
// siji_sagyou.attack_castle (-1 none), the qualifying generals to siji_sagyou.busyo_list.
void Engun_PlayerKouho_Make(int8_t player, int8_t requester);
// Empties the house's reinforcement record.
void Engun_Kiroku_Clear(int8_t house);
