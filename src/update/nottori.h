// Takeovers (御家乗っ取り) and house coups (御家騒動). In a takeover a vassal clan whose leader far
// outshines the house's ablest seizes most of the house as a new house in a free slot, and the old
// house, left its main castle and its heirs' castles, follows the new one. In a coup an heir who
// outshines an ageing head deposes him. Both are decided for every house in play.
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "core/kousin_types.h"

using nottori_span = std::span<nottori_pair, DAIMYOUK_MAX>;
using soudou_span = std::span<soudou_pair, DAIMYOUK_MAX>;

// Decides and carries out the takeovers of the turn, house by house while a slot is free; lists
// them (cleared first).
void Nottori_List(nottori_span list);
// The clan that takes the house over this turn, or -1 (draws: one per vassal clan, then, with a
// candidate, the power test and the final chance).
int16_t Nottori_BushoG_Sentaku(int8_t house);
// The clan becomes house new_house and takes the old house's castles but its main castle and its
// heirs', its clans and its captains; the old house follows the new one. The player who played
// the old house plays on as the new one.
void Nottori_Exec(int8_t old_house, int8_t new_house, int16_t group);

// Decides and carries out the coups of the turn, in house order; lists them (cleared first).
void OieSoudou_List(soudou_span list);
// Whether an heir stands ready to depose the head.
bool OieSoudou_Hantei(int8_t house);
// The head leaves play without a successor and the first active heir takes his place; the
// house's pacts, goodwill and loyalty suffer. The deposed head.
int16_t OieSoudou_Exec(int8_t house);
