// Outside vassals changing sides or breaking away.
#include "update_rules/tozama_rihan.h"

#include <algorithm>
#include <cmath>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "data/bushog_kanri.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/query_bushog_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/slot_list.h"
#include "data/syuukei.h"
#include "platform/random.h"
#include "update_rules/bushog_kinsetu.h"
#include "update_rules/gouzoku_kizoku.h"

namespace {

// Lists of houses are filled with this marker, each loop over such a list stops at the first one,
// and the getters return it when there is no house.
constexpr uint8_t kNone8 = LIST8_AKI;

// The scores a defection must pass, and a break-away stay under, by how near the group's castles
// stand to its own house: linked by road, in the same province, in a neighbouring province.
constexpr double kRihanSaitei[] = {1200, 600, 300};
// Both tables are indexed by Kinsetu's result 0 to 2. The nearer the group stands to its own
// house, the higher a defection score must climb and the lower a break-away score must fall.
constexpr double kDokurituSaikou[] = {400, 800, 1600};
// The bounds of the goodwill terms of the two scores.
constexpr int kRihanKoukanMax = 50;
constexpr int kDokurituKoukanMax = 1000;

// A group counts as an outside vassal only while its free field is not 1 and its state is the
// outside-vassal state.
bool Tozama(const bushog& g) {
    return g.free != 1 && g.state == BUSHOG_TOZAMA;
}

// Both scores use this value plus 75 as a weight on a house's appeal.
int Hyouka(int8_t house) {
    const daimyouk& d = daimyouk_table[house];
    return static_cast<int>(d.character) + d.standing;
}

int8_t Kankei(int8_t from, int8_t to) {
    return daimyouk_table[from].kankei[to].kind;
}

// The nearness of the group's castles to the house: 0 road-linked, 1 the same province, 2 a
// neighbouring province, 3 none.
int Kinsetu(int16_t group, int8_t house) {
    // The first test that passes decides, so a group that is both road-linked and in the same
    // province gets 0.
    if (BushoG_Rinsetu_Check(group, house) == 1)
        return 0;
    if (BushoG_DouKuni_Check(group, house) == 1)
        return 1;
    if (BushoG_RinKuni_Check(group, house) == 1)
        return 2;
    return 3;
}

// Goodwill less grudge of the group's slot toward the house, 0 without one.
int Koukan(const bushog& g, int8_t house) {
    // Slot_Kensaku gives an index at or past the slot maximum when the group has no slot for the
    // house.
    const uint8_t slot = Slot_Kensaku(g.house_slots, house);
    if (slot >= BUSHOG_HOUSE_SLOT_MAX)
        return 0;
    return g.house_slots[slot].value1 - g.house_slots[slot].value2;
}

}  // namespace

int Tozama_Rihan_List(tozama_rihan_span out) {
    std::ranges::fill(out, tozama_rihan{});
    int n = 0;
    for (int16_t group = 0; group < BUSHOG_MAX; ++group) {
        const bushog& g = bushog_table[group];
        // Groups already marked in this step, and groups whose house is not a valid house, are
        // passed over.
        if (!Tozama(g) || g.outside_step_mark != 0 || !Daimyouk_Id_Valid(g.house))
            continue;
        // Only a valid leader who is ill holds the group back; a group without a valid leader
        // still goes on.
        if (Busho_Id_Valid(g.leader) && busho_table[g.leader].illness != 0)
            continue;
        const int8_t old = g.house;
        // With a slot toward its own house the group may defect by a draw. Without one it always
        // moves this turn, to a neighbour or to freedom.
        if (Slot_Kensaku(g.house_slots, old) < BUSHOG_HOUSE_SLOT_MAX) {
            const uint8_t to = Tozama_RihanSaki_Get(group);
            if (to == kNone8 || Tozama_Rihan_Check(group, static_cast<int8_t>(to)) != 1)
                continue;
            out[n++] = {group, static_cast<int8_t>(to), old};
            BushoG_Kizoku_Henkou(KIZOKU_TOZAMA, group, static_cast<int8_t>(to));
            Bushog_Tyuuryuu_Clear(group);
            continue;
        }
        // A group that holds no slot toward its own house submits to a neighbour or goes free.
        const uint8_t to = Gouzoku_KizokuSaki_Get(group);
        if (to != kNone8 && Gouzoku_Kizoku_Check(group, static_cast<int8_t>(to)) == 1) {
            out[n++] = {group, static_cast<int8_t>(to), old};
            BushoG_Kizoku_Henkou(KIZOKU_TOZAMA, group, static_cast<int8_t>(to));
        } else {
            // A release is recorded with DAIMYOUK_NONE as the new house.
            out[n++] = {group, DAIMYOUK_NONE, old};
            BushoG_Kizoku_Henkou(KIZOKU_KAIHOU, group, DAIMYOUK_NONE);
        }
        Bushog_Tyuuryuu_Clear(group);
    }
    // Runs once after the whole loop, even when no group moved.
    BusyoHaichi_Syuusei();
    return n;
}

