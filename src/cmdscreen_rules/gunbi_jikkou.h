// The dispatch of a confirmed armaments command to its executor.
#pragma once

#include <cstdint>

// Runs armaments command n with the choices of the work records: recruiting with its second-pass
// flag, the guns purchase's first pass while that flag is 0 and its hand-out afterwards, and every
// other command's executor; nothing for 18 or numbers outside 9 to 28. Answers what the command
// screen must refresh now that the executor has returned (gunbi_gamen_kousin bits, 0 nothing).
uint8_t Gunbi_Command_Jikkou(int n);
