// The castle and general tests of the armaments commands that act on the house's own castles
// (recruiting, guns, ships, the end of a stationing, castle building, abandoning, works and
// provisions), shared by the province and castle lists.
#pragma once

#include <cstdint>

// The first candidate general of the turn who passes the test for the castle, -1 none.
int16_t Kouho_Busyo_Find(int16_t castle, bool (*test)(int16_t general, int16_t castle));

// 兵士募集: an own, unmarked castle not recruited at this turn; a free general there with room for
// soldiers, where the house can pay for one soldier.
bool Kouho_BosyuuSiro(int16_t castle);
bool Kouho_BosyuuBusyo(int16_t general, int16_t castle);
// 鉄砲購入: an own, unmarked castle producing more than 11 guns where none were bought this turn; a
// free, unattached general near it who may take more guns and holds fewer than 10,000, for whom
// the purchase is affordable.
bool Kouho_TeppouSiro(int16_t castle);
bool Kouho_TeppouBusyo(int16_t general, int16_t castle);
// Ship building of execution number n (19 to 21, from the open command): an own, unmarked castle
// with a port, not held for outside vassals, where no ships were built this turn; with `level` its
// port also above 9 for large warships and above 49 for ironclad ships. A free general near it who
// can pay and build at least one; and room in the dock for one more.
bool Kouho_GunsenSiro(int16_t castle, int n, bool level);
bool Kouho_GunsenBusyo(int16_t general, int16_t castle);
bool Kouho_GunsenAki(int16_t castle);
// 駐留解除: a free general stationed at the castle, not too tired to move, for whom it is affordable.
bool Kouho_KaijoBusyo(int16_t general, int16_t castle);
// 築城: an own castle site; a free general at it who can pay.
bool Kouho_TikujouSiro(int16_t castle);
bool Kouho_TikujouBusyo(int16_t general, int16_t castle);
// 廃城: an own castle (not a site, not the main castle) whose lord is the house head, with
// `tozama` also not held for outside vassals; a free general stationed at it who can pay.
bool Kouho_HaijouSiro(int16_t castle, bool tozama);
bool Kouho_HaijouBusyo(int16_t general, int16_t castle);
// 城の普請: an own, unmarked castle, not a site, below its maximum level, no works this turn, with
// `tozama` also not held for outside vassals; a free general near it who can pay one stage of at
// least one to three.
bool Kouho_HusinSiro(int16_t castle, bool tozama);
bool Kouho_HusinBusyo(int16_t general, int16_t castle);
// The stages test alone: 3, else 2, else 1 stage is affordable.
bool Kouho_HusinDankai(int16_t general, int16_t castle);
// 兵糧の増加: an own, unmarked castle, not a site nor held for outside vassals, whose provisions are
// below the top and were not added to this turn; a free general near it who can pay.
bool Kouho_HyourouSiro(int16_t castle);
bool Kouho_HyourouBusyo(int16_t general, int16_t castle);
