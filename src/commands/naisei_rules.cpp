/*
 * Decides which politics commands the acting house may use this turn and builds the base lists of
 * targets and executing generals. Naisei_Menu_Set calls the turn-mark test and then
 * Naisei_Kanou_Check for each command. Every check sets the price first, tests CP, money and rank,
 * then looks for a candidate who reaches a target. Commands 2 to 8 share one path; 1 and 9 have
 * their own. The main-castle adjacency record, castle sets, province lookup and treasury defined
 * here are shared with the dialog lists. The reach tests use the same rules as those lists but
 * stop at the first success.
 */
#include "commands/naisei_rules.h"

#include <algorithm>

#include "commands/meirei_hiyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_internal.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/meirei_kioku.h"
#include "core/rule_settei.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sikou_rinsetu.h"

namespace {

// The answer Naisei_Kanou_Check gave last, which it repeats for a number it does not test.
constexpr int32_t& naisei_kanou_last = meirei_kioku.naisei_kanou_last;

// Politics helped by followers, the ability the command thresholds test.
uint8_t Seiji_Yoriki(int16_t general) {
    return Busyo_NouryokuYoriki_Get2(general, NOURYOKU2_SEIJI);
}

// The threshold of politics helped by followers a command asks of its executing general.
int Seiji_Threshold(int n) {
    // A threshold of 0 means Naisei_JikkouBusyo_List skips the politics test for that command.
    switch (n) {
        case 2:
            return 140;
        case 4:
            return 150;
        case 5:
            return 100;
        default:
            return 0;
    }
}

bool Kuni_Blocked(int n, int8_t province) {
    // A province that fails its id check counts as blocked. Command 5 is also blocked by a closed
    // sea.
    if (!Kuni_Check(province, "Naisei_Kuni_Check"))
        return true;
    const kuni& k = kuni_table[province];
    return k.closed != 0 || (n == 5 && k.sea_closed != 0);
}

// The minimum house rank of each command; -1 none.
constexpr int kMinRank[10] = {-1, 2, 4, 2, 2, 2, 1, -1, -1, 1};

// The common steps of commands 2 to 8: price (with the count 1 where the command prices per
// castle), the CP and money tests, the rank, then targets and candidates and their reach.
int Siro_Kanou(int n, bool count_one, bool money_test, bool castle_only) {
    // The four flags cover the variants: 2 prices one castle and tests money; 3 and 6 to 8 price
    // one castle without a money test; 4 and 5 test money and use castle mode only.
    const int8_t house = sys_joutai.acting_house;
    if (!Daimyouk_Check(house, "Naisei_Kanou_Check"))
        return 0;
    // The count of one is written before pricing, so the price covers a single castle.
    if (count_one)
        siji_sagyou.castle_count2 = 1;
    // The price is set before the CP and money tests run.
    Naisei_Cost_Set(n);
    if (!Meirei_Cp_Check(house) || (money_test && !Meirei_Kane_Check(house)))
        return 0;
    if (kMinRank[n] >= 0 && daimyouk_table[house].rank < kMinRank[n])
        return 0;
    int16_t targets[SIRO_MAX];
    int16_t generals[BUSHO_MAX];
    if (Naisei_TaisyouSiro_List(house, n, targets) == 0 || Naisei_JikkouBusyo_List(house, n, generals) == 0)
        return 0;
    // Castle mode is tried first. Whole-province mode runs only when it fails and the command
    // allows it.
    if (Naisei_JikkouKanou_Check(n, generals, targets, NAISEI_MODE_SIRO))
        return 1;
    if (castle_only)
        return 0;
    return Naisei_JikkouKanou_Check(n, generals, targets, NAISEI_MODE_KUNI) ? 1 : 0;
}

}  // namespace

// ---- Shared with the dialog lists ----

