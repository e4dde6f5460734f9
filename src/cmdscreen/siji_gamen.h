// The whole command screen.
#pragma once

// Draws the command screen (map area, panels, bottom bar) of game states 4 to 20.
void Siji_Gamen_Draw();
// The screen shown while the computer prepares its turn.
void Siji_SikouJunbi_Draw();
// The bottom bar and its buttons, by game state.
void Siji_SitaPanel_Draw();
