// The politics turn of a computer house: the planned fund raising and main-castle move, the
// development commands, and the payment of each command from the shares of the planning block.
#include "ai_phase/sikou_naisei.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gaikou_meirei.h"
#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_list.h"
#include "ai_phase/sikou_phase.h"
#include "commands/meirei_hiyou.h"
#include "commands/naisei_hiyou.h"
#include "commands/naisei_jikkou.h"
#include "commands/naisei_list.h"
#include "commands/naisei_rules.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sikou_rinsetu.h"

namespace {

// Ceiling passed to Atai_Kasan when Sikou_Naisei_Kaihatu moves the development share left after
// its commands into the personnel share.
constexpr uint8_t SHARE_MAX = 255;
constexpr int KEIKAKU_SIRO_MAX = 3;   // planned castles of the levy and of the tax
constexpr int HEINOU_GROUP_MAX = 30;  // castles of one province command 6 takes at once
constexpr int RAKUITI_GROUP_MAX = 3;  // castles of one province command 3 takes at once
// Indexed by the mode from Sikou_Naisei_Mode_Get; Group_Jikkou plans share / divisor castles for
// command 6, at least 1. With a development share of 10, the first entry plans 10 / 4 = 2 castles
// and the last 10 / 2 = 5.
constexpr uint8_t HEINOU_DIVISOR[NAISEI_MODE_MAX] = {4, 3, 2};  // development share per castle
// Command 3 plans the smaller of the development share and this entry. With a share of 1, the
// first entry still gives only 1 castle.
constexpr int16_t RAKUITI_KAZU[NAISEI_MODE_MAX] = {3, 2, 1};    // castles of command 3 at most

// The least house rank of a development command (commands 1, 7 and 8 have none).
uint8_t Saitei_Rank(int command) {
    // Compared against the house's rank before commands 2 to 6 run. A house ranked below the value
    // skips the command. The default of 0 lets every non-negative rank pass.
    switch (command) {
        case 2:
            return 4;
        case 4:
            return 3;
        case 3:
        case 5:
            return 2;
        case 6:
            return 1;
        default:
            return 0;
    }
}

// Runs the command's hook in sikou_calls. Only Sikou_Naisei_Jikkou calls it, between recording the
// command number and paying for it. Numbers outside 1 to 8 do nothing.
void Exec(int command) {
    switch (command) {
        case 1:
            sikou_calls.naisei_honjou_idou();
            return;
        case 2:
            sikou_calls.naisei_kaikon();
            return;
        case 3:
            sikou_calls.naisei_rakuiti();
            return;
        case 4:
            sikou_calls.naisei_kouzan();
            return;
        case 5:
            sikou_calls.naisei_tikkou();
            return;
        case 6:
            sikou_calls.naisei_heinou();
            return;
        case 7:
            sikou_calls.naisei_yasen();
            return;
        case 8:
            sikou_calls.naisei_munabetu();
            return;
        default:
            return;
    }
}

using siro_list = std::array<int16_t, SIRO_LIST_MAX>;
using busho_list = std::array<int16_t, BUSHO_LIST_MAX>;
using group_list = std::array<int16_t, KUNI_SIRO_LIST_MAX>;

// Counts the entries before the first -1, or the whole size when there is no -1.
template <typename List>
int Kazu(const List& list) {
    int n = 0;
    while (n < static_cast<int>(list.size()) && list[n] != -1)
        ++n;
    return n;
}

// The lists are terminated by SIRO_NONE, so a castle stored after the terminator is never found.
bool Contains(siro_view list, int16_t castle) {
    for (int16_t c : list) {
        if (c == SIRO_NONE)
            return false;
        if (c == castle)
            return true;
    }
    return false;
}

// Keeps, in order, the castles that pass the test; the count.
template <typename Test>
int Filter(siro_list& list, Test test) {
    // The list is compacted in place and keeps its order. For example, [5, 8, 2, -1] tested for
    // even ids becomes [8, 2, -1, ...] and the call returns 2.
    int n = 0;
    for (int16_t c : list) {
        if (c == SIRO_NONE)
            break;
        if (test(c))
            list[n++] = c;
    }
    std::fill(list.begin() + n, list.end(), SIRO_NONE);
    return n;
}

// The castle with the greatest key, the lowest id among equals; -1 for none.
template <typename Key>
int16_t Saidai(const siro_list& list, Key key) {
    // The key is evaluated again for each comparison. If castles 7 and 3 have equal keys, 3 is
    // kept.
    int16_t best = SIRO_NONE;
    for (int16_t c : list) {
        if (c == SIRO_NONE)
            break;
        if (best == SIRO_NONE || key(c) > key(best) || (key(c) == key(best) && c < best))
            best = c;
    }
    return best;
}

// A castle whose every road link, up to the first free one, passes the test.
template <typename Test>
int16_t Link_Filter(int8_t house, siro_span out, Test test) {
    // The output is cleared first, so an invalid house returns 0 with an empty list. A castle with
    // no links at all passes.
    std::ranges::fill(out, SIRO_NONE);
    if (!Daimyouk_Check(house, "Sikou_NaibuSiro_List"))
        return 0;
    siro_list mine;
    Daimyouk_SiroList_Make2(5, house, mine);
    int16_t n = 0;
    for (int16_t c : mine) {
        if (c == SIRO_NONE)
            break;
        bool ok = true;
        for (const siro_rinsetu& r : siro_table[c].rinsetu) {
            if (r.neighbour == SIRO_NONE)
                break;
            // A link to no castle leads nowhere foreign.
            if (Siro_Id_Valid(r.neighbour) && !test(siro_table[r.neighbour].house)) {
                ok = false;
                break;
            }
        }
        if (ok)
            out[n++] = c;
    }
    return n;
}

// The politics pick: the best politician, but the worst for the separation of soldiers and farmers
// (kept on purpose).
int Seiji_Mode(int command) {
    return command == 6 ? SISYA_SAITEI : SISYA_SAIKOU;
}

// Whether one castle of the command is paid by the shares: CP from the development share, money
// from the money share (command 6 at the castle's own price).
bool Ikkou_Check(int8_t house, int16_t castle, int command) {
    // The test reads the planning block's shares and takes nothing from them. castle_count2 is set
    // to 1 before Naisei_Cost_Set so that the price is for a single castle.
    const daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    siji_sagyou.castle_count2 = 1;
    Naisei_Cost_Set(command);
    if (k.cp_development < Meirei_Cp_Get())
        return false;
    const uint32_t money = command == 6 ? Naisei_HeinouSiroCost_Get(castle) : Meirei_Kane_Get();
    return k.armaments_budget >= money;
}

// Forms the group from the list's head; the group's size.
int16_t Group_Make(kuni_siro_span group, siro_span list, int capacity) {
    // Only the first cap entries of the list are examined, not the first cap castles of the
    // province. With capacity 3 and list [A(p1), B(p2), C(p1), D(p1)], the group is [A, C] and D
    // stays for a later pass. Only group slots up to cap are reset, so callers clear the group
    // beforehand.
    const int cap = std::clamp<int>(capacity, 1, KUNI_SIRO_LIST_MAX);
    std::fill(group.begin(), group.begin() + cap, SIRO_NONE);
    if (list[0] == SIRO_NONE || !Siro_Id_Valid(list[0]))
        return 0;
    const int8_t province = siro_table[list[0]].province;
    int16_t n = 0;
    group[n++] = list[0];
    for (int i = 1; i < cap && i < SIRO_LIST_MAX; ++i) {
        const int16_t c = list[i];
        if (c == SIRO_NONE)
            break;
        if (n < cap && Siro_Id_Valid(c) && siro_table[c].province == province)
            group[n++] = c;
    }
    return n;
}

// Takes the group's castles out of the list, closing it up.
void Group_Remove(siro_span list, kuni_siro_span group, int16_t n) {
    // Removes every list entry equal to one of the first n group members. The remaining castles
    // keep their order and the tail is refilled with SIRO_NONE.
    const auto in_group = [&](int16_t c) {
        return std::find(group.begin(), group.begin() + n, c) != group.begin() + n;
    };
    int k = 0;
    for (int i = 0; i < SIRO_LIST_MAX; ++i) {
        const int16_t c = list[i];
        if (c == SIRO_NONE)
            break;
        if (!in_group(c))
            list[k++] = c;
    }
    std::fill(list.begin() + k, list.end(), SIRO_NONE);
}

// Commands 7 and 8 over the planned castles.
void Keikaku_Siro_Jikkou(int8_t house, const int16_t (&planned)[KEIKAKU_SIRO_MAX], int command) {
    // The castles are copied into a work list, so the planning block's array is never changed by
    // the passes.
    if (std::all_of(std::begin(planned), std::end(planned), [](int16_t c) { return c == SIRO_NONE; }))
        return;
    siro_list work;
    work.fill(SIRO_NONE);
    std::copy(std::begin(planned), std::end(planned), work.begin());
    // Kept on purpose: one valid castle is enough, and the others are levied with it.
    if (!Sikou_NaiseiKeikaku_Check(house, work, command))
        return;
    // Each pass splits one province's castles, at most three, off the front of the work list. The
    // group is then handled with the province pick when it holds two or more castles, and the
    // castle pick otherwise.
    for (int pass = 0; pass < KEIKAKU_SIRO_MAX && work[0] != SIRO_NONE; ++pass) {
        group_list group;
        group.fill(SIRO_NONE);
        const int16_t n = Sikou_KuniSiro_Split(group, work, KEIKAKU_SIRO_MAX);
        if (n == 0)
            break;
        const int mode = n >= 2 ? NAISEI_SENTAKU_KUNI : NAISEI_SENTAKU_SIRO;
        const int16_t g = Naisei_JikkkouBusyo_Select(command, house, group, mode);
        // The group's castles have already left the work list, so a group with no general is
        // dropped.
        if (g == BUSHO_NONE)
            continue;
        Sikou_NaiseiTaisyouList_Set(g, group, KEIKAKU_SIRO_MAX);
        // Passes false for both payment flags, while the development commands pass true.
        Sikou_Naisei_Jikkou(house, command, false, false);
    }
}

// Commands 4, 2 and 5: one castle each, tested against the house's CP of the turn and money.
void Ikkou_Jikkou(int8_t house, int command, int16_t (*select)(int8_t)) {
    const daimyouk& d = daimyouk_table[house];
    // Only command 2 resets castle_count2 before pricing. Commands 4 and 5 are priced with
    // whatever count the record holds.
    if (command == 2)
        siji_sagyou.castle_count2 = 1;
    Naisei_Cost_Set(command);
    // The cost must be set before these checks, because Meirei_Cp_Check and Meirei_Kane_Check test
    // the house against the command's current price.
    if (!Meirei_Cp_Check(house) || !Meirei_Kane_Check(house) || d.rank < Saitei_Rank(command))
        return;
    busho_list candidates;
    // The candidate list only serves as an emptiness test. The general is picked again for the
    // chosen castle by Sikou_JikkouBusyo_SiroSelect.
    if (Naisei_JikkouBusyo_List(house, command, candidates) == 0)
        return;
    const int16_t castle = select(house);
    if (castle == SIRO_NONE)
        return;
    const int16_t g = Sikou_JikkouBusyo_SiroSelect(command, house, castle);
    if (g == BUSHO_NONE)
        return;
    // Command 5 records its castle in castle_list, including chosen_castle; commands 2 and 4 use
    // castle_list2.
    if (command == 5)
        Sikou_NaiseiTaisyou_Set(g, castle);
    else
        Sikou_NaiseiTaisyou_Set2(g, castle);
    Sikou_Naisei_Jikkou(house, command, true, true);
}

// Commands 6 and 3: castles picked one by one, then handled a province at a time.
void Group_Jikkou(int8_t house, int command, int16_t (*select)(int8_t, siro_view)) {
    const daimyouk& d = daimyouk_table[house];
    siro_list picked;
    picked.fill(SIRO_NONE);
    group_list group;
    group.fill(SIRO_NONE);
    siji_sagyou.castle_count2 = 1;
    Naisei_Cost_Set(command);
    busho_list candidates;
    if (!Meirei_Cp_Check(house) || d.rank < Saitei_Rank(command) ||
        Naisei_JikkouBusyo_List(house, command, candidates) == 0)
        return;
    const int mode = Sikou_Naisei_Mode_Get(house);
    // The development share drives how many castles are planned (see HEINOU_DIVISOR and
    // RAKUITI_KAZU).
    const uint8_t s = d.keikaku.cp_development;
    const int planned =
        command == 6 ? std::max(1, s / HEINOU_DIVISOR[mode]) : std::min<int>(s, RAKUITI_KAZU[mode]);
    for (int i = 0; i < planned; ++i) {
        // The castles already picked are passed in so the select function skips them. A select
        // returning none ends the picking early.
        const int16_t c = select(house, picked);
        if (c == SIRO_NONE)
            break;
        picked[i] = c;
    }
    const int capacity = command == 6 ? HEINOU_GROUP_MAX : RAKUITI_GROUP_MAX;
    // Each pass removes the castles it was able to pay for from picked. Passes stop once picked is
    // empty or the planned count is used up.
    for (int pass = 0; pass < planned && picked[0] != SIRO_NONE; ++pass) {
        const int16_t n = Sikou_KuniSiroCost_Split(house, group, picked, capacity, command);
        // What the shares cannot pay ends the command for the phase.
        if (n == 0)
            return;
        const int sel = n >= 2 ? NAISEI_SENTAKU_KUNI : NAISEI_SENTAKU_SIRO;
        const int16_t g = Naisei_JikkkouBusyo_Select(command, house, group, sel);
        if (g == BUSHO_NONE)
            continue;
        Sikou_NaiseiTaisyouList_Set(g, group, n);
        Sikou_Naisei_Jikkou(house, command, true, true);
    }
}

}  // namespace

