/*
 * Decides which generals, castles, provinces and titles qualify for the personnel commands. A
 * general passes common tests (house, activity, acted mark, outside allegiance) and then the test
 * of his command in Meirei_Jouken. Lists are fixed-length arrays ended by the first -1 or
 * LIST8_AKI; the filters compact them in place, keeping order, and refill the tail, so later
 * passes and callers can stop at the first empty slot. The castle-lord filter chains four passes,
 * with the reach test last. Money is read unsigned through Kane.
 */
#include "commands/jinji_sikaku.h"

#include <algorithm>
#include <array>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans.h"
#include "core/kansyoku_types.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/busho_rules.h"
#include "data/id_list.h"
#include "data/kansyoku.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "data/touttatu.h"

namespace {

// The house's money read unsigned; 0 for no house.
uint32_t Kane(int8_t house) {
    return Daimyouk_Id_Valid(house) ? static_cast<uint32_t>(daimyouk_table[house].money) : 0;
}

// The class of a title, KAIKYUU_NONE for no title or a bad id.
uint8_t Kaikyuu(int8_t title) {
    return Kans_Id_Valid(title) ? kans_table[title].kaikyuu : KAIKYUU_NONE;
}

// Lord of at least `n` castles without an allegiance mark.
bool Jousyu_Mukizu(int16_t general, uint8_t n) {
    return Busyo_JousyuKazu_Check(general, 1) >= n;
}

// A member of a state-1 band who does not lead it.
bool Ikka_Hira(const busho& b, int16_t general) {
    // A general without a valid group is never a plain band member.
    if (!Bushog_Id_Valid(b.group))
        return false;
    const bushog& g = bushog_table[b.group];
    // The band's leader is not counted, so he can still be named castle lord.
    return g.state == BUSHOG_INSIDE && g.leader != general;
}

bool Inkyo_Nenrei(int16_t general) {
    const busho& b = busho_table[general];
    // Either age 40 or more, or enough years past decline_age: year minus birth_year of 30 against
    // decline_age 25 passes, since 30 >= 26.
    if (Busyo_Nenrei_Get(general) >= 40)
        return true;
    return static_cast<int>(sys.year) - static_cast<int>(b.birth_year) >= b.decline_age + 1;
}

// The further test of command n for a general who passed the common ones.
bool Meirei_Jouken(int n, int8_t house, int16_t head, int16_t general) {
    const busho& b = busho_table[general];
    const bool is_head = general == head;
    switch (n) {
        case JINJI_JOUSYU:
            // Castle lord excludes the ill, the head and the plain members of a band.
            return b.illness == 0 && !is_head && !Ikka_Hira(b, general);
        case JINJI_TAISYU:
            // Governor needs a mibun other than MIBUN_SAMURAI and the senior-retainer test.
            return b.illness == 0 && !is_head && b.mibun != MIBUN_SAMURAI && Jinji_Juusin_Check(general) == 1;
        case JINJI_KYOJOU:
            // Moving residence needs lordship of two or more unmarked castles and one besides the
            // residence to move to.
            return b.illness == 0 && !is_head && Jousyu_Mukizu(general, 2) &&
                   Jinji_KyojouKouho_Check(general) == 1;
        case JINJI_TENPU:
            return b.illness == 0 && !is_head && Jousyu_Mukizu(general, 1);
        case JINJI_KONIN:
            // Marriage excludes the heir and any general who already has the army_leader mark.
            return Daimyouk_Yotugi_Check(house, general) == 0 && b.army_leader == 0;
        case JINJI_KAZOU:
            // The stipend must still be below JINJI_HOUROKU_MAX.
            return b.mibun == MIBUN_SAMURAI && static_cast<uint32_t>(b.stipend) < JINJI_HOUROKU_MAX;
        case JINJI_KANSYOKU:
            return !is_head && Jinji_KansyokuSikaku_Check(house, general) == 1;
        case JINJI_TUIHOU: {
            // Banishment excludes the heir, the head, any general with the army_leader mark and
            // any follower.
            if (Daimyouk_Yotugi_Check(house, general) == 1 || is_head || b.army_leader == 1 ||
                b.attached_to != BUSHO_NONE)
                return false;
            const int16_t head_group = Busho_Id_Valid(head) ? busho_table[head].group : BUSHOG_NONE;
            // It also excludes members of the head's own group; a head without a group, or no
            // valid head, excludes no group.
            return head_group == BUSHOG_NONE || b.group != head_group;
        }
        case JINJI_INKYO:
            return !is_head && Inkyo_Nenrei(general);
        default:
            return false;
    }
}

// Removes in place the generals failing the test, closing the gap.
template <typename Test>
void Busyo_Keep(busho_span list, Test keep) {
    int count = 0;
    // Reads up to the first -1 or BUSHO_MAX, then writes -1 from the kept count to the end of the
    // span.
    for (int i = 0; i < BUSHO_MAX && list[i] != BUSHO_NONE; ++i) {
        if (keep(list[i]))
            list[count++] = list[i];
    }
    std::fill(list.begin() + count, list.end(), BUSHO_NONE);
}

// Passes 1 to 3 of the castle-lord filter.
void Jousyu_Filter_Mae(busho_span generals, siro_view castles) {
    // Pass 1: with no free group slot, valid MIBUN_SAMURAI generals outside any group are removed.
    if (Bushog_Aki_Find() == BUSHOG_NONE) {
        Busyo_Keep(generals, [](int16_t g) {
            return !Busho_Id_Valid(g) || busho_table[g].mibun != MIBUN_SAMURAI ||
                   busho_table[g].group != BUSHOG_NONE;
        });
    }
    // Pass 2: best is the highest kokudaka of the castles. Castles of 3000 and 5000 keep a samurai
    // with stipend 5000 and drop one with 5001; invalid ids are dropped here too.
    uint32_t best = 0;
    for (int i = 0; i < SIRO_MAX && castles[i] != SIRO_NONE; ++i) {
        if (Siro_Check(castles[i], "Jinji_JousyuKouho_Filter"))
            best = std::max(best, static_cast<uint32_t>(siro_table[castles[i]].kokudaka));
    }
    Busyo_Keep(generals, [best](int16_t g) {
        return Busho_Id_Valid(g) && (busho_table[g].mibun != MIBUN_SAMURAI ||
                                     static_cast<uint32_t>(busho_table[g].stipend) <= best);
    });
    // Pass 3: the castle cap from Jinji_SiroJougen_Get must leave room.
    Busyo_Keep(generals, [](int16_t g) { return Jinji_JousyuSikaku_Check(g) == 1; });
}

// Pass 4: the generals from whose castle a castle of the list is reached, for the house of the first
// general. A castle found unreachable is not walked again; one found reachable is walked again for
// the next general. With `first_only` the pass answers at the first general who reaches.
bool Jousyu_Filter_Touttatu(busho_span generals, siro_view castles, bool first_only) {
    if (generals[0] == BUSHO_NONE)
        return false;
    // The first general's house is used to test reach for every general.
    const int8_t house = busho_table[generals[0]].house;
    std::array<int8_t, SIRO_MAX> memo;
    memo.fill(-1);
    bool any = false;
    Busyo_Keep(generals, [&](int16_t g) {
        // Once one general reaches under first_only, the rest are kept without a test.
        if (first_only && any)
            return true;
        const int16_t at = Busyo_Genzaiti_Raw(g);
        // A general with no current castle is dropped; memo 0 marks a castle already found
        // unreachable.
        if (at == SIRO_NONE || memo[at] == 0)
            return false;
        if (Siro_Touttatu_Check(house, at, castles) != 1) {
            memo[at] = 0;
            return false;
        }
        any = true;
        return true;
    });
    return any;
}

}  // namespace

