// The planning pass of update step 17: the figures of the turn, the planning order, one house
// planned per frame, and the march money taken when the armaments phase begins.
#include "ai_plan/sikou_senryaku.h"

#include <algorithm>

#include "ai_phase/sikou_list.h"
#include "ai_plan/sikou_busyo_kubun.h"
#include "ai_plan/sikou_gaikou_taisyou.h"
#include "ai_plan/sikou_hyouteki.h"
#include "ai_plan/sikou_jiin.h"
#include "ai_plan/sikou_jinei.h"
#include "ai_plan/sikou_keikaku.h"
#include "ai_plan/sikou_teian.h"
#include "ai_plan/sikou_yosan.h"
#include "commands/gaikou_menu.h"
#include "commands/gouzoku.h"
#include "core/daimyouk.h"
#include "core/gaikou_bushog_sagyou.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kousin_sinkou.h"
#include "core/sikou_keikaku_memo.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/sikou_rinsetu.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"

namespace {

// The dialogue step byte of the planning step: 0 on entry, 3 while houses are planned.
constexpr int8_t kStepSetup = 0;
constexpr int8_t kStepPlan = 3;

// The thresholds of the stages are drawn from these: the first falls from 1000000 to 2000000 and
// the second from 5000000 to 7000000, in steps of 10000 (for example, a draw giving 37 for the
// first makes 1370000).
constexpr uint32_t kDankai1Base = 1000000;
constexpr uint32_t kDankai2Base = 5000000;
constexpr uint32_t kDankaiUnit = 10000;
// The cap of the relative power: the first house of the value sort is worth 10000, and none is set
// above it.
constexpr int16_t kHirituMax = 10000;

// A house counts as gone only when its extinct byte is exactly 1.
bool Horobi(int h) {
    return daimyouk_table[h].extinct == 1;
}

// The house stands in this update's list of houses left without a castle.
bool SiroNasi(uint8_t h) {
    return List8_Kensaku(kousin_sinkou.siro_nasi_list, static_cast<int8_t>(h), DAIMYOUK_LIST_MAX) == 1;
}

// The order ends either at its last cell or at the first end marker, whichever comes first.
bool Junban_End(uint8_t cursor) {
    return cursor >= SIKOU_JUNBAN_MAX || sikou_junban.order[cursor] == SIKOU_JUNBAN_END;
}

// The once-per-turn figures and the order.
void Sikou_Senryaku_Syokika() {
    // What the last step summed may have changed since: worked out again when first asked.
    sikou_keikaku_memo_rec& memo = sikou_keikaku_memo;
    memo.kati_made = 0;
    memo.heisi_made = 0;
    memo.gouzoku_made = 0;
    memo.monto_made = 0;
    memo.ikki_made = 0;
    // The order matters: the stage and the relative power feed the friendship mode set in
    // Sikou_Housin_Set, and the independence bytes pick the part of the order each house goes
    // into.
    Sikou_Dankai_Set();
    Sikou_Juni_Set();
    Daimyouk_Dokuritu_Set();
    Sikou_Housin_Set();
    Sikou_Sikoujun_Make(sikou_junban.order);
}

// The house's friends that own a castle next to one of its castles by road.
uint8_t Rinsetu_Mikata(int8_t house, daimyouk_span out) {
    Daimyouk_Mikata_List(house, out);
    int16_t castles[SIRO_LIST_MAX] = {};
    uint8_t bordering[DAIMYOUK_LIST_MAX] = {};
    Daimyouk_SiroList_Make(house, castles);
    Siro_RinsetuDaimyouk_List(castles, bordering);
    return List8_Filter(out.data(), bordering, DAIMYOUK_LIST_MAX, '!');
}

}  // namespace

// Returns 0 while the step must run again and 1 when it is over. For example, with an order of
// houses 5, 2 and then the end marker, the call at step byte 0 only sets up and returns 0, the
// next plans house 5 and returns 0, and the next plans house 2, meets the end marker and returns
// 1.
uint8_t Sikou_Senryaku_Main() {
    if (sys_joutai.meirei_bangou == kStepSetup) {
        Sikou_Senryaku_Syokika();
        sikou_junban.cursor = 0;
        sys_joutai.meirei_bangou = kStepPlan;
        return 0;
    }
    // Any other step byte is not this step's: end it rather than wait.
    if (sys_joutai.meirei_bangou != kStepPlan)
        return 1;
    uint8_t& cursor = sikou_junban.cursor;
    if (Junban_End(cursor))
        return 1;
    // Houses without a castle are passed over without planning; if only such houses remain, the
    // step ends here.
    while (SiroNasi(sikou_junban.order[cursor])) {
        ++cursor;
        if (Junban_End(cursor))
            return 1;
    }
    // While this byte is 1, the memo sums below are worked out once and then reused by every later
    // ask in the step; outside planning they are always worked out fresh.
    sikou_keikaku_memo.planning = 1;
    Sikou_Daimyouk_Keikaku(static_cast<int8_t>(sikou_junban.order[cursor]));
    sikou_keikaku_memo.planning = 0;
    ++cursor;
    return Junban_End(cursor) ? 1 : 0;
}

