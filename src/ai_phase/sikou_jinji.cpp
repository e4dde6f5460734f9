// The personnel turn of a computer house: its blocks, the execution step of every personnel
// command, the retirement decision and the routines the personnel decisions share.
#include "ai_phase/sikou_jinji.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_jousyu.h"
#include "ai_phase/sikou_kyojou.h"
#include "ai_phase/sikou_onsyou.h"
#include "ai_phase/sikou_tenpu.h"
#include "ai_phase/sikou_yoriki.h"
#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/query_busyo_list.h"
#include "data/syuukei_busho.h"
#include "data/syuukei_sort.h"

namespace {

using busho_list = std::array<int16_t, BUSHO_LIST_MAX>;
// Upper bound on the diplomacy and armaments shares when half of the personnel share is added to
// each.
constexpr uint8_t SHARE_MAX = 255;
constexpr uint8_t KOUDOU_JINJI = 3;         // the acted mark of a personnel command's subject
constexpr uint8_t KOUKEI_NASI = 2;          // the successor rule under which no one retires
constexpr int INKYO_SEIJI_NOKOSU = 5;       // the best politicians a house keeps
constexpr uint8_t INKYO_NOURYOKU_MAX = 68;  // no ability above this
// A general qualifies by age when the current year minus his birth year reaches this, or,
// separately, once the year reaches his birth year plus his decline age minus one.
constexpr int INKYO_NENREI = 40;            // the age from which a general may retire

// The executor of personnel command n through the seam; false for a command the computer never
// gives (18, banishment, included) or a number outside 10 to 19.
bool Exec(int command) {
    // Returns the executor's own result, so a command number without a case reports false and
    // Sikou_Jinji_Jikkou then charges nothing and marks no one.
    switch (command) {
        case JINJI_JOUSYU:
            return sikou_calls.jinji_jousyu();
        case JINJI_TAISYU:
            return sikou_calls.jinji_taisyu();
        case JINJI_KYOJOU:
            return sikou_calls.jinji_kyojou();
        case JINJI_TENPU:
            return sikou_calls.jinji_tenpu();
        case JINJI_KONIN:
            return sikou_calls.jinji_konin();
        case JINJI_KAZOU:
            return sikou_calls.jinji_kazou();
        case JINJI_KANSYOKU:
            return sikou_calls.jinji_kansyoku();
        case JINJI_YORIKI:
            return sikou_calls.jinji_yoriki();
        case JINJI_INKYO:
            return sikou_calls.jinji_inkyo();
        default:
            return false;
    }
}

// Invalid ids, such as the -1 that ends a list, are skipped, so callers may pass unchecked list
// entries.
void Mark(int16_t general) {
    if (Busho_Id_Valid(general))
        busho_table[general].acted = KOUDOU_JINJI;
}

}  // namespace

// Sikou_Haiti_Main runs these in array order, so each decision sees the castles, lords and shares
// left by the ones before it.
const haiti_kettei haiti_kettei_table[HAITI_KETTEI_KAZU] = {
    Sikou_SinJousyu_Kettei,    Sikou_Kyojou_Kettei,     Sikou_Kyojou_Kettei2,
    Sikou_KougekiTenpu_Kettei, Sikou_BoueiTenpu_Kettei, Sikou_ZouJousyu_Kettei,
    Sikou_YotugiJousyu_Kettei, Sikou_YotugiHouroku_Set, Sikou_YorikiKazou_Kettei,
};

void Sikou_Haiti_Main(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Haiti_Main"))
        return;
    for (const haiti_kettei decide : haiti_kettei_table)
        decide(house);
}

void Sikou_Jinji_Main(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Jinji_Main"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // A zero share returns before any block runs, so the hand-on below never happens either.
    if (k.cp_personnel == 0)
        return;
    Sikou_Inkyo_Kettei(house);
    Sikou_Yoriki_Main(house);
    Sikou_Onsyou_Main(house);
    Sikou_Haiti_Main(house);
    // The personnel share keeps its value: nothing later in the turn reads it.
    const auto half = static_cast<uint8_t>(k.cp_personnel / 2);
    // Halves round down: 9 left gives 4 to each share, and a share at 253 rises only to the cap of
    // 255.
    Atai_Kasan(&k.cp_diplomacy, half, SHARE_MAX);
    Atai_Kasan(&k.cp_armaments, half, SHARE_MAX);
}

bool Sikou_Jinji_Jikkou(int command) {
    // The paying house comes from the system state, not from a parameter, so callers must set the
    // acting house before giving a command.
    const int8_t house = sys_joutai.acting_house;
    if (!Exec(command))
        return false;
    // The executor has already acted here: the house DAIMYOUK_JISYA, or a house failing the check,
    // still gets true but pays nothing and marks no one.
    if (house == DAIMYOUK_JISYA || !Daimyouk_Check(house, "Sikou_Jinji_Jikkou"))
        return true;
    // Loads this command's costs, which the payment call then takes from the house's shares.
    Jinji_Cost_Set(command);
    Meirei_Hiyou_CpuSiharai(house, BUMON_JINJI, true, true);
    if (command == JINJI_YORIKI) {
        // The receiver and the generals attached, as the set-up listed them.
        if (siji_sagyou.chosen_castle >= 0 && siji_sagyou.chosen_castle < SIRO_LIST_MAX)
            Mark(siji_sagyou.castle_list[siji_sagyou.chosen_castle]);
        // Clamping keeps a negative or oversized count from reading outside the second castle
        // list.
        const int16_t n = std::clamp<int16_t>(siji_sagyou.castle_count2, 0, SIRO_LIST_MAX);
        for (int16_t i = 0; i < n; ++i)
            Mark(siji_sagyou.castle_list2[i]);
        return true;
    }
    // The row is bounds-checked before indexing, so an unset chosen row marks no one.
    if (siji_sagyou.chosen_row >= 0 && siji_sagyou.chosen_row < BUSHO_LIST_MAX)
        Mark(siji_sagyou.busyo_list[siji_sagyou.chosen_row]);
    return true;
}

