// The loyalty rewards of a computer house and the stipends of its heirs and followers.
#include "ai_phase/sikou_onsyou.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai_phase/sikou_jinji.h"
#include "ai_phase/sikou_jousyu.h"
#include "commands/jinji.h"
#include "commands/jinji_sikaku.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/siji_sagyou.h"
#include "core/sort_key.h"
#include "core/sys.h"
#include "data/atai.h"
#include "data/kansyoku.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/sort.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"

namespace {

using busho_list = std::array<int16_t, BUSHO_LIST_MAX>;

constexpr uint8_t KUBUN_HIKOUSEN = 0;   // non-combat
constexpr uint8_t KUBUN_SYURYOKU = 1;   // main force
constexpr uint8_t KUBUN_NIBAN = 2;      // second line
constexpr uint8_t KUBUN_HEIBUSOKU = 3;  // short of troops
constexpr uint8_t KUBUN_YORIKI = 4;     // attached
constexpr uint8_t KOUDOU_JINJI = 3;

constexpr int SEIJI_KAZU = 5;           // the politicians a house rewards by default
constexpr uint8_t SEIJI_YUUSYUU = 100;  // politics from which every such general counts
constexpr uint32_t HOUROKU_SAITEI = 1000;
constexpr uint32_t KOKUDAKA_TANI = 10000;
constexpr uint8_t JUMYOU_NOURYOKU = 88;  // past decline, no ability above this ends the rewards
constexpr uint8_t HIKUI_NOURYOKU = 48;   // no ability above this: never rewarded
constexpr uint8_t TAISYU_RANK = 4;       // the lowest rank that appoints governors
constexpr uint8_t TAISYU_SEIJI = 80;     // the head's politics a governorship needs
constexpr uint8_t KONIN_RANK = 2;
constexpr uint32_t YOTUGI_HOUROKU = 5000;
constexpr int YOTUGI_RAN = 5001;
constexpr uint32_t YOTUGI_KIRIAGE = 100;  // rounds a draw up to a multiple of 1000
constexpr uint32_t HEISUU_MAX = 60000;
constexpr int YORIOYA_KOUHO = 3;  // the weakest leaders one is drawn from

constexpr nouryoku_kind2 NOURYOKU[] = {NOURYOKU2_BUYUU, NOURYOKU2_TOUSOTU, NOURYOKU2_TIBOU, NOURYOKU2_SEIJI};

// Every one of the four abilities (helped by attached generals) at most the bound.
bool Nouryoku_Ika(int16_t general, uint8_t bound) {
    // A general passes only when all four abilities, each read with his attached generals' help,
    // are at most the bound; a single ability above it fails him.
    return std::ranges::all_of(
        NOURYOKU, [&](nouryoku_kind2 k) { return Busyo_NouryokuYoriki_Get2(general, k) <= bound; });
}

// The clan of state 2 that judges the general's loyalty, or -1.
int16_t Fudai_Group(int16_t general) {
    // Only a valid group in state BUSHOG_LORD judges; an invalid group or any other state falls
    // back to the general's own loyalty.
    const int16_t group = busho_table[general].group;
    if (Bushog_Id_Valid(group) && bushog_table[group].state == BUSHOG_LORD)
        return group;
    return BUSHOG_NONE;
}

// Keeps in place the generals of the list (up to its first -1) that pass; -1 behind them.
template <typename Test>
int16_t Keep(busho_span list, Test test) {
    // The live part of the list ends at its first -1. remove_if keeps the order of the survivors
    // and also drops invalid ids, and the tail is refilled with -1. Example: {5, 9, 12, -1} with 9
    // failing the test becomes {5, 12, -1, -1}, and the call returns 2.
    auto end = std::find(list.begin(), list.end(), BUSHO_NONE);
    end = std::remove_if(list.begin(), end, [&](int16_t g) { return !Busho_Id_Valid(g) || !test(g); });
    std::fill(end, list.end(), BUSHO_NONE);
    return static_cast<int16_t>(end - list.begin());
}

// Orders the first n generals by their loyalty key, lowest first.
void Tyuusei_Sort(busho_span list, int16_t n) {
    if (n < 2)
        return;
    // Only the first n entries are sorted. Each key row pairs the general with his loyalty key and
    // leaves its other fields 0, and Sort_Jikkou writes the order back into the list.
    const int32_t rows = Sort_Kaisi(list.data(), n);
    for (int32_t i = 0; i < rows; ++i)
        sort_key_table[i] = sort_key{list[i], Sikou_Onsyou_Tyuusei_Get(list[i]), 0, 0, 0};
    Sort_Jikkou(SORT_SYOUJUN, 1, list.data());
}

// Keeps those short of the bound and orders them.
int16_t Tyuusei_Narabe(busho_span list, uint8_t bound) {
    // The count that Keep returns bounds the sort, so the -1 tail never enters it.
    const int16_t n = Keep(list, [&](int16_t g) { return Sikou_Onsyou_Tyuusei_Check(g, bound); });
    Tyuusei_Sort(list, n);
    return n;
}

// The house's generals as Daimyouk_BusyoList_Make2 lists them, copied from the list made once
// for all the reward lists when there is one.
void Ie_Busyo(int8_t house, const busho_list* made, busho_span out) {
    // A null list means nothing was prepared, so a fresh list is made. Otherwise the shared list
    // is copied whole, which needs `out` to be at least BUSHO_LIST_MAX long.
    if (made == nullptr)
        Daimyouk_BusyoList_Make2(house, out);
    else
        std::ranges::copy(*made, out.begin());
}

int16_t Kubun_List(int8_t house, const busho_list* made, busho_span out, uint8_t bound,
                   bool (*role)(int8_t)) {
    // The role test is a plain function pointer, so callers pass a captureless lambda. Only
    // Sonota_Onsyou uses this helper.
    Ie_Busyo(house, made, out);
    Keep(out, [&](int16_t g) { return role(busho_table[g].sikou_busyo_kubun); });
    return Tyuusei_Narabe(out, bound);
}

// Pays a reward command that acted from the pass budget as well as from the shares.
int Jikkou(int command, uint8_t* budget) {
    // A command that did not act reports "not applicable", so the caller's chain moves on to the
    // next reward. A null budget leaves the pass budget untouched; this is how the raise is made.
    if (!Sikou_Jinji_Jikkou(command))
        return ONSYOU_GAITOUGAI;
    if (budget != nullptr)
        Atai_Gensan(budget, Meirei_Cp_Get());
    return ONSYOU_SEIKOU;
}

// The CP and money the command costs leave enough of the budget and the money share.
bool Harau_Check(int8_t house, int command, uint8_t budget, bool money) {
    // Jinji_Cost_Set must run first, because Meirei_Cp_Get and Meirei_Kane_Get read the cost it
    // sets for this command. The money share is the plan's armaments_budget.
    Jinji_Cost_Set(command);
    if (budget < Meirei_Cp_Get())
        return false;
    return !money || Meirei_Kane_Get() <= daimyouk_table[house].keikaku.armaments_budget;
}

bool Heir_Of(int8_t house, int16_t general) {
    // The whole heirs array is searched, including any cells after a -1.
    const auto& heirs = daimyouk_table[house].heirs;
    return std::find(std::begin(heirs), std::end(heirs), general) != std::end(heirs);
}

uint8_t Kaikyuu(int8_t title) {
    // An invalid title reads as KAIKYUU_NONE, which the title reward treats as holding no title.
    return Kans_Id_Valid(title) ? kans_table[title].kaikyuu : KAIKYUU_NONE;
}

}  // namespace

