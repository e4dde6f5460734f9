// The judgements and effects of the diplomacy commands toward general groups (35 和議, 37 外様化,
// 38 陣営移動; the envoy 36 is the house diplomacy's envoy effect toward the group), and the player's
// execution of the four. Each reads the acting house A from the system record, the group G at the
// chosen row of the second castle list and the envoy at the chosen row of the general list.
#pragma once

// Judgements, 1 success: mode 1 draws, any other mode compares with the fixed threshold of the
// computer houses. Scores are worked out in 64 bits.
int Gaikou_GouzokuWagiHantei_Calc(int mode);  // (S + D) x (A's +84 / G's +84) against 0..20000
int Gaikou_TozamakaHantei_Calc(int mode);     // S x (vA / vG - 10) against 0..9999
int Gaikou_JineiIdouHantei_Calc(int mode);    // sA - 3 sF against 0..999

constexpr int GOUZOKU_WAGI_RAN = 20001;
constexpr int GOUZOKU_WAGI_SIKII = 15000;
constexpr int TOZAMAKA_RAN = 10000;
constexpr int TOZAMAKA_SIKII = 7500;
constexpr int JINEI_IDOU_RAN = 1000;
constexpr int JINEI_IDOU_SIKII = 750;

// Effects. The player's house rolls the judgement first and stores it; any other house's stored
// result is used. A group without A's slot changes nothing (the debug hook is told).
void Gaikou_GouzokuWagi_Exec();  // success: kind 0, value +30 (cap 200), act -30; failure +10, -10
void Gaikou_Tozamaka_Exec();     // success: G serves A as outside vassals with its castles
void Gaikou_JineiIdou_Exec();    // success: G leaves its house for A with its castles

// The player's execution after Yes: the effect of the prompt number (36 the envoy toward the
// group), the cost set again and paid, the envoy's acted mark, the group's approached mark and the
// envoy's growth. For 38 the target house is the chosen group's house before the effect, so the
// command is priced by that house whatever the outcome.
void Gaikou_Gouzoku_Exec();
