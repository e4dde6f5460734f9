// Functions of the data model that built code calls before their rules are written; each answers
// the empty result of its contract.
#include "data/kaiiki_route.h"

// until the demo world lands
const int16_t kaiiki_route[KAIIKI_ROUTE_MAX][KAIIKI_ROUTE_LEN] = {};
