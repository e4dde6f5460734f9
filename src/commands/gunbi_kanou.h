// Whether the acting house can carry out an armaments command now: its CP and money against the
// command's cost for the given operands, and the few marks that bar a command. The menus, the
// candidate lists and the computer houses ask it before they offer a castle, a general or a target.
#pragma once

#include <cstdint>

// 1 when the acting house can carry out command n with these operands, else 0. The target is a
// castle for 15 to 17 and a province for 28; operands a command does not read are passed as 0.
// Money exactly equal to a cost passes (the executors that need more refuse it themselves).
// Numbers outside 9 to 28, and 18, give 1.
int Gunbi_Command_Kanou(int n, int16_t general, int16_t target_general, int16_t castle, int16_t target);
