// The relief battle during a siege: the relief army taking the field.
#pragma once

#include <cstdint>

// Kind 1: side 0's units are put aside and side 0 emptied, for the caller to write the relief
// generals in. Kind 0: the same for side 1, with the work record's generals written in, the
// relief-battle flag set and the screen change requested.
void Kassen_GozumeButai_Set(uint8_t kind);