void Sikou_JinjiBusyo_Set(int16_t general) {
    siji_sagyou.chosen_row = 0;
    // The list holds one general at row 0 for the executor to read.
    siji_sagyou.busyo_list[0] = general;
    // The executors read the chosen row only within the list's count.
    siji_sagyou.busyo_kazu = 1;
}

void Sikou_Inkyo_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Inkyo_Kettei"))
        return;
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // Under the successor rule KOUKEI_NASI no one retires, and a zero personnel share allows no
    // command.
    if (rule_settei.successor == KOUKEI_NASI || k.cp_personnel == 0)
        return;
    // The CP cost (1) is not compared: a share that is not 0 covers it.
    Jinji_Cost_Set(JINJI_INKYO);
    // Only the money cost is tested, against the armaments budget.
    if (Meirei_Kane_Get() > k.armaments_budget)
        return;
    busho_list list;
    Jinji_Busyo_Check(house, list, JINJI_INKYO);
    if (list[0] == BUSHO_NONE)
        return;
    Sikou_InkyoKouho_Filter(house, list);
    // At most one general retires per call: the weakest candidate left after filtering.
    const int16_t g = Sikou_InkyoBusyo_Select(list);
    if (g == BUSHO_NONE)
        return;
    Sikou_JinjiBusyo_Set(g);
    Sikou_Jinji_Jikkou(JINJI_INKYO);
}

void Sikou_InkyoKouho_Filter(int8_t house, busho_span list) {
    // Each test moves the valid ids that pass it to the front in their old order and fills the
    // rest with -1; a false result means the list is empty, which ends the filtering early.
    const auto keep = [&](auto test) {
        auto end = std::find(list.begin(), list.end(), BUSHO_NONE);
        end = std::remove_if(list.begin(), end, [&](int16_t g) { return !Busho_Id_Valid(g) || !test(g); });
        std::fill(end, list.end(), BUSHO_NONE);
        return list[0] != BUSHO_NONE;
    };
    // Stage one drops generals whose planning role is 1 or 3.
    if (!keep([](int16_t g) {
            const int8_t role = busho_table[g].sikou_busyo_kubun;
            return role != 1 && role != 3;
        }))
        return;
    busho_list best;
    Daimyouk_BusyoList_Make(house, best);
    Busyo_Seiji_Sort(best);
    // The first five entries of the house's list sorted by politics are protected from retiring.
    const auto best_end = best.begin() + INKYO_SEIJI_NOKOSU;
    if (!keep([&](int16_t g) { return std::find(best.begin(), best_end, g) == best_end; }))
        return;
    keep([](int16_t g) {
        for (const nouryoku_kind2 kind :
             {NOURYOKU2_BUYUU, NOURYOKU2_TOUSOTU, NOURYOKU2_TIBOU, NOURYOKU2_SEIJI}) {
            if (Busyo_NouryokuYoriki_Get2(g, kind) > INKYO_NOURYOKU_MAX)
                return false;
        }
        const busho& b = busho_table[g];
        const int year = sys.year;
        // Born 1535 in 1570 is age 35, below 40, but with a decline age of 30 the second test
        // (1570 ≥ 1564) still passes.
        return year - b.birth_year >= INKYO_NENREI || year >= b.birth_year + b.decline_age - 1;
    });
}

int16_t Sikou_InkyoBusyo_Select(busho_view list) {
    int16_t best = BUSHO_NONE;
    uint16_t best_total = 0;
    for (const int16_t g : list) {
        if (g == BUSHO_NONE)
            break;
        if (!Busho_Id_Valid(g))
            continue;
        const uint16_t total = Busyo_NouryokuGoukei_Get(g);
        // The first valid id always becomes the best; after that only a smaller total, or an equal
        // total with a lower id, replaces it.
        if (best == BUSHO_NONE || total < best_total || (total == best_total && g < best)) {
            best = g;
            best_total = total;
        }
    }
    return best;
}

int16_t Sikou_Busyo_Hyouka(int16_t general) {
    if (!Busho_Id_Valid(general))
        return 0;
    const int sum = Busyo_Nouryoku_Kouka(general, NOURYOKU2_BUYUU) +
                    Busyo_Nouryoku_Kouka(general, NOURYOKU2_TOUSOTU) +
                    Busyo_Nouryoku_Kouka(general, NOURYOKU2_TIBOU);
    // Bravery, leadership and intellect count double: effective values 70, 60 and 50 with politics
    // 40 give 2 × 180 + 40 = 400.
    return static_cast<int16_t>(2 * sum + Busyo_Nouryoku_Kouka(general, NOURYOKU2_SEIJI));
}

int Sikou_MokuhyouSiro_List(int8_t house, mokuhyou_span out) {
    // The output is filled with -1 first, so it is well defined even when the house check fails.
    std::ranges::fill(out, SIRO_NONE);
    if (!Daimyouk_Check(house, "Sikou_MokuhyouSiro_List"))
        return 0;
    int n = 0;
    for (const int16_t c : daimyouk_table[house].keikaku.target_castles) {
        // Free and closed slots are skipped, and the targets are packed to the front in slot
        // order.
        if (c != SIRO_NONE && c != KEIKAKU_SLOT_CLOSED)
            out[n++] = c;
    }
    return n;
}
