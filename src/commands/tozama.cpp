/*
 * Runs the three diplomacy commands toward a house's own outside vassal groups: an envoy (39),
 * making the group hereditary vassals (40) and expelling it (41). Kanou decides availability: it
 * sets the command's cost, then needs CP, money, a target group and envoys. Gaikou_TozamaList_Make
 * fills the dialogue lists step by step in gaikou_sagyou and gaikou_bushog_list.
 * Gaikou_Tozama_Exec then runs the chosen effect, pays, and marks the envoy and the group. The
 * acting house and the command number come from sys_joutai throughout.
 */
#include "commands/tozama.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_dantai.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_kouka.h"
#include "commands/gaikou_list.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gaikou_bushog_sagyou.h"
#include "core/gaikou_meirei_types.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "data/slot_list.h"
#include "data/syuukei.h"

namespace {

using bushog_list = std::array<int16_t, BUSHOG_MAX>;

// The targets of the command: the tozama list, narrowed by the command-40 filter for 40.
void Taisyou_List(int command, int8_t house, bushog_span list) {
    // The filter runs on the finished list, because it takes the house from the list's first
    // group.
    Bushog_TozamaList_Make(house, list);
    if (command == MEIREI_FUDAIKA)
        Gaikou_FudaikaTaisyou_Filter(list);
}

// Returns 0 at the first failing check. For 40 the cost set here has a CP part of 0 while
// Gaikou_Bushog_Get gives -1.
int Kanou(int command, bool cp) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_TozamaMenu_Set"))
        return 0;
    Gaikou_TozamaCost_Set(command);
    if (cp && !Meirei_Cp_Check(a))
        return 0;
    if (!Meirei_Kane_Check(a))
        return 0;
    bushog_list groups;
    Bushog_TozamaList_Make(a, groups);
    if (groups[0] == BUSHOG_NONE)
        return 0;
    if (command == MEIREI_FUDAIKA) {
        Gaikou_FudaikaTaisyou_Filter(groups);
        if (groups[0] == BUSHOG_NONE)
            return 0;
    }
    std::array<int16_t, BUSHO_MAX> envoys;
    Gaikou_TaisyouList_Make(a, envoys);
    if (envoys[0] == BUSHO_NONE)
        return 0;
    // With groups and envoys both present, the answer is whatever Gaikou_BushogSisya_Check gives
    // for the pair of lists.
    return Gaikou_BushogSisya_Check(groups, envoys);
}

// S + R of the command-40 test; nothing (0) without the house or its slot.
int64_t Hantei_Score(int16_t group, uint32_t house_total) {
    const int8_t a = bushog_table[group].house;
    if (!Daimyouk_Check(a, "Gaikou_TozamaHantei_Calc2"))
        return 0;
    const bushog_kankei_daimyou* slot = Gaikou_Slot_Get(group, a, "Gaikou_TozamaHantei_Calc2");
    if (slot == nullptr)
        return 0;
    const daimyouk& d = daimyouk_table[a];
    const int64_t ph = Busho_Set_Check(d.head, "Gaikou_TozamaHantei_Calc2")
                           ? Busyo_Nouryoku_Kouka(d.head, NOURYOKU2_SEIJI)
                           : 0;
    // Taken in 64 bits so that value1 - value2 may go negative. For example, politics 80,
    // character 3, standing 100, value1 60 and value2 20 give 80 + 515 + 400 = 995.
    const int64_t s = ph + 5 * (static_cast<int64_t>(d.character) + d.standing) +
                      10 * (static_cast<int64_t>(slot->value1) - slot->value2);
    // Held at 1 or more, so a group without castle value cannot divide by zero.
    const double vg = std::max<uint32_t>(1, Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, group));
    // House strength against group strength, times 20 and truncated: 30000 against 5000 gives 120,
    // so the S above scores 1115 and fails.
    const auto r = static_cast<int64_t>(static_cast<double>(house_total) / vg * 20.0);
    return s + r;
}

}  // namespace

