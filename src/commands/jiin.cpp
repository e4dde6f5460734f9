/*
 * Handles the diplomacy commands toward the sect house: the menu, each command's availability, the
 * costs, the envoy lists, and the judgements and effects of peace and alliance. Every availability
 * test first requires the acting house to be a valid house other than the sect and to neighbour
 * it. It then requires CP, money and at least one envoy who can reach the sect. Gaikou_Jiin_Exec
 * dispatches the chosen command, then sets and pays its cost, marks the envoy acted and the sect
 * approached, and grows the envoy.
 */
#include "commands/jiin.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_dantai.h"
#include "commands/gaikou_hantei.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_kouka.h"
#include "commands/gaikou_list.h"
#include "commands/gaikou_menu.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gaikou_meirei_types.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"

namespace {

constexpr int8_t kJisya = DAIMYOUK_JISYA;

// Enemies are houses at war or sworn enemies.
bool Teki(int8_t kind) {
    return kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI;
}

// The availability steps after the neighbourhood test: cost, CP, money, envoys, envoys reaching
// the sect.
bool Kihon_Kanou(int8_t a, int command) {
    // The command's cost is set before the CP and money tests; Gaikou_Jiin_Exec sets it again
    // before paying.
    Gaikou_JiinCost_Set(command);
    if (!Meirei_Cp_Check(a) || !Meirei_Kane_Check(a))
        return false;
    std::array<int16_t, BUSHO_MAX> envoys;
    Gaikou_TaisyouList_Make(a, envoys);
    // An empty list is marked by BUSHO_NONE in its first entry.
    if (envoys[0] == BUSHO_NONE)
        return false;
    // Only envoys able to reach the sect are kept.
    Gaikou_SisyaList_Filter(kJisya, envoys);
    return envoys[0] != BUSHO_NONE;
}

// The acting house, when it neighbours the sect.
int8_t Kinrin(const char* where) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, where) || a == kJisya)
        return DAIMYOUK_NONE;
    return Gaikou_KuniSiro_Check(a, kJisya) == 1 ? a : DAIMYOUK_NONE;
}

int8_t Kind(int8_t a) {
    return daimyouk_table[a].kankei[kJisya].kind;
}

// The gain of peace and alliance: e + h + 5s / (d + a draw of n) as kept, held within lo..hi.
int Jiin_Zouka(const gaikou_sanyo& x, int n, int d, int hi) {
    // Example with n 51 and d 50: the divisor is 50..100. With e 3, h 2, s 100 and a draw of 0,
    // the gain is 3 + 2 + 500 / 50 = 15, held to hi 10; the gain is never below 1.
    const int r = Ransuu(n);
    const int64_t v = JIIN_ZOUKA_MIBUN_NOMI ? x.e + x.h + 5 * x.s / (d + r) : Gaikou_Kihon(x) / (d + r);
    return static_cast<int>(std::clamp<int64_t>(v, 1, hi));
}

// The sanyo of an effect toward the sect, its standing read now.
bool Sanyo(gaikou_sanyo* x, const char* where) {
    *x = Gaikou_Sanyo_Get();
    x->b = kJisya;
    return Gaikou_Pair_Check(x->a, kJisya, where);
}

int Judge(int64_t score, int mode, int range, int threshold) {
    // Mode 1 draws the bar; any other mode uses the fixed threshold. The score must be strictly
    // above the bar.
    const int64_t bar = mode == 1 ? Ransuu(range) : threshold;
    return bar < score ? 1 : 0;
}

}  // namespace

// ---- Menu and availability ----

void Gaikou_JiinMenu_Set() {
    daimyouk& sect = daimyouk_table[kJisya];
    // A sect that is out of play is marked approached, which leaves every item below at 0.
    if (!Daimyouk_InPlay(kJisya))
        sect.keikaku.approached = 1;
    using test = int (*)();
    static constexpr test kTests[] = {Gaikou_JiinSisya_Check, Gaikou_JiinKonin_Check, Gaikou_JiinWagi_Check,
                                      Gaikou_JiinDoumei_Check, Gaikou_JiinDoumeiKaisyou_Check};
    for (int i = 0; i < 5; ++i) {
        int answer = 0;
        if (sect.keikaku.approached != 1) {
            // Each test reads the sect as its target house.
            siji_sagyou.target_house = kJisya;
            answer = kTests[i]();
        }
        // Item i sits at MEIREI_JIIN_FIRST + i, in the order of kTests.
        Gaikou_Koumoku_Set(MEIREI_JIIN_FIRST, MEIREI_JIIN_FIRST + i, answer);
    }
}

int Gaikou_JiinSisya_Check() {
    const int8_t a = Kinrin("Gaikou_JiinSisya_Check");
    return a != DAIMYOUK_NONE && Kihon_Kanou(a, MEIREI_JIIN_SISYA) ? 1 : 0;
}

