/*
 * Prices the politics commands and tests whether a house can pay them. Naisei_Cost_Set reads the
 * command number and the dialog selections in siji_sagyou (list B's count, the chosen general row,
 * and the 道普請 start and chosen castles) and passes a CP and money figure to Meirei_Hiyou_Set. The
 * Check functions first store a castle count as list B's and then price, so after a test the
 * shared cost fields hold that test's price. The money formulas are separate functions, and the
 * command execution also prices through Naisei_Cost_Set.
 */
#include "commands/naisei_hiyou.h"

#include "commands/kouho_list.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/rinsetu.h"

namespace {

// The factor of 本城移動's price by house rank.
constexpr uint32_t kHonjouIdouFactor[7] = {0, 0, 3, 5, 10, 20, 50};

// The castle count of list B, held within the list's capacity.
int32_t B_Count() {
    // A negative count prices as 0 castles and a count above SIRO_MAX as SIRO_MAX, both reported
    // under Naisei_Cost_Set's name, which is the one caller in this file.
    const int16_t n = siji_sagyou.castle_count2;
    if (n < 0 || n > SIRO_MAX) {
        Debug_Trace_Out("Naisei_Cost_Set", n, 0);
        return n < 0 ? 0 : SIRO_MAX;
    }
    return n;
}

uint8_t Seiji(int16_t general) {
    return Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, general);
}

}  // namespace

int16_t Naisei_SentakuBusyo_Get() {
    return Kouho_Row_Get(siji_sagyou.busyo_list, siji_sagyou.chosen_row, siji_sagyou.busyo_kazu,
                         Busho_Id_Valid, "Naisei_SentakuBusyo_Get");
}

int16_t Naisei_SentakuSiro_Get() {
    return Kouho_Row_Get(siji_sagyou.castle_list, siji_sagyou.chosen_castle, siji_sagyou.castle_count,
                         Siro_Id_Valid, "Naisei_SentakuSiro_Get");
}