// ---- Menu, availability and costs ----

void Gaikou_TozamaMenu_Set() {
    // Each check also sets the shared cost for its own command, so the cost left afterwards is
    // that of the last command checked.
    Gaikou_Koumoku_Set(MEIREI_TOZAMA_FIRST, MEIREI_TOZAMA_SISYA, Gaikou_TozamaSisya_Check());
    Gaikou_Koumoku_Set(MEIREI_TOZAMA_FIRST, MEIREI_FUDAIKA, Gaikou_Fudaika_Check());
    Gaikou_Koumoku_Set(MEIREI_TOZAMA_FIRST, MEIREI_TOZAMA_TUIHOU, Gaikou_TozamaTuihou_Check());
}

int Gaikou_TozamaSisya_Check() {
    return Kanou(MEIREI_TOZAMA_SISYA, true);
}
int Gaikou_Fudaika_Check() {
    return Kanou(MEIREI_FUDAIKA, false);
}
int Gaikou_TozamaTuihou_Check() {
    return Kanou(MEIREI_TOZAMA_TUIHOU, true);
}

void Gaikou_TozamaCost_Set(int command) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_TozamaCost_Set")) {
        Meirei_Hiyou_Set(0, 0);
        return;
    }
    const uint8_t ra = daimyouk_table[a].rank;
    switch (command) {
        case MEIREI_TOZAMA_SISYA:
            Meirei_Hiyou_Set(1, Hiyou_T50(ra) + 5);
            return;
        case MEIREI_FUDAIKA: {
            const int16_t g = Gaikou_Bushog_Get();
            const int32_t cp = g == BUSHOG_NONE ? 0 : Bushog_BusyoKazu_Get(g) + 1;
            Meirei_Hiyou_Set(cp, 2 * Hiyou_T100(ra));
            return;
        }
        case MEIREI_TOZAMA_TUIHOU:
            Meirei_Hiyou_Set(1, 0);
            return;
        default:
            Meirei_Hiyou_Set(0, 0);
            return;
    }
}

// ---- Lists and the command-40 test ----

void Bushog_TozamaList_Make(int8_t house, bushog_span list) {
    std::ranges::fill(list, BUSHOG_NONE);
    if (!Daimyouk_Check(house, "Bushog_TozamaList_Make"))
        return;
    size_t n = 0;
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        const bushog& b = bushog_table[g];
        // approached 1 drops a group that was already targeted. A Slot_Kensaku result at
        // BUSHOG_HOUSE_SLOT_MAX or above means the group holds no slot for the house.
        if (b.house == house && b.state == BUSHOG_TOZAMA && b.approached != 1 &&
            Slot_Kensaku(b.house_slots, house) < BUSHOG_HOUSE_SLOT_MAX)
            list[n++] = g;
    }
}

int Gaikou_TozamaHantei_Calc2(int16_t group, uint32_t house_total) {
    if (!Bushog_Check(group, "Gaikou_TozamaHantei_Calc2"))
        return 0;
    // The score must be strictly above the threshold, so a score of exactly 2400 fails.
    return Hantei_Score(group, house_total) > FUDAIKA_SIKII ? 1 : 0;
}

int Gaikou_TozamaHantei_Calc(int16_t group) {
    if (!Bushog_Check(group, "Gaikou_TozamaHantei_Calc"))
        return 0;
    const int8_t a = bushog_table[group].house;
    if (!Daimyouk_Check(a, "Gaikou_TozamaHantei_Calc"))
        return 0;
    // The house total is taken once here. The filter calls the second form instead, reusing one
    // total for many groups.
    return Gaikou_TozamaHantei_Calc2(group, Siro_KatiGoukei_Calc(SYUUKEI_HITOZAMA, a));
}

