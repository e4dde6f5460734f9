/*
 * The live call table starts as a copy of the start table, which names Yasen_Busyo_Unmei.
 */
#include "battle_rules/yasen_rule_calls.h"

#include "kassen_rules/busyo_unmei.h"

const yasen_rule_call_list yasen_rule_calls_start = {
    .busyo_unmei = Yasen_Busyo_Unmei,
};
yasen_rule_call_list yasen_rule_calls = yasen_rule_calls_start;
