// What the computer side's order phase of a watched field battle keeps between frames: the wait
// of its attack banner, -1 while idle. Memory only.
#pragma once

#include <cstdint>

// Written by the banner step of the computer's order phase.
extern int8_t yasen_sikou_wait;
