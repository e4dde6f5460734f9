// The acting order of the phases and the house-turn loop: every house in play acts once in each
// command phase and in the battle phases, in an order drawn for the phase; when every house has
// acted the phase's clean-ups run and the next phase begins. Also the way from the strategy phase
// into the battles and from the end of the turn into the next update phase.
#pragma once

#include <cstdint>

#include "cmdscreen/teban_saisyo.h"

// Draws the acting order for the phase kind (5 politics, 6 diplomacy, 7 armaments, 8 strategy,
// 11 the houses with a battle pending, 20 the strategy phase's order again), makes its first
// house the acting house and prepares the screen for it.
void Daimyouk_Junban_Make(int kind);
// The house-turn step of the phase states (5 to 8, 10 and 11), once a frame.
void Teban_Frame();
// Runs the house's turn in the game state for one frame; 1 when that turn is done.
int Teban_Phase_Run(int game_state, int8_t house);
// Ends the acting house's turn and hands the turn to the next house; after the last house, the
// clean-ups of the phase and the switch to the next. Nothing while the turn is held or a battle
// is in progress. The end-of-phase button and the system pop-up call it too.
void Teban_Next();
// The map view's province highlights: every province in which the house owns a castle, in
// province order, with their count. A house id outside the table lists nothing.
void Map_Ryougoku_Set(int8_t house);
// The generals of the strategy sortie entries whose castle the player's house owns, and who are
// not yet stationed away, are stationed at that castle.
void Senryaku_Syutujin_Busyo_Mark();
// Lowers every castle's level to its maximum level where it exceeds it.
void Siro_Atai_Clamp();
// After the end-of-turn checks, called every frame: waits 2000 ms (none while the left button is
// held), then starts the next turn's update phase.
void Kousin_Phase_Start();
// Each frame of game state 20: on to the battle phases, the sorties' battles (game state 10)
// first.
void Teban_KassenPhase_Set();

// The draw of the acting order and the player's attack-target list of the second-strategy test,
// replaceable so a test can script the draws and the list; and a computer house's politics,
// diplomacy and armaments turns, which a test may replace by its own.
struct teban_call_list {
    int (*random_draw)();                   // the shared random source, 0 to 32767
    void (*kougeki_kuni_make)();            // the strategy phase's attack-target provinces
    void (*sikou_naisei)(int8_t house);     // the politics turn, in one call
    uint8_t (*sikou_gaikou)(int8_t house);  // one frame of the diplomacy turn; 1 when done
    void (*sikou_gunbi)(int8_t house);      // the armaments turn, in one call
};
extern teban_call_list teban_calls;
// The game's functions (Call_Tables_Reset puts them back).
extern const teban_call_list teban_calls_start;