// A general is short only while his loyalty (or his clan's) is below both the bound and its own
// ceiling, so one already at his ceiling is never listed, even below the bound.
bool Sikou_Onsyou_Tyuusei_Check(int16_t general, uint8_t bound) {
    if (!Busho_Id_Valid(general))
        return false;
    const int16_t group = Fudai_Group(general);
    if (group != BUSHOG_NONE) {
        const bushog& g = bushog_table[group];
        return g.loyalty < bound && g.loyalty < g.loyalty_ceiling;
    }
    const busho& b = busho_table[general];
    return b.loyalty < bound && b.loyalty < b.loyalty_ceiling;
}

uint8_t Sikou_Onsyou_Tyuusei_Get(int16_t general) {
    // An invalid id reads as loyalty 0.
    if (!Busho_Id_Valid(general))
        return 0;
    const int16_t group = Fudai_Group(general);
    return group != BUSHOG_NONE ? bushog_table[group].loyalty : busho_table[general].loyalty;
}

namespace {

int16_t Kubun_Onsyou(int8_t house, const busho_list* made, busho_span out, uint8_t role) {
    std::ranges::fill(out, BUSHO_NONE);
    // Only roles 1 to 3 are listed here. Role 1 takes bound 0, role 3 takes bound 2 and role 2
    // takes bound 3, matching candidate kinds 0, 2 and 3. Bounds 1 and 4 belong to the politician
    // list and the rest list.
    if (role < KUBUN_SYURYOKU || role > KUBUN_HEIBUSOKU || !Daimyouk_Check(house, "Sikou_OnsyouKubun_List"))
        return 0;
    Ie_Busyo(house, made, out);
    Keep(out, [&](int16_t g) { return busho_table[g].sikou_busyo_kubun == static_cast<int8_t>(role); });
    return Tyuusei_Narabe(out, onsyou_tyuusei_bound[role == KUBUN_SYURYOKU    ? 0
                                                    : role == KUBUN_HEIBUSOKU ? 2
                                                                              : 3]);
}

int16_t Seiji_Onsyou(int8_t house, const busho_list* made, busho_span out, busho_view role1) {
    std::ranges::fill(out, BUSHO_NONE);
    if (!Daimyouk_Check(house, "Sikou_OnsyouSeiji_List"))
        return 0;
    Ie_Busyo(house, made, out);
    const auto role1_end = std::find(role1.begin(), role1.end(), BUSHO_NONE);
    // Only generals in the main-force list are excluded. That list was already cut to those short
    // of their bound, so a main-force general at or above his bound can still enter here as a
    // politician.
    int16_t n = Keep(out, [&](int16_t g) { return std::find(role1.begin(), role1_end, g) == role1_end; });
    if (n == 0)
        return 0;
    Busyo_Seiji_Sort(out);
    const auto seiji = [](int16_t g) { return Busyo_NouryokuYoriki_Get2(g, NOURYOKU2_SEIJI); };
    const int yuusyuu = static_cast<int>(
        std::count_if(out.begin(), out.begin() + n, [&](int16_t g) { return seiji(g) >= SEIJI_YUUSYUU; }));
    // When the best politician is below 100, or at most five generals reach 100, the list is cut
    // to its first five. Otherwise every general reaching 100 is kept. Example: eight generals at
    // 100 or more keeps all eight; four at 100 keeps the first five, so one below 100 stays.
    if (seiji(out[0]) < SEIJI_YUUSYUU || yuusyuu <= SEIJI_KAZU) {
        n = std::min<int16_t>(n, SEIJI_KAZU);
        std::fill(out.begin() + n, out.end(), BUSHO_NONE);
    } else {
        Keep(out, [&](int16_t g) { return seiji(g) >= SEIJI_YUUSYUU; });
    }
    // The politicians are then cut to those short of bound 1 and re-sorted by loyalty, so the
    // politics order is not kept.
    return Tyuusei_Narabe(out, onsyou_tyuusei_bound[1]);
}

int16_t Sonota_Onsyou(int8_t house, const busho_list* made, busho_span out) {
    std::ranges::fill(out, BUSHO_NONE);
    if (!Daimyouk_Check(house, "Sikou_OnsyouSonota_List"))
        return 0;
    // Roles 0 and 4 share bound 4.
    return Kubun_List(house, made, out, onsyou_tyuusei_bound[4],
                      [](int8_t role) { return role == KUBUN_HIKOUSEN || role == KUBUN_YORIKI; });
}

}  // namespace

