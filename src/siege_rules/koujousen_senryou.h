// The captured castle: the units that enter it, and the defenders who submit before the first turn.
#pragma once

#include <cstdint>

// The winners' marked units move into the captured castle.
void Koujousen_Nyuujou_Exec(uint8_t s);
// The defending general group submits to the attacking house.
void Kassen_BushogKouhuku_Exec(uint8_t s);
// The defending house becomes the attacking house's subordinate.
void Kassen_DaimyoukJuuzoku_Exec(uint8_t s);
