// Repair passes 17 to 20: heir lists against groups and house links, a general in the member
// slots of two groups, mine values, and the holdings of houses that are gone.
#pragma once

#include <cstdint>

int DataSyuufuku_Member_Seiri();        // 17: heir lists against groups and house links
int DataSyuufuku_BushogMember_Seiri();  // 18: a general in the member slots of two groups
int DataSyuufuku_Kouzan_Seiri();        // 19: mine values
int DataSyuufuku_Honjou_Seiri();        // 20: holdings of gone houses, heads at the main castle
