// The computer houses' choices the siege calls through its table (siege_rules/koujousen_calls.h).
#pragma once

#include "siege_rules/koujousen_calls.h"

// The game's functions (Call_Tables_Reset puts them back).
extern const koujousen_call_list koujousen_calls_start;
void Koujousen_Calls_Reset();
