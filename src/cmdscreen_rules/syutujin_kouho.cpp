/*
 * Builds and prices a march of the player's house. Senryaku_SyutujinKouho_Make fills the shared
 * work general list from the candidate generals and then from the generals lent to the house. The
 * screen marks rows in gyou_sentaku, Senryaku_SentakuKazu_Check bounds the marks, and
 * Senryaku_SyutujinBusyo_Kettei compacts the marked rows into the member list, totals their troop
 * sources and re-marks rows whose road is too narrow. The cost helpers price each general together
 * with his attached generals, and Siharai either tests the cost against the player's money or
 * deducts it. Siro_RinsetuBusyo_List separately lists idle generals at a castle and its
 * neighbours.
 */
#include "cmdscreen_rules/syutujin_kouho.h"

#include <algorithm>
#include <array>
#include <span>

#include "cmdscreen_rules/gun_slot_busyo.h"
#include "cmdscreen_rules/heigen.h"
#include "cmdscreen_rules/senryaku_busyo.h"
#include "cmdscreen_rules/senryaku_route.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/engun_haken.h"
#include "core/gamen_flag.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/siji_kouho.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/siro_route.h"

namespace {

// Row mark values in gyou_sentaku: 1 for a row the player chose, 2 for a member whose march total
// exceeds the road's limit.
constexpr uint8_t kMarked = 1;
constexpr uint8_t kOverLimit = 2;
// Every read or write of a row mark is bounded by this count, because the list may have more rows
// than there are marks.
constexpr int kMarkRows = static_cast<int>(std::size(siji_sagyou.gyou_sentaku));

// The count is clamped to 0..BUSHO_MAX, so a bad count never walks past the list.
int Kazu() {
    return std::clamp<int>(siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
}
bool Marked(int row) {
    return row < kMarkRows && siji_sagyou.gyou_sentaku[row] == kMarked;
}

// A full list drops the general without notice. Each appended general's march total starts at his
// whole soldier count.
void Append(int16_t g) {
    if (siji_sagyou.busyo_kazu >= BUSHO_MAX)
        return;
    siji_sagyou.busyo_list[siji_sagyou.busyo_kazu++] = g;
    busho_table[g].march_soldiers = busho_table[g].soldiers;
}

// d in 0 to 40 with the last step L still within 40.
bool Admits(route_kekka r, int step) {
    const int d = Route_Kekka(r);
    // Both the route distance and that distance plus the final step must pass. For example, with
    // step 8 a route of 35 is admitted only if both 35 and 43 pass Senryaku_Kyori_Ok.
    return Senryaku_Kyori_Ok(d) && Senryaku_Kyori_Ok(d + step);
}

// The cost of one general at a house rank: soldiers in tens, times rank + 3, times what his
// politics leaves of 1000, in 4500ths.
uint32_t Hiyou(int16_t g, uint8_t rank) {
    // The soldiers are divided by 10 first, and politics is capped at 1000 so the last factor
    // never goes negative. Example: 1500 soldiers, rank 2, politics 100 gives 150 x 5 x 900 / 4500
    // = 150.
    const uint32_t seiji = Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, g);
    return busho_table[g].march_soldiers / 10u * (rank + 3u) * (1000u - std::min<uint32_t>(seiji, 1000)) /
           4500u;
}

uint8_t Rank_Of(int8_t house) {
    // An invalid house counts as rank 0, which gives the factor 3 in Hiyou.
    return Daimyouk_Id_Valid(house) ? daimyouk_table[house].rank : 0;
}

// One listed general's terms: his attached generals at the player's rank (when he is attached to
// nobody), himself at the player's rank or at his own house's.
uint32_t Hiyou_Gyou(int16_t g, bool own_rank) {
    // A general failing the check costs nothing.
    if (!Busho_Check(g, "Senryaku_SyutujinHiyou_Get"))
        return 0;
    const uint8_t player_rank = Rank_Of(sys_joutai.player_house);
    const busho& b = busho_table[g];
    uint32_t sum = 0;
    // Attached generals are charged only through a general who is attached to nobody, always at
    // the player's rank. Empty slots are skipped.
    if (b.attached_to == BUSHO_NONE) {
        for (int16_t a : b.attached) {
            if (a != BUSHO_NONE && Busho_Check(a, "Senryaku_SyutujinHiyou_Get"))
                sum += Hiyou(a, player_rank);
        }
    }
    // With own_rank set, the rank comes from the house he belongs to, which differs from the
    // player's rank only when he belongs to another house.
    return sum + Hiyou(g, own_rank ? Rank_Of(Busyo_SyozokuDaimyou_Get(g)) : player_rank);
}

bool Covers(uint32_t sum) {
    const int8_t house = sys_joutai.player_house;
    // The sum is compared in 64 bits, so a sum above the int32 range counts as not covered instead
    // of wrapping.
    return Daimyouk_Id_Valid(house) && static_cast<int64_t>(sum) <= daimyouk_table[house].money;
}

}  // namespace

