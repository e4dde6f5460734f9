// The road of each politics command: the step it opens at, its text function and the steps it
// passes through, with the timed steps in which the step back does nothing. The screen draws each
// command's text through it, and the structural test walks it against the step-back table.
#pragma once

#include <cstdint>
#include <span>

using naisei_text_draw = void (*)(int8_t step);

constexpr int NAISEI_ROAD_STEPS = 10;
constexpr int NAISEI_ROAD_NO_BACK = 3;

struct naisei_road {
    int8_t command;
    int8_t first_step;
    naisei_text_draw text;
    int8_t steps[NAISEI_ROAD_STEPS];      // the steps the command enters, -1 ends
    int8_t no_back[NAISEI_ROAD_NO_BACK];  // steps where a step back does nothing, -1 ends
};

std::span<const naisei_road> Naisei_Road_Table();
// The road of the command 1 to 22, null for any other number.
const naisei_road* Naisei_Road_Get(int command);
