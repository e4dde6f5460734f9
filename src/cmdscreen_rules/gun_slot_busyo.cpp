/*
 * Answers questions about the generals of the player's house, which is read from
 * sys_joutai.player_house. The answers come from three records: the house's army slots, the
 * reinforcement record, and the house head, heir and group records. Busyo_SoudaisyouList_Check
 * applies Busyo_Soudaisyou_Check to a list that its kind selects. A house that fails
 * Daimyouk_Check makes each of them return 0.
 */
#include "cmdscreen_rules/gun_slot_busyo.h"

#include <algorithm>
#include <iterator>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/engun_haken.h"
#include "core/gun_slot.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/siji_sagyou.h"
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
        // The member count is held within the members array, so a bad count cannot read past it.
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
    // The house head and the house's heirs qualify before the general's own record is read.
    if (daimyouk_table[house].head == general || Daimyouk_Yotugi_Check(house, general) == 1)
        return 1;
    const busho& b = busho_table[general];
    if (b.army_leader == 1)
        return 1;
    // The group-lord test runs only when the general's group id is valid.
    if (Bushog_Id_Valid(b.group)) {
        const bushog& g = bushog_table[b.group];
        if (g.leader == general && g.state == BUSHOG_LORD)
            return 1;
    }
    return 0;
}

int Engun_Busyo_Check(int16_t general) {
    const int8_t house = sys_joutai.player_house;
    if (!Daimyouk_Check(house, "Engun_Busyo_Check"))
        return 0;
    const engun_haken_rec& r = engun_haken[house];
    // The count is capped at the array size.
    const int n = std::min<int>(r.count, static_cast<int>(std::size(r.generals)));
    return std::find(r.generals, r.generals + n, general) != r.generals + n ? 1 : 0;
}

int Busyo_SoudaisyouList_Check(int kind) {
    if (kind == 10 || kind == 11) {
        // The battle unit count is capped at kKassenButaiCount.
        const int n = std::min<int>(kassen.butai_kazu[0], kKassenButaiCount);
        for (int i = 0; i < n; ++i) {
            const int16_t g = kassen.side[0].butai[i].busyo;
            if (Busho_Id_Valid(g) && Busyo_Soudaisyou_Check(g) == 1)
                return 1;
        }
        return 0;
    }
    const bool every_row = kind == 0 || kind == 2 || kind == 4;
    const int n =
        std::clamp<int>(siji_sagyou.busyo_kazu, 0, static_cast<int>(std::size(siji_sagyou.busyo_list)));
    for (int row = 0; row < n; ++row) {
        const int16_t g = siji_sagyou.busyo_list[row];
        if (!every_row) {
            // A row beyond the mark array counts as unmarked and is skipped.
            const bool marked = row < static_cast<int>(std::size(siji_sagyou.gyou_sentaku)) &&
                                siji_sagyou.gyou_sentaku[row] == 1;
            if (!marked || (kind == 12 && Engun_Busyo_Check(g) == 1))
                continue;
        }
        if (Busho_Id_Valid(g) && Busyo_Soudaisyou_Check(g) == 1)
            return 1;
    }
    return 0;
}