int16_t Sikou_OnsyouKubun_List(int8_t house, busho_span out, uint8_t role) {
    return Kubun_Onsyou(house, nullptr, out, role);
}

int16_t Sikou_OnsyouSeiji_List(int8_t house, busho_span out, busho_view role1) {
    return Seiji_Onsyou(house, nullptr, out, role1);
}

int16_t Sikou_OnsyouSonota_List(int8_t house, busho_span out) {
    return Sonota_Onsyou(house, nullptr, out);
}

// The result is the five lists concatenated. An entry's kind is the index of its list: 0 main
// force, 1 politicians, 2 short of troops, 3 second line, 4 the rest.
int Sikou_OnsyouKouho_List(int8_t house, onsyou_span out) {
    std::ranges::fill(out, onsyou_kouho{BUSHO_NONE, 0});
    // Five lists of BUSHO_LIST_MAX generals are held in a vector, so they live on the heap.
    std::vector<busho_list> lists(ONSYOU_KUBUN_KAZU);
    // Making the lists changes no general: the house's generals are listed once for all five.
    busho_list house_list{};
    const busho_list* made = nullptr;
    // For an invalid house `made` stays null. Each list function then fails its own house check
    // before it would build a list, and every list stays all -1.
    if (Daimyouk_Id_Valid(house)) {
        Daimyouk_BusyoList_Make2(house, house_list);
        made = &house_list;
    }
    Kubun_Onsyou(house, made, lists[0], KUBUN_SYURYOKU);
    // This call must follow the main-force list, because that list is its exclusion list.
    Seiji_Onsyou(house, made, lists[1], lists[0]);
    Kubun_Onsyou(house, made, lists[2], KUBUN_HEIBUSOKU);
    Kubun_Onsyou(house, made, lists[3], KUBUN_NIBAN);
    Sonota_Onsyou(house, made, lists[4]);
    // One general can stand in two lists: the writes stop at the list's end.
    int n = 0;
    for (uint8_t kind = 0; kind < ONSYOU_KUBUN_KAZU; ++kind) {
        for (const int16_t g : lists[kind]) {
            // The break at the cap only leaves the inner loop. Each later list then breaks at
            // once, so n never exceeds ONSYOU_KOUHO_MAX.
            if (g == BUSHO_NONE || n == ONSYOU_KOUHO_MAX)
                break;
            out[n++] = {g, kind};
        }
    }
    return n;
}

