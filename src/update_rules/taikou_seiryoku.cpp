// Coalitions against the strongest houses.
#include "update_rules/taikou_seiryoku.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update_rules/kankei_pair.h"

namespace {

// The empty mark of every 8-bit house and region list here, also written into a hegemon entry when
// a slot has no hegemon.
constexpr uint8_t kNone8 = LIST8_AKI;
// The chance, in percent, that a coalition the strengths allow does form.
constexpr int8_t kKesseiKakuritu = 10;
// The regions of coalitions are those of division 1.
constexpr uint8_t kDivision1 = 1;

// A house's worth is the summed worth of its castles; every strength comparison in these rules
// uses it.
uint32_t Kati(uint8_t house) {
    return Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int8_t>(house));
}

// Reads the relation from a's row toward b, so Kind(a, b) and Kind(b, a) are separate cells.
int8_t Kind(uint8_t a, uint8_t b) {
    return daimyouk_table[a].kankei[b].kind;
}

bool Listed(daimyouk_view list, uint8_t house) {
    return List8_Kensaku(list.data(), static_cast<int8_t>(house), DAIMYOUK_LIST_MAX) == 1;
}

// The slot stands no more: not active, no age, no house marked as its member.
void Slot_Clear(uint8_t slot) {
    sys.coalition[slot] = 0;
    sys.coalition_age[slot] = TAIKOU_NENSUU_NASI;
    for (daimyouk& d : daimyouk_table) {
        d.taikou[slot].hegemon = DAIMYOUK_NONE;
        d.taikou[slot].member = 0;
    }
}

// Slot_Open is called by the two hegemon checks before anyone has joined; Sanka_Kessei clears the
// slot again when nobody joins.
void Slot_Open(uint8_t slot) {
    sys.coalition[slot] = 1;
    sys.coalition_age[slot] = 0;
}

bool Slot_Active(uint8_t slot) {
    return sys.coalition[slot] == 1;
}

// The three end rules of a standing coalition: the hegemon out of play, the members together worth
// less than half of him, and, with the slot's age, a chance that rises from 0 at age 5 to certainty
// at age 30 (drawn only when the first two rules do not end it).
bool Syoumetu_Hantei(uint8_t slot, uint8_t hegemon) {
    if (!Daimyouk_InPlay(static_cast<int8_t>(hegemon)))
        return true;
    uint64_t members = 0;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (daimyouk_table[h].taikou[slot].member == 1)
            members += Kati(static_cast<uint8_t>(h));
    }
    // The members' worth is summed in 64 bits; for example, a hegemon worth 300,000 against
    // members worth 140,000 ends the coalition.
    if (Kati(hegemon) > 2 * members)
        return true;
    // Worked example: at age 10, 40 > r + 20 holds for r from 0 to 19, a 20 % chance. At age 5 or
    // below it never holds, and an age that is not counted clamps to 0.
    const int age = std::clamp<int>(sys.coalition_age[slot], 0, TAIKOU_NENSUU_MAX);
    const int r = plat::rand_next() % 100;
    return 4 * age > r + 20;
}

// Candidates, ratio and members against the hegemon; the coalition of the slot is set up when
// anyone joins, else the slot is emptied again. 1 when it stands.
bool Sanka_Kessei(uint8_t hegemon, uint8_t slot, haou_span haou) {
    // This one buffer holds the candidates first and is then overwritten by the members. The ratio
    // must be taken from the candidates before Sanka_List refills it.
    uint8_t list[DAIMYOUK_LIST_MAX];
    TaikouSeiryoku_Kouho_List(hegemon, list);
    const uint32_t ratio = TaikouSeiryoku_Hiritu_Calc(hegemon, list);
    // The slot number is passed as the region: slot TAIKOU_ZENKOKU is the whole realm, and the
    // others are regions of division 1.
    if (TaikouSeiryoku_Sanka_List(hegemon, ratio, list, slot) == 0) {
        haou[slot] = kNone8;
        Slot_Clear(slot);
        return false;
    }
    TaikouSeiryoku_Kessei_Exec(hegemon, slot, list);
    return true;
}

// The hegemon's standing: the sum of the house's two standing bytes.
int Iryoku(uint8_t house) {
    // Worked example: a sum of 50 makes the realm check's bands 125 % and 75 % of the hegemon's
    // worth.
    return daimyouk_table[house].character + daimyouk_table[house].standing;
}

