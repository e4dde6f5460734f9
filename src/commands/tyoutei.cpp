/*
 * Runs the court commands: an envoy to the court, a court title request, a truce mediation and the
 * MEIREI_BUKE_KIZOKU toggle. Gaikou_TyouteiMenu_Set asks each availability test, most of which set
 * the command's cost through Gaikou_TyouteiCost_Set before checking CP, money, envoys near
 * KUNI_KYOU and rule of KUNI_KYOU. Gaikou_TyouteiList_Make feeds the selection steps, and the
 * envoy lists built at step 0 are reused by later steps. Gaikou_Tyoutei_Exec runs the effect,
 * pays, marks the envoy and sets sys.court_approached, after which the menu offers nothing.
 */
#include "commands/tyoutei.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_dantai.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_list.h"
#include "commands/kansyoku_seikyuu.h"
#include "commands/kouho_list.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/gaikou_meirei_types.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kans.h"
#include "core/kuni.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/kakuritu.h"
#include "data/kansyoku.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"

namespace {

// The court favour moved by delta, held within 0..1000.
void Koui_Add(int8_t house, int64_t delta) {
    int16_t& favour = daimyouk_table[house].court_favour;
    // Summing in 64 bits before clamping keeps a large price from wrapping the 16-bit favour.
    favour = static_cast<int16_t>(std::clamp<int64_t>(favour + delta, 0, KOUI_MAX));
}

// The envoy candidates of the house, and whether some of them may go to the court.
bool Sisya_Kanou(int8_t a) {
    std::array<int16_t, BUSHO_MAX> envoys;
    Gaikou_TaisyouList_Make(a, envoys);
    // An empty candidate list skips the filter.
    if (envoys[0] == BUSHO_NONE)
        return false;
    Gaikou_TyouteiSisya_Filter(envoys);
    return envoys[0] != BUSHO_NONE;
}

bool Kyou_Sihai(int8_t a) {
    return kuni_table[KUNI_KYOU].dominant_house == a;
}

// The acting house after the cost of the command was set and covered in CP and money.
int8_t Hiyou_Kanou(int command, const char* where) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, where))
        return DAIMYOUK_NONE;
    Gaikou_TyouteiCost_Set(command);
    // Either failure gives DAIMYOUK_NONE, so a caller tests one value; the command's cost stays
    // set afterwards.
    return Meirei_Cp_Check(a) && Meirei_Kane_Check(a) ? a : DAIMYOUK_NONE;
}

// The envoy steps: every envoy candidate as kept, or those the court filter keeps.
void Sisya_Steps(int kind) {
    gaikou_sagyou_rec& w = gaikou_sagyou;
    // Only step 0 builds the lists: sisya keeps every candidate, and touchaku holds a copy that is
    // filtered unless TYOUTEI_SISYA_ZENIN. Steps 1 and 2 work on the touchaku left by step 0, so
    // step 0 must come first.
    if (kind == 0) {
        Gaikou_TaisyouList_Make(sys_joutai.acting_house, w.sisya);
        std::ranges::copy(w.sisya, std::begin(w.touchaku));
        if (!TYOUTEI_SISYA_ZENIN)
            Gaikou_TyouteiSisya_Filter(w.touchaku);
    }
    Gaikou_BusyoStep_List(kind, w.touchaku, 2);
}

// The inputs of an effect with the envoy given (48 keeps its envoy apart from the recipient).
gaikou_sanyo Sanyo(int16_t envoy) {
    gaikou_sanyo x = Gaikou_Sanyo_Get();
    // An invalid envoy counts as none and gives e = 0.
    x.envoy = Busho_Id_Valid(envoy) ? envoy : BUSHO_NONE;
    x.e = x.envoy == BUSHO_NONE ? 0 : Busyo_Nouryoku_Kouka(x.envoy, NOURYOKU2_SEIJI);
    return x;
}

// 1000 - e - h - 10s, the part of the price in favour that able envoys save.
int64_t Kakaku(const gaikou_sanyo& x) {
    // Worked: e 200, h 100 and s 10 give 1000 - 200 - 100 - 100 = 600.
    return 1000 - x.e - x.h - 10 * x.s;
}

}  // namespace

// ---- Menu and availability ----

void Gaikou_TyouteiMenu_Set() {
    using test = int (*)();
    // The tests are in menu order: entry i is command MEIREI_TYOUTEI_FIRST + i.
    static constexpr test kTests[] = {Gaikou_TyouteiSisya_Check, Gaikou_TyouteiKansyoku_Check,
                                      Gaikou_Teisen_Check, Gaikou_BukeKizoku_Check};
    for (int i = 0; i < 4; ++i) {
        // Once the court has been approached, every entry is 0 and the tests, with their cost side
        // effects, are not run.
        const int answer = sys.court_approached == 1 ? 0 : kTests[i]();
        Gaikou_Koumoku_Set(MEIREI_TYOUTEI_FIRST, MEIREI_TYOUTEI_FIRST + i, answer);
    }
}