void Sikou_Naisei_Keikaku_Jikkou(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Naisei_Keikaku_Jikkou"))
        return;
    // Commands 7 and 8 run over their planned castles first, then the main-castle move.
    Sikou_Yasen_Jikkou(house);
    Sikou_Munabetu_Jikkou(house);
    Sikou_HonjouIdou_Jikkou(house);
}

void Sikou_Yasen_Jikkou(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_Yasen_Jikkou"))
        Keikaku_Siro_Jikkou(house, daimyouk_table[house].keikaku.naisei7_castles, 7);
}

void Sikou_Munabetu_Jikkou(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_Munabetu_Jikkou"))
        Keikaku_Siro_Jikkou(house, daimyouk_table[house].keikaku.naisei8_castles, 8);
}

void Sikou_HonjouIdou_Jikkou(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_HonjouIdou_Jikkou"))
        return;
    const int16_t castle = daimyouk_table[house].keikaku.move_castle;
    // SIRO_NONE in move_castle means no move is planned this turn.
    if (castle == SIRO_NONE)
        return;
    busho_list candidates;
    if (Naisei_JikkouBusyo_List(house, 1, candidates) == 0)
        return;
    // The planned castle is not tested against where the candidates stand.
    const int16_t g = Gaikou_SisyaSaikou_Select(candidates, SISYA_SAIKOU);
    if (g == BUSHO_NONE)
        return;
    Sikou_NaiseiTaisyou_Set(g, castle);
    Naisei_Cost_Set(1);
    // Kept on purpose: the move costs a computer house no CP.
    if (Meirei_Kane_Check(house))
        Sikou_Naisei_Jikkou(house, 1, false, true);
}

