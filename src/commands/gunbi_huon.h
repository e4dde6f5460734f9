// 隣国不穏化: a general unsettles every castle of a neighbouring province, and the province columns of
// its dialog (the acting house's castles there, the risks of a peasant uprising and of a rising of
// the temple sect's followers, and the restoration mark).
#pragma once

#include <cstdint>

#include "core/kuni_types.h"

// The executor: the province of the target byte, the executing general at the chosen row. Needs more
// money than its cost; an exposure lowers the relation value of the province's ruling house toward
// the acting house by 2 for each castle of the province. The columns are cleared (255) after it.
void Gunbi_Huon_Exec();
// Fills, for every row of the province list of the work record, the four columns; refreshes the
// restoration cache first when it is invalid. Clears the castle list first.
void Gunbi_HuonKuni_List();
// The peasant-uprising risk of a province: the first castle below 80 in stability (among those with
// an owner or a ruling group and no uprising running) decides, 2 below 60, else 1; 0 when none.
uint8_t Kuni_IkkiKiken_Get(int8_t province);
// The risk of a rising of the temple sect's followers: only in the sect's twelve provinces, while
// the sect stands, in a period of the years 1550 to 1584 its province group rises in; then the first
// castle below 100 in stability (the sect's own castles and castles with a rising running left out)
// decides, 2 below 80, else 1.
uint8_t Kuni_SyuuhaIkkiKiken_Get(int8_t province);

// Kept on purpose: the column builder clears castle list A (1,200 bytes from +66), which the unrest
// dialog does not use.
constexpr bool HUON_SIRO_LIST_CLEAR = true;
