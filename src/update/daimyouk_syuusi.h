// House finances: the yearly rice income of a house, which the harvest turn adds to its funds,
// the computer houses budget with and the command screen's top bar shows.
#pragma once

#include <cstdint>

// The yearly rice income of the house from the castles its head holds as lord; a computer
// house's is raised by a fifth. 0 for an id outside the table.
uint32_t Daimyouk_Syuunyuu_Keisan(int8_t house);
