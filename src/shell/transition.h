// Screen transitions: the band wipe, the set-ups of the scene-change codes and the please-wait
// screens.
#pragma once

// One step of the pending screen change.
void Gamen_Kirikae_Syori();
// The please-wait screen of the final-battle set-up.
void Kessen_Oshirase_Draw();
// The shake and flash of the field-battle screen after a hit.
void Yasen_DougaWindow_Place();
// Enters the options screen (scene-change code 4).
void Taitoru_Option_Start();