uint32_t Naisei_HonjouIdouCost_Calc(int16_t general) {
    const int8_t house = sys_joutai.acting_house;
    if (!Busho_Set_Check(general, "Naisei_HonjouIdouCost_Calc") ||
        !Daimyouk_Check(house, "Naisei_HonjouIdouCost_Calc"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    // kHonjouIdouFactor has seven entries, so a rank of 7 or more would read past it; such ranks
    // are reported and cost 0.
    if (d.rank >= 7) {
        Debug_Trace_Out("Naisei_HonjouIdouCost_Calc", house, d.rank);
        return 0;
    }
    // A head that is no valid general adds nothing. Example: rank 4 (factor 10), general's 政治力 80,
    // head's 70 gives 10 × 3 × (1000 − 80 − 70) = 25,500.
    const uint32_t head = Busho_Id_Valid(d.head) ? Seiji(d.head) : 0;
    return kHonjouIdouFactor[d.rank] * 3 * (1000 - Seiji(general) - head);
}

uint32_t Naisei_MitibusinCost_Calc(int16_t general, int16_t castle, uint8_t slot) {
    if (!Busho_Set_Check(general, "Naisei_MitibusinCost_Calc") ||
        !Siro_Set_Check(castle, "Naisei_MitibusinCost_Calc"))
        return 0;
    // An index at or past SIRO_RINSETU_MAX, as Siro_Rinsetu_Index gives for castles with no link
    // between them, prices 0.
    if (slot >= SIRO_RINSETU_MAX)
        return 0;
    const uint32_t cost = siro_table[castle].rinsetu[slot].travel_cost;
    // Example: travel cost 40 and 政治力 100 give 40 × 200 / 2 = 4,000; the halving comes after the
    // multiply, so an odd product loses its half.
    return cost * (300 - Seiji(general)) / 2;
}

uint32_t Naisei_HeinouSiroCost_Get(int16_t castle) {
    if (!Siro_Check(castle, "Naisei_HeinouSiroCost_Get"))
        return 0;
    const auto kokudaka = static_cast<uint32_t>(siro_table[castle].kokudaka);
    // Example: a kokudaka of 9,999 costs 100, 10,000 costs 100, and 25,000 costs 250.
    return kokudaka < 10000 ? 100 : kokudaka / 100;
}

void Naisei_Cost_Set(int n) {
    const int32_t count = B_Count();
    // prompt is true only when pricing the command being run; the other callers price 6 and 9 with
    // money 0, since their selections may not be set.
    const bool prompt = n == sys_joutai.meirei_bangou;
    switch (n) {
        case 1:
            Meirei_Hiyou_Set(10, Naisei_HonjouIdouCost_Calc(Naisei_SentakuBusyo_Get()));
            return;
        case 2:
            // Example: 3 castles cost 6 CP and 3,000 money.
            Meirei_Hiyou_Set(2 * count, static_cast<uint32_t>(1000 * count));
            return;
        case 3:
        case 7:
        case 8:
            Meirei_Hiyou_Set(count, 0);
            return;
        case 4:
            Meirei_Hiyou_Set(3, 1000);
            return;
        case 5:
            Meirei_Hiyou_Set(2, 2000);
            return;
        case 6: {
            uint32_t money = 0;
            if (prompt) {
                // The availability test sets list B's count over a province before pricing, so the
                // cells it reads may still hold another dialog's entries: only castles are priced.
                for (int32_t i = 0; i < count; ++i) {
                    const int16_t c = siji_sagyou.castle_list2[i];
                    if (Siro_Id_Valid(c))
                        money += Naisei_HeinouSiroCost_Get(c);
                }
            }
            Meirei_Hiyou_Set(count, money);
            return;
        }
        case 9: {
            uint32_t money = 0;
            if (prompt) {
                // A stale or unlinked choice finds no slot and prices nothing.
                const int16_t start = siji_sagyou.value_word;
                const int16_t chosen = Naisei_SentakuSiro_Get();
                if (Siro_Set_Check(start, "Naisei_Cost_Set") && chosen != SIRO_NONE)
                    money = Naisei_MitibusinCost_Calc(Naisei_SentakuBusyo_Get(), start,
                                                      Siro_Rinsetu_Index(start, chosen));
            }
            Meirei_Hiyou_Set(1, money);
            return;
        }
        default:
            Meirei_Hiyou_Set(0, 0);
            return;
    }
}

bool Naisei_Cost_Check(int n, int8_t house, int16_t count) {
    // The count is written before pricing because Naisei_Cost_Set reads list B's count; the value
    // stays in siji_sagyou after the test.
    siji_sagyou.castle_count2 = count;
    Naisei_Cost_Set(n);
    return Meirei_Cp_Check(house) && Meirei_Kane_Check(house);
}

bool Naisei_Cost30_Check(int n, int8_t house) {
    return Naisei_Cost_Check(n, house, NAISEI_KUNI_SIRO_MAX);
}

bool Naisei_HeinouCost_Calc(int8_t house, int8_t province, siro_view targets) {
    int16_t castles[KUNI_SIRO_LIST_MAX];
    // The targets in the province go into a local array, not list B, so castle_list2 keeps its
    // entries and only its count is overwritten.
    const uint8_t count = Siro_KuniList_Filter(targets, province, castles);
    siji_sagyou.castle_count2 = count;
    // Pricing command 6 here gives only its CP, count castles' worth, for the CP test; its money
    // is summed from the local list below.
    Naisei_Cost_Set(6);
    if (!Meirei_Cp_Check(house))
        return false;
    uint32_t money = 0;
    for (uint8_t i = 0; i < count; ++i)
        money += Naisei_HeinouSiroCost_Get(castles[i]);
    // The money sum is compared with the treasury read unsigned; the cost fields still hold the
    // figures written by the Naisei_Cost_Set call above, not this sum.
    return static_cast<uint32_t>(daimyouk_table[house].money) >= money;
}