// Coalitions formed or ended around the player's house are left out of the lists the deciders
// return.
bool Player(uint8_t house) {
    return static_cast<int8_t>(house) == sys_joutai.player_house;
}

void Tuika(taikou_tihou_span out, uint8_t region) {
    List8_Tuika(out.data(), static_cast<int8_t>(region), TAIKOU_SLOT_MAX);
}

// The first house in play with the greatest sum above 0, the excluded house left out.
uint8_t Saidai(std::span<const uint32_t, DAIMYOUK_MAX> sums, int excluded) {
    // The comparison is strict, so on a tie the lower house number wins. The result is kNone8 when
    // no house qualifies.
    uint8_t best = kNone8;
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (h == excluded || sums[h] == 0 || !Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        if (best == kNone8 || sums[h] > sums[best])
            best = static_cast<uint8_t>(h);
    }
    return best;
}

}  // namespace

// ---- Membership ----

uint8_t TaikouSeiryoku_Kouho_List(uint8_t house, daimyouk_span out) {
    // The list is emptied first, so every early return leaves an empty, terminated list.
    // Candidates are the houses next to any of this house's castles that have no relation with it,
    // are at war with it, or are its sworn enemies.
    std::ranges::fill(out, kNone8);
    if (!Daimyouk_Check(house, "TaikouSeiryoku_Kouho_List"))
        return 0;
    int16_t castles[SIRO_LIST_MAX];
    if (Daimyouk_SiroList_Make(static_cast<int8_t>(house), castles) == 0)
        return 0;
    uint8_t neighbours[DAIMYOUK_LIST_MAX];
    Siro_RinsetuDaimyouk_List(castles, neighbours);
    uint8_t n = 0;
    for (const uint8_t h : neighbours) {
        if (h == kNone8)
            break;
        const int8_t kind = Kind(house, h);
        if (kind == KANKEI_NASI || kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI)
            out[n++] = h;
    }
    // The return value is the count of candidates; out stays terminated by kNone8 after them.
    return n;
}

uint32_t TaikouSeiryoku_Hiritu_Calc(uint8_t house, daimyouk_view list) {
    if (!Daimyouk_Check(house, "TaikouSeiryoku_Hiritu_Calc"))
        return 0;
    const uint32_t own = Kati(house);
    // A house of no value has nobody to measure against: no one joins.
    if (own == 0)
        return 0;
    uint64_t sum = 0;
    for (const uint8_t h : list) {
        if (h == kNone8)
            break;
        if (Daimyouk_Id_Valid(h))
            sum += Kati(h);
    }
    // The ratio is the candidates' worth in percent of the house's own. Candidates worth 150,000
    // against a house worth 100,000 give 150. A result too large for 32 bits saturates.
    const double ratio = static_cast<double>(sum) / own * 100.0;
    return ratio >= 4'294'967'295.0 ? UINT32_MAX : static_cast<uint32_t>(ratio);
}

