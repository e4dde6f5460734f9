// The house status bar of the command screen's top bar.
#pragma once

// Draws the status bar of the player's house on the top bar.
void Siji_DaimyoukBar_Draw();
