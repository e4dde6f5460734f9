// The acting order and the house-turn loop.
#pragma once

// The house-turn step of the phase states (5 to 8, 10, 11).
void Teban_Frame();
// Moves from game state 20 to the battles from the army slots.
void Teban_KassenPhase_Set();