naisei_honjou Naisei_Honjou_Make(int8_t house) {
    // On a bad house or main castle, the record is returned as default-built.
    naisei_honjou h;
    if (!Daimyouk_Check(house, "Naisei_Honjou_Make"))
        return h;
    const int16_t main_castle = daimyouk_table[house].main_castle;
    if (!Siro_Set_Check(main_castle, "Naisei_Honjou_Make"))
        return h;
    h.honjou = main_castle;
    int16_t near[SIRO_MAX];
    const int16_t n = Siro_Rinsetu_List(main_castle, near);
    // Invalid ids in the adjacency list are skipped, not treated as errors.
    for (int16_t i = 0; i < n && i < SIRO_MAX; ++i) {
        if (Siro_Id_Valid(near[i]))
            h.rinsetu[near[i]] = true;
    }
    return h;
}

std::array<bool, SIRO_MAX> Naisei_SiroSet_Make(siro_view castles) {
    std::array<bool, SIRO_MAX> set{};
    // Reading stops at the first SIRO_NONE. Invalid ids before it are skipped.
    for (int i = 0; i < SIRO_MAX && castles[i] != SIRO_NONE; ++i) {
        if (Siro_Id_Valid(castles[i]))
            set[castles[i]] = true;
    }
    return set;
}

int8_t Naisei_Siro_Kuni(int16_t castle) {
    if (!Siro_Id_Valid(castle))
        return KUNI_NONE;
    const int8_t p = siro_table[castle].province;
    return Kuni_Id_Valid(p) ? p : KUNI_NONE;
}

uint32_t Naisei_Kane_Get() {
    const int8_t house = sys_joutai.acting_house;
    // An invalid house reads as an empty treasury, so no price can be met.
    return Daimyouk_Id_Valid(house) ? static_cast<uint32_t>(daimyouk_table[house].money) : 0;
}

// ---- The menu ----

void Naisei_Menu_Set() {
    // A command whose turn mark is already set is shown as 0 without running its check.
    for (int n = NAISEI_FIRST; n <= NAISEI_LAST; ++n) {
        int a = Naisei_TurnFlag_Check(n);
        if (a == 1)
            a = Naisei_Kanou_Check(n);
        Meirei_MenuItem_Set(Naisei_MenuIndex_Get(n), a);
    }
}

int Naisei_TurnFlag_Check(int n) {
    if (n < NAISEI_FIRST || n > NAISEI_LAST)
        return 0;
    // Answers 1 while the command's mark in rule_settei is still clear this turn.
    return rule_settei.command_mark[n] == 0 ? 1 : 0;
}

int Naisei_Kanou_Check(int n) {
    // Each tested number overwrites the stored answer before it is returned.
    switch (n) {
        case 1:
            naisei_kanou_last = Naisei_HonjouIdou_Check();
            break;
        case 2:
            naisei_kanou_last = Naisei_Kaikon_Check();
            break;
        case 3:
            naisei_kanou_last = Naisei_Rakuiti_Check();
            break;
        case 4:
            naisei_kanou_last = Naisei_Kouzan_Check();
            break;
        case 5:
            naisei_kanou_last = Naisei_Tikkou_Check();
            break;
        case 6:
            naisei_kanou_last = Naisei_Heinou_Check();
            break;
        case 7:
            naisei_kanou_last = Naisei_Yasen_Check();
            break;
        case 8:
            naisei_kanou_last = Naisei_Munabetu_Check();
            break;
        case 9:
            naisei_kanou_last = Naisei_Mitibusin_Check();
            break;
        default:
            break;
    }
    return naisei_kanou_last;
}

// This path has no house-level money test. Naisei_JikkouBusyo_List only keeps main-castle generals
// who can pay their own move.
int Naisei_HonjouIdou_Check() {
    const int8_t house = sys_joutai.acting_house;
    if (!Daimyouk_Check(house, "Naisei_HonjouIdou_Check"))
        return 0;
    Naisei_Cost_Set(1);
    const daimyouk& d = daimyouk_table[house];
    if (!Meirei_Cp_Check(house) || d.rank < kMinRank[1])
        return 0;
    const int8_t province = Naisei_Siro_Kuni(d.main_castle);
    if (province == KUNI_NONE || kuni_table[province].closed != 0)
        return 0;
    int16_t castles[SIRO_MAX];
    // The house needs at least one castle from the directly-held list built with argument 3.
    if (Daimyouk_TyokkatuSiroList_Make(house, castles, 3) == 0)
        return 0;
    int16_t generals[BUSHO_MAX];
    return Naisei_JikkouBusyo_List(house, 1, generals) > 0 ? 1 : 0;
}

