/*
 * Runs the three diplomacy commands toward the shogunate house: menu availability, costs,
 * candidate-list steps, success judgements and effects. The menu setter greys all three items once
 * the shogunate is marked approached; otherwise it asks each check. Each check goes through
 * Kihon_Kanou, which sets the command's cost before testing command points and money and then
 * looks for envoys who reach the shogunate. Gaikou_Bakufu_Exec dispatches on the command number to
 * one effect, which settles its own judgement. It then sets the cost again, pays it, marks the
 * envoy acted and the shogunate approached, and grows the envoy.
 */
#include "commands/bakufu.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_dantai.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_list.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gaikou_meirei_types.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/kakuritu.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/rinsetu.h"
#include "data/slot_list.h"
#include "data/syuukei.h"

namespace {

constexpr int8_t kBakufu = DAIMYOUK_SYOUGUN;

int8_t Kind(int8_t a) {
    return daimyouk_table[a].kankei[kBakufu].kind;
}

int8_t Find(int8_t house, int8_t kind) {
    const uint8_t h = Daimyouk_Kankei_Find(house, kind);
    // A failed search (LIST8_AKI) becomes DAIMYOUK_NONE, so callers test a single sentinel.
    return h == LIST8_AKI ? DAIMYOUK_NONE : static_cast<int8_t>(h);
}

// The availability steps shared by the three: cost, CP, money, envoys, envoys reaching house 100.
int8_t Kihon_Kanou(int command, const char* where) {
    const int8_t a = sys_joutai.acting_house;
    // The shogunate itself, and any acting house failing its check, may not use these commands.
    if (!Daimyouk_Check(a, where) || a == kBakufu)
        return DAIMYOUK_NONE;
    // The cost of this very command is set before the CP and money checks below.
    Gaikou_BakufuCost_Set(command);
    if (!Meirei_Cp_Check(a) || !Meirei_Kane_Check(a))
        return DAIMYOUK_NONE;
    std::array<int16_t, BUSHO_MAX> envoys;
    Gaikou_TaisyouList_Make(a, envoys);
    // An empty first slot means no candidate at all. After the filter, the first slot again
    // decides whether any envoy reaches the shogunate.
    if (envoys[0] == BUSHO_NONE)
        return DAIMYOUK_NONE;
    Gaikou_SisyaList_Filter(kBakufu, envoys);
    return envoys[0] != BUSHO_NONE ? a : DAIMYOUK_NONE;
}

// Only kind 0 builds the candidates and selects those reaching the shogunate into touchaku. Kinds
// 1 and 2 only step through touchaku as kind 0 left it.
void Sisya_Steps(int kind) {
    gaikou_sagyou_rec& w = gaikou_sagyou;
    if (kind == 0) {
        Gaikou_TaisyouList_Make(sys_joutai.acting_house, w.sisya);
        Gaikou_SisyaList_Select(kBakufu, w.sisya, w.touchaku);
    }
    Gaikou_BusyoStep_List(kind, w.touchaku, 2);
}

// vA x 100 / vG + e + h - 200 with the integer quotient, vG at least 1; worked out in 64 bits.
int Judge(const gaikou_sanyo& x, uint32_t va, uint32_t vg, int mode) {
    // Mode 1 draws the bar with Ransuu(100); any other mode uses the fixed 75. Example: va 300, vg
    // 200, e 40, h 30 gives 150 + 70 - 200 = 20. The fixed bar fails, and a draw below 20
    // succeeds.
    const int64_t bar = mode == 1 ? Ransuu(BAKUFU_RAN) : BAKUFU_SIKII;
    // A zero vG is raised to 1, so a missing protector, whose value is 0, gives va x 100 instead
    // of a division by zero.
    const int64_t ratio = static_cast<int64_t>(va) * 100 / std::max<uint32_t>(1, vg);
    return bar < ratio + x.e + x.h - 200 ? 1 : 0;
}

uint32_t Kati(int kind, int8_t house) {
    return Daimyouk_Id_Valid(house) ? Siro_KatiGoukei_Calc(kind, house) : 0;
}

// A group's slot for the house moved by delta (a house of -1 has no slot).
void Slot_Value_Add(bushog& g, int8_t house, int delta) {
    if (!Daimyouk_Id_Valid(house))
        return;
    // An index past the slot count means the house has no slot in this group, and nothing changes.
    const uint8_t k = Slot_Kensaku(g.house_slots, house);
    if (k >= BUSHOG_HOUSE_SLOT_MAX)
        return;
    // A rise is capped at KANKEI_VALUE_MAX. A fall goes through Atai_Gensan with the magnitude of
    // delta.
    if (delta >= 0)
        Atai_Kasan(&g.house_slots[k].value1, static_cast<uint8_t>(delta), KANKEI_VALUE_MAX);
    else
        Atai_Gensan(&g.house_slots[k].value1, static_cast<uint8_t>(-delta));
}

}  // namespace