uint8_t Sikou_Keikaku_Daimyouk_Get() {
    const uint8_t cursor = sikou_junban.cursor;
    // Cursor 0 means no house has been planned yet in this step, so there is no house to give.
    if (sys_joutai.meirei_bangou != kStepPlan || cursor == 0 || cursor > SIKOU_JUNBAN_MAX)
        return KEIKAKU_HOUSE_NONE;
    // The cursor has already moved past the house just planned, so the house is one cell back.
    return sikou_junban.order[cursor - 1];
}

// ---- The sums kept through the step ----

void Sikou_Keikaku_Kati(kati_ichiran& kati) {
    sikou_keikaku_memo_rec& memo = sikou_keikaku_memo;
    // Outside planning the values are made and not kept; the first ask while planning makes and
    // keeps them, and later asks take the kept copy until the setup clears kati_made.
    if (memo.planning != 1) {
        kati.Make();
        return;
    }
    if (memo.kati_made == 1) {
        kati.Take(memo.kati_house, memo.kati_group);
        return;
    }
    kati.Make();
    kati.Keep(memo.kati_house, memo.kati_group);
    memo.kati_made = 1;
}

uint32_t Sikou_Keikaku_KatiHouse(int house) {
    const sikou_keikaku_memo_rec& memo = sikou_keikaku_memo;
    // A house number outside the table, or an ask outside planning, bypasses the memo and sums
    // that house's value directly.
    if (memo.planning != 1 || house < 0 || house >= DAIMYOUK_MAX)
        return Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int16_t>(house));
    if (memo.kati_made != 1) {
        // A throwaway list, made only so the memo gets filled.
        kati_ichiran kati;
        Sikou_Keikaku_Kati(kati);
    }
    return memo.kati_house[house];
}

std::array<uint32_t, SIRO_MAX> Sikou_Keikaku_Heisi() {
    sikou_keikaku_memo_rec& memo = sikou_keikaku_memo;
    // Same caching pattern as the values: the table is kept on the first ask while planning, and a
    // copy is handed out each time, so a caller's changes never reach the memo.
    if (memo.planning != 1)
        return Siro_Busyo_Heisi_Hyou();
    std::array<uint32_t, SIRO_MAX> heisi{};
    if (memo.heisi_made == 1) {
        std::ranges::copy(memo.heisi, heisi.begin());
        return heisi;
    }
    heisi = Siro_Busyo_Heisi_Hyou();
    std::ranges::copy(heisi, memo.heisi);
    memo.heisi_made = 1;
    return heisi;
}

// ---- The figures of the turn ----

void Sikou_Dankai_Set() {
    // The thresholds are drawn only while budget_drawn is 0; once they are drawn, the flag keeps
    // them from being drawn again.
    if (sys_joutai.budget_drawn == 0) {
        const uint32_t r1 = static_cast<uint32_t>(plat::rand_next());
        sys.stage_threshold1 = static_cast<int32_t>((r1 % 101) * kDankaiUnit + kDankai1Base);
        const uint32_t r2 = static_cast<uint32_t>(plat::rand_next());
        sys.stage_threshold2 = static_cast<int32_t>((r2 % 201) * kDankaiUnit + kDankai2Base);
        sys_joutai.budget_drawn = 1;
    }
    const int8_t stage = static_cast<int8_t>(Sikou_Dankai_Hantei());
    // The stage only ever rises: a lower result leaves the stage as it is.
    if (stage > sys.stage)
        sys.stage = stage;
}

// Returns 2 as soon as any living house's total is strictly above the second threshold; otherwise
// 1 when the greatest total reaches the first threshold (equality counts), and 0 otherwise.
uint8_t Sikou_Dankai_Hantei() {
    const uint32_t t1 = static_cast<uint32_t>(sys.stage_threshold1);
    const uint32_t t2 = static_cast<uint32_t>(sys.stage_threshold2);
    uint32_t greatest = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (Horobi(h))
            continue;
        const uint32_t total = Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int16_t>(h));
        if (total > t2)
            return 2;
        greatest = std::max(greatest, total);
    }
    return greatest >= t1 ? 1 : 0;
}

