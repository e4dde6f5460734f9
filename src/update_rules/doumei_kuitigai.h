// Alliances out of step with the allies' wars: an ally at war with a house the other ally is not
// at war with. The player is asked whether to keep the alliance; the computer houses weigh their
// friends against their enemies.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "core/kousin_types.h"
#include "core/query_list_types.h"

using doumei_kuitigai_span = std::span<doumei_kuitigai, DAIMYOUK_MAX>;

// The conflicts of the house, one per ally in play that has one, in the order of its allies.
// The count.
int Doumei_Kuitigai_List(uint8_t house, doumei_kuitigai_span pairs);
// 1 while the ally still fights a house in play that the house does not.
uint8_t Doumei_Kuitigai_Check(uint8_t house, uint8_t ally);
// Carries out the decision in the answer code of the prompt window (mes_joutai.answer): 1 breaks
// the alliance, 2 keeps it by joining the ally's wars; anything else changes nothing.
void Doumei_Kuitigai_Exec(uint8_t house, doumei_kuitigai pair);
// 1 keeps the alliance, 0 breaks it (one draw, for the threshold).
uint8_t Doumei_Keizoku_Decide(uint8_t house, uint8_t ally);
// The house's friends: its pacts, alliances and ranked ties, and the houses its allies lead; each
// once. The count.
uint8_t Daimyouk_DoumeiMikata_List(uint8_t house, daimyouk_span out);
// Every computer house in play decides its conflicts in house order; the houses that broke an
// alliance with the player's house are listed. The count.
uint8_t Doumei_ComKuitigai_Decide(daimyouk_span out);
