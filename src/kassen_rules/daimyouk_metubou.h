// A house whose head has nowhere left to go falls apart.
#pragma once

#include <cstdint>

// Winds the house up: castles released but the lost one, diplomacy reset, retainers scattered,
// vassal groups made local clans, the head off the map (s: the defenders' side flag).
void Daimyouk_Metubou_Run(uint8_t s, int8_t house, int16_t head, int16_t lost_castle);
// Every castle of the house but the one kept loses its owner; holder codes follow.
void Daimyouk_Siro_Release(int8_t house, int16_t kept_castle);
