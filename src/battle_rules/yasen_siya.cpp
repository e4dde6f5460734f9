#include "battle_rules/yasen_siya.h"

#include "core/kassen.h"
#include "kassen_rules/kassen_butai.h"

namespace {

constexpr int kSiyaMax = 5;

// Sight masks by class: [lane distance][columns ahead], 1 seen. The straight-ahead cell of class
// 2 is 0 because the cells just ahead are always seen.
constexpr uint8_t kSiya5[kSiyaMax][kSiyaMax] = {
    {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 0}, {1, 1, 1, 0, 0},
};
constexpr uint8_t kSiya4[kSiyaMax][kSiyaMax] = {
    {1, 1, 1, 1},
    {1, 1, 1, 0},
    {1, 1, 1, 0},
    {1, 0, 0, 0},
};
constexpr uint8_t kSiya2[kSiyaMax][kSiyaMax] = {
    {1, 0},
    {1, 1},
};

// The sight class of the weather: clear and fine 5, fog 2, rain, sleet and snow 4, else 5.
int Siya_Class(uint8_t weather) {
    switch (weather) {
        case 2:
            return kassen.kiri == 1 ? 2 : 5;
        case 3:
        case 4:
        case 5:
        case 6:
            return 4;
        default:
            return 5;
    }
}

const uint8_t (*Siya_Mask(int siya_class))[kSiyaMax] {
    return siya_class == 2 ? kSiya2 : siya_class == 4 ? kSiya4 : kSiya5;
}

// Marks every side-1 unit standing on (lane, column).
void Mark(int lane, int column) {
    for (int i = 0; i < Kassen_ButaiKazu_Get(1); ++i) {
        kassen_butai& e = kassen.side[1].butai[i];
        if (e.map_x == lane && e.map_y == column)
            e.butai_33 = 1;
    }
}

}  // namespace

void Yasen_Siya_Kousin(uint8_t weather, int8_t unit, uint8_t /*mode*/) {
    const kassen_butai* u = Kassen_Butai_Get(0, unit);
    if (u == nullptr)
        return;
    const int n1 = Kassen_ButaiKazu_Get(1);
    if (unit == 0)
        for (int i = 0; i < n1; ++i)
            kassen.side[1].butai[i].butai_33 = 0;
    const int x = u->map_x;
    const int y = u->map_y;
    for (int dx = -1; dx <= 1; ++dx)
        Mark(x + dx, y - 1);
    // A unit of the other side's formation that has passed this one toward side 0's rear.
    for (int i = 0; i < n1; ++i) {
        kassen_butai& e = kassen.side[1].butai[i];
        if (e.haiti_kind == 0 && e.map_y > y)
            e.butai_33 = 1;
    }
    if (x == 0 || x == kKassenNasi)
        return;
    const int r = Siya_Class(weather);
    const uint8_t(*m)[kSiyaMax] = Siya_Mask(r);
    const int lanes_end = kassen.kibo + 4;
    for (int c = x; c <= x + r - 1 && c < lanes_end; ++c)
        for (int row = y; row >= y - r + 1; --row)
            if (m[c - x][y - row] == 1)
                Mark(c, row);
    for (int c = x; c >= x - r + 1 && c > 0; --c)
        for (int row = y; row >= y - r + 1; --row)
            if (m[x - c][y - row] == 1)
                Mark(c, row);
}