int Sikou_Naisei_Mode_Get(int8_t house) {
    // Stage 2 selects SYUUBAN and stage 1 selects KYOUI. Stage 0 selects KYOUI only when any bloc
    // leader slot is set. Every other case, including other stage values, falls to HEIWA.
    if (sys.stage == 2)
        return NAISEI_MODE_SYUUBAN;
    if (sys.stage == 1)
        return NAISEI_MODE_KYOUI;
    if (sys.stage == 0 && Daimyouk_Check(house, "Sikou_Naisei_Mode_Get")) {
        const auto& bloc = daimyouk_table[house].keikaku.bloc_leader;
        if (std::any_of(std::begin(bloc), std::end(bloc), [](uint8_t h) { return h != KEIKAKU_HOUSE_NONE; }))
            return NAISEI_MODE_KYOUI;
    }
    return NAISEI_MODE_HEIWA;
}

void Sikou_Naisei_Kaihatu(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Naisei_Kaihatu"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // With no development share nothing runs, and nothing is added to the personnel share.
    if (k.cp_development == 0)
        return;
    const int mode = Sikou_Naisei_Mode_Get(house);
    // Commands follow the mode's order in sikou_naisei_junban. Entries other than 2 to 6 are
    // skipped.
    for (uint8_t command : sikou_naisei_junban[mode]) {
        switch (command) {
            case 2:
                Sikou_Kaikon_Jikkou(house);
                break;
            case 3:
                Sikou_Rakuiti_Jikkou(house);
                break;
            case 4:
                Sikou_Kouzan_Jikkou(house);
                break;
            case 5:
                Sikou_Tikkou_Jikkou(house);
                break;
            case 6:
                Sikou_Heinou_Jikkou(house);
                break;
            default:
                break;
        }
    }
    // Whatever development share remains after the commands is added to the personnel share, which
    // stays capped at SHARE_MAX.
    Atai_Kasan(&k.cp_personnel, k.cp_development, SHARE_MAX);
}

