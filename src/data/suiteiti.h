// Estimates and grades of generals and castles.
#pragma once

#include <cstdint>

// One stage of the start-of-game set-up; 1 after the last stage, else 0. The progress word of the
// command work record goes 20, 40, 60, 80, 100.
int Suiteiti_Syokika_Run();
