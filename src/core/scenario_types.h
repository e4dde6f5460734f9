// The scenarios the game ships and offers.
#pragma once

constexpr int SCENARIO_MAX = 5;      // folders rhgs1 to rhgs5
constexpr int SCENARIO_OFFERED = 3;  // scenarios the new-game screen offers
