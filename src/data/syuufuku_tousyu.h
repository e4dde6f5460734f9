// Repair passes 8 and 9: the standing bytes of generals against their lordships, heads and heirs,
// and the holder codes of castles against their lords and ruling groups.
#pragma once

#include <cstdint>

int DataSyuufuku_Tousyu_Seiri();  // 8: standings against lordships, heads and heirs
int DataSyuufuku_Joutai_Seiri();  // 9: holder codes (only in game states 4 to 7)