namespace {

// The house's kokudaka in ten-thousands (its own castles), summed at the first ask of a step that
// moves no castle and kept for the rest of it.
class Ie_Kokudaka {
public:
    explicit Ie_Kokudaka(int8_t house) : house_(house) {}
    uint64_t Get() {
        // kMada marks a sum not yet taken. The first Get sums the house's castles and divides by
        // 10000, and later calls reuse that value. An object must not outlive a step that moves
        // castles.
        if (k_ == kMada)
            k_ = Siro_KokudakaGoukei_Calc(SYUUKEI_HITOZAMA, house_) / KOKUDAKA_TANI;
        return k_;
    }
    int8_t House() const { return house_; }

private:
    static constexpr uint64_t kMada = UINT64_MAX;
    int8_t house_;
    uint64_t k_ = kMada;
};

uint64_t Houroku_Hituyou(Ie_Kokudaka& koku, int16_t general) {
    if (!Daimyouk_Check(koku.House(), "Sikou_Houroku_Hituyou_Get") ||
        !Busho_Check(general, "Sikou_Houroku_Hituyou_Get"))
        return HOUROKU_SAITEI;
    // Formed in 64 bits: an experienced general of a large house would wrap 32.
    const uint64_t k = koku.Get();
    const uint64_t e = busho_table[general].experience;
    // Example: experience 1000 and kokudaka 2,000,000 give k = 200, and 1000 × 1000 × 200 / 10000
    // = 20,000. Experience 100 with k = 50 gives 50, which the floor raises to 1000.
    return std::max<uint64_t>(e * e * k / KOKUDAKA_TANI, HOUROKU_SAITEI);
}

bool Houroku_Fusoku(Ie_Kokudaka& koku, int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    // The general is short when his stipend is below what he deserves.
    return static_cast<uint32_t>(busho_table[general].stipend) < Houroku_Hituyou(koku, general);
}

bool Bushog_Houroku_Fusoku(Ie_Kokudaka& koku, int16_t group) {
    if (!Bushog_Id_Valid(group))
        return false;
    busho_list members;
    const int16_t n = Busyo_GroupList_Make(group, members);
    uint64_t stipends = 0;
    uint64_t deserved = 0;
    // The clan is judged as a whole. It is short when its members' total stipend is below their
    // total deserved amount, even if some members are paid more than they deserve.
    for (int16_t i = 0; i < n; ++i) {
        stipends += static_cast<uint32_t>(busho_table[members[i]].stipend);
        deserved += Houroku_Hituyou(koku, members[i]);
    }
    return stipends < deserved;
}

}  // namespace

uint64_t Sikou_Houroku_Hituyou_Get(int8_t house, int16_t general) {
    Ie_Kokudaka koku(house);
    return Houroku_Hituyou(koku, general);
}

bool Sikou_Houroku_Fusoku_Check(int8_t house, int16_t general) {
    Ie_Kokudaka koku(house);
    return Houroku_Fusoku(koku, general);
}

bool Sikou_BushogHouroku_Fusoku_Check(int8_t house, int16_t group) {
    Ie_Kokudaka koku(house);
    return Bushog_Houroku_Fusoku(koku, group);
}

