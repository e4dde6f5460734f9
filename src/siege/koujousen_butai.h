// The siege units.
#pragma once

// Orders the siege units of a side and caps the side at 12 units.
void Koujousen_Butai_Seiretsu(int side);
