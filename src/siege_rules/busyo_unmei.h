// The fates of the generals who fell in a battle.
#pragma once

// The fate of the general of unit `unit` the moment he falls in a field battle: f 0 for a unit of
// side 1, 1 for a unit of side 0.
void Yasen_Busyo_Unmei(int f, int unit);