int Gaikou_TyouteiSisya_Check() {
    const int8_t a = Hiyou_Kanou(MEIREI_TYOUTEI_SISYA, "Gaikou_TyouteiSisya_Check");
    return a != DAIMYOUK_NONE && Sisya_Kanou(a) ? 1 : 0;
}

int Gaikou_TyouteiKansyoku_Check() {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_TyouteiKansyoku_Check"))
        return 0;
    const daimyouk& d = daimyouk_table[a];
    // Needs favour of at least 70, money of at least 200 and one command point; this test sets no
    // cost.
    constexpr int16_t kKouiMin = 70;
    constexpr uint32_t kKaneMin = 200;
    if (d.court_favour < kKouiMin || static_cast<uint32_t>(d.money) < kKaneMin ||
        d.keikaku.command_points < 1)
        return 0;
    if (!Sisya_Kanou(a))
        return 0;
    int16_t generals[BUSHO_LIST_MAX];
    // A title also needs at least one general who passes Kansyoku_BusyoList_Filter.
    Kansyoku_BusyoList_Filter(a, generals);
    return generals[0] != BUSHO_NONE ? 1 : 0;
}

int Gaikou_Teisen_Check() {
    const int8_t a = Hiyou_Kanou(MEIREI_TEISEN, "Gaikou_Teisen_Check");
    constexpr int16_t kKouiMin = 150;
    // Needs an envoy, a house at war with it, rule of KUNI_KYOU and favour of at least 150, each
    // tested only after the cost check.
    return a != DAIMYOUK_NONE && Sisya_Kanou(a) && Daimyouk_Kankei_Find(a, KANKEI_KOUSEN) != LIST8_AKI &&
                   Kyou_Sihai(a) && daimyouk_table[a].court_favour >= kKouiMin
               ? 1
               : 0;
}

int Gaikou_BukeKizoku_Check() {
    const int8_t a = Hiyou_Kanou(MEIREI_BUKE_KIZOKU, "Gaikou_BukeKizoku_Check");
    return a != DAIMYOUK_NONE && Kyou_Sihai(a) ? 1 : 0;
}

void Gaikou_TyouteiCost_Set(int command) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_TyouteiCost_Set")) {
        Meirei_Hiyou_Set(0, 0);
        return;
    }
    // The money costs of the envoy and truce commands grow with the house rank through Hiyou_T50
    // and Hiyou_T100.
    const uint8_t ra = daimyouk_table[a].rank;
    switch (command) {
        case MEIREI_TYOUTEI_SISYA:
            Meirei_Hiyou_Set(1, 3 * (Hiyou_T50(ra) + 100));
            return;
        case MEIREI_KANSYOKU: {
            // For the title command target_house holds the title id; an invalid one falls back to
            // title 0 for the price.
            const int8_t t = Kans_Id_Valid(siji_sagyou.target_house) ? siji_sagyou.target_house : 0;
            const kans& k = kans_table[t];
            Meirei_Hiyou_Set(static_cast<uint8_t>(k.cp_cost), static_cast<uint32_t>(k.price));
            return;
        }
        case MEIREI_TEISEN:
            Meirei_Hiyou_Set(3, 5 * (Hiyou_T100(ra) + 100));
            return;
        case MEIREI_BUKE_KIZOKU:
            Meirei_Hiyou_Set(1, 0);
            return;
        default:
            Meirei_Hiyou_Set(0, 0);
            return;
    }
}

// ---- Lists ----

