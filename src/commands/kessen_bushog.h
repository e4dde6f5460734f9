// The final great battle's treatment of the vassal groups that become houses of their own.
#pragma once

#include <cstdint>

// Before a hereditary vassal group rises to a house: the generals attached to its members who are
// not members themselves lose their attachment and serve at the main castle of the group's house.
void Bushog_BusyoKyojou_Set(int16_t group);