// Out is rebuilt from all houses and does not read the candidate list. Only ratio carries the
// candidates' strength into this function.
uint8_t TaikouSeiryoku_Sanka_List(uint8_t hegemon, uint32_t ratio, daimyouk_span out, uint8_t region) {
    std::ranges::fill(out, kNone8);
    if (!Daimyouk_Check(hegemon, "TaikouSeiryoku_Sanka_List") || region >= TAIKOU_SLOT_MAX)
        return 0;
    uint8_t neighbours[DAIMYOUK_LIST_MAX];
    Daimyouk_RinsetuDaimyouk_List(static_cast<int8_t>(hegemon), neighbours);
    uint8_t n = 0;
    // This loop covers the houses numbered below the temple sect; the sect is judged separately
    // after it.
    for (int i = 0; i < DAIMYOUK_JISYA; ++i) {
        const auto house = static_cast<uint8_t>(i);
        if (house == hegemon || daimyouk_table[i].extinct == 1)
            continue;
        // In a regional slot, a house must own at least one castle of that region to be
        // considered.
        if (region != TAIKOU_ZENKOKU && Tihou_DaimyoukSiro_Check(house, region) == 0)
            continue;
        const int8_t kind = Kind(hegemon, house);
        bool tested = false;
        // A house with no relation is tested only if it borders the hegemon. Houses under a
        // non-aggression pact, subordinate, vassal or lord ties are always tested. Any other
        // relation, war included, keeps the house out of this loop.
        switch (kind) {
            case KANKEI_NASI:
                tested = Listed(neighbours, house);
                break;
            case KANKEI_FUSEN:
            case KANKEI_JUUZOKU:
            case KANKEI_SINJUU:
            case KANKEI_SYUSUJI:
                tested = true;
                break;
            default:
                break;
        }
        if (tested && TaikouSeiryoku_Sanka_Check(hegemon, house, ratio, kind, region) == 1)
            out[n++] = house;
    }
    // The temple sect stands apart: against the realm's hegemon it joins unless allied with him
    // (in play or not); in a region only where it holds a castle and is his enemy.
    constexpr uint8_t sect = DAIMYOUK_JISYA;
    if (hegemon != sect) {
        const int8_t kind = Kind(hegemon, sect);
        const bool joins = region == TAIKOU_ZENKOKU ? kind != KANKEI_DOUMEI
                                                    : Tihou_DaimyoukSiro_Check(sect, region) == 1 &&
                                                          (kind == KANKEI_KOUSEN || kind == KANKEI_SYUKUTEKI);
        // The sect is appended after the loop, so it is always the last member in the list.
        if (joins)
            out[n++] = sect;
    }
    return n;
}

uint8_t TaikouSeiryoku_Sanka_Check(uint8_t hegemon, uint8_t house, uint32_t ratio, int8_t kind,
                                   uint8_t region) {
    if (!Daimyouk_Check(hegemon, "TaikouSeiryoku_Sanka_Check") ||
        !Daimyouk_Check(house, "TaikouSeiryoku_Sanka_Check"))
        return 0;
    // The base raises the ratio needed, from 50 for no relation up to 250 for a lord tie. The
    // factor is how many times the house's worth the hegemon must stay below.
    int base = 0;
    uint64_t factor = 0;
    switch (kind) {
        case KANKEI_NASI:
            base = 50, factor = 2;
            break;
        case KANKEI_FUSEN:
            base = 100, factor = 2;
            break;
        case KANKEI_JUUZOKU:
            base = 150, factor = 2;
            break;
        case KANKEI_SINJUU:
            base = 200, factor = 3;
            break;
        case KANKEI_SYUSUJI:
            base = 250, factor = 3;
            break;
        default:
            return 0;
    }
    const daimyouk_kankei& cell = daimyouk_table[hegemon].kankei[house];
    int bonus = 0;
    // A marriage raises the bar by 50 in a region or when there is no relation, and by 100 against
    // the realm's hegemon otherwise.
    if (cell.marriage > 0)
        bonus = region != TAIKOU_ZENKOKU || kind == KANKEI_NASI ? 50 : 100;
    // Worked example: under a non-aggression pact with relation value 20 and no marriage, the
    // ratio must exceed 120. The hegemon must also be worth less than twice the house.
    const bool strong_enough = static_cast<int64_t>(ratio) > cell.value + bonus + base;
    return strong_enough && Kati(hegemon) < factor * Kati(house) ? 1 : 0;
}

