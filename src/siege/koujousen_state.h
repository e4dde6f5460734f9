// The siege state machine.
#pragma once

// The frame of the siege screen by its sub-state (game state 12).
void Koujousen_State_Dispatch();
