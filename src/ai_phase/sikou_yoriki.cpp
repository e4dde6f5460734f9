// Attached generals placed by a computer house in its personnel turn and by the local clans in the
// update phase.
#include "ai_phase/sikou_yoriki.h"

#include <algorithm>
#include <array>
#include <memory>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_phase.h"
#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_work.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siro.h"
#include "core/sort_key.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sort.h"
#include "data/syuukei.h"

namespace {

using busho_list = std::array<int16_t, BUSHO_LIST_MAX>;
using bushog_list = std::array<int16_t, BUSHOG_LIST_MAX>;
using yoriki_list = std::array<int16_t, YORIKI_MAX>;

// Only generals whose sikou_busyo_kubun is this value or KUBUN_HEIBUSOKU can be the clan leader
// chosen as receiver in pass 1.
constexpr uint8_t KUBUN_SYURYOKU = 1;
constexpr uint8_t KUBUN_HEIBUSOKU = 3;
constexpr uint8_t YORIKI_TUKERU = 0;   // attachment mode of command 17
constexpr uint8_t YORIKI_HAZUSU = 1;   // release
constexpr int TOURYOU_YORIKI_MAX = 9;  // a clan leader with this many takes no more from his clan
// With at least this many candidates, Sikou_YorikiHaibi_Check lets the head's and heir's passes go
// ahead without narrowing the candidates.
constexpr int YORIKI_HAIBI_KOUHO = 10;
constexpr int32_t BUSHOG_YORIOYA_HEISUU = 1500;  // a local clan's receiver leads at most this
// Bushog_Yorioya looks at members in list order and stops once this many are noted, so later
// members are never considered.
constexpr int BUSHOG_YORIOYA_MAX = 10;

// Counts every filled slot in the attached array, not just a leading run, so a gap left by a
// released general does not hide the slots after it.
int Yoriki_Kazu(int16_t general) {
    const auto& a = busho_table[general].attached;
    return static_cast<int>(
        std::count_if(std::begin(a), std::end(a), [](int16_t x) { return x != BUSHO_NONE; }));
}

// The length of the list up to its first BUSHO_NONE, or the whole span when none is present;
// entries after the first empty slot are ignored.
int16_t Kazu(std::span<const int16_t> list) {
    return static_cast<int16_t>(std::find(list.begin(), list.end(), BUSHO_NONE) - list.begin());
}

// Orders the first n generals of the list by key 1 ascending, key 2 descending among equals.
template <typename Key1, typename Key2>
void Syoujun(int16_t* list, int16_t n, Key1 key1, Key2 key2) {
    // The row count Sort_Kaisi returns bounds both the key filling and the sort, and key i is
    // built from list[i] as it stands before sorting.
    const int32_t rows = Sort_Kaisi(list, n);
    for (int32_t i = 0; i < rows; ++i) {
        const int16_t g = list[i];
        // Keys are cast to unsigned 32 bits, so a negative key would rank as a very large one;
        // Sukunai_Select clamps worth at 0 for this reason.
        sort_key_table[i] = sort_key{g, static_cast<uint32_t>(key1(g)), static_cast<uint32_t>(key2(g)), 0, 0};
    }
    Sort_Syoujun_Jikkou(rows, list);
}

// Fewest attached generals first, the greater worth first among equals.
int16_t Sukunai_Select(int16_t* list, int16_t n) {
    // An empty list yields BUSHO_NONE, and a single entry is returned without sorting.
    if (n == 0)
        return BUSHO_NONE;
    if (n > 1)
        Syoujun(list, n, Yoriki_Kazu, [](int16_t g) { return std::max<int16_t>(Sikou_Busyo_Hyouka(g), 0); });
    return list[0];
}

// The captains of the list in the order they are offered: smallest troop capacity first, the
// greater bravery first among equals.
void Yoriki_Narabe(busho_span list, int16_t n) {
    Syoujun(
        list.data(), n, [](int16_t g) { return busho_table[g].soldier_limit; },
        [](int16_t g) { return Busyo_Nouryoku_Kouka(g, NOURYOKU2_BUYUU); });
}

// The receiver is written as a one-entry first list with index 0 chosen, and the generals go in
// the second list, so the command reads both lists from their start.
void Taisyou_Set(int16_t receiver, std::span<const int16_t, YORIKI_MAX> list, uint8_t mode) {
    siji_sagyou.castle_list[0] = receiver;
    siji_sagyou.chosen_castle = 0;
    siji_sagyou.castle_count = 1;
    int16_t n = 0;
    for (const int16_t g : list) {
        if (g == BUSHO_NONE)
            break;
        siji_sagyou.castle_list2[n++] = g;
    }
    // Clearing the rest of the second list keeps generals from an earlier command from being read
    // as part of this one.
    std::fill(siji_sagyou.castle_list2 + n, siji_sagyou.castle_list2 + YORIKI_MAX, BUSHO_NONE);
    siji_sagyou.castle_count2 = n;
    siji_sagyou.chosen_castle2 = 0;
    // The mode, attach or release, is handed to the command through dialog_phase.
    gamen_work.dialog_phase = mode;
}

// The attachment of a clan's captains, free of charge and marking no one. The executor answers
// for the acting house; in the update phase none acts, and attaching reads no house, so the call
// stands the receiver's house (else the clan's, else the first) in for it.
void Bushog_Yoriki_Jikkou(int16_t group, int16_t receiver, busho_span members) {
    yoriki_list out;
    // Zero means there is nothing to attach: either no members or no free slot on the receiver.
    if (Sikou_BushogYoriki_Select(receiver, members, out) == 0)
        return;
    Sikou_YorikiTaisyou_Set(receiver, out);
    // The acting house is saved and put back after the call, so the substitute house only lasts
    // for this one attachment.
    const int8_t acting = sys_joutai.acting_house;
    if (!Daimyouk_Id_Valid(acting)) {
        const int8_t own = busho_table[receiver].house;
        const int8_t served = bushog_table[group].house;
        // When neither the receiver's house nor the clan's house is valid, house 0 is used.
        sys_joutai.acting_house = Daimyouk_Id_Valid(own) ? own : Daimyouk_Id_Valid(served) ? served : 0;
    }
    sikou_calls.jinji_yoriki();
    sys_joutai.acting_house = acting;
}

// The clan's active generals, from the pass made for every clan when there is one.
int16_t Group_Members(int16_t group, const busyo_group_ichiran* ichiran, busho_span members) {
    // A shared listing, when passed, is read in place of building a fresh member list for this one
    // clan.
    return ichiran != nullptr ? ichiran->List(group, members) : Busyo_GroupList_Make(group, members);
}

// One clan: its free captains to the receiver.
void Bushog_Haibi(int16_t group, int16_t receiver, bool nine_test, const busyo_group_ichiran* ichiran) {
    // With nine_test set, a receiver who already has nine or more attached generals is skipped,
    // even though YORIKI_MAX allows ten.
    if (!Busho_Id_Valid(receiver) || (nine_test && Yoriki_Kazu(receiver) >= TOURYOU_YORIKI_MAX))
        return;
    busho_list members{};
    // A clan of at most one active member has nobody to give.
    if (Group_Members(group, ichiran, members) <= 1)
        return;
    // Only the listed prefix is filtered; the receiver, non-samurai and generals already attached
    // elsewhere are dropped, and the rest stay in their original order at the front.
    const auto end = std::remove_if(
        members.begin(), std::find(members.begin(), members.end(), BUSHO_NONE), [&](int16_t g) {
            const busho& b = busho_table[g];
            return g == receiver || b.mibun != MIBUN_SAMURAI || b.attached_to != BUSHO_NONE;
        });
    // Clearing the tail after the survivors lets Kazu and the selectors see the shortened list.
    std::fill(end, members.end(), BUSHO_NONE);
    if (members[0] == BUSHO_NONE)
        return;
    Bushog_Yoriki_Jikkou(group, receiver, members);
}

// Each clan of the house in the given state gives its free captains to its own leader, subject to
// the nine-general test.
void Bushog_Joutai_Haibi(int8_t house, uint8_t state) {
    bushog_list groups{};
    const int16_t n = Daimyouk_BushogJoutaiList_Make(house, state, groups);
    for (int16_t i = 0; i < n; ++i) {
        if (Bushog_Id_Valid(groups[i]))
            Bushog_Haibi(groups[i], bushog_table[groups[i]].leader, true, nullptr);
    }
}

// The receiver among the clan's members: the fewest attached generals of those with a castle and
// room for more.
int16_t Bushog_Yorioya(int16_t group, const busyo_group_ichiran* ichiran) {
    if (!Bushog_Check(group, "Sikou_BushogYorioya_Select"))
        return BUSHO_NONE;
    busho_list members{};
    const int16_t n = Group_Members(group, ichiran, members);
    // Left uninitialised on purpose of use: only the first k entries are ever read.
    std::array<int16_t, BUSHOG_YORIOYA_MAX> noted;
    int16_t k = 0;
    for (int16_t i = 0; i < n && k < BUSHOG_YORIOYA_MAX; ++i) {
        const int16_t g = members[i];
        // The leader is excluded; a member qualifies only with a residence and a combined capacity
        // of at most 1500, so 1000 of his own plus 600 attached, 1600, is refused.
        if (g != bushog_table[group].leader && busho_table[g].residence != SIRO_NONE &&
            Sikou_HeisuuJougen_Goukei(g) <= BUSHOG_YORIOYA_HEISUU)
            noted[k++] = g;
    }
    return Sukunai_Select(noted.data(), k);
}

// One pass of command 17 for a receiver.
void Haibi_Pass(int8_t house, int16_t receiver, busho_span candidates) {
    if (receiver == BUSHO_NONE)
        return;
    yoriki_list out;
    // The selector gives a count, and the cost cut may shorten it further, possibly to zero.
    int16_t k = Sikou_YorikiBusyo_Select(house, receiver, candidates, out);
    if (k != 0)
        k = Sikou_YorikiCost_Kiritori(house, out, k);
    if (k == 0)
        return;
    // The work record must be set before the personnel command runs, since the command reads its
    // targets from it.
    Sikou_YorikiTaisyou_Set(receiver, out);
    Sikou_Jinji_Jikkou(JINJI_YORIKI);
}

}  // namespace

