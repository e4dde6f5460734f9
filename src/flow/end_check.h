// The end of the turn (game state 105): the turn-end bookkeeping of the generals and castles, the
// end-of-game checks that decide between the next turn and an ending, and the check by which the
// update phase ends the game when the player's house is gone.
#pragma once

#include <cstdint>

// The frame of game state 105: at end step 0 the bookkeeping and the checks, at step 8 the start
// of the next turn, at any other step the ending's dialogue.
void Syuuryou_Hantei_Run();
// The end-of-game checks: the end step the last check that fired leaves (8 when none did).
void Syuuryou_Jouken_Hantei();

// The conditions of the checks. A house's strength is its castle strength; a house in play is
// neither extinct nor ruined and holds a castle.
// The kampaku route: the player's house is of the highest rank, holds a castle of level 30 (50
// after the first time), rules the capital province, and at the first stage outweighs twice the
// houses at war or in sworn enmity with it, later has no house in play at war, in sworn enmity or
// without relation toward it. Gives the house and its head the title 2 when it holds.
int Syuuryou_Ending1_Check(uint8_t stage);
// The shogun route: as the kampaku route, with the house's share of the realm's castle value.
int Syuuryou_Ending2_Check(uint8_t stage);
// The share: over the castles of the provinces of regions 0 to 4, the player's castles, those of
// the houses under it and those its outside vassals hold are more than a third of all and more
// than twice any other house's. Gives the house and its head the title 0 when it holds.
int Syuuryou_Ending2_Sub(int unused);
// Another house on the shogun route: as the kampaku route for that house, outweighing twice (five
// times at a later stage) the houses against it. Sets no titles.
int Syuuryou_Ending3_Check(uint8_t stage, int8_t house);
// Every castle that has an owner is the player's.
int Syuuryou_Zenkoku_Check();
// When the player's head stands in his house's heir list and the houses in play with the player's
// vassal groups number 31 or more, final-battle mode is switched on and 1 is answered.
int Syuuryou_GroupKazu_Check();
// After the split, from 15 years before the time limit on: 1 when the player's camp is dominant,
// 2 when the opposing camp is, else 0.
int Syuuryou_Chikara_Check();

// Called by the update phase: when the player's house is ruined, holds no castle or is extinct,
// asks for the ending slides and answers 1; else 0.
int Syuuryou_PlayerMetsubou_Check();

// The turn-end routines of end step 0.
// Each castle's holder code becomes its lord's standing code (255 without a lord).
void Siro_Kachi_Keisan();
// Generals who left play with a stipend of 0 get 1000 times their rank.
void Busyo_Atai_Init();
// Every general of a computer house whose loyalty is 100 or less gains a draw of 0 to a thirtieth
// of it, up to 250.
void Busyo_Random_Henka();
// Every general of a computer house who is ill or wounded has that halved.
void Busyo_Atai_Hangen();

// What the checks call in the other subsystems, replaceable so a test can give the strengths.
struct syuuryou_call_list {
    uint32_t (*siro_senryoku)(int8_t house);
    void (*jinei_senryoku_keisan)(int8_t house);
};
extern syuuryou_call_list syuuryou_calls;
// The game's functions (Call_Tables_Reset puts them back).
extern const syuuryou_call_list syuuryou_calls_start;
