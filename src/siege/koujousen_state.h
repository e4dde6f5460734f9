// The siege state machine.
#pragma once

// The frame of the siege screen by its sub-state (game state 12): at most one logic step, then the
// frame drawn (which runs the screen step).
void Koujousen_State_Dispatch();
// The screen step of the sub-state: the messages, their waits and the end of the siege ('A', 'F',
// 'G', 'H', 'J', 'L', 'P', 'V', 'W'); the other sub-states do nothing here. Called by the frame's
// drawing after the panels.
void Koujousen_Step_Run();