// ---- Menu and availability ----

void Gaikou_BakufuMenu_Set() {
    daimyouk& s = daimyouk_table[kBakufu];
    // A shogunate that is not in play is marked approached, so all three items come out 0.
    if (!Daimyouk_InPlay(kBakufu))
        s.keikaku.approached = 1;
    using test = int (*)();
    static constexpr test kTests[] = {Gaikou_BakufuSisya_Check, Gaikou_Suitai_Check, Gaikou_Houimou_Check};
    for (int i = 0; i < 3; ++i) {
        // The approached mark answers 0 without running the tests. Item i is MEIREI_BAKUFU_FIRST +
        // i, so kTests must keep the command order.
        const int answer = s.keikaku.approached == 1 ? 0 : kTests[i]();
        Gaikou_Koumoku_Set(MEIREI_BAKUFU_FIRST, MEIREI_BAKUFU_FIRST + i, answer);
    }
}

int Gaikou_BakufuSisya_Check() {
    return Kihon_Kanou(MEIREI_BAKUFU_SISYA, "Gaikou_BakufuSisya_Check") != DAIMYOUK_NONE ? 1 : 0;
}

int Gaikou_Suitai_Check() {
    const int8_t a0 = sys_joutai.acting_house;
    // A house whose relation toward the shogunate is already KANKEI_SYUSUJI is refused.
    if (!Daimyouk_Check(a0, "Gaikou_Suitai_Check") || Kind(a0) == KANKEI_SYUSUJI)
        return 0;
    // With SUITAI_MEISYU_MITOMERU true, this test never refuses.
    if (!SUITAI_MEISYU_MITOMERU && Gaikou_Meisyu_Get(a0) != DAIMYOUK_NONE)
        return 0;
    const int8_t a = Kihon_Kanou(MEIREI_SUITAI, "Gaikou_Suitai_Check");
    const int16_t honjou = daimyouk_table[kBakufu].main_castle;
    // The shogunate's main castle must exist and pass Daimyouk_KinkouSiro_Check for the house.
    if (a == DAIMYOUK_NONE || !Siro_Set_Check(honjou, "Gaikou_Suitai_Check") ||
        Daimyouk_KinkouSiro_Check(a, honjou) != 1)
        return 0;
    // A value of 99 toward the shogunate is refused; 100 passes.
    return daimyouk_table[a].kankei[kBakufu].value >= 100 ? 1 : 0;
}

int Gaikou_Houimou_Check() {
    const int8_t a = Kihon_Kanou(MEIREI_HOUIMOU, "Gaikou_Houimou_Check");
    // Succeeds only when the house holds KANKEI_SYUSUJI toward the shogunate, has some house at
    // KANKEI_KOUSEN, and encirclement_count is 0.
    return a != DAIMYOUK_NONE && Kind(a) == KANKEI_SYUSUJI &&
                   Daimyouk_Kankei_Find(a, KANKEI_KOUSEN) != LIST8_AKI && sys.encirclement_count == 0
               ? 1
               : 0;
}

void Gaikou_BakufuCost_Set(int command) {
    // An unknown command, or a house failing its check, leaves this zero cost in place.
    Meirei_Hiyou_Set(0, 0);
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_BakufuCost_Set"))
        return;
    const uint8_t ra = daimyouk_table[a].rank;
    switch (command) {
        case MEIREI_BAKUFU_SISYA:
            // Example: for a rank whose T50 value is 40, command 51 costs 3 x 140 = 420.
            Meirei_Hiyou_Set(1, 3 * (Hiyou_T50(ra) + 100));
            return;
        case MEIREI_SUITAI:
            Meirei_Hiyou_Set(3, 3 * (Hiyou_T100(ra) + 100));
            return;
        case MEIREI_HOUIMOU:
            Meirei_Hiyou_Set(4, 5 * (Hiyou_T100(ra) + 100));
            return;
        default:
            return;
    }
}

void Gaikou_BakufuList_Make(int step) {
    const int command = sys_joutai.meirei_bangou;
    // Steps outside the ranges listed for each command are ignored.
    if (command == MEIREI_BAKUFU_SISYA || command == MEIREI_SUITAI) {
        if (step >= 0 && step <= 2)
            Sisya_Steps(step);
    } else if (command == MEIREI_HOUIMOU) {
        if (step == 0 || step == 1)
            Gaikou_KousenStep_List(step, 1, "Gaikou_BakufuList_Make");
        else if (step >= 10 && step <= 12)
            Sisya_Steps(step - 10);
    }
}

