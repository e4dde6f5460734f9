// The siege state machine.
#pragma once

// The frame of the siege screen by its sub-state (game state 12).
void Koujousen_State_Dispatch();
// The screen step of the sub-state (messages, waits, the end of the siege); run by the frame's
// drawing.
void Koujousen_Step_Run();
