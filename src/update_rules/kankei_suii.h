// Relations over the turns: marriages that end, goodwill drifting toward its baseline, grudges
// fading, and grudges that outgrow goodwill turning into sworn enmity (or, between coalition
// members, into a truce).
#pragma once

#include <cstdint>
#include <span>

#include "core/daimyouk_types.h"
#include "core/kousin_types.h"

using kankei_henka_span = std::span<kankei_henka, DAIMYOUK_MAX>;

// The marriages of the house with every house in play above it that end this turn (a draw
// modulo 2000 below the marriage counter), ended in both cells and listed. The count.
int Konin_Syuuryou_List(uint8_t house, kankei_henka_span pairs);
// For every pair of houses not extinct: goodwill one step toward its baseline, and the marriage
// counter up by 2 (at most 250).
void Kankei_Suii_Exec();
// For every pair of houses not extinct, lower house first: the grudge falls by a draw of 0 to 3.
void Wadakamari_Gensyou_Exec();
// The house's changes of enmity with every house in play above it: sworn enmity ends once goodwill
// exceeds the grudge (flag 0); war or no tie whose goodwill falls below the grudge becomes sworn
// enmity (flag 1), or, when both houses are coalition members, no tie (flag 0, listed only when
// it was war). The count.
int Wadakamari_Henka_List(uint8_t house, kankei_henka_span triples);
