// The diplomacy commands toward the temple sect, house 101: 42 "使者派遣", 43 "婚姻", 44 "和議",
// 45 "軍事同盟" and 46 "同盟解消". The target is always house 101, so the dialogue has only the envoy
// steps. One command toward the sect per turn for the player's house: the first sets the sect's
// approached mark, which greys the whole menu. Envoy, marriage and the end of a pact are the house
// diplomacy's effects with house 101 as the target.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Item bytes 9 to 13 for 42 to 46; an extinct or castle-less sect is marked approached first.
void Gaikou_JiinMenu_Set();
// Availability of 42 to 46 to the acting house; each starts with the neighbourhood of the sect.
int Gaikou_JiinSisya_Check();
int Gaikou_JiinKonin_Check();
int Gaikou_JiinWagi_Check();
int Gaikou_JiinDoumei_Check();
int Gaikou_JiinDoumeiKaisyou_Check();

// 42, 43: 1 CP, T50 + 250; 44: 2, 2 x T50 + 200; 45: 3, 4 x T50 + 400; 46: 1, no money.
void Gaikou_JiinCost_Set(int command);
// Kind 0 the provinces of the envoy candidates who reach the sect, 1 their castles in the chosen
// province, 2 those envoys at the chosen castle.
void Gaikou_JiinList_Make(int step);

// The player's execution after Yes, with house 101 as the target.
void Gaikou_Jiin_Exec();
// Peace and alliance with the sect; the player's house rolls the judgement first.
void Gaikou_JiinWagi_Exec();
void Gaikou_JiinDoumei_Exec();
// Judgements, 1 success: peace (S1 + S2) x trunc(+84 total / 2,000,000) against 0..2000; alliance
// e + h + 5s + 3 (value - act counter) against 0..999.
int Gaikou_JiinWagiHantei_Calc(int mode);
int Gaikou_JiinDoumeiHantei_Calc(int mode);
constexpr int JIIN_WAGI_RAN = 2001;
constexpr int JIIN_WAGI_SIKII = 1500;
constexpr int64_t JIIN_WAGI_KIJUN = 2000000;  // the +84 total a unit of the peace multiplier takes
constexpr int JIIN_DOUMEI_RAN = 1000;
constexpr int JIIN_DOUMEI_SIKII = 750;

// Appends the sect's castles to the list after its last entry (the list is not cleared).
void Jiin_SiroList_Make(siro_span list);

// Kept as the peace and the alliance have it: their gain divides only the standing term,
// e + h + 5s / (30 + draw), so with any ordinary envoy and head it is the cap, 20 (10 after a
// refused peace), whatever the draw.
constexpr bool JIIN_ZOUKA_MIBUN_NOMI = true;