int32_t Sikou_Yoriki_Jougen_Get(int8_t house, yoriki_uketori who) {
    // A who beyond the heir row, which the three-row limit table does not cover, yields a limit of
    // 0.
    if (!Daimyouk_Check(house, "Sikou_Yoriki_Jougen_Get") || who > YORIKI_UKETORI_YOTUGI)
        return 0;
    const auto k = static_cast<uint32_t>(daimyouk_table[house].kokudaka_shown);
    int band = 0;
    // The band rises while the kokudaka reaches its bound and stops at band 5: below bound[0]
    // gives band 0, and reaching all five bounds gives band 5.
    while (band < YORIKI_KOKUDAKA_TAI - 1 && k >= yoriki_kokudaka_bound[band])
        ++band;
    return yoriki_heisuu_jougen[who][band];
}

int16_t Sikou_YorikiKazu_Get(int16_t candidates) {
    int16_t k = 0;
    // Every band is scanned and the last one in table order whose bound the count reaches wins; a
    // count below every bound gives 0.
    for (int i = 0; i < YORIKI_KAZU_TAI; ++i) {
        if (candidates >= yoriki_kazu_bound[i])
            k = yoriki_kazu_table[i];
    }
    return k;
}

int32_t Sikou_HeisuuJougen_Goukei(int16_t general) {
    if (!Busho_Id_Valid(general))
        return 0;
    // Summed in 32 bits: eleven capacities of up to 60,000 would wrap a 16-bit sum negative.
    const busho& b = busho_table[general];
    int32_t sum = b.soldier_limit;
    for (const int16_t a : b.attached) {
        // Invalid slots add nothing to the sum.
        if (Busho_Id_Valid(a))
            sum += busho_table[a].soldier_limit;
    }
    return sum;
}

