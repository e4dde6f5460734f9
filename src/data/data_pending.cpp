// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/kaiiki_route.h"
#include "data/koyomi.h"
#include "data/scenario_load.h"

// until the loading lands
map_range kuni_siro_range[KUNI_MAX];
const nengou_row nengou_table[NENGOU_MAX] = {};

// until the demo world lands
const std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> kaiiki_route_table{};