void Sikou_Juni_Set() {
    Daimyouk_KatiJuni_Set();
    Daimyouk_KatiHiritu_Set();
}

// Places follow the position in the value sort of the active houses; a house not in that list
// keeps whatever place it had before.
void Daimyouk_KatiJuni_Set() {
    uint8_t list[DAIMYOUK_LIST_MAX];
    Daimyouk_KatudouList_Make(list);
    const uint8_t n = Daimyouk_Kati_Sort(list, 0);
    for (int i = 0; i < n; ++i)
        daimyouk_table[list[i]].keikaku.place = static_cast<int8_t>(i);
}

// Each house's relative power is its value times 10000 over the first sorted house's value. For
// example, a first house at 800000 and a house at 200000 give 2500. An empty list or a first value
// of 0 sets every house to 0.
void Daimyouk_KatiHiritu_Set() {
    uint8_t list[DAIMYOUK_LIST_MAX];
    Daimyouk_KatudouList_Make(list);
    Daimyouk_Kati_Sort(list, 0);
    const uint32_t base = list[0] == LIST8_AKI ? 0 : Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, list[0]);
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        int16_t& cell = daimyouk_table[h].keikaku.relative_power;
        if (base == 0) {
            cell = 0;
            continue;
        }
        const double v = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int16_t>(h)) * (10000.0 / base);
        cell = static_cast<int16_t>(std::min<double>(v, kHirituMax));
    }
}

// A house is independent when the KANKEI_MEISYU lookup finds no house; its top lord is then
// itself, and otherwise the house found.
void Daimyouk_Dokuritu_Set() {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        const uint8_t lord = Daimyouk_Kankei_Find(static_cast<int8_t>(h), KANKEI_MEISYU);
        const bool free = lord == KEIKAKU_HOUSE_NONE;
        sys.independent[h] = free ? 1 : 0;
        sys.top_lord[h] = static_cast<int8_t>(free ? h : lord);
    }
}

// Runs only for living houses. Sikou_Houi_Hantei must come before the mode step, which reads the
// enclosed byte it sets.
void Sikou_Housin_Set() {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (Horobi(h))
            continue;
        const int8_t house = static_cast<int8_t>(h);
        Sikou_GunjiFlag_Set(house);
        Sikou_Houi_Hantei(house);
        Sikou_Yuukou_Mode_Set(house);
    }
}

void Sikou_GunjiFlag_Set(int8_t house) {
    uint8_t& flag = daimyouk_table[house].keikaku.military_plan;
    // DAIMYOUK_JISYA and every house after stage 0 get the military plan; in stage 0, only a house
    // for which the KANKEI_KOUSEN check holds gets it.
    if (house == DAIMYOUK_JISYA || sys.stage != 0) {
        flag = 1;
        return;
    }
    flag = Daimyouk_Kankei_Check(house, KANKEI_KOUSEN) ? 1 : 0;
}

// Enclosed stays 1 only if every road neighbour of every one of the house's own castles is owned
// by the house itself or by a friend. An unowned neighbour opens the house, and a house with no
// castles stays enclosed.
void Sikou_Houi_Hantei(int8_t house) {
    uint8_t friends[DAIMYOUK_LIST_MAX];
    Daimyouk_Mikata_List(house, friends);
    List8_Tuika(friends, house, DAIMYOUK_LIST_MAX);
    int16_t castles[SIRO_LIST_MAX] = {};
    Daimyouk_SiroList_Make(house, castles);
    uint8_t enclosed = 1;
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != -1 && enclosed; ++i) {
        if (!Siro_Id_Valid(castles[i]))
            continue;
        for (const siro_rinsetu& link : siro_table[castles[i]].rinsetu) {
            if (link.neighbour == -1)
                break;
            if (!Siro_Id_Valid(link.neighbour))
                continue;
            const int8_t owner = siro_table[link.neighbour].house;
            if (owner == -1 || !List8_Kensaku(friends, owner, DAIMYOUK_LIST_MAX)) {
                enclosed = 0;
                break;
            }
        }
    }
    daimyouk_table[house].keikaku.enclosed = enclosed;
}

