// Time. Game code gets time only through here.
#pragma once

#include <cstdint>

namespace plat {

// Milliseconds of the system timer; wraps every 2^32 ms. Compare stamps with signed differences.
uint32_t ms_now();

// Ends a frame: returns once the timer has reached `deadline` (signed comparison). The real
// back-end sleeps to about 1 ms before the deadline and then spins the rest; the headless clock
// jumps to the deadline. A deadline already passed returns at once.
void frame_wait_until(uint32_t deadline);

// Seconds since the epoch, for seeding.
int64_t calendar_seconds();

// Microseconds of the real monotonic clock, whichever back-end runs: for measuring how long the
// work takes (benchmarks, the headless driver's timing). The game's own timing uses ms_now.
uint64_t real_us_now();

}  // namespace plat
