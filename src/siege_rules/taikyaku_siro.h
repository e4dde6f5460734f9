// Where a general of a lost castle may go: the castle pickers and the relocations that move a head,
// an heir or a group leader together with the generals around him.
//
// Every picker takes a key (house, general or group) and the lost castle and answers a castle or
// -1. The Rin pickers look at the lost castle's eight road links in link order, the Zen pickers at
// every other castle in id order. A "best" picker keeps the castle of the highest level (a later
// one only when strictly higher, so level 0 is never chosen); a main-castle picker answers the one
// main castle when it passes. A key of -1 answers -1.
#pragma once

#include <cstdint>

int16_t TaikyakuSiro_RinHonjou_Get(int8_t house, int16_t castle);  // the house's main castle, still its own
int16_t TaikyakuSiro_ZenHonjou_Get(int8_t house, int16_t castle);
int16_t TaikyakuSiro_RinTousyu_Get(int8_t house, int16_t castle);  // best whose lord is the head
int16_t TaikyakuSiro_ZenTousyu_Get(int8_t house, int16_t castle);
// Best whose lord is one of the heirs; *slot gets that heir's slot (-1 when none is found).
int16_t TaikyakuSiro_RinYotugi_Get(int8_t house, int16_t castle, int* slot);
int16_t TaikyakuSiro_ZenYotugi_Get(int8_t house, int16_t castle, int* slot);
int16_t TaikyakuSiro_RinSyoyuu_Get(int8_t house, int16_t castle);     // best owned by the house
int16_t TaikyakuSiro_RinJousyu_Get(int16_t general, int16_t castle);  // best whose lord he is
int16_t TaikyakuSiro_ZenJousyu_Get(int16_t general, int16_t castle);
int16_t TaikyakuSiro_RinJousyuGroup_Get(int16_t general, int16_t castle);  // ... and of his group
int16_t TaikyakuSiro_ZenJousyuGroup_Get(int16_t general, int16_t castle);
int16_t TaikyakuSiro_RinGroupHonjou_Get(int16_t group, int16_t castle);  // the group's main castle
int16_t TaikyakuSiro_ZenGroupHonjou_Get(int16_t group, int16_t castle);
int16_t TaikyakuSiro_RinGroup_Get(int16_t group, int16_t castle);  // best of the group with a lord
int16_t TaikyakuSiro_ZenGroup_Get(int16_t group, int16_t castle);

// The head moves into castle p he holds: p becomes the main castle, the house loses prestige and
// its groups and generals loyalty, his unit leaves the battle and his attached generals follow.
void Tousyu_Honjou_Move(uint8_t s, int8_t house, int16_t head, int16_t castle, int16_t p);
// The head takes over castle p of the heir in heir slot `slot`; the heir moves on to another
// castle he holds or lives in p.
void Tousyu_YotugiSiro_Move(uint8_t s, int8_t house, int16_t head, int16_t castle, int16_t p, int slot);
// The group leader becomes lord of p, his group's castle, and p its main castle; the former lord
// moves on to another castle he holds or lives in p as a captain.
void Bushog_TouryouSiro_Take(uint8_t s, int8_t house, int16_t leader, int16_t castle, int16_t p);