void Gaikou_TyouteiSisya_Filter(busho_span list) {
    // An empty list names no house: it stays empty and nothing is read.
    if (list[0] == BUSHO_NONE)
        return;
    // An invalid first general empties the whole list.
    if (!Busho_Check(list[0], "Gaikou_TyouteiSisya_Filter")) {
        std::ranges::fill(list, BUSHO_NONE);
        return;
    }
    // Every entry is judged against the first general's house.
    const int8_t ph = Gaikou_TousyuGenzaiti_Kuni(busho_table[list[0]].house);
    std::array<uint8_t, KUNI_LIST_MAX> near;
    near.fill(LIST8_AKI);
    // The allowed provinces are KUNI_KYOU and those KuniList_Kinkou_Add adds; out-of-range entries
    // set no flag.
    near[0] = static_cast<uint8_t>(KUNI_KYOU);
    KuniList_Kinkou_Add(near);
    std::array<bool, KUNI_MAX> ok{};
    for (uint8_t p : near) {
        if (p < KUNI_MAX)
            ok[p] = true;
    }
    size_t n = 0;
    // Kept generals are packed in place in order, invalid ones dropped, and the tail refilled with
    // BUSHO_NONE.
    for (size_t i = 0; i < list.size() && list[i] != BUSHO_NONE; ++i) {
        const int16_t g = list[i];
        if (!Busho_Check(g, "Gaikou_TyouteiSisya_Filter"))
            continue;
        const int8_t p = Gaikou_Genzaiti_Kuni(g);
        // A general passes in the province ph or in an allowed one.
        if (p == ph || (Kuni_Id_Valid(p) && ok[p]))
            list[n++] = g;
    }
    std::fill(list.begin() + static_cast<std::ptrdiff_t>(n), list.end(), BUSHO_NONE);
}

void Gaikou_TyouteiList_Make(int step) {
    switch (sys_joutai.meirei_bangou) {
        case MEIREI_TYOUTEI_SISYA:
            if (step >= 0 && step <= 2)
                Sisya_Steps(step);
            return;
        case MEIREI_KANSYOKU: {
            // Steps 0 to 2 pick the envoy, 10 to 12 the recipient, and 13 lists the titles the
            // chosen general can take.
            if (step >= 0 && step <= 2) {
                Sisya_Steps(step);
            } else if (step == 10) {
                int16_t recipients[BUSHO_LIST_MAX];
                Kansyoku_BusyoList_Filter(sys_joutai.acting_house, recipients);
                Gaikou_BusyoStep_List(0, recipients, 12);
            } else if (step == 11 || step == 12) {
                Gaikou_BusyoStep_List(step - 10, gaikou_sagyou.touchaku, 12);
            } else if (step == 13) {
                const int16_t recipient = Gaikou_Sisya_Get();
                std::array<int16_t, KANSYOKU_LIST_LEN> titles;
                titles.fill(BUSHO_NONE);
                if (recipient != BUSHO_NONE)
                    Kansyoku_IdList_Make(recipient, titles);
                Kouho_SiroList_Set(titles);
            }
            return;
        }
        case MEIREI_TEISEN:
            // Truce steps 0 and 1 pick the house at war; steps 10 to 12 map onto envoy steps 0 to
            // 2.
            if (step == 0 || step == 1)
                Gaikou_KousenStep_List(step, 0, "Gaikou_TyouteiList_Make");
            else if (step >= 10 && step <= 12)
                Sisya_Steps(step - 10);
            return;
        default:
            return;
    }
}

// ---- Judgement and effects ----

int Gaikou_TeisenHantei_Calc(int mode) {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Gaikou_Pair_Check(x.a, x.b, "Gaikou_TeisenHantei_Calc"))
        return 0;
    const double va = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, x.a);
    // The opponent's value is at least 1.
    const double vb = std::max<uint32_t>(1, Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, x.b));
    // Mode 1 compares against a draw, any other mode against the fixed TEISEN_SIKII; in mode 1 the
    // draw is taken even when the acting house then fails for lack of value.
    const int64_t bar = mode == 1 ? Ransuu(TEISEN_RAN) : TEISEN_SIKII;
    // A house without castle value has nothing the court could weigh: it fails.
    if (va <= 0)
        return 0;
    // Worked: va 100 and vb 600 give 10 * 6 - 30 = 30, so a bar of 20 succeeds and one of 30 does
    // not; the more the opponent outweighs the acting house, the likelier the truce.
    return bar < static_cast<int64_t>(10.0 * vb / va - 30.0) ? 1 : 0;
}

void Gaikou_TyouteiSisya_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Daimyouk_Check(x.a, "Gaikou_TyouteiSisya_Exec"))
        return;
    Koui_Add(x.a, Gaikou_Zouka_Calc(x, 31, 30, 1, 20));
}

