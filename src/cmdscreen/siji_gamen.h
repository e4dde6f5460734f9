// The whole command screen: the main screen of a game in progress, composed every frame.
#pragma once

// Draws the top bar (date, phase tab, figures, title), the map area with its marks or the label
// of the castle under the pointer, the right-hand panel while it shows a castle, the bottom bar
// and the computer-turn notice. The frame handlers of the states that show the main screen call
// it first and draw their own layer over it.
void Siji_Gamen_Draw();
