/*
 * Defines the rule record, zero-initialized so every switch starts at 0.
 */
#include "core/rule_settei.h"

rule_settei_rec rule_settei{};
