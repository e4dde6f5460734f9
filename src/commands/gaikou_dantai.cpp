/*
 * Serves the diplomacy commands toward groups: reading the chosen group, setting menu item bytes,
 * settling a judgement, drawing a gain, stepping through the general-choice dialogue, and looking
 * up groups' relation slots and reach. The dialogue steps keep their lists in gaikou_sagyou and
 * must run as kinds 0, 1, 2: kind 1 filters the castles kind 0 built, and kind 2 filters the
 * generals kind 0 kept.
 */
#include "commands/gaikou_dantai.h"

#include <algorithm>

#include "commands/gaikou_list.h"
#include "commands/kouho_list.h"
#include "commands/meirei_hiyou.h"
#include "core/bushog.h"
#include "core/gaikou_meirei_types.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "data/kakuritu.h"
#include "data/slot_list.h"

int16_t Gaikou_Bushog_Get() {
    int16_t g = BUSHOG_NONE;
    // A failed row take and a row holding an invalid group id both answer BUSHOG_NONE.
    if (!Kouho_Row_Take(siji_sagyou.castle_list2, siji_sagyou.chosen_castle2, siji_sagyou.castle_count2, g) ||
        !Bushog_Id_Valid(g))
        return BUSHOG_NONE;
    return g;
}

void Gaikou_Koumoku_Set(int first, int command, int answer) {
    // The item index is the offset plus the command's distance from the first: first 10 and
    // command 13 write item MEIREI_KOUMOKU_OFFSET + 3.
    Meirei_MenuItem_Set(MEIREI_KOUMOKU_OFFSET + command - first, answer);
}

int Gaikou_Kekka_Settle(int (*hantei)(int)) {
    // For any other house, target2 is returned as it already stands.
    if (Gaikou_Player_Check())
        siji_sagyou.target2 = static_cast<int16_t>(hantei(1));
    return siji_sagyou.target2;
}

int Gaikou_Zouka_Calc(const gaikou_sanyo& x, int n, int d, int lo, int hi) {
    // One draw per call: a base of 600 with d 10 and a draw of 5 gives 40, then held within
    // lo..hi.
    const int r = Ransuu(n);
    return static_cast<int>(std::clamp<int64_t>(Gaikou_Kihon(x) / (d + r), lo, hi));
}

void Gaikou_BusyoStep_List(int kind, busho_view source, int mode) {
    gaikou_sagyou_rec& w = gaikou_sagyou;
    switch (kind) {
        case 0:
            // The copy is skipped when the source already is the work list.
            if (source.data() != w.touchaku)
                std::ranges::copy(source, std::begin(w.touchaku));
            Busyo_SiroList_Make(w.touchaku, w.sisya_siro);
            Siro_KuniList_Make(w.sisya_siro, w.sisya_kuni);
            Gaikou_KuniList_Set(w.sisya_kuni, 0);
            return;
        case 1:
            Siro_KuniList_Filter(w.sisya_siro, static_cast<int8_t>(siji_sagyou.chosen_province), w.kuni_siro);
            Gaikou_SiroList_Set(w.kuni_siro);
            return;
        case 2: {
            int16_t castle = SIRO_NONE;
            Kouho_Row_Take(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                           castle);
            Busyo_SiroList_Filter(w.touchaku, castle, w.siro_busyo);
            Gaikou_BusyoList_Set(w.siro_busyo, mode);
            return;
        }
        default:
            return;
    }
}

bushog_kankei_daimyou* Gaikou_Slot_Get(int16_t group, int8_t house, const char* where) {
    if (!Bushog_Check(group, where) || !Daimyouk_Check(house, where))
        return nullptr;
    bushog_kankei_daimyou* slots = bushog_table[group].house_slots;
    const uint8_t k = Slot_Kensaku(slots, house);
    // A house not found among the slots gives an index of BUSHOG_HOUSE_SLOT_MAX or more.
    if (k >= BUSHOG_HOUSE_SLOT_MAX) {
        Debug_Trace_Out(where, group, house);
        return nullptr;
    }
    return &slots[k];
}

gaikou_bushog_set Gaikou_BushogKuni_Mark(const gaikou_kuni_set& provinces) {
    gaikou_bushog_set marked{};
    for (const siro& s : siro_table) {
        if (Bushog_Id_Valid(s.group) && Kuni_Id_Valid(s.province) && provinces[s.province])
            marked[s.group] = true;
    }
    return marked;
}

int Gaikou_BushogSisya_Check(bushog_view groups, busho_view envoys) {
    // An empty envoy list answers 0 without building the envoys' province set.
    if (envoys[0] == BUSHO_NONE)
        return 0;
    const gaikou_sisya_kuni where = Gaikou_SisyaKuni_Make(envoys);
    for (size_t i = 0; i < groups.size() && groups[i] != BUSHOG_NONE; ++i) {
        const int16_t g = groups[i];
        if (Bushog_Check(g, "Gaikou_BushogSisya_Check") &&
            Gaikou_SisyaKuni_Touchaku(where, Gaikou_TouchakuKuniBushog_Make(g)))
            return 1;
    }
    return 0;
}
