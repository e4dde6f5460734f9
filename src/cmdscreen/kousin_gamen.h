// The command screen under the update phase's drawings, kept from frame to frame: a frame that only
// waits (an event picture or a result line up for a while, the map under it unchanged) draws
// nothing when the screen still shows what the last frame composed.
#pragma once

// The command screen of an update-phase frame through `draw` (the frame's drawing of it), or left
// as the last frame composed it when it would be drawn from the same inputs (gfx/gamen_kept.h);
// Gamen_Kept_End closes the frame.
void Kousin_Gamen_Begin(void (*draw)());
