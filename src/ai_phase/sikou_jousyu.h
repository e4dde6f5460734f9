// Castle lords a computer house appoints (城主任命): castles its head holds directly go to its
// generals, mostly near the castles it means to attack. The reward pass hands one to a general short
// of loyalty; the placement block makes a captain a lord, gives a lord of one or two castles one
// more and gives an heir without a residence the most valuable castle. The temple sect's politics
// uses the same choices.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// The reward pass's castle link for the general: 1 done, 0 not affordable, 2 not applicable. The
// budget is the pass's CP counter; the CP spent comes off it and off the personnel share, the money
// off the money share (floors 0).
int Sikou_Jousyu_Kettei(int8_t house, int16_t general, uint8_t& budget);

// The placement block's decisions, at most one command each.
void Sikou_SinJousyu_Kettei(int8_t house);     // a captain becomes a lord
void Sikou_ZouJousyu_Kettei(int8_t house);     // a lord of one or two castles gets one more
void Sikou_YotugiJousyu_Kettei(int8_t house);  // an heir without a residence gets a castle

// The appointments of the decisions above once their cost is settled (the temple sect's politics
// makes them free of charge); each gives at most one command.
void Sikou_SinJousyu_Ninmei(int8_t house);
void Sikou_ZouJousyu_Ninmei(int8_t house);

// The general each decision appoints (greatest worth, lowest id among equals), -1 none.
int16_t Sikou_SinJousyu_Select(int8_t house);
int16_t Sikou_ZouJousyu_Select(int8_t house);
int16_t Sikou_YotugiJousyu_Select(int8_t house);

// The castle each appointment gives, -1 none: near the general's own castles when he is a lord,
// else near a target (reward link); near a target (new lord); near his castles (further castle).
int16_t Sikou_JousyuSiro_Select(int8_t house, int16_t general);
int16_t Sikou_SinJousyuSiro_Select(int8_t house);
int16_t Sikou_ZouJousyuSiro_Select(int8_t house, int16_t general);
// For each target (slot order) one of whose castles the general holds lies below the radius: the
// head-held castle below 30 from it nearest to it (smaller value, then lower id, among equals). A
// later target that yields a castle replaces the earlier one's. -1 none.
int16_t Sikou_JousyuSiro_Search(int8_t house, int16_t general, uint8_t radius);
// The same for every target, the castles taken below the radius from it.
int16_t Sikou_JousyuSiro_Search2(int8_t house, uint8_t radius);

// Keeps the castles whose kokudaka reaches the general's stipend, packed at the front.
void Sikou_JousyuSiro_Filter(int16_t general, siro_span castles);
// True when the head holds more castles directly (no group, not the main castle) than the house
// must keep: 2 under 10 castles, else a tenth of them plus 1.
bool Sikou_TyokkatuSiro_Check(int8_t house);
// True when a castle of the list lies below the radius from the castle by the house's routes.
bool Sikou_MokuhyouKinrin_Check(int8_t house, siro_view castles, int16_t castle, uint8_t radius);
// Removes the castles at the radius or farther from the castle, packing the rest at the front.
void Sikou_SiroKyori_Filter(int8_t house, siro_span castles, int16_t castle, uint8_t radius);

// The work record of 城主任命: the general at row 0 of the general list (chosen), the castle alone
// in the second castle list (chosen, count 1).
void Sikou_JousyuTaisyou_Set(int16_t general, int16_t castle);
// Takes the general out of the attached list of the general he is attached to.
void Sikou_Yoriki_Kaijo(int16_t general);