void Sikou_Yuukou_Mode_Set(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    if (house == DAIMYOUK_JISYA) {
        k.friendship_mode = 2;
        return;
    }
    // Mode 2 is never changed once set, and stage 0 leaves the mode as it was.
    if (sys.stage == 0 || k.friendship_mode == 2)
        return;
    if (sys.stage == 1) {
        k.friendship_mode = k.enclosed == 1 && Sikou_MikataYuui_Hantei(house) ? 1 : 0;
        return;
    }
    // From stage 2 on, a relative power above SIKOU_YUUKOU_KYOUKOKU is enough on its own;
    // otherwise the house must be enclosed and pass the second friend test.
    k.friendship_mode =
        k.relative_power > SIKOU_YUUKOU_KYOUKOKU || (k.enclosed == 1 && Sikou_MikataYuui_Hantei2(house)) ? 1
                                                                                                         : 0;
}

// The bound is compared unnarrowed: a strong house's bound would otherwise wrap negative and let
// any friend pass.
uint8_t Sikou_MikataYuui_Hantei(int8_t house) {
    uint8_t friends[DAIMYOUK_LIST_MAX];
    if (Rinsetu_Mikata(house, friends) == 0)
        return 0;
    Daimyouk_Atai1462_Sort(friends, 0);
    const int r = plat::rand_next() % 61;
    const double own = daimyouk_table[house].keikaku.relative_power;
    // The bound is own power times 5 times a draw of 70 to 130 percent: an own power of 1000 with
    // a draw of 0 gives 3500, so the first friend after the sort passes with 3501 or more.
    const int64_t bound = static_cast<int64_t>(own * 5 * (70 + r) / 100);
    return daimyouk_table[friends[0]].keikaku.relative_power > bound ? 1 : 0;
}

uint8_t Sikou_MikataYuui_Hantei2(int8_t house) {
    uint8_t friends[DAIMYOUK_LIST_MAX];
    if (Rinsetu_Mikata(house, friends) == 0)
        return 0;
    Daimyouk_Kati_Sort(friends, 0);
    const int r = plat::rand_next() % 61;
    const double own = daimyouk_table[house].keikaku.relative_power;
    // Same test, but with the friends sorted by value and a multiplier of 3: an own power of 2000
    // with a draw of 30 gives 6000.
    const int64_t bound = static_cast<int64_t>(own * 3 * (70 + r) / 100);
    return bound < daimyouk_table[friends[0]].keikaku.relative_power ? 1 : 0;
}

void Sikou_Juni_Sort(std::span<uint8_t, 102> houses) {
    // Entries are counted with List8_Kazu, then exchange-sorted by rising place; houses with equal
    // places can change their order.
    const int n = List8_Kazu(houses.data(), DAIMYOUK_LIST_MAX);
    auto place = [](uint8_t h) { return static_cast<uint8_t>(daimyouk_table[h].keikaku.place); };
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (place(houses[i]) > place(houses[j]))
                std::swap(houses[i], houses[j]);
}

// Independent living houses come first and the others after, each part in place order. Every cell
// past the last house is filled with the end marker.
void Sikou_Sikoujun_Make(std::span<uint8_t, SIKOU_JUNBAN_MAX> order) {
    uint8_t parts[2][DAIMYOUK_LIST_MAX];
    std::ranges::fill(parts[0], LIST8_AKI);
    std::ranges::fill(parts[1], LIST8_AKI);
    int counts[2] = {0, 0};
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (Horobi(h))
            continue;
        const int part = sys.independent[h] == 1 ? 0 : 1;
        parts[part][counts[part]++] = static_cast<uint8_t>(h);
    }
    Sikou_Juni_Sort(parts[0]);
    Sikou_Juni_Sort(parts[1]);
    std::ranges::fill(order, SIKOU_JUNBAN_END);
    int n = 0;
    for (int part = 0; part < 2; ++part)
        for (int i = 0; i < counts[part]; ++i)
            order[n++] = parts[part][i];
}

// ---- One house ----

uint8_t Sikou_Daimyouk_Keikaku(int8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return 1;
    // The holdings list and both diplomacy target lists are built before any plan step reads them.
    Daimyouk_Ryouchi_List_Make(house);
    Gaikou_DaimyoukTaisyou_List(house, gaikou_sagyou.taisyou);
    Gaikou_GouzokuTaisyou_List(house, gaikou_bushog_list);
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // DAIMYOUK_JISYA takes a short path: a reset, a forced military plan, the sect plan and the
    // general classes, with no target search and no budget.
    if (house == DAIMYOUK_JISYA) {
        Daimyouk_Keikaku_Reset(house);
        k.military_plan = 1;
        Sikou_Jiin_Keikaku();
        Sikou_Busyo_Kubun_Set(house);
        return 1;
    }
    Daimyouk_Keikaku_Reset(house);
    Sikou_Hyouteki_Keikaku(house);
    Sikou_SyokiSettei_Hantei(house);
    // Only a house with a lord gets the Sikou_Hanki_Keikaku step; the player's house skips only
    // the budget step.
    if (sys.independent[house] == 0)
        Sikou_Hanki_Keikaku(house);
    Sikou_Syoki_Keikaku(house);
    Sikou_Gunji_Keikaku(house);
    Sikou_Busyo_Kubun_Set(house);
    if (house != sys_joutai.player_house)
        Sikou_Yosan_Keikaku(house);
    return 1;
}