int Naisei_Kaikon_Check() {
    return Siro_Kanou(2, true, true, false);
}
int Naisei_Rakuiti_Check() {
    return Siro_Kanou(3, true, false, false);
}
int Naisei_Kouzan_Check() {
    return Siro_Kanou(4, false, true, true);
}
int Naisei_Tikkou_Check() {
    return Siro_Kanou(5, false, true, true);
}
int Naisei_Heinou_Check() {
    return Siro_Kanou(6, true, false, false);
}
int Naisei_Yasen_Check() {
    return Siro_Kanou(7, true, false, false);
}
int Naisei_Munabetu_Check() {
    return Siro_Kanou(8, true, false, false);
}

// There is no money test here. Payment is tested per general and link by
// Naisei_MitibusinPair_Check.
int Naisei_Mitibusin_Check() {
    const int8_t house = sys_joutai.acting_house;
    if (!Daimyouk_Check(house, "Naisei_Mitibusin_Check"))
        return 0;
    Naisei_Cost_Set(9);
    if (!Meirei_Cp_Check(house) || daimyouk_table[house].rank < kMinRank[9])
        return 0;
    int16_t targets[SIRO_MAX];
    int16_t generals[BUSHO_MAX];
    if (Naisei_TaisyouSiro_List(house, 9, targets) == 0 || Naisei_JikkouBusyo_List(house, 9, generals) == 0)
        return 0;
    return Naisei_MitibusinPair_Check(generals, targets) ? 1 : 0;
}

int Naisei_MenuIndex_Get(int n) {
    // Menu items follow the command numbers, so command 1 is item 9.
    return n + 8;
}

// ---- Candidates and targets ----

int16_t Naisei_JikkouBusyo_List(int8_t house, int n, busho_span out) {
    // The output is padded before the house check, so a bad house yields an empty list and a count
    // of 0.
    std::fill(out.begin(), out.end(), BUSHO_NONE);
    if (!Daimyouk_Check(house, "Naisei_JikkouBusyo_List"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    const auto treasury = static_cast<uint32_t>(d.money);
    const int threshold = Seiji_Threshold(n);
    int16_t count = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house || !Busyo_IsKatudou(g) || Naisei_BusyoKuni_Check(n, g) != 0)
            continue;
        if (b.illness != 0 || b.attached_to != BUSHO_NONE || Busyo_TozamaSyozoku_Check(g) != 0)
            continue;
        // Only the acted values 0 and 2 let a general act.
        if (b.acted != 0 && b.acted != 2)
            continue;
        if (n == 1 && (d.main_castle == SIRO_NONE || Busyo_Genzaiti_Raw(g) != d.main_castle ||
                       Naisei_HonjouIdouCost_Calc(g) > treasury))
            continue;
        // Example: for command 4, a general whose politics, helped by followers, is 149 is
        // dropped, while 150 is kept.
        if (threshold > 0 && Seiji_Yoriki(g) < threshold)
            continue;
        // Generals are kept in id order.
        out[count++] = g;
    }
    return count;
}

