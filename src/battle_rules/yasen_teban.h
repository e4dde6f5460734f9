// The order cycle of a field battle without its screen: one order carried out at once, and the
// hand-over between the two sides' order phases.
#pragma once

#include <cstdint>

// Carries out the order of the side's acting unit against the target at once, then hands back to
// the phase that gave it; an ambush or detached unit is withdrawn afterwards.
void Yasen_Turn_Jikkou_Sikou(int8_t unit, int8_t target, uint8_t side);
// Ends the finished side's order phase: the other side's phase opens, or the end-of-turn test
// follows when both have given their orders; both sides are re-sorted.
void Yasen_Teban_Koutai(uint8_t first, uint8_t finished);
