/*
 * Chooses a field battle's ground. It names both commanders, finds the castle pair from the first
 * units' destination and origin, takes the terrain from the first castle's neighbour entry for the
 * second, and sets the size class from terrain, total starting soldiers, a draw and the unit
 * counts. Yasen_MapMei_Get builds the battle map bitmap's file name from size class, terrain and
 * weather, leaving an empty name on bad input.
 */
#include "battle_rules/yasen_senjou.h"

#include <cstdio>
#include <cstring>

#include "core/debug_hook.h"
#include "core/gamen_work.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "kassen_rules/kassen_butai.h"
#include "kassen_rules/kassen_hensei.h"
#include "platform/random.h"

namespace {

constexpr uint32_t kSenjouHeisuu1 = 30000;
constexpr uint32_t kSenjouHeisuu2 = 60000;

// Starting soldiers summed over every formed unit of the side.
uint32_t Heisuu_Goukei(int side) {
    uint32_t sum = 0;
    const int n = Kassen_ButaiKazu_Get(side);
    for (int i = 0; i < n; ++i)
        sum += kassen.side[side].butai[i].heisuu_kaisi;
    return sum;
}

// The size class by the terrain, the total soldiers t, the draw r and whether both sides hold at
// least three units.
uint8_t Kibo_Kettei(uint8_t tikei, uint32_t t, int r, bool big, uint8_t old) {
    // x30 and x60 are the hundreds of soldiers above each threshold; they are compared with a draw
    // of 0 to 100. With 35000 soldiers x30 is 50, so on terrain 0 with both sides holding three
    // units a draw above 50 gives class 3, else 2; from 40100 up a class-3 draw can no longer
    // succeed.
    const int x30 = (static_cast<int>(t) - static_cast<int>(kSenjouHeisuu1)) / 100;
    const int x60 = (static_cast<int>(t) - static_cast<int>(kSenjouHeisuu2)) / 100;
    const int band = t <= kSenjouHeisuu1 ? 0 : t <= kSenjouHeisuu2 ? 1 : 2;
    switch (tikei) {
        case 0:
            if (band == 0)
                return 2;
            if (band == 1)
                return r > x30 && big ? 3 : 2;
            // Terrain 0 above 60000: fewer than three units on a side keeps class 2; otherwise a
            // draw above x60 gives 4, else 3.
            return !big ? 2 : r > x60 ? 4 : 3;
        case 1:
            if (band == 0)
                return 1;
            if (band == 1)
                return r > x30 ? 2 : 1;
            return r > x60 && big ? 3 : 2;
        case 2:
            if (band == 0)
                return 1;
            if (band == 1)
                return r > x30 && big ? 2 : 1;
            return r > x60 && big ? 3 : 2;
        case 3:
            // The pass terrain is always class 0; an unknown terrain keeps the previous class.
            return 0;
        default:
            return old;
    }
}

}  // namespace

void Yasen_Senjou_Siro_Get(int16_t& a, int16_t& b) {
    const kassen_butai* first = Kassen_Butai_Get(0, 0);
    a = first != nullptr ? first->mokuteki_siro : int16_t{-1};
    b = first != nullptr ? first->moto_siro : int16_t{-1};
    // Equal castles, including both -1 when side 0 has no first unit, switch to side 1's first
    // unit.
    if (a == b) {
        const kassen_butai* other = Kassen_Butai_Get(1, 0);
        a = other != nullptr ? other->mokuteki_siro : int16_t{-1};
        b = other != nullptr ? other->moto_siro : int16_t{-1};
    }
}

int Yasen_Senjou_Kettei() {
    Kassen_Soudaisyou_Sentei(0);
    Kassen_Soudaisyou_Sentei(1);
    int16_t a = -1;
    int16_t b = -1;
    Yasen_Senjou_Siro_Get(a, b);
    // The terrain stays as it was when no neighbour entry matches b; a nonnegative invalid castle
    // is only traced.
    if (Siro_Id_Valid(a)) {
        for (const siro_rinsetu& r : siro_table[a].rinsetu) {
            if (r.neighbour == b && b != -1)
                kassen.tikei = r.terrain;
        }
    } else if (a != -1) {
        Debug_Trace_Out("Yasen_Senjou_Kettei", a, b);
    }
    const uint32_t t = Heisuu_Goukei(0) + Heisuu_Goukei(1);
    const bool big = Kassen_ButaiKazu_Get(0) >= 3 && Kassen_ButaiKazu_Get(1) >= 3;
    gamen_work.dialog_phase = 0;
    // The draw is taken only above 30000 soldiers and off the pass; in the other cases Kibo_Kettei
    // does not read it.
    const int r = t > kSenjouHeisuu1 && kassen.tikei != 3 ? plat::rand_next() % 101 : 0;
    kassen.kibo = Kibo_Kettei(kassen.tikei, t, r, big, kassen.kibo);
    kassen.jinkei[0] = 0;
    // 1 when the acting house is the player's or sikou_kougeki is 1, else 0.
    return sys_joutai.acting_house == sys_joutai.player_house || kassen.sikou_kougeki == 1 ? 1 : 0;
}

bool Yasen_MapMei_Get(uint8_t kibo, uint8_t tikei, uint8_t tenkou, uint8_t kiri, uint8_t sekisetu,
                      char (&name)[kYasenMapMeiLen]) {
    static constexpr const char* kTikei[kSenjouTikeiCount] = {"heiya_", "kouya_", "kawa_", "touge_"};
    // The buffer is zeroed first, so a rejected input leaves an empty name.
    std::memset(name, 0, sizeof name);
    if (tikei >= kSenjouTikeiCount || kibo > 4 || tenkou > 8) {
        Debug_Trace_Out("Yasen_MapMei_Get", tikei, kibo);
        return false;
    }
    // Clear weather (0 and 1) reads as snowmelt while any snow lies.
    const char* melt = sekisetu > 0 ? "yukidoke" : "hare";
    const char* weather = "";
    switch (tenkou) {
        case 0:
        case 1:
            weather = melt;
            break;
        case 2:
            weather = kiri == 1 ? "kiri" : sekisetu > 0 ? "yukidoke" : "kumori";
            break;
        case 3:
        case 4:
            weather = "ame";
            break;
        case 5:
        case 6:
            weather = "kousetu";
            break;
        case 7:
            weather = "arashi";
            break;
        default:
            weather = "hubuki";
            break;
    }
    // Classes 0, 1 and 4 read this table; classes 2 and 3 are chosen by terrain above, so the null
    // entries are never read.
    static constexpr const char* kSize[5] = {"", "03", nullptr, nullptr, "01"};
    const char* size = kibo == 2   ? (tikei == 0 ? "03" : "02")
                       : kibo == 3 ? (tikei == 0 ? "02" : "01")
                                   : kSize[kibo];
    // E.g. class 3, terrain 1, weather 3 gives Battlemap\kouya_ame01.bmp; snprintf cuts the name
    // to the buffer size.
    std::snprintf(name, sizeof name, "Battlemap\\%s%s%s.bmp", kTikei[tikei], weather, size);
    return true;
}
