// The player's request for reinforcements (援軍要請): the houses worth asking, by the province of
// their main castle, and the request itself.
#pragma once

#include <cstdint>

// The houses of the selected province row worth asking (skipping those that asked this turn),
// as house ids into the general list; count and top row 0 first.
void Senryaku_EngunDaimyouList_Make();
// The asking house asks the asked house: step 20 when it agrees and lends at least one general,
// else 21; the asked house becomes the partner house, and the asking house pays 2 CP and is
// marked as having asked this turn (even when refused).
void Senryaku_EngunIrai_Exec(int8_t asking, int8_t asked);
