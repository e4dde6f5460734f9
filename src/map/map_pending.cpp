// Map functions built code calls before the map and its routes are built.
#include "map/kuni_piece.h"
#include "map/map_gamen.h"
#include "map/siro_mark.h"
#include "map/siro_route.h"

void Map_KuniHighlight_Draw() {}
void Map_KuniPiece_Compose() {}
void Map_SiroMark_Reset(int16_t /*castle*/) {}
int Map_Kuni_Load(int /*kuni*/) {
    return 0;
}
void Map_BunkatuZu_Select(int16_t /*castle*/) {}

int Siro_Route_Ari(int16_t /*start*/, int16_t /*target*/, int8_t /*house*/) {
    return 0;
}
