// The computer side's order phase of a field battle: a step machine advanced once a frame (on the
// battle screen) or in a loop (without it) that brings reserves in, lets the ambush and detached
// units strike, lets every formation unit act once from the weakest, and may send a detached unit
// out before handing the turn over. An issued order switches the battle to sub-state 36 and the
// same step runs again after the order was carried out.
#pragma once

#include <cstdint>

// The steps (sys_joutai.meirei_bangou).
constexpr int8_t kSikouStepBanner = '8';     // 56 the attack banner
constexpr int8_t kSikouStepTaisei = '>';     // 62 the stance
constexpr int8_t kSikouStepZensin = '?';     // 63 reserves enter
constexpr int8_t kSikouStepFukuhei = '@';    // 64 ambush units
constexpr int8_t kSikouStepBetudou = 'A';    // 65 the detached unit
constexpr int8_t kSikouStepKoudoujun = 'B';  // 66 the action order
constexpr int8_t kSikouStepKoudou = 'C';     // 67 unit actions
constexpr int8_t kSikouStepSyutugeki = 'D';  // 68 detached sally and the end of the phase
constexpr uint16_t kSikouBannerWaitMs = 2000;

// One frame of side 1's order phase in a watched battle (sub-state 30), with the row check.
void Yasen_Sikou_Turn();
// One pass of the order phase in a battle without the screen (sub-state 29 or 30); at the end of
// the phase the hand-over and the side exchange.
void Yasen_Sikou_Turn_Jidou();
// The hand-over of an unwatched phase (phase 0 ran as sub-state 29, 1 as 30).
void Yasen_Jidou_Teban_Koutai(uint8_t first, uint8_t phase);
// Sub-state 40 without the screen: back to the saved sub-state, judged unless that is 33.
void Yasen_Jidou_Fukki();

// The steps, each its own routine; 64, 65, 67 and 68 answer 1 when finished, 0 to run again.
// The banner step asks the battle screen for side 1's banner and its wait (kassen_youkyuu); the
// screen calls Yasen_Sikou_Banner_Owari once the wait is over, which moves on to the stance.
void Yasen_Sikou_Banner();
void Yasen_Sikou_Banner_Owari();
void Yasen_Sikou_Taisei_Saikettei();
void Yasen_Sikou_Zensin();
int Yasen_Sikou_Fukuhei_Koudou();
int Yasen_Sikou_Betudou_Koudou();
void Yasen_Sikou_Koudoujun_Kettei();
int Yasen_Sikou_Butai_Koudou();
int Yasen_Sikou_Betudou_Syutugeki();
// The row check of the watched phase: a later unit sharing a row goes to the reserve; a unit on
// the flank row becomes an ambush unit on a mountain pass, else a detached unit.
void Yasen_Sikou_Gyou_Check();
// The row a reserve enters on: a free battle row, 0 when none.
uint8_t Yasen_Sikou_Sinnyuu_Gyou();
// The side-1 reserve sent out as the detached unit, 255 none.
uint8_t Yasen_Sikou_Betudou_Sentaku();

// Issues an order of side-1 unit `unit`: the acting unit, the saved sub-state and sub-state 36;
// a movement order (7 to 10) names the unit in the command work, an attack, charge or fire (1 to
// 3) names the target and marks it (4 to 6).
void Yasen_Sikou_Meirei(uint8_t unit, uint8_t code, uint8_t target = 255);
