// The split of the player's house before the final great battle.
#include "flow_rules/kessen_bunretu.h"

#include <algorithm>
#include <array>

#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sort_types.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"
#include "update_rules/daimyouk_kaku.h"

namespace {

// A house whose relation value toward the rival is above 100 becomes the rival's ally in
// Kessen_Doumei_Kettei. The test is strict, so a value of exactly 100 is not enough.
constexpr uint8_t kToRival = 100;
// Above 150 toward the house makes the house its overlord. This check runs after the ally check,
// so a house above both limits ends as the house's subordinate, because that step clears the
// alliance just made.
constexpr uint8_t kToHouse = 150;
// A raise is kSideMin plus a draw modulo kSideDraw, so it runs from 30 to 70.
constexpr int kSideMin = 30;
constexpr int kSideDraw = 41;
// A draw modulo 101 gives 0 to 100 inclusive, used for both the fall of the value and the rise of
// the act counter.
constexpr int kWorsenDraw = 101;
// The side draw r runs from 0 to 99. From 70 up (30 in 100) the house leans to the player's house,
// below 50 it leans to the rival, and from 50 to 69 it leans to neither.
constexpr int kLeanHouse = 70;
constexpr int kLeanRival = 50;
constexpr int8_t kNoHouse = -1;

using house_list = std::array<uint8_t, DAIMYOUK_LIST_MAX>;

// The houses in play in list order; callers stop at the first LIST8_AKI entry.
house_list In_Play() {
    house_list l;
    Daimyouk_KatudouList_Make(l);
    return l;
}

// Writes both directions, which may differ, as with MEISYU one way and JUUZOKU the other.
void Kind_Set(int8_t a, int8_t b, int8_t kind_ab, int8_t kind_ba) {
    daimyouk_table[a].kankei[b].kind = kind_ab;
    daimyouk_table[b].kankei[a].kind = kind_ba;
}

// The sum is taken in int and capped at KANKEI_VALUE_MAX before narrowing, so a large raise cannot
// wrap the uint8_t.
void Value_Raise(int8_t a, int8_t b, int amount) {
    for (daimyouk_kankei* k : {&daimyouk_table[a].kankei[b], &daimyouk_table[b].kankei[a]})
        k->value = static_cast<uint8_t>(std::min<int>(k->value + amount, KANKEI_VALUE_MAX));
}

// The house's tie to its overlord, cleared on both sides.
void Overlord_Clear(int8_t x) {
    // Checks every house slot, not only the houses in play.
    for (int8_t o = 0; o < DAIMYOUK_MAX; ++o) {
        if (o != x && daimyouk_table[x].kankei[o].kind == KANKEI_MEISYU)
            Kind_Set(x, o, KANKEI_NASI, KANKEI_NASI);
    }
}

int8_t Province_Of(int16_t castle) {
    return Siro_Id_Valid(castle) ? siro_table[castle].province : KUNI_NONE;
}

}  // namespace

// Only cells between the house and houses in play are reset; cells toward houses out of play keep
// their kind.
void Kessen_Kankei_Clear(int8_t house) {
    for (uint8_t x : In_Play()) {
        if (x == LIST8_AKI)
            break;
        if (static_cast<int8_t>(x) != house)
            Kind_Set(house, static_cast<int8_t>(x), KANKEI_NASI, KANKEI_NASI);
    }
}

void Kessen_Siro_Gensui(int8_t house) {
    std::array<int16_t, KUNI_SIRO_LIST_MAX> list;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        const uint8_t n = Daimyouk_KuniTyokkatuSiro_List(house, p, list, 0);
        // With one castle in a province, nothing decays there.
        if (n < 2)
            continue;
        int16_t best = list[0];
        for (int i = 1; i < n; ++i) {
            // The comparison is strict, so on a tie the castle listed first stays at full level.
            if (Siro_Kati_Get(list[i]) > Siro_Kati_Get(best))
                best = list[i];
        }
        for (int i = 0; i < n; ++i) {
            if (list[i] == best)
                continue;
            siro& s = siro_table[list[i]];
            // The loss is in int and floored at 0. For example, max_level 23 loses 23/5 = 4, so
            // level 3 becomes 0 and the castle is abandoned.
            s.level = static_cast<uint8_t>(std::max(0, s.level - s.max_level / 5));
            if (s.level == 0)
                s.abandoned = 1;
        }
    }
}

