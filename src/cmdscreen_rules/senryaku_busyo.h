// The generals and armies the strategy commands and the battle prompt start from.
#pragma once

#include <cstdint>

// The provinces of the main castles of the houses the player's house may ask for reinforcements
// (援軍要請), into the province list.
void Senryaku_EngunKouho_Make();
// Counts the player's army slots in use (順番組替).
void Gun_SlotSiyou_Count();
// Lists the generals who may join a march from the chosen army slot's or sortie's castle (at
// most 12) into the player's army record.
void Senryaku_SyutujinBusyo_List();
// Lists into the work general list the player's free generals (not attached, well, present, not
// committed, not acted) who stand at the castle, then those at its road neighbours, by id.
void Siro_RinsetuBusyo_List(int16_t castle);