int16_t Naisei_TaisyouSiro_List(int8_t house, int n, siro_span out) {
    std::fill(out.begin(), out.end(), SIRO_NONE);
    if (!Daimyouk_Check(house, "Naisei_TaisyouSiro_List") || n < NAISEI_FIRST || n > NAISEI_LAST)
        return 0;
    const daimyouk& d = daimyouk_table[house];
    const auto treasury = static_cast<uint32_t>(d.money);
    int16_t count = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (s.house != house || s.siege_fort_house != DAIMYOUK_NONE || Siro_Tozama_Check(c) != 0)
            continue;
        if (Naisei_SiroKuni_Check(n, c) != 0)
            continue;
        // The castle's mark of this command this turn (commands 2 to 9).
        const bool marked = n >= 2 && s.naisei_done[n - 2] != 0;
        bool ok = false;
        switch (n) {
            case 1:
                // Command 1 targets castles whose lord is the house head, that belong to no group
                // and are not already the main castle.
                ok = s.lord == d.head && s.group == BUSHOG_NONE && c != d.main_castle;
                break;
            case 2:
                ok = s.development != 0 && !marked;
                break;
            case 3:
                ok = s.max_town != 0 && s.town < s.max_town && !marked;
                break;
            case 4:
                ok = s.max_mine >= 1 && s.max_mine > s.mine && !marked;
                break;
            case 5:
                ok = s.port_level != -1 && !marked;
                break;
            case 6:
                // Command 6 needs a raise still allowed, an open mark, a treasury that covers this
                // castle's price and a rate below 100.
                ok = Siro_Heinou_Check(c) && !marked && treasury >= Naisei_HeinouSiroCost_Get(c) &&
                     s.separation_rate < 100;
                break;
            case 7:
                ok = s.levy_strain <= 20 && !marked;
                break;
            case 8:
                ok = s.tax_strain <= 20 && !marked;
                break;
            // Only 9 reaches the default case, since n is range-checked above.
            default: {
                uint8_t slots[SIRO_RINSETU_MAX];
                ok = !marked && Siro_MitibusinRinsetu_List(c, slots);
                break;
            }
        }
        if (ok)
            out[count++] = c;
    }
    return count;
}

int Naisei_BusyoKuni_Check(int n, int16_t general) {
    // A general with no castle counts as blocked.
    const int16_t at = Busyo_Genzaiti_Raw(general);
    if (at == SIRO_NONE)
        return 1;
    return Kuni_Blocked(n, siro_table[at].province) ? 1 : 0;
}

int Naisei_SiroKuni_Check(int n, int16_t castle) {
    if (!Siro_Check(castle, "Naisei_SiroKuni_Check"))
        return 1;
    return Kuni_Blocked(n, siro_table[castle].province) ? 1 : 0;
}

bool Siro_Heinou_Check(int16_t castle) {
    if (!Siro_Check(castle, "Siro_Heinou_Check"))
        return false;
    const siro& s = siro_table[castle];
    // Example: in year 1560 with step 2, the ceiling is min(100, 10 + 60) = 70. Any year up to
    // 1505 gives the floor of 5 from the year part.
    const int ceiling = std::min(100, 5 * s.separation_step + std::max(5, static_cast<int>(sys.year) - 1500));
    return s.separation_rate < ceiling;
}

bool Siro_MitibusinRinsetu_List(int16_t castle, std::span<uint8_t, SIRO_RINSETU_MAX> slots) {
    std::fill(slots.begin(), slots.end(), LIST8_AKI);
    if (!Siro_Check(castle, "Siro_MitibusinRinsetu_List"))
        return false;
    const int8_t house = sys_joutai.acting_house;
    const bool house_valid = Daimyouk_Id_Valid(house);
    int count = 0;
    // Slots are scanned in order. The scan ends at the first empty link or invalid neighbour.
    for (uint8_t slot = 0; slot < SIRO_RINSETU_MAX; ++slot) {
        const siro_rinsetu& link = siro_table[castle].rinsetu[slot];
        if (link.neighbour == SIRO_NONE)
            break;
        if (!Siro_Check(link.neighbour, "Siro_MitibusinRinsetu_List"))
            break;
        const siro& n = siro_table[link.neighbour];
        // A neighbour with a siege fort, or one already road-worked this turn, is skipped.
        if (n.siege_fort_house != DAIMYOUK_NONE || n.naisei_done[9 - 2] != 0)
            continue;
        bool friendly = house_valid && n.house == house;
        if (!friendly && house_valid && Daimyouk_Id_Valid(n.house)) {
            // A foreign neighbour passes only when its relation kind lies from KANKEI_DOUMEI to
            // KANKEI_SYUSUJI.
            const int8_t kind = daimyouk_table[house].kankei[n.house].kind;
            friendly = kind >= KANKEI_DOUMEI && kind <= KANKEI_SYUSUJI;
        }
        if (!friendly)
            continue;
        // Example: travel cost 4 with works 2 passes (4 - 2 = 2 > 1), while travel cost 3 with
        // works 2 fails. Slot indices are stored, not castle ids.
        if (link.road_works < 3 && static_cast<int>(link.travel_cost) - link.road_works > 1)
            slots[count++] = slot;
    }
    return count > 0;
}