int8_t Kessen_TekiDaimyouk_Kettei(int8_t house) {
    house_list l = In_Play();
    // Blanks the house itself. stable_partition then moves every blank to the end without
    // reordering the others, so the sort sees a list ended by LIST8_AKI.
    std::replace(l.begin(), l.end(), static_cast<uint8_t>(house), LIST8_AKI);
    std::stable_partition(l.begin(), l.end(), [](uint8_t h) { return h != LIST8_AKI; });
    // A count of 0 means no other house is in play.
    if (Daimyouk_Kati_Sort(l, SORT_KOUJUN) == 0)
        return kNoHouse;
    return static_cast<int8_t>(l[0]);
}

int16_t Kessen_JoutoSiro_List(int8_t house, int8_t rival, siro_span list) {
    // Every entry starts at -1, so the entries pick does not write still end the list.
    std::ranges::fill(list, int16_t{-1});
    const int8_t main_kuni = Province_Of(daimyouk_table[house].main_castle);
    std::array<int16_t, SIRO_LIST_MAX> direct;
    Daimyouk_TyokkatuSiroList_Make(house, direct, 0);
    std::array<uint8_t, SIRO_MAX> candidate{};
    for (int16_t c : direct) {
        if (c == -1)
            break;
        // Only the house's direct castles outside its main castle's province may move. This keeps
        // the main province whole.
        if (siro_table[c].province != main_kuni)
            candidate[c] = 1;
    }
    // The listed castles that may move, in list order.
    const auto pick = [&](const std::array<int16_t, SIRO_LIST_MAX>& from) {
        // Each call writes from the start of list again, so a later call replaces what an earlier
        // one found.
        int16_t n = 0;
        for (int16_t c : from) {
            if (c == -1)
                break;
            if (candidate[c] == 1)
                list[n++] = c;
        }
        return n;
    };
    std::array<int16_t, SIRO_LIST_MAX> near;
    Daimyouk_RinsetuTasiro_List(rival, near);
    // Castles by road are preferred; the port search runs only when none qualify.
    if (const int16_t n = pick(near); n > 0)
        return n;
    std::array<int16_t, SIRO_LIST_MAX> ports;
    Daimyouk_KouList_Make(rival, ports);
    Siro_Kati_Sort(ports, SORT_KOUJUN);
    std::array<uint8_t, 256> seen{};
    for (int16_t port : ports) {
        if (port == -1)
            break;
        const int8_t sea = siro_table[port].sea_area;
        // Each sea area is tried once, at the rival's most valuable port on it, and ports with a
        // negative sea area are skipped.
        if (sea < 0 || seen[static_cast<uint8_t>(sea)] == 1)
            continue;
        seen[static_cast<uint8_t>(sea)] = 1;
        std::array<int16_t, SIRO_LIST_MAX> own;
        Daimyouk_TyokkatuKouList_Make(house, sea, own, 0);
        // The first sea area that yields any candidate ends the search, even if later seas would
        // yield more.
        if (const int16_t n = pick(own); n > 0)
            return n;
    }
    return 0;
}

bool Kessen_Siro_Jouto(int8_t house, int8_t rival) {
    std::array<int16_t, SIRO_LIST_MAX> list;
    const int16_t n = Kessen_JoutoSiro_List(house, rival, list);
    if (n == 0)
        return false;
    const int16_t c = SiroList_KatiMax_Get(list, n);
    // SiroList_KatiMax_Get picks the castle from the listed ones; the Siro_Check test rejects an
    // invalid result and moves nothing.
    if (!Siro_Check(c, "Kessen_Siro_Jouto"))
        return false;
    siro& s = siro_table[c];
    s.house = rival;
    s.lord = daimyouk_table[rival].head;
    // The castle is now the rival's, so a siege fort the rival had there is removed.
    if (s.siege_fort_house == rival) {
        s.siege_fort_house = -1;
        s.siege_fort_level = 0;
    }
    return true;
}

void Kessen_Kankei_Akka(int8_t house, int8_t rival) {
    // Both new values come from the house's cell. The rival's own previous value and counter are
    // overwritten, not combined.
    daimyouk_kankei& k = daimyouk_table[house].kankei[rival];
    const int fall = plat::rand_next() % kWorsenDraw;
    const int rise = plat::rand_next() % kWorsenDraw;
    // Floored at 0. For example, value 60 with a fall draw of 80 gives 0.
    const uint8_t value = static_cast<uint8_t>(std::max(0, k.value - fall));
    const uint8_t act = static_cast<uint8_t>(std::min<int>(k.act_counter + rise, KANKEI_VALUE_MAX));
    for (daimyouk_kankei* c : {&k, &daimyouk_table[rival].kankei[house]}) {
        c->value = value;
        c->act_counter = act;
    }
}

