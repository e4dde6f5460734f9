// The band wipe between screens, the please-wait screens and the battle screen's shake.
#pragma once

#include "core/gamen_wipe.h"

// Bands and timing of the wipe.
constexpr int kWipeBandCount = 30;
constexpr int kWipeBandPitch = 20;
constexpr int kWipeClosedHeight = 24;
constexpr int kWipeCoverHeight = 20;
constexpr int kWipePause = 100;
// The height at which the game-start code draws its please-wait screen under the bands.
constexpr int kWipeOshiraseHeight = 22;

// One frame of the band wipe. 1 in the frame in which the bands have just closed.
int Gamen_Wipe_Run();

// Fills the back buffer with black.
void Gamen_Flip_Clear();
// The please-wait screen with the game start's progress; not presented.
void Gamen_Oshirase_Draw();
// The please-wait screen of the final-battle set-up.
void Kessen_Oshirase_Draw();
// An initialising line (no path reaches it).
void Gamen_Syokika_Draw();
// The shake and flash of the field-battle screen after a hit.
void Yasen_DougaWindow_Place();
