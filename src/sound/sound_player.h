// The one sound player: the audio device, two streaming channels, 26 effect slots and the worker
// thread that refills the streams. The rest of the game reaches it through free functions.
#pragma once

#include <cstdint>

// Creates the one sound player (nothing opened yet). 1.
int Sound_Player_Construct();
// Opens the audio device for the window and starts the worker. 1 or 0.
int Sound_Player_Init(uint32_t window);
// Stops both channels, stops and joins the worker and releases the device; the player itself
// stays. Safe when the player was never constructed or initialised.
void Sound_Player_Close();
