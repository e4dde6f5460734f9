// Map functions the shell calls before the map is built.
#include "map/kuni_piece.h"

void Map_KuniHighlight_Draw() {}