void Sikou_OnsyouKouho_Sakujo(onsyou_span list, int16_t general, int capacity) {
    // The capacity is clamped to 0 to ONSYOU_KOUHO_MAX. The scan stops at the first -1, so a
    // general absent from the live part leaves the list unchanged.
    const int cap = std::clamp(capacity, 0, ONSYOU_KOUHO_MAX);
    for (int i = 0; i < cap; ++i) {
        if (list[i].general == BUSHO_NONE)
            return;
        if (list[i].general == general) {
            // Entries i+1 to cap-1 slide down one place and the last cell is cleared. Example: cap
            // 4, {A, B, C, D} with B removed becomes {A, C, D, -1}.
            std::copy(list.begin() + i + 1, list.begin() + cap, list.begin() + i);
            list[cap - 1] = {BUSHO_NONE, 0};
            return;
        }
    }
}

namespace {

// Removes in place every candidate the test turns away.
template <typename Test>
void Kouho_Filter(onsyou_span list, Test remove) {
    // i advances only when an entry is kept. After a removal the next entry has slid into position
    // i and is tested there, so no entry is skipped. An invalid id is always removed.
    for (int i = 0; i < ONSYOU_KOUHO_MAX && list[i].general != BUSHO_NONE;) {
        const int16_t g = list[i].general;
        if (Busho_Id_Valid(g) && !remove(g)) {
            ++i;
            continue;
        }
        // The general's first entry goes, which is this one: an earlier entry of his was kept by
        // the same test.
        Sikou_OnsyouKouho_Sakujo(list, g, ONSYOU_KOUHO_MAX);
    }
}

}  // namespace

void Sikou_OnsyouHouroku_Filter(int8_t house, onsyou_span list) {
    // Filtering moves no castle: the house's kokudaka is summed once.
    Ie_Kokudaka koku(house);
    Kouho_Filter(list, [&](int16_t g) {
        const int16_t group = Fudai_Group(g);
        // The test returns true to remove, so candidates who are not short are dropped. A clan
        // member is judged by his clan's total rather than by his own stipend.
        return group != BUSHOG_NONE ? !Bushog_Houroku_Fusoku(koku, group) : !Houroku_Fusoku(koku, g);
    });
}

void Sikou_OnsyouJumyou_Filter(onsyou_span list) {
    Kouho_Filter(list, [](int16_t g) {
        const busho& b = busho_table[g];
        const int year = sys.year;
        // A candidate is removed when his life span is reached, when the year is more than one
        // past his decline age and no ability exceeds 88, or when no ability exceeds 48. Example:
        // born 1520 with decline age 50, the second test first applies in 1572.
        return year >= b.birth_year + b.life_span ||
               (year > b.birth_year + b.decline_age + 1 && Nouryoku_Ika(g, JUMYOU_NOURYOKU)) ||
               Nouryoku_Ika(g, HIKUI_NOURYOKU);
    });
}

bool Sikou_TaisyuSiro_Check(int8_t house, int16_t general, int8_t province) {
    if (!Daimyouk_Check(house, "Sikou_TaisyuSiro_Check"))
        return false;
    const int16_t head = daimyouk_table[house].head;
    // All three counts are castles held as lord: the head's in total, the general's, and the
    // head's in the province. Example: h = 10, g = 2, p = 3 gives 5 < 10, so the governorship is
    // allowed.
    const int h = Siro_Kazu_Calc(SYUUKEI_JOUSYU, head);
    const int g = Siro_Kazu_Calc(SYUUKEI_JOUSYU, general);
    const int p = Kuni_SiroKazu_Calc(SYUUKEI_JOUSYU, head, province);
    return g + p < h;
}

void Sikou_TaisyuTaisyou_Set(int16_t general, int8_t province) {
    Sikou_JinjiBusyo_Set(general);
    // The province travels to the command in the work record's chosen_province.
    siji_sagyou.chosen_province = static_cast<uint8_t>(province);
}

