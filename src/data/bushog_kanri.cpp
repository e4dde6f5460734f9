/*
 * Changes the standing of a general group together with the castles and generals tied to it.
 * Release and transfer both rewrite the house on the group, on every castle it holds and on every
 * general in it, and mark its per-house slot (found by BushogSlot_Get) as no longer or now served.
 * A transfer also moves that slot's two values and calls Bushog_SiroJinei_Clear for the new house.
 * Deletion marks the group free and, for a castle-holding state, releases its castles while the
 * old state still stands.
 */
#include "data/bushog_kanri.h"

#include <algorithm>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/query_bushog_list.h"
#include "data/query_siro_list.h"

// Walks the group's castle list up to its -1 end. Every castle leaves the group. Lord and tozama
// groups keep it with the house under the head, or under lord -1 when the house id fails its
// check. Other states clear the house and lord, and only a local clan gets STANDING_KUMI.
void BushoG_SiroKubun_Set(int16_t group) {
    if (!Bushog_Check(group, "BushoG_SiroKubun_Set"))
        return;
    const bushog& g = bushog_table[group];
    int16_t castles[SIRO_LIST_MAX];
    Bushog_SiroList_Make(group, castles);
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != -1; ++i) {
        siro& s = siro_table[castles[i]];
        s.group = -1;
        if (g.state == BUSHOG_LORD || g.state == BUSHOG_TOZAMA) {
            // The castle stays with the house, under its head.
            s.lord =
                Daimyouk_Check(g.house, "BushoG_SiroKubun_Set") ? daimyouk_table[g.house].head : int16_t{-1};
            s.holder_code = STANDING_TOUSYU;
        } else {
            s.house = -1;
            s.lord = -1;
            s.holder_code = g.state == BUSHOG_GOUZOKU ? STANDING_KUMI : -1;
        }
    }
}

void BushoG_Kaihou(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Kaihou"))
        return;
    bushog& g = bushog_table[group];
    // Saved before g.house is cleared, so the slot of the house being left is the one found; 255
    // means no slot and nothing is cleared.
    const int8_t old_house = g.house;
    g.outside_step_mark = 1;
    g.state = BUSHOG_GOUZOKU;
    g.house = -1;
    const uint8_t slot = BushogSlot_Get(group, old_house);
    if (slot != 255)
        g.house_slots[slot].kind = 0;
    for (siro& s : siro_table) {
        if (s.group == group) {
            s.house = -1;
            s.holder_code = STANDING_GOUZOKU;
        }
    }
    for (busho& b : busho_table) {
        if (b.group == group)
            b.house = -1;
    }
}

void BushoG_Kizoku_Henkou(int8_t mode, int16_t group, int8_t house) {
    // Any mode but KIZOKU_TOZAMA releases the group and never reads house; a bad group or house id
    // leaves everything unchanged.
    if (mode != KIZOKU_TOZAMA) {
        BushoG_Kaihou(group);
        return;
    }
    if (!Bushog_Check(group, "BushoG_Kizoku_Henkou") || !Daimyouk_Check(house, "BushoG_Kizoku_Henkou"))
        return;
    bushog& g = bushog_table[group];
    const int8_t old_house = g.house;
    g.house = house;
    g.outside_step_mark = 1;
    const uint8_t old_slot = BushogSlot_Get(group, old_house);
    if (old_slot != 255)
        g.house_slots[old_slot].kind = BUSHOG_KANKEI_NASI;
    const uint8_t slot = BushogSlot_Get(group, house);
    if (slot != 255) {
        bushog_kankei_daimyou& k = g.house_slots[slot];
        k.kind = BUSHOG_KANKEI_SERVED;
        // The served slot's value1 rises by 10, held at KANKEI_VALUE_MAX, and value2 drops by 5.
        Atai_Kasan(&k.value1, 10, KANKEI_VALUE_MAX);
        Atai_Gensan(&k.value2, 5);
    }
    for (siro& s : siro_table) {
        if (s.group == group)
            s.house = house;
    }
    for (busho& b : busho_table) {
        if (b.group == group)
            b.house = house;
    }
    Bushog_SiroJinei_Clear(house, group);
}

uint8_t BushoG_Mujin_Check(int16_t group) {
    // A freed group returns 0, so a deleted group never reads as empty again; one living member or
    // pledged general is enough for 0.
    if (!Bushog_Check(group, "BushoG_Mujin_Check") || bushog_table[group].free == 1)
        return 0;
    for (const busho& b : busho_table) {
        if (b.dead == 0 && (b.group == group || b.allegiance_group == group))
            return 0;
    }
    return 1;
}

void BushoG_Sakujo_Exec(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Sakujo_Exec"))
        return;
    bushog& g = bushog_table[group];
    g.free = 1;
    if (g.state == BUSHOG_LORD || g.state == BUSHOG_TOZAMA || g.state == BUSHOG_GOUZOKU) {
        // Released while the group still has its old state, which decides where the castles go.
        BushoG_SiroBusyo_Taikyo(group);
        BushoG_SiroKubun_Set(group);
    }
    // Leader, house and main castle are left as they were; only state and the member list are
    // reset.
    g.state = BUSHOG_UNUSED;
    std::fill(std::begin(g.members), std::end(g.members), BUSHO_NONE);
}