// ---- Reach ----

bool Naisei_JikkouKanou_Check(int n, busho_view generals, siro_view targets, int mode) {
    // Answers whether any candidate reaches a target under the mode, using the same rules as the
    // dialog's candidate filters. Any mode other than the two known ones answers false.
    const int8_t house = sys_joutai.acting_house;
    const naisei_honjou h = Naisei_Honjou_Make(house);
    if (mode == NAISEI_MODE_SIRO) {
        const std::array<bool, SIRO_MAX> target_set = Naisei_SiroSet_Make(targets);
        bool near_target = false;
        for (int16_t c = 0; c < SIRO_MAX; ++c)
            near_target = near_target || (target_set[c] && h.rinsetu[c]);
        for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
            const int16_t at = Busyo_Genzaiti_Raw(generals[i]);
            if (at == SIRO_NONE)
                continue;
            if (target_set[at] || (at == h.honjou && near_target))
                return true;
        }
        return false;
    }
    if (mode != NAISEI_MODE_KUNI)
        return false;
    uint8_t provinces[KUNI_MAX];
    if (!Naisei_TaisyouKuni_List(house, n, targets, provinces))
        return false;
    std::array<bool, KUNI_MAX> in_p{};
    for (uint8_t p : provinces) {
        if (p != LIST8_AKI && p < KUNI_MAX)
            in_p[p] = true;
    }
    bool main_reaches = false;
    if (h.honjou != SIRO_NONE) {
        uint8_t near[KUNI_MAX];
        Naisei_HonjouRinsetuKuni_List(h.honjou, targets, near);
        for (uint8_t p : near) {
            if (p != LIST8_AKI && p < KUNI_MAX && in_p[p])
                main_reaches = true;
        }
    }
    for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
        const int16_t at = Busyo_Genzaiti_Raw(generals[i]);
        if (at == SIRO_NONE)
            continue;
        const int8_t p = Naisei_Siro_Kuni(at);
        if ((p != KUNI_NONE && in_p[p]) || (at == h.honjou && main_reaches))
            return true;
    }
    return false;
}

bool Naisei_MitibusinPair_Check(busho_view generals, siro_view targets) {
    const naisei_honjou h = Naisei_Honjou_Make(sys_joutai.acting_house);
    const uint32_t treasury = Naisei_Kane_Get();
    // The cheapest executor of a link is the candidate of the best effective 政治力: per castle,
    // the best candidate standing there.
    std::array<int16_t, SIRO_MAX> best;
    best.fill(BUSHO_NONE);
    // Ties keep the candidate listed earlier.
    for (int i = 0; i < BUSHO_MAX && generals[i] != BUSHO_NONE; ++i) {
        const int16_t g = generals[i];
        const int16_t at = Busyo_Genzaiti_Raw(g);
        if (at == SIRO_NONE)
            continue;
        if (best[at] == BUSHO_NONE ||
            Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, g) > Busyo_Nouryoku_Keisan(NOURYOKU_SEIJI, best[at]))
            best[at] = g;
    }
    for (int i = 0; i < SIRO_MAX && targets[i] != SIRO_NONE; ++i) {
        const int16_t t = targets[i];
        uint8_t slots[SIRO_RINSETU_MAX];
        if (!Siro_Id_Valid(t) || !Siro_MitibusinRinsetu_List(t, slots))
            continue;
        // Each target is tried with at most two executors: the best general at the target, and the
        // best at the main castle when the target lies next to it.
        const int16_t executors[2] = {best[t],
                                      h.honjou != SIRO_NONE && h.rinsetu[t] ? best[h.honjou] : BUSHO_NONE};
        for (int16_t g : executors) {
            if (g == BUSHO_NONE)
                continue;
            for (uint8_t slot : slots) {
                if (slot != LIST8_AKI && Naisei_MitibusinCost_Calc(g, t, slot) <= treasury)
                    return true;
            }
        }
    }
    return false;
}

