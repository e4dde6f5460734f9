// A computer house's diplomacy turn: the entry the house-turn loop calls every frame, the six
// proposals toward the targets the planning pass chose, and the relation effect of a refused fief
// change.
#pragma once

#include <cstdint>

// Sikou_Gaikou_Main is declared in ai_phase/sikou_phase.h.

// The proposal steps from the saved step; true when all six are done this turn.
bool Sikou_Gaikou_Teian(int8_t house);

// The six proposals, each 0 nothing done, 1 posted (call again), 2 carried out or refused.
int Sikou_Teian_Kunigae(int8_t house);          // fief change of a vassal (28)
int Sikou_Teian_SinjuuYoukyuu(int8_t house);    // demand of vassalage (25)
int Sikou_Teian_JuuzokuKaisyou(int8_t house);   // end of a subordination (105)
int Sikou_Teian_DoumeiKaisyou(int8_t house);    // end of a non-aggression pact (102)
int Sikou_Teian_DoumeiKaisyou2(int8_t house);   // end of a military alliance (102)
int Sikou_Teian_JuuzokuKaisyou2(int8_t house);  // end of the bond with the lord's line (105)

// Stores the target house in the work record, checks the command's budget and picks the envoy;
// false (the target stays stored) when the budget falls short or no envoy reaches the target.
bool Sikou_TeianTaisyou_Set(int8_t house, int8_t target, int command);

// A refused fief change: the vassal bond is broken both ways, the liking falls to 30 to 69 percent
// (one draw) and both act counters rise by 30.
void Gaikou_TeianKyohi_Hendou(int8_t house, int8_t target);

// The refused fief change's liking: v x (draw + 30) / 100 with the draw in 0..39.
constexpr int KUNIGAE_KYOHI_RAN = 40;
constexpr int KUNIGAE_KYOHI_KIJUN = 30;
constexpr uint8_t KUNIGAE_KYOHI_KOUI = 30;
// The command points the planning pass reserved for a fief change, handed back when it cannot be
// prepared.
constexpr uint8_t KUNIGAE_YOYAKU_CP = 5;
