// The field-battle screen.
#pragma once

void Yasen_Gamen_Draw();
// Switches to the field battle (game state 9, sub-state 21) and loads its frame kit and unit
// marks: 1, or 0 after a failed load (which has destroyed the window).
int Yasen_Gamen_Init();
// The places of the bottom bar's buttons (the field battle's screen sets them when it opens).
void Yasen_BarButton_Iti_Set();
// The battle screen's part of the opening: the bar buttons' places, the two unit lists' scroll
// thumbs and the battle map's view.
void Yasen_KaisenGamen_Set();
// The scroll thumbs of the two unit lists (side 1's at x 370, side 0's at x 770), after their
// units changed.
void Yasen_ButaiListThumb_Set();