uint8_t Tozama_RihanKouho_List(int16_t group, daimyouk_span out) {
    std::ranges::fill(out, kNone8);
    if (!Bushog_Check(group, "Tozama_RihanKouho_List"))
        return 0;
    const int8_t old = bushog_table[group].house;
    int16_t castles[SIRO_LIST_MAX];
    // A group with no castles has no candidates.
    if (!Daimyouk_Check(old, "Tozama_RihanKouho_List") || Bushog_SiroList_Make(group, castles) == 0)
        return 0;
    uint8_t houses[DAIMYOUK_LIST_MAX];
    Siro_RinsetuDaimyouk_List(castles, houses);
    uint8_t n = 0;
    for (const uint8_t h : houses) {
        if (h == kNone8)
            break;
        const int8_t house = static_cast<int8_t>(h);
        if (house == old || !Daimyouk_Check(house, "Tozama_RihanKouho_List"))
            continue;
        const int8_t kind = Kankei(house, old);
        // The relation is read from the candidate toward the old house. Any kind outside these
        // four, such as an alliance, keeps the candidate out.
        if (kind == KANKEI_NASI || kind == KANKEI_KOUSEN || kind == KANKEI_FUSEN || kind == KANKEI_SYUKUTEKI)
            out[n++] = h;
    }
    return n;
}

uint8_t Tozama_RihanSaki_Get(int16_t group) {
    uint8_t houses[DAIMYOUK_LIST_MAX];
    const uint8_t n = Tozama_RihanKouho_List(group, houses);
    if (n == 0)
        return kNone8;
    // A single candidate is returned without a draw, so Select and its random numbers are used
    // only for two or more candidates.
    if (n == 1)
        return houses[0];
    return Tozama_RihanSaki_Select(houses, group, bushog_table[group].house);
}

uint8_t Tozama_RihanSaki_Select(daimyouk_view houses, int16_t group, int8_t old_house) {
    if (!Bushog_Check(group, "Tozama_RihanSaki_Select") ||
        !Daimyouk_Check(old_house, "Tozama_RihanSaki_Select"))
        return kNone8;
    const bushog& g = bushog_table[group];
    const double w = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, group);
    uint8_t best = kNone8;
    double best_score = 0;
    for (const uint8_t h : houses) {
        if (h == kNone8)
            break;
        const int8_t house = static_cast<int8_t>(h);
        if (!Daimyouk_Check(house, "Tozama_RihanSaki_Select"))
            continue;
        const double v = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
        // One draw is made per valid candidate, in list order. The factor r + 50 ranges from 50 to
        // 150.
        const int r = static_cast<int>(plat::rand_next() % 101);
        // A pact with the old house holds a house back.
        const int k = Kankei(house, old_house) == KANKEI_FUSEN ? 1 : 2;
        // A group of no value measures nobody by it: the strength term counts 0.
        const double strength = w == 0 ? 0 : 10 * v / w;
        // For example, with goodwill 20, w 500, v 1000 (strength 20), r 50, k 2 and Hyouka 25, the
        // score is 40 × 100 × 2 / 100 × 100 = 8000.
        const double score =
            std::trunc((Koukan(g, house) + strength) * (r + 50) * k / 100 * (Hyouka(house) + 75));
        // The first valid house is always taken, even with a negative score. Later houses replace
        // it only when strictly higher, so on a tie the earlier house wins.
        if (best == kNone8 || score > best_score) {
            best = h;
            best_score = score;
        }
    }
    return best;
}

