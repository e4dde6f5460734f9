// What side 0's units see of side 1 on the battlefield: each side-1 unit's sighting mark.
#pragma once

#include <cstdint>

// Marks the side-1 units that side 0's unit sees under the weather code (the mode is not read).
// Unit 0 clears every mark first, so a sweep over side 0 from unit 0 leaves exactly what any of
// them sees. (Also known as Yasen_TekiHakken_Keisan.)
void Yasen_Siya_Kousin(uint8_t weather, int8_t unit, uint8_t mode);
