// The computer side of a field battle the player watches: its formation and its detached and
// ambush units, its temporary units, and its order phase.
#pragma once

#include <cstdint>

// Mode 0 the stance, 1 the formation, 3 the detached and ambush units.
void Yasen_Sikou_Haichi(uint8_t mode);
void Kassen_RinjiButai_SikouHensei();
// One frame of side 1's order phase (sub-state 30).
void Yasen_Sikou_Turn();
