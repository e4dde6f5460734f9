// The dispatch of a confirmed armaments command to its executor.
#pragma once

// Runs armaments command n with the choices of the work records; nothing for 18 or numbers
// outside 9 to 28.
void Gunbi_Command_Jikkou(int n);
