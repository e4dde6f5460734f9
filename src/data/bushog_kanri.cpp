#include "data/bushog_kanri.h"

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/query_bushog_list.h"
#include "data/query_siro_list.h"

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
