// The end of the turn: its frame, and the turn-end routines the house-turn loop shares.
#pragma once

// The frame of game state 105 (end of turn).
void Syuuryou_Hantei_Run();
// Each castle's holder code becomes its lord's standing code (255 without a lord).
void Siro_Kachi_Keisan();
