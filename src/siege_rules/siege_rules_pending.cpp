// Siege rules that built code calls before they are written; each answers the empty result of its
// contract.
#include "siege_rules/busyo_unmei.h"

// Nothing happens to the fallen general until the fates are applied.
void Yasen_Busyo_Unmei(int /*f*/, int /*unit*/) {}
void Kassen_Busyo_Unmei() {}
void Unmei_Yoriki_Exec2(int16_t /*general*/) {}
void Busyo_Sibou_Seiri(int16_t /*general*/) {}
