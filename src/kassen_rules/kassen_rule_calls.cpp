/*
 * Defines the quiet start table and the live table copied from it.
 */
#include "kassen_rules/kassen_rule_calls.h"

const kassen_rule_call_list kassen_rule_calls_start = {
    .butai_list_thumb_set = [] {},
};
kassen_rule_call_list kassen_rule_calls = kassen_rule_calls_start;