int Gaikou_JiinKonin_Check() {
    const int8_t a = Kinrin("Gaikou_JiinKonin_Check");
    // Marriage is closed only while the two are enemies.
    return a != DAIMYOUK_NONE && Kihon_Kanou(a, MEIREI_JIIN_KONIN) && !Teki(Kind(a)) ? 1 : 0;
}

int Gaikou_JiinWagi_Check() {
    const int8_t a = Kinrin("Gaikou_JiinWagi_Check");
    // Peace needs war with the sect and no Gaikou_Meisyu_Get house for A.
    return a != DAIMYOUK_NONE && Kihon_Kanou(a, MEIREI_JIIN_WAGI) && Kind(a) == KANKEI_KOUSEN &&
                   Gaikou_Meisyu_Get(a) == DAIMYOUK_NONE
               ? 1
               : 0;
}

int Gaikou_JiinDoumei_Check() {
    const int8_t a = Kinrin("Gaikou_JiinDoumei_Check");
    if (a == DAIMYOUK_NONE || !Kihon_Kanou(a, MEIREI_JIIN_DOUMEI) || Kind(a) != KANKEI_NASI ||
        Gaikou_Meisyu_Get(a) != DAIMYOUK_NONE)
        return 0;
    // A common enemy: a house the sect and A are both at war with, or sworn enemies of.
    for (int f = 0; f < DAIMYOUK_MAX; ++f) {
        if (Teki(daimyouk_table[kJisya].kankei[f].kind) && Teki(daimyouk_table[a].kankei[f].kind))
            return 1;
    }
    return 0;
}

int Gaikou_JiinDoumeiKaisyou_Check() {
    const int8_t a = Kinrin("Gaikou_JiinDoumeiKaisyou_Check");
    // Dissolution is possible only from KANKEI_FUSEN or KANKEI_DOUMEI; the kind is tested before
    // any cost is set.
    if (a == DAIMYOUK_NONE || (Kind(a) != KANKEI_FUSEN && Kind(a) != KANKEI_DOUMEI))
        return 0;
    return Kihon_Kanou(a, MEIREI_JIIN_KAISYOU) ? 1 : 0;
}

void Gaikou_JiinCost_Set(int command) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_JiinCost_Set")) {
        Meirei_Hiyou_Set(0, 0);
        return;
    }
    // Costs grow with the house's T50 value. For a T50 of 150, envoy and marriage cost 400, peace
    // 500 and alliance 1000; dissolution costs 0.
    const uint32_t t50 = Hiyou_T50(daimyouk_table[a].rank);
    switch (command) {
        case MEIREI_JIIN_SISYA:
        case MEIREI_JIIN_KONIN:
            Meirei_Hiyou_Set(1, t50 + 250);
            return;
        case MEIREI_JIIN_WAGI:
            Meirei_Hiyou_Set(2, 2 * t50 + 200);
            return;
        case MEIREI_JIIN_DOUMEI:
            Meirei_Hiyou_Set(3, 4 * t50 + 400);
            return;
        case MEIREI_JIIN_KAISYOU:
            Meirei_Hiyou_Set(1, 0);
            return;
        default:
            Meirei_Hiyou_Set(0, 0);
            return;
    }
}

void Gaikou_JiinList_Make(int step) {
    gaikou_sagyou_rec& w = gaikou_sagyou;
    if (step == 0) {
        // Step 0 builds the envoy list and selects into touchaku those who reach the sect; steps 0
        // to 2 then list from touchaku.
        Gaikou_TaisyouList_Make(sys_joutai.acting_house, w.sisya);
        Gaikou_SisyaList_Select(kJisya, w.sisya, w.touchaku);
    }
    if (step >= 0 && step <= 2)
        Gaikou_BusyoStep_List(step, w.touchaku, 2);
}

// ---- Judgements ----

int Gaikou_JiinWagiHantei_Calc(int mode) {
    gaikou_sanyo x;
    if (!Sanyo(&x, "Gaikou_JiinWagiHantei_Calc"))
        return 0;
    const int64_t b = Gaikou_RyoumenSensou_Calc(x.a, kJisya);
    const daimyouk_kankei& c = daimyouk_table[x.a].kankei[kJisya];
    const int64_t s1 = Gaikou_Kihon(x);
    // The relation value and the two-front term count up and the act counter counts down, all ten
    // times over.
    const int64_t s2 = 10 * (static_cast<int64_t>(c.value) + b - c.act_counter);
    const double t = Siro_Atai84Goukei_Calc(SYUUKEI_DAIMYOUK, x.a);
    // The total is truncated, so below JIIN_WAGI_KIJUN the factor and the whole score become 0.
    const auto r = static_cast<int64_t>(t / static_cast<double>(JIIN_WAGI_KIJUN));
    return Judge((s1 + s2) * r, mode, JIIN_WAGI_RAN, JIIN_WAGI_SIKII);
}

