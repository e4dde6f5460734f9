// The personnel commands 10 to 19 of the player's house.
#pragma once

// Writes the menu state of 10 to 19: greyed (2) when not available, else enabled (0).
void Jinji_Menu_Set();
// Builds the personnel dialog's candidate list of the step.
void Jinji_Taisyou_Hyouka(int step);
