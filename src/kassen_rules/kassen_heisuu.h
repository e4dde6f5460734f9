// The soldiers and morale a unit brings into a battle: the general's own troops and those of his
// attached generals, and the castles, house guard and house castle he draws on.
#pragma once

#include <cstdint>

// Side 0 of a field battle started by an uprising (origin 1) brings at most this many soldiers.
constexpr uint16_t kIkkiYasenHeisuuJougen = 500;
constexpr uint16_t kButaiHeisuuJougen = 60000;

// Soldiers at start and morale of unit `unit` (an entry 0 to 12 of the side, whatever the side's
// count) from its general; the unit's rally castle and the battle castle are read.
void Kassen_Butai_Heisuu_Keisan(int side, int unit);
