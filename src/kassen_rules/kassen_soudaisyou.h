// Whether a side's commander is still in the field.
#pragma once

// Kind 0 (side 0) and 1 (side 1): 0 when a unit of the side led by its commander is routed or
// fallen; 2 and 3 the same leaving the side's split unit out; 4: 0 only when kinds 2 and 3 both
// find their commander out; any other kind 1.
int Kassen_SoudaisyouBuji_Check(int kind);
