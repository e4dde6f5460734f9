// Repair passes 11 to 13: attached lists and attached-to links, a general's house against the
// castle where he stands, and the family links of generals with a positive class byte.
#pragma once

#include <cstdint>

int DataSyuufuku_Yoriki_Seiri();      // 11: attached lists and attached-to links
int DataSyuufuku_BusyoHaiti_Seiri();  // 12: a general's house against where he stands
int DataSyuufuku_Ketuen_Seiri();      // 13: family links of generals with a positive class