void Gaikou_FudaikaTaisyou_Filter(bushog_span list) {
    // An empty list has no first group to take the house from: it stays empty.
    if (list[0] == BUSHOG_NONE)
        return;
    // If the first group or its house fails its check, the whole list is emptied.
    if (!Bushog_Check(list[0], "Gaikou_FudaikaTaisyou_Filter") ||
        !Daimyouk_Check(bushog_table[list[0]].house, "Gaikou_FudaikaTaisyou_Filter")) {
        std::ranges::fill(list, BUSHOG_NONE);
        return;
    }
    // Every group in the list is judged against this one house, its value total and its CP.
    const int8_t a = bushog_table[list[0]].house;
    const uint32_t va = Siro_KatiGoukei_Calc(SYUUKEI_HITOZAMA, a);
    std::array<uint16_t, BUSHOG_MAX> counts;
    Bushog_BusyoKazu_Count(counts);
    const uint32_t cp = daimyouk_table[a].keikaku.command_points;
    size_t n = 0;
    // Survivors are packed in place: n never passes i, so no write lands on an entry still to be
    // read.
    for (size_t i = 0; i < list.size() && list[i] != BUSHOG_NONE; ++i) {
        const int16_t g = list[i];
        // With 5 CP, a group of 4 generals needs 5 and stays, while a group of 5 needs 6 and is
        // dropped.
        if (Bushog_Id_Valid(g) && Gaikou_TozamaHantei_Calc2(g, va) == 1 && counts[g] + 1u <= cp)
            list[n++] = g;
    }
    std::fill(list.begin() + static_cast<std::ptrdiff_t>(n), list.end(), BUSHOG_NONE);
}

// Steps run in order: step 1 narrows the group list that step 0 built, and step 10 starts from
// step 0's envoys in w.sisya.
void Gaikou_TozamaList_Make(int step) {
    const int8_t a = sys_joutai.acting_house;
    gaikou_sagyou_rec& w = gaikou_sagyou;
    const bushog_span groups(gaikou_bushog_list);
    if (step == 0) {
        Taisyou_List(sys_joutai.meirei_bangou, a, groups);
        Gaikou_TaisyouList_Make(a, w.sisya);
        Gaikou_BushogSisya_Filter(groups, w.sisya);
        Gaikou_BushogKuni_List(groups, w.daimyouk_kuni);
        Gaikou_KuniList_Set(w.daimyouk_kuni, 0);
        return;
    }
    if (step == 1) {
        Gaikou_BushogKuni_Filter(groups, static_cast<int8_t>(siji_sagyou.chosen_province));
        Gaikou_SiroList_Set2(groups);
        return;
    }
    if (step == 10) {
        const int16_t group = Gaikou_Bushog_Get();
        // The envoys are copied into w.touchaku and narrowed there, so w.sisya stays whole for a
        // later step 10.
        std::ranges::copy(w.sisya, std::begin(w.touchaku));
        if (group == BUSHOG_NONE)
            std::ranges::fill(w.touchaku, BUSHO_NONE);
        else
            Gaikou_SisyaBushogList_Filter(group, w.touchaku);
        Gaikou_BusyoStep_List(0, w.touchaku, 2);
        return;
    }
    // Steps 11 and 12 page on through the same list as pages 1 and 2; any other step does nothing.
    if (step == 11 || step == 12)
        Gaikou_BusyoStep_List(step - 10, w.touchaku, 2);
}

// ---- Effects and execution ----

