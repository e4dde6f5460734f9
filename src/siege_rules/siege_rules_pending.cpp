// Siege rules that built code calls before they are written; each answers the empty result of its
// contract.
#include "siege_rules/busyo_unmei.h"

// Nothing happens to the fallen general until the fates are applied.
void Yasen_Busyo_Unmei(int /*f*/, int /*unit*/) {}
