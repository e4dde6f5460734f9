// The defenders' choice when an army attacks a castle without the player: sally out to a field
// battle or hold the castle for a siege; it writes the defending army where the forming of the
// units takes it.
#pragma once

#include <cstdint>

// An army slot's battle: the battle kind (1 sally, 2 hold) and the defending army in block 102's
// slot 64.
void Kassen_Syutugeki_Hantei(int8_t house, int8_t slot, int16_t castle);
// A sortie record's battle: the battle kind and the record's defending part.
void Kassen_SyutugekiList_Hantei(int16_t record, int16_t castle);
