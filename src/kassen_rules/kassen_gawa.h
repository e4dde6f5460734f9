// The sides of a battle as the siege keeps them: a general's estimated strength and the removal of
// a unit from a side.
#pragma once

#include <cstdint>

// The soldiers a general would bring, as estimated from his own soldiers and, when he is the lord
// of his residence castle, its garrison; two fresh draws each call. Held at 65,535.
uint16_t Busyo_Heisuu_Mitumori(int16_t general);
// Removes the side's unit: the units after it move up, the count falls by one (the former last
// entry keeps its bytes), and the side's commanders are chosen again.
void Kassen_Butai_Sakujo(int side, int unit);
