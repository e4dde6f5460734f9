// The title scene: the menu and the options screen.
#pragma once

// The help texts of the rule switches on the options screen: per switch byte 0 to 7, three
// NUL-padded lines. Only entries 3, 4 and 6 are shown.
constexpr int kRuleSetumeiCount = 8;
constexpr int kRuleSetumeiLines = 3;
constexpr int kRuleSetumeiLen = 70;
extern const char rule_setumei_table[kRuleSetumeiCount][kRuleSetumeiLines][kRuleSetumeiLen];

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
