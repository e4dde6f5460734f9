// Whether the battles of a turn leave armies standing before another house's castle: the test
// for a second strategy phase after the battles from the army slots.
#pragma once

#include <cstdint>

// 1 when one of the castle's road links leads to a castle the house does not own (an unowned
// castle counts), else 0.
int Teban_KassenMachi_Sub(int8_t house, int16_t castle);
// 1 when a general of the house, in play, of standing head to senior general, engaged or having
// acted this turn and stationed away, stands at a castle next to a castle the house does not own.
// For the player's house such a general counts only while the strategy phase would offer an
// attack-target province.
int Teban_KassenMachi_Check(int8_t house);
// 1 when such a general of any house stands there (without the player's attack-target test).
int Teban_KassenMachi_Exist();
