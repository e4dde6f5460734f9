/*
 * Holds the call table's start values, including a history recorder that only answers 0, and the
 * live copy begun from them.
 */
#include "battle_ai/battle_ai_calls.h"

#include "battle_rules/yasen_teban.h"

const battle_ai_call_list battle_ai_calls_start = {
    .yasen_turn_jikkou = Yasen_Turn_Jikkou_Sikou,
    .ayumi_kassen_kiroku = [](int) { return 0; },
};
battle_ai_call_list battle_ai_calls = battle_ai_calls_start;
