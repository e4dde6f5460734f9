// The update phase's driver: the eighteen steps of game state 4, one call a frame.
#pragma once

constexpr int KOUSIN_STEP_LAST = 17;
// The opening pause of the first update phase of a run.
constexpr int KOUSIN_FIRST_PAUSE_MS = 1000;

// One frame of the update phase (game state 4): runs the current step, moves to the next when it
// has finished, and after the last closes the phase and starts the politics phase. Nothing while a
// screen change is pending.
void Kousin_Sinkou_Main();
