/*
 * The quiet table's calls are captureless lambdas that do nothing; the reinforcement choice
 * answers 0.
 */
#include "siege_rules/koujousen_calls.h"

constexpr koujousen_call_list koujousen_calls_start = {
    .koujousen_sikou = [] {},
    .kassen_engun_kettei = [](int16_t) { return 0; },
    .kassen_rinjibutai_sikouhensei = [] {},
    .kassen_kasei_check = [](uint8_t) {},
    .koujousen_kousan_kanou_set = [] {},
};
constinit koujousen_call_list koujousen_calls = koujousen_calls_start;
