// The acting order and the house-turn loop.
#pragma once

// The house-turn step of the phase states (5 to 8, 10, 11).
void Teban_Frame();
// Moves from game state 20 to the battles from the army slots.
void Teban_KassenPhase_Set();
// Ends the acting house's turn and hands the turn to the next house; after the last house, the
// clean-ups of the phase and the switch to the next. The end-of-phase button and the system
// pop-up call it.
void Teban_Next();