void TaikouSeiryoku_Kessei_Exec(uint8_t hegemon, uint8_t slot, daimyouk_view members) {
    if (!Daimyouk_Check(hegemon, "TaikouSeiryoku_Kessei_Exec") || slot >= TAIKOU_SLOT_MAX)
        return;
    const auto h = static_cast<int8_t>(hegemon);
    uint8_t neighbours[DAIMYOUK_LIST_MAX];
    Daimyouk_RinsetuDaimyouk_List(h, neighbours);
    int n = 0;
    // The loop stops at the terminator, at the list's capacity, or at the first invalid house. n
    // then counts only the members processed, and both pair passes below use that n.
    for (; n < DAIMYOUK_LIST_MAX && members[n] != kNone8; ++n) {
        const uint8_t m = members[n];
        if (!Daimyouk_Check(m, "TaikouSeiryoku_Kessei_Exec"))
            break;
        daimyouk_table[m].taikou[slot].hegemon = h;
        daimyouk_table[m].taikou[slot].member = 1;
        // Neighbours take up arms against the hegemon; the others only cut their ties with him.
        Kankei_Pair_Kind_Set(h, static_cast<int8_t>(m), Listed(neighbours, m) ? KANKEI_KOUSEN : KANKEI_NASI);
    }
    // The members make peace among themselves and draw closer.
    for (int i = 0; i < n; ++i) {
        for (int k = i + 1; k < n; ++k) {
            const auto a = static_cast<int8_t>(members[i]);
            const auto b = static_cast<int8_t>(members[k]);
            // Each pair is visited once and judged by its kind before any change. A war turned to
            // no relation here does not also become a pact in the same call.
            switch (Kind(members[i], members[k])) {
                case KANKEI_KOUSEN:
                case KANKEI_SYUKUTEKI:
                    Kankei_Pair_Kind_Set(a, b, KANKEI_NASI);
                    break;
                case KANKEI_NASI: {
                    // A house that follows a leader makes no pact of its own.
                    if (Daimyouk_Kankei_Find(a, KANKEI_MEISYU) != kNone8 ||
                        Daimyouk_Kankei_Find(b, KANKEI_MEISYU) != kNone8)
                        break;
                    const bool sect = a == DAIMYOUK_JISYA || b == DAIMYOUK_JISYA;
                    // A pact that involves the temple sect is an alliance at once; any other pair
                    // gets a non-aggression pact.
                    Kankei_Pair_Kind_Set(a, b, sect ? KANKEI_DOUMEI : KANKEI_FUSEN);
                    break;
                }
                case KANKEI_FUSEN:
                    Kankei_Pair_Kind_Set(a, b, KANKEI_DOUMEI);
                    break;
                default:
                    break;
            }
        }
    }
    // An ally at war with the hegemon draws in an ally that has no tie with him; once only, so
    // the ally drawn in does not draw in others.
    bool at_war[DAIMYOUK_LIST_MAX] = {};
    // Who is at war is noted before any pair is changed. A member drawn into war in the pass below
    // therefore does not draw in others.
    for (int i = 0; i < n; ++i)
        at_war[i] = Kind(members[i], hegemon) == KANKEI_KOUSEN;
    for (int i = 0; i < n; ++i) {
        for (int k = i + 1; k < n; ++k) {
            if (Kind(members[i], members[k]) != KANKEI_DOUMEI)
                continue;
            if (at_war[i] && Kind(members[k], hegemon) == KANKEI_NASI)
                Kankei_Pair_Kind_Set(static_cast<int8_t>(members[k]), h, KANKEI_KOUSEN);
            if (at_war[k] && Kind(members[i], hegemon) == KANKEI_NASI)
                Kankei_Pair_Kind_Set(static_cast<int8_t>(members[i]), h, KANKEI_KOUSEN);
        }
    }
}

// ---- The sub-steps' deciders ----

void TaikouSeiryoku_Nensuu_Add() {
    for (int8_t& age : sys.coalition_age) {
        // Only counted ages grow, by one a call, and they stay within 0..TAIKOU_NENSUU_MAX.
        if (age != TAIKOU_NENSUU_NASI)
            age = static_cast<int8_t>(std::clamp(age + 1, 0, static_cast<int>(TAIKOU_NENSUU_MAX)));
    }
}

uint8_t TaikouSeiryoku_ZenkokuKessei_Decide(haou_span haou) {
    // While the realm coalition stands, no new one forms, and haou is left as it is.
    if (Slot_Active(TAIKOU_ZENKOKU))
        return 0;
    const uint8_t top = Daimyouk_Top_Get();
    if (top == kNone8) {
        haou[TAIKOU_ZENKOKU] = kNone8;
        return 0;
    }
    const uint8_t hegemon = TaikouSeiryoku_Zenkoku_Check(top, Daimyouk_Niban_Get(top));
    // The hegemon entry is written even when the check fails, so a failed check leaves kNone8
    // there.
    haou[TAIKOU_ZENKOKU] = hegemon;
    if (hegemon == kNone8)
        return 0;
    return Sanka_Kessei(hegemon, TAIKOU_ZENKOKU, haou) ? 1 : 0;
}