void Gaikou_TyouteiKansyoku_Exec() {
    // The envoy comes from value_word2, while Gaikou_Sisya_Get gives the recipient.
    const gaikou_sanyo x = Sanyo(siji_sagyou.value_word2);
    const int8_t t = siji_sagyou.target_house;
    const int16_t r = Gaikou_Sisya_Get();
    if (!Daimyouk_Check(x.a, "Gaikou_TyouteiKansyoku_Exec") ||
        !Id_Check(Kans_Id_Valid(t), t, "Gaikou_TyouteiKansyoku_Exec") ||
        !Busho_Check(r, "Gaikou_TyouteiKansyoku_Exec"))
        return;
    const uint8_t c = kans_table[t].kaikyuu;
    if (!Id_Check(c < KAIKYUU_COUNT, c, "Gaikou_TyouteiKansyoku_Exec"))
        return;
    daimyouk& d = daimyouk_table[x.a];
    busho& b = busho_table[r];
    // A title given to the house head is recorded on the house as well.
    if (r == d.head)
        d.court_title = t;
    // Worked: a class price of 300 favour and a Kakaku of 600 give 300 * 600 / 1000 = 180 favour
    // lost.
    const auto cost = static_cast<int64_t>(static_cast<double>(kansyoku_kaikyuu_range[c].favour) *
                                           static_cast<double>(Kakaku(x)) / 1000.0);
    Koui_Add(x.a, -cost);
    // A recipient in a BUSHOG_LORD group raises the group's loyalty, and one without a group gains
    // it himself; a member of any other group gains nothing.
    const bool lord_group = Bushog_Id_Valid(b.group) && bushog_table[b.group].state == BUSHOG_LORD;
    if (lord_group) {
        bushog& g = bushog_table[b.group];
        Atai_Kasan(&g.loyalty, 20, 255);
        Atai_Kasan(&g.loyalty_ceiling, 5, 255);
    }
    b.court_title = t;
    if (b.group == BUSHOG_NONE) {
        Atai_Kasan(&b.loyalty, 20, 255);
        Atai_Kasan(&b.loyalty_ceiling, 5, 255);
    }
}

void Gaikou_Teisen_Exec() {
    const gaikou_sanyo x = Gaikou_Sanyo_Get();
    if (!Gaikou_Pair_Check(x.a, x.b, "Gaikou_Teisen_Exec"))
        return;
    // The divisor is 2000 on failure and 1000 on success: with a Kakaku of 600 the house loses 30
    // or 60 favour.
    int64_t d = 2000;
    if (Gaikou_Kekka_Settle(Gaikou_TeisenHantei_Calc) == 1) {
        Gaikou_Kind_Set(x.a, x.b, KANKEI_NASI, KANKEI_NASI);
        // On success both sides lose their relation kind and get a truce of 20 plus a draw.
        Gaikou_Truce_Set(x.a, x.b, Ransuu(5) + 20);
        d = 1000;
    }
    Koui_Add(x.a, -(Kakaku(x) * 100 / d));
}

void Gaikou_BukeKizoku_Exec() {
    // Each run flips sys.court_noble between 0 and 1.
    sys.court_noble = sys.court_noble == 0 ? 1 : 0;
}

void Gaikou_Tyoutei_Exec() {
    const int command = sys_joutai.meirei_bangou;
    const int8_t a = sys_joutai.acting_house;
    // An out-of-range command or an invalid house is traced and does nothing, paying nothing.
    if (command < MEIREI_TYOUTEI_FIRST || command > MEIREI_TYOUTEI_LAST ||
        !Daimyouk_Check(a, "Gaikou_Tyoutei_Exec")) {
        Debug_Trace_Out("Gaikou_Tyoutei_Exec", command, a);
        return;
    }
    // The envoy is read before the effect runs; for the title command it is value_word2, since
    // Gaikou_Sisya_Get there gives the recipient.
    int16_t envoy = Gaikou_Sisya_Get();
    if (command == MEIREI_KANSYOKU)
        envoy = Busho_Id_Valid(siji_sagyou.value_word2) ? siji_sagyou.value_word2 : BUSHO_NONE;
    switch (command) {
        case MEIREI_TYOUTEI_SISYA:
            Gaikou_TyouteiSisya_Exec();
            break;
        case MEIREI_KANSYOKU:
            Gaikou_TyouteiKansyoku_Exec();
            break;
        case MEIREI_TEISEN:
            Gaikou_Teisen_Exec();
            break;
        default:
            Gaikou_BukeKizoku_Exec();
            break;
    }
    // The cost is set again because the menu tests each set one through Hiyou_Kanou, the last
    // being that of MEIREI_BUKE_KIZOKU, so the payment matches the command run.
    Gaikou_TyouteiCost_Set(command);
    Meirei_Hiyou_Siharai(a);
    // MEIREI_BUKE_KIZOKU sends no envoy, so no one is marked acted or grows.
    const bool sisya = command != MEIREI_BUKE_KIZOKU && envoy != BUSHO_NONE;
    if (sisya)
        busho_table[envoy].acted = 1;
    // From here on, the menu gives 0 for every entry.
    sys.court_approached = 1;
    if (sisya)
        Gaikou_Seityou_Exec(envoy);
}
