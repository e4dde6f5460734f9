// The naval battles of the update phase.
#pragma once

#include <cstdint>

// Update step 5: the naval battles of the sea areas, one area a frame; 1 after the last area.
uint8_t Kousin_Suigun_Main();
