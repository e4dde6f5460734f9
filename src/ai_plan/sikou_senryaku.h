// The computer players' planning and strategy as the turn loop and the update phase call them.
#pragma once

#include <cstdint>

// Update step 17: plans every house, a piece a frame; 1 when every house is planned.
uint8_t Sikou_Senryaku_Main();
// At the end of the diplomacy phase: each computer house's war budget less its armaments share
// is taken from its funds.
void Sikou_Yosan_Hikiate();
// One frame of a computer house's strategy turn: 1 when its turn is over, 0 while the player's
// house answers its request for reinforcements (the loop ends the turn after each call either way).
int Sikou_Syutujin_Main(int8_t house);
// A computer house's whole politics turn, in one call: the army groups' castles formed, then
// its planned and development commands and its personnel turn.
void Sikou_Naisei_Main(int8_t house);
// At the end of every command phase: target-castle slots that no longer hold a valid castle are
// freed.
void Daimyouk_Mokuhyou_Seiri();
// Marks the houses of the house's camp (itself or the houses it heads, and its allies) and sums
// their power into its camp-power cell (the planning block's camp_power).
void Sikou_Jinei_Senryoku_Keisan(int8_t house);
