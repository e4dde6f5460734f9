// Map functions built code calls before the map and its routes are built.
#include "map/kuni_piece.h"
#include "map/siro_route.h"

void Map_KuniHighlight_Draw() {}

int Siro_Route_Ari(int16_t /*start*/, int16_t /*target*/, int8_t /*house*/) {
    return 0;
}
