// The title at the right end of the command screen's top bar: the name of the open command, or
// "第２インパルス" in the second strategy impulse.
#pragma once

// The name of the chosen command, centred on x 746 at y 6 (font 2, white); drawn only for the
// player's own open command (not in the update phase, nor while a proposal waits in diplomacy).
void Siji_CommandTitle_Draw();
// "第２インパルス" at (704, 6) in the second impulse while no dialog is open and the player acts.
void Siji_ImpulseTitle_Draw();