void Gaikou_Fudaika_Exec() {
    const int8_t a = sys_joutai.acting_house;
    const int16_t gid = Gaikou_Bushog_Get();
    if (!Daimyouk_Check(a, "Gaikou_Fudaika_Exec") || !Bushog_Check(gid, "Gaikou_Fudaika_Exec"))
        return;
    bushog& g = bushog_table[gid];
    g.state = BUSHOG_LORD;
    g.house = a;
    g.loyalty = 100;
    g.loyalty_ceiling = 100;
    // With A's slot present, all the other slots are freed; without it, every slot stays as it
    // was.
    const uint8_t k = Slot_Kensaku(g.house_slots, a);
    if (k < BUSHOG_HOUSE_SLOT_MAX) {
        for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
            if (i != k)
                g.house_slots[i].house = DAIMYOUK_NONE;
        }
    }
    int16_t castles[SIRO_LIST_MAX];
    Bushog_SiroList_Make(gid, castles);
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != SIRO_NONE; ++i) {
        siro_table[castles[i]].holder_code = STANDING_SYUKUSYOU;
        siro_table[castles[i]].house = a;
    }
    // Re-seating is a second pass, run after every castle of the group already belongs to A.
    int16_t seated[BUSHO_LIST_MAX];
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != SIRO_NONE; ++i) {
        Siro_ZaijouBusyoList_Make(castles[i], seated);
        BusyoList_Zaijou_Set(seated);
    }
    siji_sagyou.target2 = 1;
}

void Gaikou_TozamaTuihou_Exec() {
    const int8_t a = sys_joutai.acting_house;
    const int16_t gid = Gaikou_Bushog_Get();
    if (!Daimyouk_Check(a, "Gaikou_TozamaTuihou_Exec") || !Bushog_Check(gid, "Gaikou_TozamaTuihou_Exec"))
        return;
    bushog& g = bushog_table[gid];
    // State and house change before the slot lookup, so the group is released even when the early
    // return below is taken.
    g.state = BUSHOG_GOUZOKU;
    g.house = DAIMYOUK_NONE;
    bushog_kankei_daimyou* slot = Gaikou_Slot_Get(gid, a, "Gaikou_TozamaTuihou_Exec");
    if (slot == nullptr && TUIHOU_SLOT_NASI_KAIHOU_NOMI)
        return;
    if (slot != nullptr) {
        slot->kind = KANKEI_NASI;
        // value1 falls by 30 and value2 rises by 100, held at KANKEI_VALUE_MAX.
        Atai_Gensan(&slot->value1, 30);
        Atai_Kasan(&slot->value2, 100, KANKEI_VALUE_MAX);
    }
    for (siro& s : siro_table) {
        if (s.group != gid)
            continue;
        s.house = DAIMYOUK_NONE;
        s.holder_code = STANDING_GOUZOKU;
    }
    for (busho& b : busho_table) {
        if (b.group == gid)
            b.house = DAIMYOUK_NONE;
    }
    Bushog_Tyuuryuu_Clear(gid);
    BusyoHaichi_Syuusei();
}

void Gaikou_Tozama_Exec() {
    const int command = sys_joutai.meirei_bangou;
    const int8_t a = sys_joutai.acting_house;
    if (command < MEIREI_TOZAMA_FIRST || command > MEIREI_TOZAMA_LAST ||
        !Daimyouk_Check(a, "Gaikou_Tozama_Exec")) {
        Debug_Trace_Out("Gaikou_Tozama_Exec", command, a);
        return;
    }
    // Read before the effect runs, so the marks below use the same choices the effect used.
    const int16_t envoy = Gaikou_Sisya_Get();
    const int16_t group = Gaikou_Bushog_Get();
    if (command == MEIREI_TOZAMA_SISYA)
        Gaikou_Sisya_Exec(SISYA_BUSHOG);
    else if (command == MEIREI_FUDAIKA)
        Gaikou_Fudaika_Exec();
    else
        Gaikou_TozamaTuihou_Exec();
    // Set again just before paying, since the menu checks leave the cost of whichever command they
    // checked last.
    Gaikou_TozamaCost_Set(command);
    Meirei_Hiyou_Siharai(a);
    if (envoy != BUSHO_NONE)
        busho_table[envoy].acted = 1;
    // approached 1 keeps the group out of Bushog_TozamaList_Make while the mark stands.
    if (group != BUSHOG_NONE)
        bushog_table[group].approached = 1;
    if (envoy != BUSHO_NONE)
        Gaikou_Seityou_Exec(envoy);
}
