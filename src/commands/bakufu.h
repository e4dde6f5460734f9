// The diplomacy commands toward the shogunate, house 100: 51 "使者" (an envoy raising the shogunate
// favour, which may earn a post), 52 "幕府推戴" (the shogunate taken under the house's protection,
// displacing its protector) and 53 "包囲網" (the shogunate calls the other houses against an enemy of
// its protector). The protector is the house toward which house 100 has kind 4; the protector has
// kind 7 toward house 100. Once the player's house has approached the shogunate in a turn the menu
// stays greyed until the marks are cleared.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Item bytes 9 to 11 for 51 to 53; an extinct or castle-less shogunate is marked approached first.
void Gaikou_BakufuMenu_Set();
int Gaikou_BakufuSisya_Check();
int Gaikou_Suitai_Check();
int Gaikou_Houimou_Check();

// Both fields 0 first; 51: 1 CP, 3 x (T50 + 100); 52: 3, 3 x (T100 + 100); 53: 4, 5 x (T100 + 100).
void Gaikou_BakufuCost_Set(int command);
// 51 and 52 kinds 0 to 2 the envoy among the candidates who reach house 100; 53 kind 0 the
// provinces of the houses at war with the acting house, 1 those houses in the chosen province, 10
// to 12 the envoy as for 51.
void Gaikou_BakufuList_Make(int step);

// The player's execution after Yes: the effect, the cost paid, the envoy marked, house 100's
// approached mark set, the envoy's growth.
void Gaikou_Bakufu_Exec();
// 51: favour and liking rise; a post one step up when the favour reaches its mark (the result 1).
void Gaikou_BakufuSisya_Exec();
// 52 and 53: the player's house rolls the judgement first; a failure changes nothing.
void Gaikou_Suitai_Exec();
void Gaikou_Houimou_Exec();
// Judgements, 1 success: vA x 100 / vG + e + h - 200 against 0..99. 52 fails without a draw while
// the acting house's value (castles no outside vassal group rules) is not above the shogunate's;
// vG is the protector's. 53 weighs the acting house against the target house.
int Gaikou_SuitaiHantei_Calc(int mode);
int Gaikou_HouimouHantei_Calc(int mode);
constexpr int BAKUFU_RAN = 100;
constexpr int BAKUFU_SIKII = 75;

// The favour each post is earned at: "守護" 100, "探題" 500, "管領" 1000.
constexpr int16_t YAKUSYOKU_KOUI[3] = {100, 500, 1000};
// The standing byte +25 a new post adds (held at 20).
constexpr int YAKUSYOKU_MIBUN = 1;

// The active generals of the house into the list, cleared first.
void Daimyouk_KatudouBusyo_List(int8_t house, busho_span list);

// Kept for review as the rules have it: backing the shogunate does not ask that the acting house
// have no leader; the repair run then removes the followers of a house under a leader.
constexpr bool SUITAI_MEISYU_MITOMERU = true;