uint8_t TaikouSeiryoku_ZenkokuSyoumetu_Decide(haou_span haou) {
    if (!Slot_Active(TAIKOU_ZENKOKU))
        return 0;
    // The hegemon is read back from haou, so the caller must keep that entry from the turn the
    // coalition formed.
    if (!Syoumetu_Hantei(TAIKOU_ZENKOKU, haou[TAIKOU_ZENKOKU]))
        return 0;
    Slot_Clear(TAIKOU_ZENKOKU);
    haou[TAIKOU_ZENKOKU] = kNone8;
    return 1;
}

void TaikouSeiryoku_TihouSeiri_Exec(uint8_t hegemon, taikou_tihou_span ended) {
    std::ranges::fill(ended, kNone8);
    // Regional coalitions are cleared only while a realm coalition stands, and only in the regions
    // where the realm hegemon owns a castle. Ended lists those regions for the next decider.
    if (!Slot_Active(TAIKOU_ZENKOKU) || !Daimyouk_Id_Valid(hegemon))
        return;
    for (uint8_t region = 1; region < TAIKOU_SLOT_MAX; ++region) {
        if (!Slot_Active(region) || Tihou_DaimyoukSiro_Check(hegemon, region) == 0)
            continue;
        Slot_Clear(region);
        Tuika(ended, region);
    }
}

uint8_t TaikouSeiryoku_TihouKessei_Decide(taikou_tihou_view ended, haou_span haou, taikou_tihou_span out) {
    std::ranges::fill(out, kNone8);
    uint32_t sums[DAIMYOUK_MAX];
    for (uint8_t region = 1; region < TAIKOU_SLOT_MAX; ++region) {
        const bool ended_here =
            List8_Kensaku(ended.data(), static_cast<int8_t>(region), TAIKOU_SLOT_MAX) == 1;
        // A region is skipped when its coalition already stands, or when it ended this turn under
        // a standing realm coalition.
        if ((Slot_Active(TAIKOU_ZENKOKU) && ended_here) || Slot_Active(region))
            continue;
        Tihou_DaimyoukKati_Calc(region, sums);
        const uint8_t top = Tihou_Top_Get(sums);
        // A region's top house that already belongs to the realm coalition is not made a regional
        // hegemon.
        if (top == kNone8 || daimyouk_table[top].taikou[TAIKOU_ZENKOKU].member == 1)
            continue;
        const uint8_t second = Tihou_Niban_Get(top, sums);
        // A region with no second house compares the top house's sum against 0.
        const uint8_t hegemon =
            TaikouSeiryoku_Tihou_Check(region, top, second, sums[top], second == kNone8 ? 0 : sums[second]);
        haou[region] = hegemon;
        if (hegemon == kNone8 || !Sanka_Kessei(hegemon, region, haou))
            continue;
        if (!Player(hegemon))
            Tuika(out, region);
    }
    // The return value is the count of regions where a coalition formed around a house other than
    // the player's.
    return List8_Kazu(out.data(), TAIKOU_SLOT_MAX);
}

uint8_t TaikouSeiryoku_TihouSyoumetu_Decide(haou_span haou, taikou_tihou_span out) {
    std::ranges::fill(out, kNone8);
    for (uint8_t region = 1; region < TAIKOU_SLOT_MAX; ++region) {
        if (!Slot_Active(region))
            continue;
        const uint8_t hegemon = haou[region];
        if (!Syoumetu_Hantei(region, hegemon))
            continue;
        Slot_Clear(region);
        haou[region] = kNone8;
        if (!Player(hegemon))
            Tuika(out, region);
    }
    return List8_Kazu(out.data(), TAIKOU_SLOT_MAX);
}

uint8_t TaikouSeiryoku_Zenkoku_Check(uint8_t hegemon, uint8_t second) {
    if (!Daimyouk_Check(hegemon, "TaikouSeiryoku_Zenkoku_Check"))
        return kNone8;
    const double t = Kati(hegemon);
    const uint64_t u = Daimyouk_Id_Valid(second) ? Kati(second) : 0;
    const int d = Iryoku(hegemon);
    // Worked example: a hegemon worth 100,000 with a sum of 50 gives a = 125,000 and b = 75,000.
    // The second house must then be worth between 7,501 and 62,499.
    const auto a = static_cast<int64_t>(std::trunc(t * (d + 75) / 100));
    const auto b = static_cast<int64_t>(std::trunc(t * (125 - d) / 100));
    const auto uu = static_cast<int64_t>(u);
    // The 10 % draw is taken only when the second house falls inside the band. A success opens the
    // realm slot as a side effect.
    if (!(2 * uu < a && 10 * uu > b) || Kakuritu_Hantei(kKesseiKakuritu) != 1)
        return kNone8;
    Slot_Open(TAIKOU_ZENKOKU);
    return hegemon;
}

