// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/syoyuu_seiri.h"

// until the holdings consistency passes land
void Siro_Syoyuu_Seiri() {}
