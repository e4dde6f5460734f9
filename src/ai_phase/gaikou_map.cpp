// The map highlight of a diplomatic act.
#include "ai_phase/gaikou_map.h"

#include <algorithm>
#include <iterator>

#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/map_gamen.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"

namespace {

// Looks up the province of the house's main castle through the house table and then the castle
// table; it answers -1 when either id is invalid.
int8_t Honjou_Kuni(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return -1;
    const int16_t castle = daimyouk_table[house].main_castle;
    return Siro_Id_Valid(castle) ? siro_table[castle].province : int8_t{-1};
}

}  // namespace

void Map_Honjou_Kuni_Set(int8_t house_a, int8_t house_b) {
    // The whole list is cleared first, so any entries past the two written below stay free.
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight[0] = Honjou_Kuni(house_a);
    map_gamen.highlight[1] = Honjou_Kuni(house_b);
    // The count stays 2 even when one or both entries are -1.
    map_gamen.highlight_count = 2;
}

void Gaikou_TeianHyouji_Set(int8_t proposer, int8_t target) {
    sys_joutai.partner_house = proposer;
    // The target is shown only when the work record counts some castles; otherwise no house is
    // shown.
    sys_joutai.acting_house = siji_sagyou.castle_count2 != 0 ? target : DAIMYOUK_NONE;
    sys_joutai.computer_turn = 0;
    sys_joutai.turn_hold = 1;
    siji_sagyou.siji_step = 0;
    siji_sentaku.dialog_open = 1;
}

void Map_HonjouBushog_Kuni_Set(int8_t house, int16_t group) {
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight[0] = Honjou_Kuni(house);
    int8_t province = -1;
    // The second entry is the province of the group's main castle; it is -1 when the group or its
    // castle id is invalid.
    if (Bushog_Id_Valid(group) && Siro_Id_Valid(bushog_table[group].main_castle))
        province = siro_table[bushog_table[group].main_castle].province;
    map_gamen.highlight[1] = province;
    map_gamen.highlight_count = 2;
}

void Map_Highlight_Clear() {
    std::fill(std::begin(map_gamen.highlight), std::end(map_gamen.highlight), int8_t{-1});
    map_gamen.highlight_count = 0;
}