int Sikou_Yoriki_Aki_Get(int16_t general) {
    // An invalid general reports no free slots, so both selectors then return 0.
    return Busho_Id_Valid(general) ? YORIKI_MAX - Yoriki_Kazu(general) : 0;
}

void Sikou_Yoriki_Main(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Yoriki_Main"))
        return;
    // On turn 0 the clans take their captains first, then the three passes of command 17 run on
    // the state those attachments leave.
    if (sys.turn == 0) {
        Sikou_FudaiYoriki_Haibi(house);
        Sikou_TozamaYoriki_Haibi(house);
    }
    Sikou_Yoriki_Haibi(house);
}

void Sikou_Yoriki_Haibi(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Yoriki_Haibi"))
        return;
    const daimyouk& d = daimyouk_table[house];
    // No pass runs while the main castle has a siege fort of some house, or when the plan grants
    // no personnel points.
    if (Siro_Id_Valid(d.main_castle) && siro_table[d.main_castle].siege_fort_house != DAIMYOUK_NONE)
        return;
    if (d.keikaku.cp_personnel == 0)
        return;
    busho_list receivers{};
    busho_list candidates{};
    // Both a receiver list and a candidate list must be non-empty for any pass to run.
    if (Jinji_YorikiKouho_List(JINJI_YORIOYA, house, receivers) == 0 ||
        Jinji_YorikiKouho_List(JINJI_YORIKI_TUKERU, house, candidates) == 0)
        return;
    Haibi_Pass(house, Sikou_Yorioya_Select(house, receivers), candidates);

    // Candidates are listed afresh before each later pass, since the earlier pass may have
    // attached some of them.
    if (Jinji_YorikiKouho_List(JINJI_YORIKI_TUKERU, house, candidates) == 0)
        return;
    // Sikou_YorikiHaibi_Check may narrow candidates in place, and the head receives from that
    // narrowed list, and only while his combined capacity is within the head's limit.
    if (Sikou_YorikiHaibi_Check(house, candidates) &&
        Sikou_HeisuuJougen_Goukei(d.head) <= Sikou_Yoriki_Jougen_Get(house, YORIKI_UKETORI_TOUSYU))
        Haibi_Pass(house, d.head, candidates);

    if (Jinji_YorikiKouho_List(JINJI_YORIKI_TUKERU, house, candidates) == 0)
        return;
    if (Sikou_YorikiHaibi_Check(house, candidates))
        Haibi_Pass(house, Sikou_YotugiYorioya_Select(house), candidates);
}