int Sikou_Taisyu_Kettei(int8_t house, int16_t general, uint8_t& budget) {
    if (!Daimyouk_Check(house, "Sikou_Taisyu_Kettei") || !Busho_Check(general, "Sikou_Taisyu_Kettei"))
        return ONSYOU_GAITOUGAI;
    const daimyouk& d = daimyouk_table[house];
    // A rank below 4, an invalid head, or a head with politics below 80 means no governorship at
    // all, which lets the chain go on.
    if (d.rank < TAISYU_RANK || !Busho_Id_Valid(d.head) ||
        Busyo_NouryokuYoriki_Get2(d.head, NOURYOKU2_SEIJI) < TAISYU_SEIJI)
        return ONSYOU_GAITOUGAI;
    // Affordability is tested before the general's own conditions. An unaffordable pass returns
    // "not affordable" even for a general who would not qualify.
    if (!Harau_Check(house, JINJI_TAISYU, budget, true))
        return ONSYOU_SHIPPAI;
    const int16_t residence = busho_table[general].residence;
    // The general must pass Jinji_Juusin_Check and have a valid residence. The province of that
    // residence is the one he would govern.
    if (Jinji_Juusin_Check(general) == 0 || !Siro_Id_Valid(residence))
        return ONSYOU_GAITOUGAI;
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    if (Jinji_TaisyuKuni_List(house, provinces) == 0)
        return ONSYOU_GAITOUGAI;
    const int8_t province = Siro_Kuni_Get(residence);
    if (std::ranges::find(provinces, static_cast<uint8_t>(province)) == provinces.end() ||
        !Sikou_TaisyuSiro_Check(house, general, province))
        return ONSYOU_GAITOUGAI;
    Sikou_TaisyuTaisyou_Set(general, province);
    const int result = Jikkou(JINJI_TAISYU, &budget);
    // A new governor changes role: short of troops becomes main force, and non-combat becomes
    // second line. Other roles stay as they are.
    if (result == ONSYOU_SEIKOU) {
        int8_t& role = busho_table[general].sikou_busyo_kubun;
        if (role == KUBUN_HEIBUSOKU)
            role = KUBUN_SYURYOKU;
        else if (role == KUBUN_HIKOUSEN)
            role = KUBUN_NIBAN;
    }
    return result;
}

int Sikou_Konin_Kettei(int8_t house, int16_t general, uint8_t& budget) {
    if (!Daimyouk_Check(house, "Sikou_Konin_Kettei") || !Busho_Check(general, "Sikou_Konin_Kettei"))
        return ONSYOU_GAITOUGAI;
    const daimyouk& d = daimyouk_table[house];
    // Marriage needs rank 2 or more and a non-zero marriage count, and a blood relative of the
    // general is refused below.
    if (d.rank < KONIN_RANK || d.marriages == 0)
        return ONSYOU_GAITOUGAI;
    if (!Harau_Check(house, JINJI_KONIN, budget, true))
        return ONSYOU_SHIPPAI;
    if (Jinji_Ketuen(general))
        return ONSYOU_GAITOUGAI;
    Sikou_JinjiBusyo_Set(general);
    return Jikkou(JINJI_KONIN, &budget);
}

int Sikou_Kansyoku_Kettei(int8_t house, int16_t general, uint8_t& budget) {
    if (!Daimyouk_Check(house, "Sikou_Kansyoku_Kettei") || !Busho_Check(general, "Sikou_Kansyoku_Kettei"))
        return ONSYOU_GAITOUGAI;
    // The money share is not tested: a computer house's title costs its CP only.
    if (!Harau_Check(house, JINJI_KANSYOKU, budget, false))
        return ONSYOU_SHIPPAI;
    const int16_t head = daimyouk_table[house].head;
    const uint8_t head_class = Busho_Id_Valid(head) ? Kaikyuu(busho_table[head].court_title) : KAIKYUU_NONE;
    // A head without a title, or with class KAIKYUU_KAI or above in number, cannot grant titles.
    if (head_class == KAIKYUU_NONE || head_class >= KAIKYUU_KAI)
        return ONSYOU_GAITOUGAI;
    const uint8_t own = Kaikyuu(busho_table[general].court_title);
    // The target is one class number below the general's current class, or KAIKYUU_KAI for an
    // untitled general. The target must stay above the head's class number. Example: head 3 and
    // general 6 gives target 5; head 3 and general 4 is refused.
    if (own != KAIKYUU_NONE && head_class + 1 >= own)
        return ONSYOU_GAITOUGAI;
    const int target = own == KAIKYUU_NONE ? KAIKYUU_KAI : own - 1;
    if (target < KAIKYUU_JOUI || Kansyoku_Kaikyuu_Find(static_cast<uint8_t>(target)) == KANS_NONE)
        return ONSYOU_GAITOUGAI;
    const int8_t title = Kansyoku_Random_Get(static_cast<uint8_t>(target));
    if (title == KANS_NONE)
        return ONSYOU_GAITOUGAI;
    Sikou_JinjiBusyo_Set(general);
    // The chosen title is passed to the command in the work record's target_house field.
    siji_sagyou.target_house = title;
    return Jikkou(JINJI_KANSYOKU, &budget);
}