int Gaikou_JiinDoumeiHantei_Calc(int mode) {
    gaikou_sanyo x;
    if (!Sanyo(&x, "Gaikou_JiinDoumeiHantei_Calc"))
        return 0;
    const daimyouk_kankei& c = daimyouk_table[x.a].kankei[kJisya];
    const int64_t t = Gaikou_Kihon(x) + 3 * (static_cast<int64_t>(c.value) - c.act_counter);
    return Judge(t, mode, JIIN_DOUMEI_RAN, JIIN_DOUMEI_SIKII);
}

// ---- Effects ----

void Gaikou_JiinWagi_Exec() {
    gaikou_sanyo x;
    if (!Sanyo(&x, "Gaikou_JiinWagi_Exec"))
        return;
    // A failed peace still raises the relation value, by 1 to 10, with the sanyo as read.
    if (Gaikou_Kekka_Settle(Gaikou_JiinWagiHantei_Calc) != 1) {
        Gaikou_Value_Add(x.a, kJisya, Jiin_Zouka(x, 51, 50, 10));
        return;
    }
    Gaikou_Mibun_Add(x.a, 1);
    Gaikou_Mibun_Add(kJisya, -1);
    Gaikou_Kind_Set(x.a, kJisya, KANKEI_NASI, KANKEI_NASI);
    // s is re-derived as character plus standing after A's standing has just risen.
    x.s = static_cast<int64_t>(daimyouk_table[x.a].character) + daimyouk_table[x.a].standing;
    Gaikou_Value_Add(x.a, kJisya, Jiin_Zouka(x, 31, 30, 20));
    // Ransuu(5) draws 0..4, so the truce lasts 5 to 9.
    Gaikou_Truce_Set(x.a, kJisya, Ransuu(5) + 5);
}

void Gaikou_JiinDoumei_Exec() {
    gaikou_sanyo x;
    if (!Sanyo(&x, "Gaikou_JiinDoumei_Exec"))
        return;
    if (Gaikou_Kekka_Settle(Gaikou_JiinDoumeiHantei_Calc) != 1)
        return;
    Gaikou_Mibun_Add(x.a, 1);
    Gaikou_Mibun_Add(kJisya, -1);
    Gaikou_Kind_Set(x.a, kJisya, KANKEI_DOUMEI, KANKEI_DOUMEI);
    x.s = static_cast<int64_t>(daimyouk_table[x.a].character) + daimyouk_table[x.a].standing;
    Gaikou_Value_Add(x.a, kJisya, Jiin_Zouka(x, 31, 30, 20));
}

void Gaikou_Jiin_Exec() {
    const int command = sys_joutai.meirei_bangou;
    const int8_t a = sys_joutai.acting_house;
    if (command < MEIREI_JIIN_FIRST || command > MEIREI_JIIN_LAST || !Daimyouk_Check(a, "Gaikou_Jiin_Exec")) {
        Debug_Trace_Out("Gaikou_Jiin_Exec", command, a);
        return;
    }
    siji_sagyou.target_house = kJisya;
    // The envoy is read before the command runs.
    const int16_t envoy = Gaikou_Sisya_Get();
    switch (command) {
        case MEIREI_JIIN_SISYA:
            Gaikou_Sisya_Exec(SISYA_DAIMYOUK);
            break;
        case MEIREI_JIIN_KONIN:
            Gaikou_Konin_Exec();
            break;
        case MEIREI_JIIN_WAGI:
            Gaikou_JiinWagi_Exec();
            break;
        case MEIREI_JIIN_DOUMEI:
            Gaikou_JiinDoumei_Exec();
            break;
        default:
            Gaikou_DoumeiKaisyou_Exec();
            break;
    }
    // The cost is set again for the command just run, so the payment matches it whatever the
    // outcome.
    Gaikou_JiinCost_Set(command);
    Meirei_Hiyou_Siharai(a);
    if (envoy != BUSHO_NONE)
        busho_table[envoy].acted = 1;
    // The approached mark makes every item 0 in Gaikou_JiinMenu_Set.
    daimyouk_table[kJisya].keikaku.approached = 1;
    if (envoy != BUSHO_NONE)
        Gaikou_Seityou_Exec(envoy);
}

void Jiin_SiroList_Make(siro_span list) {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        // Every castle the sect holds is appended, up to SIRO_LIST_MAX entries.
        if (siro_table[c].house == kJisya)
            List_Tuika16(list.data(), c, SIRO_LIST_MAX);
    }
}
