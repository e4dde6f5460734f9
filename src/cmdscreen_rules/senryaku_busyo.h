// The generals and armies the strategy commands and the battle prompt start from.
#pragma once

#include <cstdint>

// The castles that may ask the player's allies for reinforcements (援軍要請).
void Senryaku_EngunKouho_Make();
// Counts the player's army slots in use (順番組替).
void Gun_SlotSiyou_Count();
// Lists the generals who may join a march from the chosen army slot's or sortie's castle (at
// most 12) into the player's army record.
void Senryaku_SyutujinBusyo_List();
// Lists into the work general list the generals who have not acted and stand at the castle or at
// one of its road neighbours.
void Siro_RinsetuBusyo_List(int16_t castle);