void Kessen_Kankei_Bunpai(int8_t house, int8_t rival) {
    house_list near;
    Daimyouk_RinsetuDaimyouk_List(rival, near);
    std::array<uint8_t, DAIMYOUK_MAX> is_near{};
    // Road neighbours of the rival only ever lean to the rival, and is_near keeps the second loop
    // from drawing for them again.
    for (uint8_t x : near) {
        if (x == LIST8_AKI)
            break;
        if (!Daimyouk_Check(x, "Kessen_Kankei_Bunpai") || static_cast<int8_t>(x) == house)
            continue;
        is_near[x] = 1;
        Value_Raise(rival, static_cast<int8_t>(x), kSideMin + plat::rand_next() % kSideDraw);
    }
    for (uint8_t x : In_Play()) {
        if (x == LIST8_AKI)
            break;
        const int8_t h = static_cast<int8_t>(x);
        if (h == house || h == rival || is_near[x] == 1)
            continue;
        // Both draws are taken for every other house, even one that ends leaning to neither side.
        const int r = plat::rand_next() % 100;
        const int k = plat::rand_next() % kSideDraw;
        if (r >= kLeanHouse)
            Value_Raise(house, h, kSideMin + k);
        else if (r < kLeanRival)
            Value_Raise(rival, h, kSideMin + k);
    }
}

void Kessen_Doumei_Kettei(int8_t house, int8_t rival) {
    for (uint8_t x : In_Play()) {
        if (x == LIST8_AKI)
            break;
        const int8_t h = static_cast<int8_t>(x);
        // The SYOUGUN and JISYA houses never take a side here.
        if (h == house || h == rival || h == DAIMYOUK_SYOUGUN || h == DAIMYOUK_JISYA)
            continue;
        daimyouk& d = daimyouk_table[h];
        if (d.kankei[rival].value > kToRival) {
            Overlord_Clear(h);
            Kind_Set(h, rival, KANKEI_DOUMEI, KANKEI_DOUMEI);
        }
        if (d.kankei[house].value > kToHouse) {
            Overlord_Clear(h);
            // Before subordination, every fusen, alliance, subordinate, sinjuu and syusuji tie of
            // the house is cleared both ways, including an alliance with the rival just made
            // above.
            for (int8_t o = 0; o < DAIMYOUK_MAX; ++o) {
                const int8_t kind = d.kankei[o].kind;
                if (o != h && (kind == KANKEI_FUSEN || kind == KANKEI_DOUMEI || kind == KANKEI_JUUZOKU ||
                               kind == KANKEI_SINJUU || kind == KANKEI_SYUSUJI))
                    Kind_Set(h, o, KANKEI_NASI, KANKEI_NASI);
            }
            Kind_Set(h, house, KANKEI_MEISYU, KANKEI_JUUZOKU);
        }
    }
}

int8_t Kessen_Daimyouk_Bunretu(int8_t house) {
    if (!Daimyouk_Check(house, "Kessen_Daimyouk_Bunretu"))
        return kNoHouse;
    // Relations are cleared first, so the rival found below is not held back by any former tie
    // with the house.
    Kessen_Kankei_Clear(house);
    // Measured before the decay, so the transfer target compares the house's undamaged strength
    // with the rival's.
    const uint32_t value = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
    Kessen_Siro_Gensui(house);
    const int8_t rival = Kessen_TekiDaimyouk_Kettei(house);
    if (rival == kNoHouse)
        return kNoHouse;
    // value is fixed while the rival's total is recomputed after each move. For example, 1000
    // against 300 moves a castle; once the rival reaches 500 the loop stops. It also stops when no
    // castle can move.
    while (value > 2 * Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, rival)) {
        if (!Kessen_Siro_Jouto(house, rival))
            break;
    }
    Kessen_Kankei_Akka(house, rival);
    Kessen_Kankei_Bunpai(house, rival);
    Kessen_Doumei_Kettei(house, rival);
    daimyouk_table[rival].rank = Daimyouk_Kaku_Keisan(rival);
    const uint32_t kokudaka = Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, house);
    // Rounded to units of 10000: 125000 shows as 13, and 124999 as 12.
    daimyouk_table[house].kokudaka_shown = static_cast<int32_t>((kokudaka + 5000) / 10000);
    return rival;
}
