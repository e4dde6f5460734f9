// The computer houses' choices the siege calls through its table (siege_rules/koujousen_calls.h).
#pragma once

#include "siege_rules/koujousen_calls.h"

// Puts the battle AI's entries in the siege's table: the game's functions (the shell's start-up and
// Call_Tables_Reset run it).
void Koujousen_Calls_Reset();