void Senryaku_SyutujinKouho_Make(int16_t rally) {
    // The list is cleared and its top row reset even when the checks below fail, so a failed call
    // leaves an empty list.
    std::fill(std::begin(siji_sagyou.busyo_list), std::end(siji_sagyou.busyo_list), BUSHO_NONE);
    siji_sagyou.busyo_kazu = 0;
    siji_sagyou.busyo_top = 0;
    const int8_t house = sys_joutai.player_house;
    const int16_t target = siji_sagyou.attack_castle;
    if (!Siro_Check(rally, "Senryaku_SyutujinKouho_Make") ||
        !Daimyouk_Check(house, "Senryaku_SyutujinKouho_Make"))
        return;
    // step is the neighbour distance between the target and the rally castle. Without a valid
    // target, the no-neighbour distance is used instead.
    const int step = Siro_Set_Check(target, "Senryaku_SyutujinKouho_Make") ? Siro_Rinsetu_Kyori(target, rally)
                                                                           : ROUTE_RINSETU_NASI_KYORI;
    // In the second strategy pass, only generals already stationed and acted at the rally castle,
    // and for whom Gun_Slot_BusyoFind answers 0, are listed. Otherwise a general who has not acted
    // is listed when Senryaku_Route_Tries, testing each route with Admits, answers 1.
    const bool second = sys_joutai.second_strategy == 1;
    const int kouho = std::clamp<int>(siji_kouho.general_count, 0, BUSHO_MAX);
    for (int i = 0; i < kouho; ++i) {
        const int16_t g = siji_kouho.generals[i];
        if (!Busho_Check(g, "Senryaku_SyutujinKouho_Make"))
            continue;
        const busho& b = busho_table[g];
        // A general with 9 soldiers is skipped, since the minimum is 10.
        if (b.soldiers < SYUTUJIN_HEISUU_MIN)
            continue;
        const int16_t at = Busyo_Siro_Get(g);
        if (!Siro_Id_Valid(at))
            continue;
        if (second) {
            if (b.stationed == 1 && b.acted == 1 && at == rally && Gun_Slot_BusyoFind(g) == 0)
                Append(g);
        } else if (b.acted != 1 && Senryaku_Route_Tries(at, rally, house, [step](route_kekka r) {
                                       return Admits(r, step);
                                   }) == 1) {
            Append(g);
        }
    }
    // Lent generals are appended after the house's own, so a list filled by the first loop leaves
    // no room for them.
    const engun_haken_rec& lent = engun_haken[house];
    const int n = std::min<int>(lent.count, static_cast<int>(std::size(lent.generals)));
    for (int i = 0; i < n; ++i) {
        const int16_t a = lent.generals[i];
        // A lent general for whom Gun_Slot_BusyoFind answers 1 is skipped.
        if (!Busho_Set_Check(a, "Senryaku_SyutujinKouho_Make") || Gun_Slot_BusyoFind(a) == 1)
            continue;
        const int16_t at = Busyo_Siro_Get(a);
        const int8_t own = Busyo_SyozokuDaimyou_Get(a);
        // A lent general never marches against a castle of his own house.
        if (!Siro_Id_Valid(at) || (Siro_Id_Valid(target) && siro_table[target].house == own))
            continue;
        // The route is searched on behalf of the lent general's own house, not the player's.
        if (Admits(Siro_RouteKairo_Search(at, rally, own), step))
            Append(a);
    }
}

int Senryaku_SentakuKazu_Check() {
    int marked = 0;
    // Only marks within the listed rows count. With 11 marks the answer is 1; with 12 it is 0.
    for (int row = 0; row < Kazu(); ++row)
        marked += Marked(row) ? 1 : 0;
    return marked < SYUTUJIN_NINZUU_MAX ? 1 : 0;
}

void Senryaku_SyutujinBusyo_Kettei() {
    // The marked generals are gathered in row order before the list is overwritten.
    int16_t members[BUSHO_MAX];
    int n = 0;
    for (int row = 0; row < Kazu(); ++row) {
        if (Marked(row))
            members[n++] = siji_sagyou.busyo_list[row];
    }
    // After rebuilding, row i holds member i, and that row's mark is reused below for the road
    // check.
    std::fill(std::begin(siji_sagyou.busyo_list), std::end(siji_sagyou.busyo_list), BUSHO_NONE);
    std::copy(members, members + n, siji_sagyou.busyo_list);
    siji_sagyou.busyo_kazu = static_cast<int16_t>(n);
    siji_sagyou.busyo_top = 0;
    const int16_t target = siji_sagyou.attack_castle;
    const int16_t rally = siji_sagyou.rally_castle;
    for (int i = 0; i < n; ++i) {
        const int16_t g = members[i];
        if (!Busho_Check(g, "Senryaku_SyutujinBusyo_Kettei"))
            continue;
        busho& b = busho_table[g];
        // The march total is zeroed here, then replaced by the summed troop sources.
        b.march_soldiers = 0;
        // The old selection mark is cleared; it becomes 0 or kOverLimit below.
        if (i < kMarkRows)
            siji_sagyou.gyou_sentaku[i] = 0;
        Busyo_Heigen_Init(g);
        uint32_t total = 0;
        // The total stops at HEIGEN_GOUKEI_MAX at every step. For example, with a cap of 5000, a
        // total of 4800 plus 300 gives 5000. The 16-bit cast below depends on that cap.
        for (const busho_troop_source& s : b.troop_sources)
            total = total + s.soldiers <= HEIGEN_GOUKEI_MAX ? total + s.soldiers : HEIGEN_GOUKEI_MAX;
        b.march_soldiers = static_cast<uint16_t>(total);
        // A road too narrow for his troops marks his row.
        if (i < kMarkRows && Siro_Id_Valid(target)) {
            // Each link of the target leading to the rally castle sets the row. If several links
            // do so, the last one wins; with no such link the row stays 0.
            for (const siro_rinsetu& l : siro_table[target].rinsetu) {
                if (l.neighbour == rally && rally != SIRO_NONE)
                    siji_sagyou.gyou_sentaku[i] = l.road_value < b.march_soldiers ? kOverLimit : 0;
            }
        }
    }
    // Kind 0 stores 1 when the money covers the march and 0 otherwise; the yes/no flag follows
    // that value.
    siji_sagyou.leader_or_pay = static_cast<uint8_t>(Senryaku_SyutujinHiyou_Get(0));
    hai_iie_flag = siji_sagyou.leader_or_pay == 1 ? 1 : 0;
}

