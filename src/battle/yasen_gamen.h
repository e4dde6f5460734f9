// The field-battle screen.
#pragma once

void Yasen_Gamen_Draw();
// Switches to the field battle (game state 9, sub-state 21) and loads its pictures.
void Yasen_Gamen_Init();
