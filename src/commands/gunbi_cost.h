// The cost the armaments screens show and test for the command in progress.
#pragma once

// Writes the CP byte and the money of armaments command n for the selection of the work records
// into the armaments cost cells of the candidate lists (siji_kouho). 駐留解除 costs 1 CP and no
// money, as its executor charges. Writes nothing for 18, for numbers outside 9 to 28, or when the
// castle, general or target the command is priced by is none.
void Gunbi_Cost_Set(int n);
