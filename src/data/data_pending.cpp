// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/kaiiki_route.h"

// until the demo world lands
const std::array<kaiiki_route_row, KAIIKI_ROUTE_ROWS> kaiiki_route_table{};