void Daimyouk_KatudouBusyo_List(int8_t house, busho_span list) {
    Daimyouk_BusyoList_Make(house, list);
}

// ---- Judgements ----

int Gaikou_SuitaiHantei_Calc(int mode) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Gaikou_Pair_Check(x.a, kBakufu, "Gaikou_SuitaiHantei_Calc"))
        return 0;
    // The protector is the house house 100 has kind 4 toward.
    const int8_t g = Find(kBakufu, KANKEI_MEISYU);
    // All three values are HITOZAMA totals. A missing protector gives vg 0, which Judge raises to
    // 1.
    const uint32_t va = Kati(SYUUKEI_HITOZAMA, x.a);
    const uint32_t vg = Kati(SYUUKEI_HITOZAMA, g);
    const uint32_t vs = Kati(SYUUKEI_HITOZAMA, kBakufu);
    // The acting house must be strictly above the shogunate before any draw; an equal value fails.
    if (va <= vs)
        return 0;
    return Judge(x, va, vg, mode);
}

int Gaikou_HouimouHantei_Calc(int mode) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Gaikou_Pair_Check(x.a, x.b, "Gaikou_HouimouHantei_Calc"))
        return 0;
    return Judge(x, Kati(SYUUKEI_DAIMYOUK, x.a), Kati(SYUUKEI_DAIMYOUK, x.b), mode);
}

// ---- Effects ----

void Gaikou_BakufuSisya_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Gaikou_Pair_Check(x.a, kBakufu, "Gaikou_BakufuSisya_Exec"))
        return;
    daimyouk& d = daimyouk_table[x.a];
    // Gaikou_Zouka_Calc is called separately for the favour and for the value. The favour is held
    // within 0..KOUI_MAX.
    const int x1 = Gaikou_Zouka_Calc(x, 31, 30, 1, 20);
    d.shogunate_favour = static_cast<int16_t>(std::clamp<int>(d.shogunate_favour + x1, 0, KOUI_MAX));
    Gaikou_Value_Add(x.a, kBakufu, Gaikou_Zouka_Calc(x, 31, 30, 1, 20));
    // The range test keeps next within the posts, so a house already at YAKUSYOKU_KANREI never
    // rises further.
    const int next = d.shogunate_office == YAKUSYOKU_NASI ? YAKUSYOKU_SYUGO : d.shogunate_office + 1;
    const bool rises =
        next >= YAKUSYOKU_SYUGO && next <= YAKUSYOKU_KANREI && d.shogunate_favour >= YAKUSYOKU_KOUI[next];
    if (rises) {
        d.shogunate_office = static_cast<int8_t>(next);
        Gaikou_Mibun_Add(x.a, YAKUSYOKU_MIBUN);
    }
    // target2 passes the result on: 1 after a rise, 0 otherwise.
    siji_sagyou.target2 = rises ? 1 : 0;
}

void Gaikou_Suitai_Exec() {
    const int8_t a = sys_joutai.acting_house;
    if (!Gaikou_Pair_Check(a, kBakufu, "Gaikou_Suitai_Exec"))
        return;
    // Gaikou_Kekka_Settle runs the judgement; any answer but 1 leaves every relation unchanged.
    if (Gaikou_Kekka_Settle(Gaikou_SuitaiHantei_Calc) != 1)
        return;
    // Both partners are found before any kind changes, because the Gaikou_Kind_Set on the next
    // lines would make the acting house the shogunate's KANKEI_MEISYU partner.
    const int8_t p = Find(kBakufu, KANKEI_MEISYU);
    const int8_t q = Find(a, KANKEI_SYUSUJI);
    if (p != DAIMYOUK_NONE)
        Gaikou_Mibun_Add(p, -5);
    Gaikou_Mibun_Add(a, 5);
    // The acting house takes the protector's place.
    Gaikou_Kind_Set(a, kBakufu, KANKEI_SYUSUJI, KANKEI_MEISYU);
    Gaikou_Value_Add(a, kBakufu, 10);
    // A previous KANKEI_SYUSUJI partner of the acting house drops to KANKEI_JUUZOKU and is cooled.
    if (q != DAIMYOUK_NONE) {
        Gaikou_Kind_Set(a, q, KANKEI_JUUZOKU, KANKEI_MEISYU);
        Gaikou_Act_Add(a, q, 20);
        Gaikou_Value_Add(a, q, -10);
    }
    // The displaced protector loses its tie to the shogunate and is cooled toward both the
    // shogunate and, more strongly, the acting house.
    if (p != DAIMYOUK_NONE) {
        Gaikou_Kind_Set(kBakufu, p, KANKEI_NASI, KANKEI_NASI);
        Gaikou_Act_Add(kBakufu, p, 30);
        Gaikou_Value_Add(kBakufu, p, -10);
        Gaikou_Act_Add(a, p, 100);
        Gaikou_Value_Add(a, p, -30);
    }
    // The value between the acting house and each of the other houses rises by 20. The loop covers
    // the whole table without an in-play test.
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        const auto h = static_cast<int8_t>(i);
        if (h != kBakufu && h != p && h != q && h != a)
            Gaikou_Value_Add(a, h, 20);
    }
    // Free groups are skipped. In every other group, the acting house's slot rises and the old
    // protector's slot falls.
    for (bushog& g : bushog_table) {
        if (g.free == 1)
            continue;
        Slot_Value_Add(g, a, 20);
        // Without a protector there is no slot of his to lower (a search for house -1 would find a
        // free slot).
        Slot_Value_Add(g, p, -20);
    }
    sys.shogunate_counter = 0;
}

