// The result lines of the personnel commands: the first and second report lines of the battle
// record, which the personnel screens show at their result step.
#pragma once

#include <cstdint>

constexpr int JINJI_HOUKOKU_1 = 0;  // first report line
constexpr int JINJI_HOUKOKU_2 = 1;  // second report line

// Formats into the report line (0 or 1): NUL-ended, cut at a whole character when the text would
// not fit. Any other line is reported and nothing is written.
void Jinji_Houkoku_Set(int line, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Empties the report line.
void Jinji_Houkoku_Clear(int line);
// The general's name text ("family given"); empty for no general.
void Jinji_Namae_Get(int16_t general, char* out);
// The house's name text; empty for no house.
void Jinji_IeNamae_Get(int8_t house, char* out);