void Sikou_FudaiYoriki_Haibi(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_FudaiYoriki_Haibi"))
        Bushog_Joutai_Haibi(house, BUSHOG_LORD);
}

void Sikou_TozamaYoriki_Haibi(int8_t house) {
    if (Daimyouk_Check(house, "Sikou_TozamaYoriki_Haibi"))
        Bushog_Joutai_Haibi(house, BUSHOG_TOZAMA);
}

// Attaching moves no general between clans and ends no one's activity: the clans' members are
// listed once for the whole pass.
void Sikou_BushoG_Yoriki_Haibi() {
    bushog_list groups{};
    const auto members = std::make_unique<busyo_group_ichiran>();
    const int16_t n = Bushog_JoutaiList_Make(BUSHOG_GOUZOKU, groups);
    members->Make();
    for (int16_t i = 0; i < n; ++i) {
        if (Bushog_Id_Valid(groups[i]))
            Bushog_Haibi(groups[i], bushog_table[groups[i]].leader, true, members.get());
    }
}

// Unlike the first pass, the receiver is the member picked by Bushog_Yorioya instead of the
// leader, and the nine-general test is off.
void Sikou_BushoG_Yoriki_Haibi2() {
    bushog_list groups{};
    const auto members = std::make_unique<busyo_group_ichiran>();
    const int16_t n = Bushog_JoutaiList_Make(BUSHOG_GOUZOKU, groups);
    members->Make();
    for (int16_t i = 0; i < n; ++i) {
        if (!Bushog_Id_Valid(groups[i]))
            continue;
        const int16_t receiver = Bushog_Yorioya(groups[i], members.get());
        if (receiver != BUSHO_NONE)
            Bushog_Haibi(groups[i], receiver, false, members.get());
    }
}

int16_t Sikou_Yorioya_Select(int8_t house, busho_view candidates) {
    if (!Daimyouk_Check(house, "Sikou_Yorioya_Select"))
        return BUSHO_NONE;
    const int32_t limit = Sikou_Yoriki_Jougen_Get(house, YORIKI_UKETORI_TOURYOU);
    int16_t best = BUSHO_NONE;
    // The best == BUSHO_NONE test makes sure the first qualifier is taken even when his clan's
    // value is 0.
    uint32_t best_value = 0;
    for (const int16_t g : candidates) {
        if (g == BUSHO_NONE)
            break;
        if (!Busho_Id_Valid(g))
            continue;
        const busho& b = busho_table[g];
        if (!Bushog_Id_Valid(b.group) || bushog_table[b.group].leader != g)
            continue;
        if ((b.sikou_busyo_kubun != KUBUN_SYURYOKU && b.sikou_busyo_kubun != KUBUN_HEIBUSOKU) ||
            Sikou_Yoriki_Aki_Get(g) == 0 || Sikou_HeisuuJougen_Goukei(g) > limit)
            continue;
        const uint32_t value = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, b.group);
        // The highest castle value of the leader's clan wins, and among equal values the lower
        // general number wins.
        if (best == BUSHO_NONE || value > best_value || (value == best_value && g < best)) {
            best = g;
            best_value = value;
        }
    }
    return best;
}

bool Sikou_YorikiHaibi_Check(int8_t house, busho_span candidates) {
    const int16_t a = Kazu(candidates);
    std::array<int16_t, SIRO_LIST_MAX> direct{};
    const int16_t d = Daimyouk_TyokkatuSiroList_Make(house, direct, 3);
    // Example: four candidates against six direct castles is neither ten nor more than six, so the
    // list is narrowed; with seven candidates it is not.
    if (a >= YORIKI_HAIBI_KOUHO || a > d)
        return true;
    // Few captains for the head's castles: only those who could still become castle lords.
    const auto end = std::remove_if(candidates.begin(), candidates.begin() + a, [](int16_t g) {
        return !Busho_Id_Valid(g) || Jinji_JousyuSikaku_Check(g) == 0;
    });
    // The caller's candidate span is shortened in place, and the later pass attaches only from
    // what remains.
    std::fill(end, candidates.end(), BUSHO_NONE);
    return candidates[0] != BUSHO_NONE;
}

