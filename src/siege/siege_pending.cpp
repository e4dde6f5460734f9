// Siege functions the shell calls before the siege is built.
#include "siege/kassen_atosyori.h"

// No aftermath: a battle's losses, gains and relations are not booked yet.
void Kassen_Atosyori_Run() {}
