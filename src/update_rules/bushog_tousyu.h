// The head of a general group: who leads it, the hand-over of the former head's posts, and the
// attachment of its free captains to the leader. The update phase's group step, the personnel and
// succession commands, the battles' aftermath and the treachery of the update phase call them.
#pragma once

#include <cstdint>

// Decides the head of the group: the first qualifying member in member order, else the ablest of
// its other generals (by group or clan of origin). When the head changes the former head's name
// goes to `name` (a NAME_BUF_LEN buffer, or null), and in a group of state 2 to 4 his posts pass
// on and the group's free captains are attached to the new head. 1 when the head changed in a
// group of state 2 or 3, else 0.
uint8_t BushoG_Tousyu_Kettei(int16_t group, char* name);
// Hands the posts of the former head `former` (-1 when the group had none, taken as a dead head) to
// the new head of the group: residences, lords, holder codes, standings and stipends.
void BushoG_Tousyu_Hikitugi(int16_t former, int16_t successor, int16_t group);
// Attaches the group's active captains who serve nobody to its leader, as many as his free slots,
// the least able first when they are more: each serves at the leader's residence castle, stationed
// where the leader is stationed.
void BushoG_Yoriki_Haitou(int16_t group);