int16_t Sikou_YotugiYorioya_Select(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_YotugiYorioya_Select"))
        return BUSHO_NONE;
    const int32_t limit = Sikou_Yoriki_Jougen_Get(house, YORIKI_UKETORI_YOTUGI);
    // Only the first n entries are read, so the unset tail does no harm.
    std::array<int16_t, DAIMYOUK_YOTUGI_MAX> list;
    int16_t n = 0;
    for (const int16_t g : daimyouk_table[house].heirs) {
        if (g == BUSHO_NONE)
            break;
        if (!Busho_Id_Valid(g) || !Busyo_IsKatudou(g))
            continue;
        const busho& b = busho_table[g];
        // An heir qualifies only when he is active, has the heir rank, has a residence and is
        // within the heir's capacity limit.
        if (b.mibun == MIBUN_YOTUGI && b.residence != SIRO_NONE && Sikou_HeisuuJougen_Goukei(g) <= limit)
            list[n++] = g;
    }
    return Sukunai_Select(list.data(), n);
}

int16_t Sikou_BushogYorioya_Select(int16_t group) {
    return Bushog_Yorioya(group, nullptr);
}

int16_t Sikou_YorikiBusyo_Select(int8_t /*house*/, int16_t receiver, busho_span candidates, yoriki_span out) {
    std::ranges::fill(out, BUSHO_NONE);
    const int16_t n = Kazu(candidates);
    const int free = Sikou_Yoriki_Aki_Get(receiver);
    if (n == 0)
        return 0;
    // A lone candidate skips the band table; he is written to out even with no free slot, and only
    // the returned count says whether he is taken.
    if (n == 1) {
        out[0] = candidates[0];
        return free > 0 ? 1 : 0;
    }
    // The caller's candidate list is reordered in place by the sort.
    Yoriki_Narabe(candidates, n);
    // Example: seven candidates, a band count of 3 and five free slots give 3, the three smallest
    // capacities.
    const auto k = static_cast<int16_t>(std::min<int>(Sikou_YorikiKazu_Get(n), free));
    std::copy(candidates.begin(), candidates.begin() + k, out.begin());
    return k;
}

int16_t Sikou_BushogYoriki_Select(int16_t receiver, busho_span members, yoriki_span out) {
    std::ranges::fill(out, BUSHO_NONE);
    const int16_t n = Kazu(members);
    const int free = Sikou_Yoriki_Aki_Get(receiver);
    if (n == 0)
        return 0;
    if (n == 1) {
        out[0] = members[0];
        return free > 0 ? 1 : 0;
    }
    Yoriki_Narabe(members, n);
    // No band table is used here: with twelve members and four free slots, the four smallest
    // capacities are taken.
    const auto k = static_cast<int16_t>(std::min<int>(n, free));
    std::copy(members.begin(), members.begin() + k, out.begin());
    return k;
}

int16_t Sikou_YorikiCost_Kiritori(int8_t house, yoriki_span list, int16_t k) {
    if (!Daimyouk_Check(house, "Sikou_YorikiCost_Kiritori"))
        return 0;
    const uint64_t share = daimyouk_table[house].keikaku.armaments_budget;
    uint64_t sum = 0;
    // k is clamped to 0 through YORIKI_MAX, so a larger count cannot run past the list.
    const int16_t n = std::clamp<int16_t>(k, 0, YORIKI_MAX);
    for (int16_t i = 0; i < n; ++i) {
        sum += Jinji_YorikiCost_Get(list[i]);
        // Example: a share of 100 and costs 40, 50, 30 reach 120 at index 2, so two captains are
        // kept and the rest are cleared.
        if (sum > share) {
            std::fill(list.begin() + i, list.end(), BUSHO_NONE);
            return i;
        }
    }
    return n;
}

void Sikou_YorikiTaisyou_Set(int16_t receiver, std::span<const int16_t, YORIKI_MAX> list) {
    Taisyou_Set(receiver, list, YORIKI_TUKERU);
}

void Sikou_YorikiKaijoTaisyou_Set(int16_t receiver, std::span<const int16_t, YORIKI_MAX> list) {
    Taisyou_Set(receiver, list, YORIKI_HAZUSU);
}
