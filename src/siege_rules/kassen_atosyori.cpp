/*
 * The aftermath call does no work and returns at once.
 */
#include "siege_rules/kassen_atosyori.h"

void Kassen_Atosyori_Run() {}
