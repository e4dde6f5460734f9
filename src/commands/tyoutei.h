// The diplomacy commands toward the imperial court: 47 "使者" (an envoy raising the court favour), 48
// "官職" (a court title for one of the house's generals, paid in money, CP and favour), 49 "停戦勧告"
// (a cease-fire recommended to a house at war with the acting house) and 50 "武家貴族" (the
// warrior-nobility switch). Envoys must come from near the capital; once the player's house has
// approached the court in a turn, the whole menu stays greyed until the marks are cleared. The title
// rules are in kansyoku_seikyuu.h.
#pragma once

#include <cstdint>

#include "core/query_list_types.h"

// Item bytes 9 to 12 for 47 to 50; all greyed while the court-approached mark is set.
void Gaikou_TyouteiMenu_Set();
int Gaikou_TyouteiSisya_Check();
int Gaikou_TyouteiKansyoku_Check();
int Gaikou_Teisen_Check();
int Gaikou_BukeKizoku_Check();

// 47: 1 CP, 3 x (T50 + 100); 48: the CP and price of the title in the target house field (an id
// outside 0..95 prices title 0); 49: 3 CP, 5 x (T100 + 100); 50: 1 CP, no money.
void Gaikou_TyouteiCost_Set(int command);
// The dialogue lists by the prompt number: 47 and 48 kinds 0 to 2 the envoy (every envoy
// candidate); 48 kinds 10 to 12 the recipient and 13 the titles offered to him; 49 kind 0 the
// provinces of the houses at war with the acting house, 1 those houses in the chosen province,
// 10 to 12 the envoy; 50 none.
void Gaikou_TyouteiList_Make(int step);
// Keeps the envoys standing in the capital province, a neighbour of it or their head's province;
// the house is that of the list's first general, and an empty list stays empty.
void Gaikou_TyouteiSisya_Filter(busho_span list);

// The player's execution after Yes (50 at once when chosen): the effect, the cost paid, the envoy
// marked and grown (not for 50), the court-approached mark set. For 48 the envoy is the one kept in
// the second value word and the chosen general is the recipient.
void Gaikou_Tyoutei_Exec();
void Gaikou_TyouteiSisya_Exec();     // court favour + (e + h + 5s) / (30 + draw), 1..20
void Gaikou_TyouteiKansyoku_Exec();  // the title granted, paid in court favour
void Gaikou_Teisen_Exec();           // the cease-fire, paid in court favour whatever the answer
void Gaikou_BukeKizoku_Exec();       // the switch flips
// The cease-fire judgement: 10 vB / vA - 30 against 0..99; a house without castle value fails.
int Gaikou_TeisenHantei_Calc(int mode);
constexpr int TEISEN_RAN = 100;
constexpr int TEISEN_SIKII = 75;

// Kept as the court dialogue has it: its envoy steps list every envoy candidate, while the court
// filter binds only the availability and the computer houses' choice of envoy.
constexpr bool TYOUTEI_SISYA_ZENIN = true;
