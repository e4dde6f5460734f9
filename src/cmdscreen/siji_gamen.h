// The whole command screen.
#pragma once

// Draws the command screen (map area, panels, bottom bar) of game states 4 to 20.
void Siji_Gamen_Draw();