void Sikou_Kouzan_Jikkou(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_Kouzan_Jikkou"))
        Ikkou_Jikkou(house, 4, Sikou_KouzanSiro_Select);
}

void Sikou_Kaikon_Jikkou(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_Kaikon_Jikkou"))
        Ikkou_Jikkou(house, 2, Sikou_KaikonSiro_Select);
}

void Sikou_Tikkou_Jikkou(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_Tikkou_Jikkou"))
        Ikkou_Jikkou(house, 5, Sikou_TikkouSiro_Select);
}

void Sikou_Heinou_Jikkou(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_Heinou_Jikkou"))
        Group_Jikkou(house, 6, Sikou_HeinouSiro_Select);
}

void Sikou_Rakuiti_Jikkou(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_Rakuiti_Jikkou"))
        Group_Jikkou(house, 3, Sikou_RakuitiSiro_Select);
}

// ---- Castle choices ----

int16_t Sikou_KouzanSiro_Select(int8_t house) {
    // Keeps castles whose mine is at most 95% of max_mine, truncated; for example, max 100 gives a
    // ceiling of 95, so a mine of 96 is dropped. Castles with no max_mine are dropped too. The
    // largest max_mine wins.
    siro_list list;
    Naisei_TaisyouSiro_List(house, 4, list);
    Filter(list, [](int16_t c) {
        const siro& s = siro_table[c];
        const auto ceiling = static_cast<int64_t>(s.max_mine - s.max_mine * 0.05);
        return s.max_mine >= 1 && s.mine <= ceiling;
    });
    return Saidai(list, [](int16_t c) { return siro_table[c].max_mine; });
}

