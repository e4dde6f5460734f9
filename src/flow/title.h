// The title scene: the menu and the options screen.
#pragma once

// Draws the title menu. 1.
int Taitoru_Menu_Draw();
// Draws the options screen. 1.
int Taitoru_Option_Draw();
