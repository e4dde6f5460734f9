// The launch's tests of an army slot or a sortie, the fought-castle test, the search for an army
// marching out of the attacked castle, and the sortie's province shown on the map.
#pragma once

#include <cstdint>

// 1 when the house's army slot may march; else 0 after emptying it (its rally castle lost, a
// siege fort before it, a member dead (written -1 and the count lowered first), or damaged: no
// members, or ids off the tables). An empty slot answers 1 unchanged.
int Kassen_GunSlot_Check(int8_t house, int slot);
// The same for a sortie record's attacking part: its source castle no longer the group's, a
// siege fort before it, a member dead, or damaged.
int Kassen_Syutujin_Check(int16_t group, int record);
// 1 when the castle has not yet been fought over by a computer house in this phase, else 0.
int Kassen_SiroKougeki_Check(int16_t castle);
// Fills the intercepting-army record: an army slot of another house (any house for a sortie
// battle, attacker -1) or a sortie that rallies at the attacked castle and aims elsewhere.
void Kassen_GeigekiGun_Search(int8_t attacker_house, int16_t attacker_group, int16_t castle);
// The map's highlighted provinces become the one province of the sortie: kind 0 the province
// of the general's castle, kind 1 that of the group's main castle.
void Kassen_SenjouKuni_Set(int kind, int16_t group, int16_t general);
