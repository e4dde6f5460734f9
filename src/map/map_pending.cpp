// Map functions built code calls before the map is built.
#include "core/map_gamen.h"
#include "core/siro_mark.h"
#include "map/kuni_piece.h"
#include "map/map_view.h"

void Map_KuniHighlight_Draw() {}
void Map_KuniPiece_Compose() {}
void Map_SiroMark_Reset(int16_t /*castle*/) {}
int Map_Kuni_Load(int /*kuni*/) {
    return 0;
}
void Map_BunkatuZu_Select(int16_t /*castle*/) {}
