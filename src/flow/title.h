// The title scene: the menu and the options screen.
#pragma once

// Draws the title menu. 1.
int Taitoru_Menu_Draw();
// Draws the options screen. 1.
int Taitoru_Option_Draw();
// Recomputes the title menu's hovered item from the pointer.
void Taitoru_Menu_Move();
// The press and the release on the title menu.
void Taitoru_Menu_LButtonDown();
void Taitoru_Menu_LButtonUp();
// The press, release and movement on the options screen.
void Taitoru_Option_LButtonDown();
void Taitoru_Option_LButtonUp();
void Taitoru_Option_Move();
// The right button on the save slots and the house choice: one screen back.
void Taitoru_RButtonDown();
