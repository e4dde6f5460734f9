// The amount slider: a bar 200 pixels long below a command's panel, filled from the left up to
// the chosen position. Its state is the four slider cells of `gamen_work`; the slider kind says
// how the position becomes an amount.
#pragma once

#include <cstdint>

// Slider kinds.
constexpr uint8_t kSliderProportional = 0;  // full bar = maximum
constexpr uint8_t kSliderFollowAmount = 1;  // the position follows the amount (province recruiting)
constexpr uint8_t kSliderDrawOnly = 2;      // the bar is drawn only (province gun buying)
constexpr uint8_t kSliderTens = 3;          // proportional, down to a multiple of 10 (provisions)
constexpr uint8_t kSliderFromStipend = 4;   // from the chosen general's stipend up to the maximum
constexpr uint8_t kSliderPolitics = 5;      // steps of 1000 up to 30000 into the politics amount
constexpr uint8_t kSliderHundreds = 6;      // proportional, down to a multiple of 100 (strategy)

constexpr int16_t kSliderPositionMax = 200;
constexpr uint32_t kSliderPoliticsMax = 30000;

// Where every screen draws the slider, and the track a press sets the position on (inclusive).
constexpr int16_t kSliderX = 480;
constexpr int16_t kSliderY = 524;
constexpr int16_t kSliderTrackLeft = 494;
constexpr int16_t kSliderTrackRight = 704;
constexpr int16_t kSliderTrackTop = 538;
constexpr int16_t kSliderTrackBottom = 554;

// Draws the slider with its top-left corner at (x, y) from work surface 8, clamps the position
// and sets the amount by the kind; every frame of a slider step. `unused` is what the screens
// pass (the low half of the maximum). A kind above 6 draws the frame only.
void Suuryou_Slider_Set(uint8_t kind, uint16_t unused, int16_t x, int16_t y);

// A press or a held drag at (x, y): on the track it sets the position to x - 496 and the held
// byte, and returns 1; elsewhere 0.
int Suuryou_Slider_Press(int16_t x, int16_t y);