bool Sikou_Kazou_Yoyuu_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Kazou_Yoyuu_Check"))
        return false;
    busho_list generals;
    const int16_t n = Daimyouk_BusyoList_Make(house, generals);
    uint64_t sum = 0;
    for (int16_t i = 0; i < n; ++i) {
        const int16_t g = generals[i];
        const busho& b = busho_table[g];
        // An heir's stipend counts only while Busyo_JousyuKazu_Check finds him lord of no castle.
        // Any other general counts only at MIBUN_SAMURAI standing.
        const bool counts = Heir_Of(house, g) ? Busyo_JousyuKazu_Check(g, 0) == 0 : b.mibun == MIBUN_SAMURAI;
        if (counts)
            sum += static_cast<uint32_t>(b.stipend);
    }
    // Summed in 64 bits: twice a large sum would wrap and pass.
    return 2 * sum < Siro_Atai84Goukei_Calc(SYUUKEI_JOUSYU, daimyouk_table[house].head);
}

int Sikou_Kazou_Kettei(int8_t house, int16_t general, uint8_t& budget) {
    if (!Daimyouk_Check(house, "Sikou_Kazou_Kettei") || !Busho_Check(general, "Sikou_Kazou_Kettei"))
        return ONSYOU_GAITOUGAI;
    if (!Harau_Check(house, JINJI_KAZOU, budget, false))
        return ONSYOU_SHIPPAI;
    if (!Sikou_Kazou_Yoyuu_Check(house))
        return ONSYOU_GAITOUGAI;
    // The rank is clamped to the last table row. A raise never exceeds the current stipend, so it
    // at most doubles it, and a negative stipend gets a raise of 0.
    const uint8_t rank = std::min<uint8_t>(daimyouk_table[house].rank, ONSYOU_RANK_KAZU - 1);
    const uint32_t stipend = static_cast<uint32_t>(std::max(busho_table[general].stipend, 0));
    const uint32_t raise = std::min(onsyou_kazou_table[rank], stipend);
    Sikou_JinjiBusyo_Set(general);
    siji_sagyou.value_word = static_cast<int16_t>(raise);
    // Kept on purpose: the raise lowers the personnel share only, never the pass budget.
    return Jikkou(JINJI_KAZOU, nullptr);
}

void Sikou_Onsyou_Main(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_Onsyou_Main"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // A house with no personnel share skips the pass before the lists are built.
    if (k.cp_personnel == 0)
        return;
    // The 3000-entry candidate list is heap-allocated.
    const auto list_store = std::make_unique<std::array<onsyou_kouho, ONSYOU_KOUHO_MAX>>();
    auto& list = *list_store;
    if (Sikou_OnsyouKouho_List(house, list) == 0)
        return;
    Sikou_OnsyouHouroku_Filter(house, list);
    if (list[0].general == BUSHO_NONE)
        return;
    Sikou_OnsyouJumyou_Filter(list);
    if (list[0].general == BUSHO_NONE)
        return;
    // The pass budget is half the personnel share and at least 1. Example: a share of 1 gives 0,
    // which is raised to 1; a share of 9 gives 4.
    uint8_t budget = std::max<uint8_t>(k.cp_personnel / 2, 1);
    using link = int (*)(int8_t, int16_t, uint8_t&);
    struct rensa {
        link decide;
        bool kinds[ONSYOU_KUBUN_KAZU];
    };
    constexpr bool SENTOU[] = {true, false, true, true, false};  // kinds 0, 2 and 3
    constexpr bool SEIJI[] = {true, true, true, true, false};    // kinds 0 to 3
    constexpr bool ZENBU[] = {true, true, true, true, true};
    // The links of the general's standing are tried in order, skipping those not open to his kind.
    // The first result other than "not applicable" ends his chain, so "not affordable" also moves
    // on to the next candidate.
    const auto chain = [&](std::initializer_list<std::pair<link, const bool*>> links, int16_t g,
                           uint8_t kind) {
        for (const auto& [decide, kinds] : links) {
            if (!kinds[kind])
                continue;
            if (decide(house, g, budget) != ONSYOU_GAITOUGAI)
                return;
        }
    };
    for (int i = 0; i < ONSYOU_KOUHO_MAX && list[i].general != BUSHO_NONE; ++i) {
        // The whole pass ends once either the pass budget or the money share reaches 0.
        if (budget == 0 || k.armaments_budget == 0)
            break;
        const int16_t g = list[i].general;
        // The kind is clamped to 4 so that it always indexes the five-entry tables.
        const uint8_t kind = std::min<uint8_t>(list[i].kind, ONSYOU_KUBUN_KAZU - 1);
        if (!Busho_Id_Valid(g))
            continue;
        switch (busho_table[g].mibun) {
            case MIBUN_YOTUGI:
                chain({{Sikou_Taisyu_Kettei, SENTOU},
                       {Sikou_Jousyu_Kettei, SENTOU},
                       {Sikou_Kansyoku_Kettei, SEIJI}},
                      g, kind);
                break;
            case MIBUN_KAROU:
                chain({{Sikou_Jousyu_Kettei, SENTOU},
                       {Sikou_Konin_Kettei, SEIJI},
                       {Sikou_Kansyoku_Kettei, SEIJI}},
                      g, kind);
                break;
            case MIBUN_SYUKUSYOU:
                chain({{Sikou_Taisyu_Kettei, SENTOU},
                       {Sikou_Konin_Kettei, SEIJI},
                       {Sikou_Kansyoku_Kettei, SEIJI}},
                      g, kind);
                break;
            case MIBUN_SAMURAI:
                chain({{Sikou_Kazou_Kettei, ZENBU},
                       {Sikou_Konin_Kettei, SEIJI},
                       {Sikou_Kansyoku_Kettei, SEIJI}},
                      g, kind);
                break;
            // Generals of any other standing get no reward.
            default:
                break;
        }
    }
}

