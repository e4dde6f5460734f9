// The final great battle's split: the player's house loses strength and castles to the strongest
// other house, which becomes its rival, and the other houses take sides.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Splits the house and returns the opposing house (-1 when no other house is in play, and then
// nothing moves and no relation changes).
int8_t Kessen_Daimyouk_Bunretu(int8_t house);
// The relation kinds of the house toward every other house in play, and theirs toward it, become 0.
void Kessen_Kankei_Clear(int8_t house);
// In every province with two or more of the house's direct castles, all but the most valuable lose
// a fifth of their maximum level; one that falls to 0 is abandoned.
void Kessen_Siro_Gensui(int8_t house);
// The house in play other than the house with the highest castle value, -1 none.
int8_t Kessen_TekiDaimyouk_Kettei(int8_t house);
// The castles of the house that may move to the rival: its direct castles outside the province of
// its main castle next to the rival's castles by road, else its direct ports on the first sea area
// of the rival's ports (most valuable first) that has any. The count.
int16_t Kessen_JoutoSiro_List(int8_t house, int8_t rival, siro_span list);
// Moves the most valuable of those castles to the rival; false when none can move.
bool Kessen_Siro_Jouto(int8_t house, int8_t rival);
// The relation between the two houses worsens: both cells get one lowered value and one raised act
// counter (two draws).
void Kessen_Kankei_Akka(int8_t house, int8_t rival);
// The other houses lean to a side: the rival's road neighbours toward the rival; every other house
// in play by two draws, toward the house, toward the rival or neither.
void Kessen_Kankei_Bunpai(int8_t house, int8_t rival);
// Houses close to the rival become its allies, houses very close to the house its subordinates.
void Kessen_Doumei_Kettei(int8_t house, int8_t rival);
