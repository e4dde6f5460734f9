// Independence: a general group rises to a daimyo house of its own. At a new game with the
// random-houses rule five groups drawn at random become the houses in slots 94 to 98; during play
// the update phase and the set-up of the final great battle raise groups into the slots they choose.
#pragma once

#include <cstdint>

// At a new game with random promoted houses: five different groups of state 2, 3 or 4, drawn at
// random, become houses 94 to 98 (fewer when fewer qualify; nothing and no draw when none does).
void Dokuritu_Syoki_Exec();
// Raises the group into the house slot: the house record filled from the group, its castles and
// generals moved, each general's standing set, new hereditary groups for its castle lords, the
// kokudaka shown, the other houses' generals living at its castles taken in, the planning block
// cleared. A group or slot id outside its table goes to the debug hook and changes nothing.
void Dokuritu_Exec(int16_t group, int8_t slot);
// Fills the house record of the slot from the group (the first step of the rise).
void Dokuritu_Daimyouk_Set(int16_t group, int8_t slot);
// The two name characters of the slot's generated heirs from the head's given name.
void Dokuritu_Tuuji_Set(int8_t slot, int16_t head);
// A hereditary vassal group led by the castle lord, over his castles; 1 made, 0 when no group
// record is free.
int Dokuritu_Bushog_Make(int16_t general);
// When no group record is free: the lord becomes a captain at the house's main castle and his
// castles pass under the head's direct command.
void Dokuritu_Jousyu_Kaijo(int16_t general);
// Clears the approached mark, the planning block and the per-phase work fields of the house.
void Daimyouk_Keikaku_Syokika(int8_t house);

// The first of the slots a new game's promoted houses take, and how many.
constexpr int8_t DOKURITU_SYOKI_FIRST = 94;
constexpr int DOKURITU_SYOKI_KAZU = 5;