void Sikou_SyokiSettei_Hantei(int8_t house) {
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // A military plan already set is kept. Otherwise it is set in stage 1 or later, when the
    // KANKEI_SENTAKU_TEKITAI check holds, when no initial province is listed, or when every listed
    // initial province is in the safe list.
    if (k.military_plan == 1)
        return;
    bool military = sys.stage >= 1 || Daimyouk_Kankei_Check(house, KANKEI_SENTAKU_TEKITAI);
    if (!military) {
        uint8_t safe[KUNI_LIST_MAX];
        Sikou_Anzen_Kuni_List(house, safe);
        bool all_safe = true;
        int listed = 0;
        for (const keikaku_syoki_kuni& p : k.initial_provinces) {
            if (p.province == LIST8_AKI)
                break;
            ++listed;
            if (!List8_Kensaku(safe, static_cast<int8_t>(p.province), KUNI_LIST_MAX))
                all_safe = false;
        }
        military = listed == 0 || all_safe;
    }
    if (military)
        k.military_plan = 1;
}

// ---- The per-turn reset ----

void Daimyouk_Keikaku_Reset(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Keikaku_Reset"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // A target house left without a castle drops the hold count to 0 before the count goes down by
    // one.
    if (k.target_house != KEIKAKU_HOUSE_NONE && SiroNasi(k.target_house))
        k.target_hold = 0;
    Atai_Gensan(&k.target_hold, 1);
    for (uint8_t* pair :
         {k.ally_targets, k.pact_targets, k.vassal_targets, k.border_targets, k.neutral_targets})
        std::fill(pair, pair + 2, KEIKAKU_HOUSE_NONE);
    std::ranges::fill(k.tozama_targets, int16_t{-1});
    std::ranges::fill(k.group_targets, int16_t{-1});
    k.bloc_target1 = KEIKAKU_HOUSE_NONE;
    k.bloc_target2 = KEIKAKU_HOUSE_NONE;
    k.gouzoku_target = -1;
    k.slot0_province = KEIKAKU_HOUSE_NONE;
    std::ranges::fill(k.target_castles, int16_t{-1});
    std::ranges::fill(k.rally_castles, int16_t{-1});
    // The rank bytes of both province tables are set to KEIKAKU_HOUSE_NONE, and their values to
    // the largest unsigned value.
    for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p) {
        k.importance[p].rank = KEIKAKU_HOUSE_NONE;
        k.importance[p].value = UINT32_MAX;
        k.target_provinces[p].rank = KEIKAKU_HOUSE_NONE;
        k.target_provinces[p].value = UINT32_MAX;
        k.exposed[p] = 0;
    }
    for (uint8_t* cell : {&k.propose_vassal, &k.propose_subordinate2, &k.propose_subordinate, &k.propose_pact,
                          &k.propose_alliance, &k.propose_lord_line, &k.enemy_house})
        *cell = KEIKAKU_HOUSE_NONE;
    k.enemy_slots_turned = 0;
    k.reserved_cp = 0;
}

// ---- The march money ----

void Sikou_Yosan_Hikiate() {
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (Horobi(h) || h == sys_joutai.player_house)
            continue;
        daimyouk& d = daimyouk_table[h];
        // The march money is the war budget less the armaments budget. For example, a war budget
        // of 5000 and an armaments budget of 3000 take 2000 from the house's money.
        const int32_t sortie =
            static_cast<int32_t>(d.keikaku.war_budget) - static_cast<int32_t>(d.keikaku.armaments_budget);
        // An armaments share above the war budget leaves no march money; it must not read as a
        // sum so large that it empties the treasury.
        if (sortie <= 0)
            continue;
        uint32_t funds = static_cast<uint32_t>(d.money);
        Atai_Gensan_Dword(&funds, static_cast<uint32_t>(sortie));
        d.money = static_cast<int32_t>(funds);
    }
}