int16_t Sikou_KaikonSiro_Select(int8_t house) {
    constexpr uint32_t KAIKON_SAITEI = 5000;  // developable kokudaka worth a development
    // Only castles whose every link leads to the house or an ally are considered. The one with the
    // most development is picked.
    siro_list list;
    Sikou_AnzenSiro_List(house, list);
    const auto development = [](int16_t c) { return static_cast<uint32_t>(siro_table[c].development); };
    Filter(list, [&](int16_t c) { return development(c) >= KAIKON_SAITEI; });
    return Saidai(list, development);
}

int16_t Sikou_TikkouSiro_Select(int8_t house) {
    constexpr int16_t TIKKOU_JOUGEN = 200;  // port level no longer built on
    siro_list list;
    Sikou_AnzenSiro_List(house, list);
    // A negative port level is excluded. The highest remaining level is built on.
    Filter(list, [](int16_t c) {
        return siro_table[c].port_level >= 0 && siro_table[c].port_level < TIKKOU_JOUGEN;
    });
    return Saidai(list, [](int16_t c) { return siro_table[c].port_level; });
}

int16_t Sikou_RakuitiSiro_Select(int8_t house, siro_view chosen) {
    siro_list list;
    // Inner castles are used when there are any. Otherwise the safe list overwrites the output.
    if (Sikou_NaibuSiro_List(house, list) == 0 && Sikou_AnzenSiro_List(house, list) == 0)
        return SIRO_NONE;
    const int n = Filter(list, [&](int16_t c) { return !Contains(chosen, c); });
    // With one or no castles left, that castle or SIRO_NONE is returned without the town test.
    if (n <= 1)
        return list[0];
    Filter(list, [](int16_t c) {
        const siro& s = siro_table[c];
        // Keeps castles whose town is below 90% of max_town; for example, max 1000 gives 900, so a
        // town of 900 is dropped. If every castle fails this test, Saidai returns SIRO_NONE.
        return s.town < static_cast<int64_t>(s.max_town - s.max_town * 0.1);
    });
    return Saidai(list, [](int16_t c) { return siro_table[c].max_town; });
}

