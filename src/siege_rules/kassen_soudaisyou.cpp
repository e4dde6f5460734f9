/*
 * Reports the commander unharmed: every kind of check returns 1.
 */
#include "siege_rules/kassen_soudaisyou.h"

int Kassen_SoudaisyouBuji_Check(int /*kind*/) {
    return 1;
}