uint8_t Tozama_Rihan_Check(int16_t group, int8_t house) {
    if (!Bushog_Check(group, "Tozama_Rihan_Check") || !Daimyouk_Check(house, "Tozama_Rihan_Check"))
        return 0;
    bushog& g = bushog_table[group];
    const int8_t old = g.house;
    if (!Daimyouk_Check(old, "Tozama_Rihan_Check"))
        return 0;
    const uint8_t slot_old = BushogSlot_Get(group, old);
    const uint8_t slot_new = BushogSlot_Get(group, house);
    // The group needs a slot toward both houses, found through BushogSlot_Get.
    if (slot_old >= BUSHOG_HOUSE_SLOT_MAX || slot_new >= BUSHOG_HOUSE_SLOT_MAX)
        return 0;
    const int64_t v = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
    const int64_t u = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, old);
    // A house of no value holds nobody and draws nobody away: no defection, and no draw.
    if (u == 0)
        return 0;
    const bushog_kankei_daimyou& s_new = g.house_slots[slot_new];
    const bushog_kankei_daimyou& s_old = g.house_slots[slot_old];
    const int r = static_cast<int>(plat::rand_next() % 101);
    const int m = daimyouk_table[old].keikaku.discipline;
    // A higher discipline in the old house shrinks the pull. With m 5, v2 = v / 2, and the integer
    // division truncates.
    const int64_t v2 = v * (15 - m) / 20;
    const int toward_new = s_new.value1 - s_new.value2;
    const int toward_old = s_old.value1 - s_old.value2;
    int a = 0;
    if (toward_old != 0) {
        // For example, goodwill 30 toward the new house and 20 toward the old gives 150 − 100 =
        // 50. When toward_old is 0, a stays 0.
        const auto raw = static_cast<int16_t>(std::trunc(100.0 * toward_new / toward_old - 100));
        a = std::clamp<int>(raw, -kRihanKoukanMax, kRihanKoukanMax);
    }
    // For example, with v = u = 1000, m 5, equal Hyouka, r 50 and a 50, the score is 50 + 50 =
    // 100, short of every threshold.
    const double score = std::trunc(static_cast<double>(v2) * 100 / static_cast<double>(u) *
                                        (Hyouka(house) + 75) / (Hyouka(old) + 75) * (r + 50) / 100 +
                                    a);
    const int near = Kinsetu(group, old);
    // Nearness 3 never defects, whatever the score.
    return near < 3 && score > kRihanSaitei[near] ? 1 : 0;
}

// Groups are only listed here; no allegiance is changed. Unlike the defection list, a leader's
// illness is not checked.
int Tozama_Dokuritu_List(bushog_span out) {
    std::ranges::fill(out, BUSHOG_NONE);
    int n = 0;
    for (int16_t group = 0; group < BUSHOG_MAX; ++group) {
        const bushog& g = bushog_table[group];
        if (!Tozama(g) || g.outside_step_mark != 0)
            continue;
        // A houseless outside vassal is reported and skipped, not checked.
        if (g.house == DAIMYOUK_NONE) {
            Debug_Mes_Out("外様武将グループに、所属大名が存在しませんでした！");
            continue;
        }
        if (Tozama_Dokuritu_Check(group, g.house) == 1)
            out[n++] = group;
    }
    return n;
}

uint8_t Tozama_Dokuritu_Check(int16_t group, int8_t house) {
    if (!Bushog_Check(group, "Tozama_Dokuritu_Check") || !Daimyouk_Check(house, "Tozama_Dokuritu_Check"))
        return 0;
    const bushog& g = bushog_table[group];
    const uint8_t slot = Slot_Kensaku(g.house_slots, house);
    // A missing slot is traced and counts as no break-away, before any draw.
    if (slot >= BUSHOG_HOUSE_SLOT_MAX) {
        Debug_Trace_Out("外様武将の豪族化・独立判定", group, house);
        return 0;
    }
    const int64_t w = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, group);
    // A group of no value has nothing to break away with: no break-away, and no draw.
    if (w == 0)
        return 0;
    const int64_t u = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
    const bushog_kankei_daimyou& s = g.house_slots[slot];
    const int r = static_cast<int>(plat::rand_next() % 101);
    const int m = daimyouk_table[house].keikaku.discipline;
    // Discipline strengthens the house's hold here. With m 5, u2 equals u.
    const int64_t u2 = u * (m + 15) / 20;
    // Goodwill less grudge, times five, clamped to ±1000. Goodwill raises the score and makes a
    // break-away less likely.
    const int a = std::clamp(5 * (s.value1 - s.value2), -kDokurituKoukanMax, kDokurituKoukanMax);
    // For example, with u 400, w 1000, m 5, Hyouka 25, r 50 and a 0, the score is 40 × 1 × 1 = 40.
    // That is under 400, so a road-linked group breaks away.
    const double score = std::trunc(static_cast<double>(u2) * 100 / static_cast<double>(w) *
                                        (Hyouka(house) + 75) / 100 * (r + 50) / 100 +
                                    a);
    const int near = Kinsetu(group, house);
    return near < 3 && score < kDokurituSaikou[near] ? 1 : 0;
}