bool Jinji_Sumi_Check(int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    const uint8_t a = busho_table[general].acted;
    // Either of the two acted marks counts as having acted this turn.
    return a == JINJI_SUMI || a == JINJI_SUMI_KOUDOU;
}

bool Jinji_Ketuen(int16_t general) {
    return Busho_Id_Valid(general) && busho_table[general].army_leader == 1;
}

void Jinji_Busyo_Check(int8_t house, busho_span list, int n) {
    std::ranges::fill(list, BUSHO_NONE);
    // The list is cleared first, so a bad house or a command number outside the range leaves it
    // empty.
    if (!Daimyouk_Check(house, "Jinji_Busyo_Check") || n < JINJI_FIRST || n > JINJI_LAST)
        return;
    const int16_t head = daimyouk_table[house].head;
    int count = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        // The common tests; only a general who passes all of them reaches the command's own test.
        if (b.house != house || Busyo_IsKatudou(g) != 1 || Jinji_Sumi_Check(g) ||
            Busyo_TozamaSyozoku_Check(g) == 1)
            continue;
        if (Meirei_Jouken(n, house, head, g))
            list[count++] = g;
    }
}

int Jinji_Juusin_Check(int16_t general) {
    if (!Busho_Check(general, "Jinji_Juusin_Check"))
        return 0;
    if (Daimyouk_Yotugi_Check(sys_joutai.acting_house, general) == 1)
        return 1;
    const busho& b = busho_table[general];
    // The heir always counts; otherwise rank 9 or more is needed, or 7 or more with the
    // army_leader mark.
    return b.rank >= (b.army_leader == 1 ? 7 : 9) ? 1 : 0;
}

