// The update phase's frame.
#pragma once

// One frame of the update phase's steps (game state 4).
void Kousin_Sinkou_Main();