uint8_t TaikouSeiryoku_Tihou_Check(uint8_t region, uint8_t hegemon, uint8_t second, uint32_t hegemon_value,
                                   uint32_t second_value) {
    if (!Daimyouk_Check(hegemon, "TaikouSeiryoku_Tihou_Check") || region == 0 || region >= TAIKOU_SLOT_MAX)
        return kNone8;
    const int d = Iryoku(hegemon);
    // Worked example: a regional sum of 40,000 with a sum of 25 gives a = 40,000, so the second
    // house's regional sum must stay below 20,000.
    const auto a = static_cast<int64_t>(std::trunc(static_cast<double>(hegemon_value) * (125 - d) / 100));
    bool may = a > 2 * static_cast<int64_t>(second_value);
    if (!may) {
        // Failing the region's balance, the hegemon's weight in the whole realm may tell.
        const double t = Kati(hegemon);
        const int64_t u = Daimyouk_Id_Valid(second) ? Kati(second) : 0;
        // With a realm worth of 80,000 and a sum of 25, the measure is 80,000, so the second house
        // must be worth less than 53,334 across the realm.
        may = static_cast<int64_t>(std::trunc(t * (125 - d) / 100)) > 3 * u / 2;
    }
    if (!may || Kakuritu_Hantei(kKesseiKakuritu) != 1)
        return kNone8;
    Slot_Open(region);
    return hegemon;
}

// ---- Yardsticks ----

uint8_t Daimyouk_Niban_Get(uint8_t house) {
    uint8_t best = kNone8;
    uint32_t best_value = 0;
    // Unlike Saidai, this picks the first house in play even when its worth is 0, so it returns
    // kNone8 only when no other house is in play.
    for (int h = 0; h < DAIMYOUK_MAX; ++h) {
        if (h == house || !Daimyouk_InPlay(static_cast<int8_t>(h)))
            continue;
        const uint32_t v = Kati(static_cast<uint8_t>(h));
        if (best == kNone8 || v > best_value) {
            best = static_cast<uint8_t>(h);
            best_value = v;
        }
    }
    return best;
}

// Every entry is zeroed, then each castle of the region's division-1 range [first, end) adds its
// worth to its owner. The range is held within 0..SIRO_MAX.
void Tihou_DaimyoukKati_Calc(uint8_t region, tihou_kati sums) {
    std::ranges::fill(sums, 0u);
    int16_t first = 0;
    int16_t end = 0;
    Tihou_SiroRange_Get(region, kDivision1, &first, &end);
    for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c) {
        const int8_t owner = siro_table[c].house;
        if (Daimyouk_Id_Valid(owner))
            sums[owner] += static_cast<uint32_t>(Siro_Kati_Get(c));
    }
}

uint8_t Tihou_Top_Get(std::span<const uint32_t, DAIMYOUK_MAX> sums) {
    return Saidai(sums, -1);
}

uint8_t Tihou_Niban_Get(uint8_t house, std::span<const uint32_t, DAIMYOUK_MAX> sums) {
    return Saidai(sums, house);
}

// Returns 1 as soon as the house owns any castle in the region's range, else 0.
uint8_t Tihou_DaimyoukSiro_Check(uint8_t house, uint8_t region) {
    int16_t first = 0;
    int16_t end = 0;
    Tihou_SiroRange_Get(region, kDivision1, &first, &end);
    for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c) {
        if (siro_table[c].house == static_cast<int8_t>(house))
            return 1;
    }
    return 0;
}

// Returns 1 when the house is marked as a member of any coalition slot, realm or regional.
uint8_t Daimyouk_Taikou_Sanka_Check(uint8_t house) {
    if (!Daimyouk_Id_Valid(house))
        return 0;
    for (const daimyouk_taikou& t : daimyouk_table[house].taikou) {
        if (t.member == 1)
            return 1;
    }
    return 0;
}
