// The holdings consistency passes: after castles changed hands in a battle, the links between
// generals, groups, castles and houses are put right. The castle of the battle being fought is
// never chosen as a main or serving castle, because it is about to change hands.
#pragma once

#include <cstdint>

// The whole sequence of passes: after every battle, after retreats, and when the battle-end
// scene is set up.
void Siro_Syoyuu_Seiri();
// Attached lists and attached-to links (the first step of the sequence).
void Busyo_YorikiList_Seiri();
// A group with no active general: state 0, no leader, no main castle.
void Bushog_Leader_Find(int16_t group);
// Serving castles by the holder code of the castle.
void Busyo_SiroSansyou_Seiri();
// The house relation slots of every group in use, by the group's state.
void Bushog_KankeiSlot_Seiri();
// The troop-source pairs 1, 2, 3 and 5 of active generals attached to nobody: a pair naming no
// castle is emptied. Run at the end of the first strategy phase.
void Busyo_HeisiMoto_Seiri();
