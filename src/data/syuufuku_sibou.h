// Repair passes 1 to 3: dead generals out of the member slots and heir lists, the posts and links
// of dead and absent generals, and the stipends, heirs in groups, stationing and castle-less
// generals.
#pragma once

#include <cstdint>

int DataSyuufuku_SibouMember_Clear();   // 1: dead generals out of member slots and heir lists
int DataSyuufuku_SibouBusyo_Clear();    // 2: posts and links of dead and absent generals
int DataSyuufuku_BusyoSyozoku_Seiri();  // 3: stipends, heirs in groups, stationing, castle-less
// 1 when his residence castle and his serving castle are both -1.
int Busyo_SiroNasi_Check(int16_t general);
