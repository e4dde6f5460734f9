// The upkeep of the army slots, the sorties and the generals' action records between phases.
#pragma once

// Clears every castle's reinforcement-lent flag (the end of the armaments phase).
void Siro_EngunFlag_Clear();
// Resets the six action pairs of every general (the end of the armaments phase).
void Busyo_KoudouKiroku_Clear();
// Empties the army slots of every house and the sortie table.
void Gun_Slot_Clear();
