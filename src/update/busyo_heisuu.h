// The soldiers of the generals, brought up to date after a change of posts.
#pragma once

#include <cstdint>

// Recomputes the soldiers and soldier limits of all generals from the castles they hold.
void Busyo_Heisuu_Kousin();

// Stores a soldier count into a general's soldiers or soldier limit: below 10 a draw of 10 to 20,
// at most 60,000.
void Busyo_HeisuuSaitei_Set(uint16_t* field, uint32_t value);
