// The cost setters of the diplomacy commands toward general groups, outside vassals, the temple
// sect, the court and the shogunate: each writes the CP and money of its numbers into the cost
// fields of the command in progress.
#pragma once

void Gaikou_GouzokuCost_Set(int number);  // 35 to 38
void Gaikou_TozamaCost_Set(int number);   // 39 to 41
void Gaikou_JiinCost_Set(int number);     // 42 to 46
void Gaikou_TyouteiCost_Set(int number);  // 47 to 50
void Gaikou_BakufuCost_Set(int number);   // 51 to 53