uint32_t Senryaku_SyutujinHiyou_Get(int kind) {
    // Kind 3 reads the second list. Kinds 2 and 3 price each general at his own house's rank;
    // kinds 0 and 1 price him at the player's rank.
    const bool second = kind == 3;
    const int16_t* list = second ? siji_sagyou.busyo_list2 : siji_sagyou.busyo_list;
    const int n = std::clamp<int>(second ? siji_sagyou.busyo_kazu2 : siji_sagyou.busyo_kazu, 0, BUSHO_MAX);
    uint32_t sum = 0;
    for (int i = 0; i < n; ++i)
        sum += Hiyou_Gyou(list[i], kind == 2 || kind == 3);
    // Only kind 0 turns the sum into a yes/no answer; every other kind returns the raw sum.
    if (kind == 0)
        return Covers(sum) ? 1 : 0;
    return sum;
}

int Senryaku_SyutujinHiyou_Siharai(int kind) {
    uint32_t sum = 0;
    if (kind == 10) {
        // The units of side 0 chosen in the relief set-up: their rows of the general list marked.
        const int n = std::min<int>(kassen.butai_kazu[0], kKassenButaiCount);
        for (int i = 0; i < n; ++i) {
            if (Marked(i))
                sum += Hiyou_Gyou(kassen.side[0].butai[i].busyo, true);
        }
    } else {
        for (int row = 0; row < Kazu(); ++row) {
            if (Marked(row))
                sum += Hiyou_Gyou(siji_sagyou.busyo_list[row], true);
        }
    }
    if (kind == 0 || kind == 10)
        return Covers(sum) ? 1 : 0;
    const int8_t house = sys_joutai.player_house;
    if (Daimyouk_Check(house, "Senryaku_SyutujinHiyou_Siharai")) {
        int32_t& money = daimyouk_table[house].money;
        // The subtraction stops at 0. With money 300 and a cost of 500, the money becomes 0.
        money = static_cast<int64_t>(sum) < money ? money - static_cast<int32_t>(sum) : 0;
    }
    // Paying always answers 0, including when the house fails its check and nothing is paid.
    return 0;
}

void Siro_RinsetuBusyo_List(int16_t castle) {
    std::fill(std::begin(siji_sagyou.busyo_list), std::end(siji_sagyou.busyo_list), BUSHO_NONE);
    siji_sagyou.busyo_kazu = 0;
    if (!Siro_Check(castle, "Siro_RinsetuBusyo_List"))
        return;
    const int8_t house = sys_joutai.player_house;
    // listed keeps a general from being added twice if a castle recurs among the links. It also
    // bounds the entries to BUSHO_MAX.
    std::array<bool, BUSHO_MAX> listed{};
    const auto pass = [&](int16_t at) {
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            const busho& b = busho_table[g];
            // A general qualifies only if he belongs to the player's house, is attached to nobody,
            // has appeared, is alive, present, not ill, not engaged and has not acted, and stands
            // at the castle being scanned.
            if (listed[g] || b.house != house || b.attached_to != BUSHO_NONE || b.appeared != 1 ||
                b.dead != 0 || b.absent != 0 || b.illness != 0 || b.engaged == 1 || b.acted == 1 ||
                Busyo_Siro_Get(g) != at)
                continue;
            listed[g] = true;
            siji_sagyou.busyo_list[siji_sagyou.busyo_kazu++] = g;
        }
    };
    // The castle's own generals come first, then each valid neighbour's generals in link order.
    pass(castle);
    for (const siro_rinsetu& l : siro_table[castle].rinsetu) {
        if (Siro_Set_Check(l.neighbour, "Siro_RinsetuBusyo_List"))
            pass(l.neighbour);
    }
}