int16_t Sikou_HeinouSiro_Select(int8_t house, siro_view chosen) {
    if (!Daimyouk_Check(house, "Sikou_HeinouSiro_Select"))
        return SIRO_NONE;
    const daimyouk& d = daimyouk_table[house];
    siro_list targets;
    Naisei_TaisyouSiro_List(house, 6, targets);
    const auto is_target = [&](int16_t c) { return Contains(targets, c); };
    siro_list list;
    Sikou_NaibuSiro_List(house, list);
    // Inner castles that are command-6 targets are preferred. If none qualify, the search moves to
    // target castles among the safe list.
    if (Filter(list, is_target) == 0) {
        Sikou_AnzenSiro_List(house, list);
        if (Filter(list, is_target) == 0)
            return SIRO_NONE;
    }
    // The separation-rate ceiling rises with rank; for example, rank 2 gives 2 * 15 + 10 = 40.
    const int ceiling = d.rank * 15 + 10;
    if (Filter(list, [&](int16_t c) { return siro_table[c].separation_rate <= ceiling; }) == 0)
        return SIRO_NONE;
    const int n = Filter(list, [&](int16_t c) { return !Contains(chosen, c); });
    if (n <= 1)
        return list[0];
    // Only castles at the highest separation_step are kept. If exactly one remains it is returned;
    // otherwise the house's main castle is preferred.
    int8_t step = INT8_MIN;
    for (int i = 0; i < n; ++i)
        step = std::max(step, siro_table[list[i]].separation_step);
    if (Filter(list, [&](int16_t c) { return siro_table[c].separation_step == step; }) == 1)
        return list[0];
    if (Contains(list, d.main_castle))
        return d.main_castle;
    siro_list lords = list;
    const auto lord_is = [](int16_t c, auto test) {
        const int16_t lord = siro_table[c].lord;
        return Busho_Id_Valid(lord) && test(lord);
    };
    // Castles whose lord has sikou_busyo_kubun 1 are preferred. If there are none, castles lorded
    // by the head are used instead. If neither set has any castles, m is 0 and SIRO_NONE is
    // returned.
    if (Filter(lords, [&](int16_t c) {
            return lord_is(c, [](int16_t g) { return busho_table[g].sikou_busyo_kubun == 1; });
        }) == 0) {
        lords = list;
        Filter(lords, [&](int16_t c) { return lord_is(c, [&](int16_t g) { return g == d.head; }); });
    }
    const int m = Kazu(lords);
    if (m <= 1)
        return lords[0];
    // The bands are tried in widening order, and within the first band that holds a castle the
    // highest rate wins. For example, rates 30, 60 and 45 give 45 under band 50. A castle at 100
    // or above is never returned here.
    for (int band : {50, 80, 100}) {
        siro_list rate = lords;
        if (Filter(rate, [&](int16_t c) { return siro_table[c].separation_rate < band; }) > 0)
            return Saidai(rate, [](int16_t c) { return siro_table[c].separation_rate; });
    }
    return SIRO_NONE;
}

int16_t Sikou_NaibuSiro_List(int8_t house, siro_span out) {
    // Keeps the castles whose every linked castle belongs to the house itself.
    return Link_Filter(house, out, [house](int8_t owner) { return owner == house; });
}