void Sikou_YotugiHouroku_Set(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_YotugiHouroku_Set"))
        return;
    // The heirs are read up to the first -1. Invalid or inactive heirs are skipped.
    for (const int16_t g : daimyouk_table[house].heirs) {
        if (g == BUSHO_NONE)
            break;
        if (!Busho_Id_Valid(g) || !Busyo_IsKatudou(g))
            continue;
        busho& b = busho_table[g];
        // Only heirs of standing MIBUN_YOTUGI who have no residence and are paid below 5000 get a
        // new stipend.
        if (b.mibun != MIBUN_YOTUGI || b.residence != SIRO_NONE ||
            b.stipend >= static_cast<int32_t>(YOTUGI_HOUROKU))
            continue;
        const uint32_t r =
            Suuti_Kiriage(static_cast<uint32_t>(plat::rand_next() % YOTUGI_RAN), YOTUGI_KIRIAGE);
        const uint32_t stipend = std::min(YOTUGI_HOUROKU + r, JINJI_HOUROKU_MAX);
        b.stipend = static_cast<int32_t>(stipend);
        // Troop capacity is stipend × 250 / 10000 + 200, capped at 60000. Example: a stipend of
        // 8000 gives 400.
        b.soldier_limit = static_cast<uint16_t>(std::min<uint32_t>(stipend * 250 / 10000 + 200, HEISUU_MAX));
    }
}

void Sikou_YorikiKazou_Kettei(int8_t house) {
    if (!Daimyouk_Check(house, "Sikou_YorikiKazou_Kettei"))
        return;
    busho_list leaders{};
    leaders.fill(BUSHO_NONE);
    int16_t n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // A leader must belong to the house, be main force, have a standing from MIBUN_TOUSYU up
        // to but not including MIBUN_SAMURAI, and have at least one attached general.
        if (b.house == house && b.sikou_busyo_kubun == KUBUN_SYURYOKU && b.mibun >= MIBUN_TOUSYU &&
            b.mibun < MIBUN_SAMURAI && b.attached[0] != BUSHO_NONE)
            leaders[n++] = g;
    }
    if (n == 0)
        return;
    Busyo_Senryoku_Sort(leaders, SORT_SYOUJUN);
    // With fewer than three leaders the first after the ascending sort is taken. Otherwise one of
    // the first three is drawn at random.
    const int16_t leader = n < YORIOYA_KOUHO ? leaders[0] : leaders[plat::rand_next() % YORIOYA_KOUHO];
    if (!Busho_Id_Valid(leader))
        return;
    daimyouk& d = daimyouk_table[house];
    // Followers paid above three times the rank's raise are skipped.
    const uint32_t bound = 3 * onsyou_yoriki_kazou_table[std::min<uint8_t>(d.rank, ONSYOU_RANK_KAZU - 1)];
    for (const int16_t a : busho_table[leader].attached) {
        if (a == BUSHO_NONE)
            break;
        if (!Busho_Id_Valid(a) || static_cast<uint32_t>(std::max(busho_table[a].stipend, 0)) > bound)
            continue;
        // The personnel share itself serves as the budget, and the raise does not lower it. The
        // first follower whose raise fails ends the whole step, so later followers get nothing.
        if (Sikou_Kazou_Kettei(house, a, d.keikaku.cp_personnel) != ONSYOU_SEIKOU)
            return;
    }
}