int Jinji_SiroJougen_Get(int16_t general) {
    if (!Busho_Check(general, "Jinji_SiroJougen_Get"))
        return 0;
    // The heir and a sitting governor have no cap.
    if (Daimyouk_Yotugi_Check(sys_joutai.acting_house, general) == 1 || Busyo_Taisyu_Check(general) == 1)
        return JINJI_JOUGEN_NASI;
    // The bands sit one step lower for a general of the in-law mark.
    const busho& b = busho_table[general];
    // Example: rank 7 with the mark gives r = 8 and a cap of 3; without the mark, r = 7 and a cap
    // of 2.
    const int r = b.rank + (b.army_leader == 1 ? 1 : 0);
    if (r >= 10)
        return JINJI_JOUGEN_NASI;
    if (r >= 8)
        return 3;
    if (r >= 6)
        return 2;
    if (r >= 4)
        return 1;
    return 0;
}

int Jinji_JousyuSikaku_Check(int16_t general) {
    const int cap = Jinji_SiroJougen_Get(general);
    if (cap == JINJI_JOUGEN_NASI)
        return 1;
    if (cap == 0)
        return 0;
    // The cap less the castles he already lords must stay positive: cap 1 with one castle gives 0.
    return cap - Siro_Kazu_Calc(SYUUKEI_JOUSYU, general) > 0 ? 1 : 0;
}

int16_t Jinji_JousyuNasiSiro_List(int8_t house, siro_span list) {
    std::ranges::fill(list, SIRO_NONE);
    if (!Daimyouk_Check(house, "Jinji_JousyuNasiSiro_List"))
        return 0;
    const daimyouk& d = daimyouk_table[house];
    int16_t count = 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        // The house's castles with no siege fort, not abandoned, held directly by the head, in no
        // group, and not the main castle.
        if (s.house == house && s.siege_fort_house == DAIMYOUK_NONE && s.abandoned == 0 && s.lord == d.head &&
            s.group == BUSHOG_NONE && c != d.main_castle)
            list[count++] = c;
    }
    return count;
}

uint8_t Jinji_TaisyuKuni_List(int8_t house, kuni_span list) {
    std::ranges::fill(list, LIST8_AKI);
    if (!Daimyouk_Check(house, "Jinji_TaisyuKuni_List"))
        return 0;
    const int8_t home = Daimyouk_HonjouKuni_Get(house);
    uint8_t count = 0;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        const kuni& k = kuni_table[p];
        // Provinces dominated by the house, other than the main castle's province, without a
        // governor and with at least one castle held directly.
        if (k.dominant_house == house && p != home && k.governor == BUSHO_NONE &&
            Kuni_SiroKazu_Calc(SYUUKEI_TYOKKATU, house, p) != 0)
            list[count++] = static_cast<uint8_t>(p);
    }
    return count;
}

