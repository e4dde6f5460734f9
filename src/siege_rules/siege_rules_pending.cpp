// Battle-aftermath rules that built code calls before they are written; each answers the empty
// result of its contract.
#include "siege_rules/kassen_atosyori.h"
#include "siege_rules/kassen_unmei.h"

// Nothing happens to a fallen general until the fates are applied.
void Yasen_Busyo_Unmei(uint8_t /*side_flag*/, int8_t /*unit*/) {}
// No aftermath: the losses, gains and relations of a battle are not booked yet.
void Kassen_Atosyori_Run() {}