void Gaikou_Houimou_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    const int8_t a = x.a;
    const int8_t b = x.b;
    if (!Gaikou_Pair_Check(a, b, "Gaikou_Houimou_Exec") ||
        !Gaikou_Pair_Check(kBakufu, b, "Gaikou_Houimou_Exec"))
        return;
    if (Gaikou_Kekka_Settle(Gaikou_HouimouHantei_Calc) != 1)
        return;
    Gaikou_Value_Add(a, b, -10);
    Gaikou_Act_Add(a, b, 20);
    Gaikou_Value_Add(kBakufu, b, -10);
    Gaikou_Act_Add(kBakufu, b, 20);
    // vb is read once before the loop; the loop changes only relations.
    const uint64_t vb = Kati(SYUUKEI_DAIMYOUK, b);
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        const auto h = static_cast<int8_t>(i);
        if (h == kBakufu || h == a || h == b)
            continue;
        // Each other house's value counts as at least 1, and it is widened to 64 bits so 2 x vi
        // cannot overflow. Example: vb 1000 with vi 600 changes the relation, but vi 400 does not.
        const uint64_t vi = std::max<uint32_t>(1, Kati(SYUUKEI_DAIMYOUK, h));
        if (vb < 2 * vi) {
            const int8_t kind = daimyouk_table[b].kankei[h].kind;
            if (kind == KANKEI_FUSEN)
                Gaikou_Kind_Set(b, h, KANKEI_NASI, KANKEI_NASI);
            else if (kind == KANKEI_NASI)
                Gaikou_Kind_Set(b, h, KANKEI_KOUSEN, KANKEI_KOUSEN);
        }
        // Every other house's value toward b falls by 30, whatever its strength.
        Gaikou_Value_Add(b, h, -30);
    }
    // Gaikou_Houimou_Check refuses another encirclement until this counter is back at 0.
    sys.encirclement_count = static_cast<uint8_t>(Ransuu(13) + 18);
}

// ---- The player's execution ----

void Gaikou_Bakufu_Exec() {
    const int command = sys_joutai.meirei_bangou;
    const int8_t a = sys_joutai.acting_house;
    // A command outside 51..53, or an acting house failing its check, is only traced.
    if (command < MEIREI_BAKUFU_FIRST || command > MEIREI_BAKUFU_LAST ||
        !Daimyouk_Check(a, "Gaikou_Bakufu_Exec")) {
        Debug_Trace_Out("Gaikou_Bakufu_Exec", command, a);
        return;
    }
    const int16_t envoy = Gaikou_Sisya_Get();
    if (command == MEIREI_BAKUFU_SISYA)
        Gaikou_BakufuSisya_Exec();
    else if (command == MEIREI_SUITAI)
        Gaikou_Suitai_Exec();
    else
        Gaikou_Houimou_Exec();
    // The cost is set again from the command number, so Meirei_Hiyou_Siharai pays this command's
    // cost whatever an earlier step left set.
    Gaikou_BakufuCost_Set(command);
    Meirei_Hiyou_Siharai(a);
    if (envoy != BUSHO_NONE)
        busho_table[envoy].acted = 1;
    // The shogunate is marked approached even after a failed judgement, so the whole menu greys on
    // its next set-up.
    daimyouk_table[kBakufu].keikaku.approached = 1;
    if (envoy != BUSHO_NONE)
        Gaikou_Seityou_Exec(envoy);
}
