#include "cmdscreen_rules/gun_slot_busyo.h"

#include <algorithm>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"

int Gun_Slot_BusyoFind(int16_t general) {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Gun_Slot_BusyoFind"))
        return 0;
    for (int i = 0; i < kGunSlotScanCount; ++i) {
        const gun_slot& slot = gun_slot_table[house].slot[i];
        if (slot.state == kGunSlotEmpty)
            continue;
        const int n = std::clamp<int>(slot.member_count, 0, static_cast<int>(std::size(slot.members)));
        if (std::find(slot.members, slot.members + n, general) != slot.members + n)
            return 1;
    }
    return 0;
}

int Busyo_Soudaisyou_Check(int16_t general) {
    const int8_t house = sys_joutai.player_house;
    if (!Busho_Check(general, "Busyo_Soudaisyou_Check") || !Daimyouk_Check(house, "Busyo_Soudaisyou_Check"))
        return 0;
    if (daimyouk_table[house].head == general || Daimyouk_Yotugi_Check(house, general) == 1)
        return 1;
    const busho& b = busho_table[general];
    if (b.army_leader == 1)
        return 1;
    if (Bushog_Id_Valid(b.group)) {
        const bushog& g = bushog_table[b.group];
        if (g.leader == general && g.state == BUSHOG_LORD)
            return 1;
    }
    return 0;
}
