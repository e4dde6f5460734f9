// The guns and soldiers of a computer house's armaments turn: gun purchases at the castles its
// planning chose, the temple sect's free guns, recruiting for one under-strength general, and the
// gun limit every general is cut back to when the armaments phase ends.
#pragma once

#include <cstdint>

// Buys guns at the planned castles. The money share pays 15 a gun whatever the price, and the
// house's CP of the turn is left as it was.
void Sikou_Teppou_Kounyuu(int8_t house);
// Among the gun candidates of the general list, the best by bravery plus leadership, then
// soldiers, then the lower id, left as the only candidate.
void Sikou_TeppouBusyo_Select();
// The temple sect arms the first listed general of each gun-producing castle, paying nothing.
void Sikou_Monto_Teppou(int8_t house);
// The general's guns cut to his limit, when he is present.
void Busyo_TeppouJougen_Clamp(int16_t general);
// Recruiting, in the postures that call for it.
void Sikou_Bosyuu(int8_t house);
// The free general of the house most in want of soldiers (below half his limit), by politics;
// -1 none. The second form takes only those standing at the castle.
int16_t Sikou_BosyuuBusyo_Select(int8_t house);
int16_t Sikou_BosyuuBusyo_SiroSelect(int8_t house, int16_t castle);

// The money share a computer house pays a gun.
constexpr uint32_t SIKOU_TEPPOU_TANKA = 15;