int Jinji_KyojouKouho_Check(int16_t general) {
    if (!Busho_Check(general, "Jinji_KyojouKouho_Check"))
        return 0;
    const int16_t residence = busho_table[general].residence;
    // A residence with a siege-fort house set rules out any move.
    if (Siro_Id_Valid(residence) && siro_table[residence].siege_fort_house != DAIMYOUK_NONE)
        return 0;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const siro& s = siro_table[c];
        if (c != residence && s.lord == general && s.siege_fort_house == DAIMYOUK_NONE)
            return 1;
    }
    return 0;
}

int Jinji_KansyokuSikaku_Check(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Jinji_KansyokuSikaku_Check") ||
        !Busho_Check(general, "Jinji_KansyokuSikaku_Check"))
        return 0;
    const int16_t head = daimyouk_table[house].head;
    if (!Busho_Id_Valid(head))
        return 0;
    const uint8_t head_class = Kaikyuu(busho_table[head].court_title);
    // The head must have a class, and not KAIKYUU_KAI, so that a class below his is left to offer.
    if (head_class == KAIKYUU_NONE || head_class == KAIKYUU_KAI)
        return 0;
    const int8_t t = busho_table[general].court_title;
    uint8_t next = KAIKYUU_KAI;
    if (t != KANS_NONE) {
        const uint8_t c = Kaikyuu(t);
        // His next class must stay below the head's: with head 13, a general of class 15 passes
        // (next 14) and one of class 14 fails.
        if (c == KAIKYUU_NONE || c <= KAIKYUU_JOUI || c <= head_class + 1)
            return 0;
        next = static_cast<uint8_t>(c - 1);
    }
    // Only the price of the first title of the next class is tested against the money.
    const int8_t first = Kansyoku_Kaikyuu_Find(next);
    if (!Kans_Id_Valid(first))
        return 0;
    return static_cast<uint32_t>(kans_table[first].price) <= Kane(house) ? 1 : 0;
}

// ---- Followers ----

int16_t Jinji_YorikiKouho_List(int mode, int8_t house, busho_span list) {
    std::ranges::fill(list, BUSHO_NONE);
    if (!Daimyouk_Check(house, "Jinji_YorikiKouho_List"))
        return 0;
    const uint32_t money = Kane(house);
    int16_t count = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.house != house || Jinji_Sumi_Check(g) || Busyo_IsKatudou(g) != 1 ||
            Busyo_TozamaSyozoku_Check(g) == 1)
            continue;
        bool ok = false;
        if (mode == JINJI_YORIKI_TUKERU) {
            // A group of state BUSHOG_LORD blocks attaching.
            const bool lord_group = Bushog_Id_Valid(b.group) && bushog_table[b.group].state == BUSHOG_LORD;
            ok = b.mibun == MIBUN_SAMURAI && b.attached_to == BUSHO_NONE && b.illness == 0 &&
                 (b.group == BUSHOG_NONE || (Bushog_Id_Valid(b.group) && !lord_group)) &&
                 Jinji_YorikiCost_Get(g) <= money;
        } else if (mode == JINJI_YORIOYA) {
            const int16_t at = Busyo_Genzaiti_Raw(g);
            // A superior needs a residence and a current castle with no siege-fort house set.
            ok = b.residence != SIRO_NONE && at != SIRO_NONE &&
                 siro_table[at].siege_fort_house == DAIMYOUK_NONE;
        }
        if (ok)
            list[count++] = g;
    }
    return count;
}

uint32_t Jinji_YorikiCost_Get(int16_t general) {
    if (!Busho_Check(general, "Jinji_YorikiCost_Get"))
        return 0;
    // A tenth of the stipend, truncated: 1234 costs 123.
    return static_cast<uint32_t>(busho_table[general].stipend) / 10;
}