bool Naisei_TaisyouKuni_List(int8_t house, int n, siro_view targets, kuni_span provinces) {
    std::fill(provinces.begin(), provinces.end(), LIST8_AKI);
    std::array<int16_t, KUNI_MAX> in_province{};
    // First pass: count the targets in each province.
    for (int i = 0; i < SIRO_MAX && targets[i] != SIRO_NONE; ++i) {
        const int8_t p = Naisei_Siro_Kuni(targets[i]);
        if (p != KUNI_NONE)
            ++in_province[p];
    }
    // A province enters at its first target when a later target lies in it too.
    int count = 0;
    std::array<bool, KUNI_MAX> listed{};
    for (int i = 0; i < SIRO_MAX && targets[i] != SIRO_NONE; ++i) {
        const int8_t p = Naisei_Siro_Kuni(targets[i]);
        // Example: targets in provinces {4, 4, 7} list only 4, since 7 has a single target.
        if (p == KUNI_NONE || listed[p] || in_province[p] < 2)
            continue;
        listed[p] = true;
        provinces[count++] = static_cast<uint8_t>(p);
    }
    if (count == 0)
        return false;
    // Command 6, or any command for which Naisei_Cost30_Check answers false, must also pay per
    // province. Command 6 is priced by its own calculation; the others by Naisei_Cost_Check with
    // the province's target count.
    if (n == 6 || !Naisei_Cost30_Check(n, house)) {
        int i = 0;
        while (i < count) {
            const auto p = static_cast<int8_t>(provinces[i]);
            const bool pays = n == 6 ? Naisei_HeinouCost_Calc(house, p, targets)
                                     : Naisei_Cost_Check(n, house, in_province[p]);
            if (pays) {
                ++i;
                continue;
            }
            // A failing province is removed by shifting the rest left, so i stays put and the next
            // one is tested in its place.
            std::copy(provinces.begin() + i + 1, provinces.begin() + count, provinces.begin() + i);
            provinces[--count] = LIST8_AKI;
        }
    }
    return count > 0;
}

uint8_t Naisei_HonjouRinsetuKuni_List(int16_t main_castle, siro_view targets, kuni_span provinces) {
    std::fill(provinces.begin(), provinces.end(), LIST8_AKI);
    const std::array<bool, SIRO_MAX> target_set = Naisei_SiroSet_Make(targets);
    int16_t near[SIRO_MAX];
    const int16_t n = Siro_Rinsetu_List(main_castle, near);
    std::array<bool, KUNI_MAX> listed{};
    uint8_t count = 0;
    // Neighbours are taken in adjacency order. Each province is listed once, at its first
    // neighbour that is a target.
    for (int16_t i = 0; i < n && i < SIRO_MAX; ++i) {
        // An invalid neighbour id ends the whole scan, not just that entry. Provinces found before
        // it are kept.
        if (!Siro_Id_Valid(near[i])) {
            Debug_Mes_Out("不正な城番号です。処理を中止します。");
            break;
        }
        if (!target_set[near[i]])
            continue;
        const int8_t p = Naisei_Siro_Kuni(near[i]);
        if (p == KUNI_NONE || listed[p])
            continue;
        listed[p] = true;
        provinces[count++] = static_cast<uint8_t>(p);
    }
    return count;
}