int16_t Sikou_AnzenSiro_List(int8_t house, siro_span out) {
    // The friend list stays empty for an invalid house, but Link_Filter then returns 0 anyway.
    std::array<uint8_t, DAIMYOUK_LIST_MAX> friends;
    friends.fill(KEIKAKU_HOUSE_NONE);
    if (Daimyouk_Id_Valid(house))
        Daimyouk_Mikata_List(house, friends);
    return Link_Filter(house, out, [&](int8_t owner) {
        if (owner == house)
            return true;
        // An unowned neighbour is foreign.
        return Daimyouk_Id_Valid(owner) &&
               std::find(friends.begin(), friends.end(), static_cast<uint8_t>(owner)) != friends.end();
    });
}

// ---- Grouping ----

int16_t Sikou_KuniSiro_Split(kuni_siro_span group, siro_span list, int capacity) {
    // When n is 0, the list is left as it was.
    const int16_t n = Group_Make(group, list, capacity);
    Group_Remove(list, group, n);
    return n;
}

int16_t Sikou_KuniSiroCost_Split(int8_t house, kuni_siro_span group, siro_span list, int capacity,
                                 int command) {
    if (!Daimyouk_Check(house, "Sikou_KuniSiroCost_Split"))
        return 0;
    int16_t n = Group_Make(group, list, capacity);
    if (n == 0)
        return 0;
    bool ok;
    // The single-castle test applies when the list itself holds one castle. A group of one taken
    // from a longer list is priced by the group path with n = 1.
    if (list[1] == SIRO_NONE) {
        ok = Ikkou_Check(house, group[0], command);
    } else {
        if (command == 6) {
            siro_list view;
            view.fill(SIRO_NONE);
            std::copy(group.begin(), group.begin() + n, view.begin());
            ok = Naisei_HeinouCost_Calc(house, siro_table[group[0]].province, view);
        } else {
            ok = Naisei_Cost_Check(command, house, n);
        }
        // When the whole group cannot be paid, it shrinks to its head castle, which is then tested
        // alone.
        if (!ok) {
            std::fill(group.begin() + 1, group.end(), SIRO_NONE);
            n = 1;
            ok = Ikkou_Check(house, group[0], command);
        }
    }
    // On failure the list keeps all its castles and 0 is returned, which makes Group_Jikkou end
    // the command.
    if (!ok)
        return 0;
    Group_Remove(list, group, n);
    return n;
}

bool Sikou_NaiseiKeikaku_Check(int8_t house, siro_view list, int command) {
    siro_list targets;
    Naisei_TaisyouSiro_List(house, command, targets);
    // True as soon as any of the first three listed castles is among the command's target castles.
    for (int i = 0; i < KEIKAKU_SIRO_MAX && list[i] != SIRO_NONE; ++i) {
        if (Contains(targets, list[i]))
            return true;
    }
    return false;
}

// ---- The executing general ----

int16_t Naisei_JikkkouBusyo_Select(int command, int8_t house,
                                   std::span<const int16_t, KUNI_SIRO_LIST_MAX> castles, int mode) {
    switch (mode) {
        case NAISEI_SENTAKU_SIRO:
            return Sikou_JikkouBusyo_SiroSelect(command, house, castles[0]);
        case NAISEI_SENTAKU_KUNI:
            return Sikou_JikkouBusyo_KuniSelect(command, house, castles);
        default:
            Debug_Mes_Out("関数「Naisei_JikkkouBusyo_Select」への引数が間違っています。");
            return BUSHO_NONE;
    }
}

// A candidate qualifies if he stands in the castle. He also qualifies if he stands in the main
// castle and the castle is linked to it. The remaining candidates are then ranked by Seiji_Mode.
int16_t Sikou_JikkouBusyo_SiroSelect(int command, int8_t house, int16_t castle) {
    if (!Daimyouk_Check(house, "Sikou_JikkouBusyo_SiroSelect") ||
        !Siro_Check(castle, "Sikou_JikkouBusyo_SiroSelect"))
        return BUSHO_NONE;
    busho_list candidates;
    Naisei_JikkouBusyo_List(house, command, candidates);
    const int16_t main_castle = daimyouk_table[house].main_castle;
    bool near_main = false;
    if (Siro_Id_Valid(main_castle)) {
        siro_list near;
        Siro_Rinsetu_List(main_castle, near);
        near_main = Contains(near, castle);
    }
    int n = 0;
    for (int16_t g : candidates) {
        if (g == BUSHO_NONE)
            break;
        const int16_t at = Busyo_Genzaiti_Get(g);
        if (at == castle || (near_main && at == main_castle))
            candidates[n++] = g;
    }
    std::fill(candidates.begin() + n, candidates.end(), BUSHO_NONE);
    return Gaikou_SisyaSaikou_Select(candidates, Seiji_Mode(command));
}

