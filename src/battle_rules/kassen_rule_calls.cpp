/*
 * Seeds the replaceable call list from a constant copy holding the game's field-battle fate and
 * battle-aftermath functions.
 */
#include "battle_rules/kassen_rule_calls.h"

#include "siege_rules/kassen_atosyori.h"
#include "siege_rules/kassen_unmei.h"

constexpr kassen_rule_call_list kassen_rule_calls_start = {
    .yasen_busyo_unmei = Yasen_Busyo_Unmei,
    .kassen_atosyori_run = Kassen_Atosyori_Run,
};
kassen_rule_call_list kassen_rule_calls = kassen_rule_calls_start;
