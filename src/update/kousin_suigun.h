// Update step 5: the naval battles of the sea areas, one area a frame, each result shown as a line
// over the event picture with the two houses' provinces highlighted.
#pragma once

#include <cstdint>

// One frame of the step; 1 after the last area, else 0.
uint8_t Kousin_Suigun_Main();
// One frame of the results of the area being shown: 1 when every result has been shown.
uint8_t Suigun_Kekka_Disp(uint8_t area);