int16_t Sikou_JikkouBusyo_KuniSelect(int command, int8_t house,
                                     std::span<const int16_t, KUNI_SIRO_LIST_MAX> castles) {
    busho_list candidates;
    Naisei_JikkouBusyo_List(house, command, candidates);
    siro_list targets;
    targets.fill(SIRO_NONE);
    // The province group is copied into a full-size castle list so that Naisei_JikkouBusyo_Filter
    // can narrow the candidates to those suited to these castles.
    std::copy(castles.begin(), castles.end(), targets.begin());
    busho_list kept;
    Naisei_JikkouBusyo_Filter(house, command, targets, candidates, kept);
    return Gaikou_SisyaSaikou_Select(kept, Seiji_Mode(command));
}

// ---- The work record ----

namespace {

// Records one general as the only, already chosen, entry of the work record.
void Busyo_Set(int16_t general) {
    siji_sagyou.busyo_list[0] = general;
    siji_sagyou.busyo_list[1] = BUSHO_NONE;
    siji_sagyou.busyo_kazu = 1;
    siji_sagyou.chosen_row = 0;
}

}  // namespace

void Sikou_NaiseiTaisyou_Set(int16_t general, int16_t castle) {
    Busyo_Set(general);
    siji_sagyou.castle_list[0] = castle;
    siji_sagyou.castle_list[1] = SIRO_NONE;
    siji_sagyou.castle_count = 1;
    siji_sagyou.chosen_castle = 0;
}

// Unlike Sikou_NaiseiTaisyou_Set, this fills castle_list2 and leaves castle_list and chosen_castle
// untouched.
void Sikou_NaiseiTaisyou_Set2(int16_t general, int16_t castle) {
    Busyo_Set(general);
    siji_sagyou.castle_list2[0] = castle;
    siji_sagyou.castle_list2[1] = SIRO_NONE;
    siji_sagyou.castle_count2 = 1;
}

void Sikou_NaiseiTaisyouList_Set(int16_t general, std::span<const int16_t, KUNI_SIRO_LIST_MAX> group,
                                 int capacity) {
    Busyo_Set(general);
    int16_t n = 0;
    // Copies group castles up to the clamped capacity, stopping at the first SIRO_NONE.
    for (int i = 0; i < std::clamp<int>(capacity, 0, KUNI_SIRO_LIST_MAX) && group[i] != SIRO_NONE; ++i)
        siji_sagyou.castle_list2[n++] = group[i];
    siji_sagyou.castle_list2[n] = SIRO_NONE;
    siji_sagyou.castle_count2 = n;
}

void Sikou_Naisei_Jikkou(int8_t house, int command, bool cp, bool money) {
    if (!Daimyouk_Check(house, "Sikou_Naisei_Jikkou"))
        return;
    // The general is read from the work record before the command runs, so that he can be marked
    // as acted afterwards.
    const int16_t g = Naisei_SentakuBusyo_Get();
    sys_joutai.meirei_bangou = static_cast<int8_t>(command);
    // The money before the command is passed to Naisei_Kekka_Set along with the command.
    const int32_t money_before = daimyouk_table[house].money;
    Exec(command);
    Naisei_Kekka_Set(command, money_before);
    // The cost is set again after the command, so the payment uses the record as the command left
    // it.
    Naisei_Cost_Set(command);
    Meirei_Hiyou_CpuSiharai(house, BUMON_NAISEI, cp, money);
    if (Busho_Id_Valid(g))
        busho_table[g].acted = 1;
    // The command number stays set only while the command runs and is paid for.
    sys_joutai.meirei_bangou = 0;
}