int Jinji_YorikiHiyou_Check(int8_t house, std::span<const int16_t> list) {
    const uint32_t money = Kane(house);
    for (int16_t g : list) {
        if (g == BUSHO_NONE)
            break;
        if (Busho_Id_Valid(g) && Jinji_YorikiCost_Get(g) <= money)
            return 1;
    }
    return 0;
}

int Jinji_YorikiKaijoHiyou_Check(int8_t house, busho_view list) {
    // Answers 1 as soon as any general of the list has an affordable follower.
    for (int i = 0; i < BUSHO_MAX && list[i] != BUSHO_NONE; ++i) {
        if (!Busho_Id_Valid(list[i]))
            continue;
        std::array<int16_t, BUSHO_ATTACHED_MAX> copy;
        std::ranges::copy(busho_table[list[i]].attached, copy.begin());
        if (Jinji_YorikiHiyou_Check(house, copy) == 1)
            return 1;
    }
    return 0;
}

void Jinji_YorioyaKouho_Filter(int8_t house, busho_span list) {
    Busyo_Keep(list, [house](int16_t g) {
        if (!Busho_Id_Valid(g))
            return false;
        const busho& b = busho_table[g];
        // A superior with no followers yet passes; otherwise at least one follower must be
        // affordable.
        return b.attached[0] == BUSHO_NONE || Jinji_YorikiHiyou_Check(house, b.attached) == 1;
    });
}

// ---- Castle filters ----

void Jinji_JousyuKouho_Filter(busho_span generals, siro_view castles) {
    // With no castle there is no kokudaka to measure against: nobody qualifies.
    if (castles[0] == SIRO_NONE) {
        std::ranges::fill(generals, BUSHO_NONE);
        return;
    }
    Jousyu_Filter_Mae(generals, castles);
    Jousyu_Filter_Touttatu(generals, castles, false);
}

bool Jinji_JousyuKouho_Exists(busho_span generals, siro_view castles) {
    // An empty list of castles or of generals answers false; otherwise the generals list is
    // filtered in place as a side effect.
    if (castles[0] == SIRO_NONE || generals[0] == BUSHO_NONE)
        return false;
    Jousyu_Filter_Mae(generals, castles);
    return Jousyu_Filter_Touttatu(generals, castles, true);
}

void Jinji_SiroKokudaka_Filter(int16_t general, siro_span castles) {
    // A general whose mibun is not MIBUN_SAMURAI leaves the castles unchanged.
    if (!Busho_Check(general, "Jinji_SiroKokudaka_Filter") || busho_table[general].mibun != MIBUN_SAMURAI)
        return;
    const uint32_t stipend = static_cast<uint32_t>(busho_table[general].stipend);
    int count = 0;
    for (int i = 0; i < SIRO_MAX && castles[i] != SIRO_NONE; ++i) {
        const int16_t c = castles[i];
        // A castle's kokudaka must be strictly above the stipend.
        if (Siro_Check(c, "Jinji_SiroKokudaka_Filter") &&
            static_cast<uint32_t>(siro_table[c].kokudaka) > stipend)
            castles[count++] = c;
    }
    std::fill(castles.begin() + count, castles.end(), SIRO_NONE);
}

void Jinji_SiroTouttatu_Filter(int16_t general, siro_span castles) {
    if (!Busho_Check(general, "Jinji_SiroTouttatu_Filter"))
        return;
    int16_t reach[SIRO_LIST_MAX];
    std::ranges::fill(reach, SIRO_NONE);
    const int8_t house = busho_table[general].house;
    const int16_t at = Busyo_Genzaiti_Raw(general);
    if (Daimyouk_Id_Valid(house) && at != SIRO_NONE)
        Siro_Touttatu_List(house, at, reach, 3);
    // Filters the castles against reach in LIST_FILTER_KYOUTUU mode; reach stays all -1 when the
    // house is bad or the general has no current castle.
    List_Filter(castles.data(), reach, SIRO_LIST_MAX, LIST_FILTER_KYOUTUU);
}
