// The end of a field battle: the judgement after every order, rout and storm, the sunset test at
// the end of a turn and the answer to the retreat question. Each ending writes the result and its
// one report line and sends the step machine to the report (sub-state 40) with the close (33) as
// the phase to follow.
#pragma once

#include <cstdint>

#include "battle_rules/yasen_joutai.h"

// Judges the battle after an order, a rout or a storm: when one side is beaten (or the weather
// breaks the battle off) the result and its line are written; otherwise nothing changes.
void Yasen_Kekka_Hantei();
// The end-of-turn test: at the sunset turn the battle ends undecided, else the next turn begins.
void Yasen_Nitibotu_Check();
// The retreat question's answer: Yes withdraws side 0 (side 1 wins), No goes back to side 0's
// order phase; both answer flags are cleared. (Also known as Yasen_Taikyaku_Kettei.)
void Yasen_Taikyaku_Check();
