// Ability totals, ages and posts of generals, and the measures of houses and groups built on them.
#include "data/syuukei_busho.h"

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/fixed_ids.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "data/busho_rules.h"
#include "data/id_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"

namespace {

// The greatest effective ability of the kind over a general list (up to -1); 0 for none.
uint8_t List_Max_Ability(const int16_t* list, int16_t n, nouryoku_kind2 kind) {
    uint8_t best = 0;
    // The walk stops at n entries or at the first BUSHO_NONE, whichever comes first.
    for (int16_t i = 0; i < n && list[i] != BUSHO_NONE; ++i) {
        const uint8_t v = Busyo_Nouryoku_Kouka(list[i], kind);
        if (v > best)
            best = v;
    }
    return best;
}

}  // namespace

uint16_t Busyo_NouryokuGoukei_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_NouryokuGoukei_Get"))
        return 0;
    // Example: abilities 80, 70, 60 and 50 with rank 3 give 263.
    return static_cast<uint16_t>(Busyo_Nouryoku_Kouka(general, NOURYOKU2_BUYUU) +
                                 Busyo_Nouryoku_Kouka(general, NOURYOKU2_TOUSOTU) +
                                 Busyo_Nouryoku_Kouka(general, NOURYOKU2_TIBOU) +
                                 Busyo_Nouryoku_Kouka(general, NOURYOKU2_SEIJI) + busho_table[general].rank);
}

uint16_t Busyo_GunjiNouryoku_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_GunjiNouryoku_Get"))
        return 0;
    // Politics is left out. The three parts come from Busyo_NouryokuYoriki_Get2, not from
    // Busyo_Nouryoku_Kouka.
    return static_cast<uint16_t>(Busyo_NouryokuYoriki_Get2(general, NOURYOKU2_BUYUU) +
                                 Busyo_NouryokuYoriki_Get2(general, NOURYOKU2_TOUSOTU) +
                                 Busyo_NouryokuYoriki_Get2(general, NOURYOKU2_TIBOU));
}

uint16_t Busyo_NouryokuHyouka_Get(int16_t general) {
    if (!Busho_Check(general, "Busyo_NouryokuHyouka_Get"))
        return 0;
    // Example: valour 80, leadership 70, strategy 60 and politics 50 give 80 + 260 + 150 = 490.
    return static_cast<uint16_t>(Busyo_Nouryoku_Kouka(general, NOURYOKU2_BUYUU) +
                                 2 * (Busyo_Nouryoku_Kouka(general, NOURYOKU2_TOUSOTU) +
                                      Busyo_Nouryoku_Kouka(general, NOURYOKU2_TIBOU)) +
                                 3 * Busyo_Nouryoku_Kouka(general, NOURYOKU2_SEIJI));
}

uint8_t Busyo_Nenrei_Get(int16_t general) {
    // A bad id is reported and given the lowest age, 1.
    if (!Busho_Check(general, "Busyo_Nenrei_Get"))
        return 1;
    // The birth year counts as age 1. Year 1560 with birth 1540 gives 21. A birth after the
    // current year gives 1.
    const int age = static_cast<int>(sys.year) - busho_table[general].birth_year + 1;
    if (age < 1)
        return 1;
    return static_cast<uint8_t>(age > 99 ? 99 : age);
}

uint8_t Daimyouk_Aki_Find() {
    // Slots 99 to 101 (the rebels' slot, the shogun's house and the temple sect) are never free.
    for (int h = 0; h <= DAIMYOUK_AKI_LAST; ++h) {
        // A slot marked extinct == 1 can be reused. The first such slot is returned, or 255 when
        // none is found.
        if (daimyouk_table[h].extinct == 1)
            return static_cast<uint8_t>(h);
    }
    return 255;
}

int16_t Bushog_Aki_Find() {
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        // The first group with free == 1 is returned, or BUSHOG_NONE when every group is taken.
        if (bushog_table[g].free == 1)
            return g;
    }
    return BUSHOG_NONE;
}

uint8_t Daimyouk_SiroKazu_Check(int8_t house) {
    uint8_t n = 0;
    // Counting stops at 2 because Daimyouk_Kakaku_Check only asks whether the house holds two
    // castles.
    for (int c = 0; c < SIRO_MAX && n < 2; ++c) {
        if (siro_table[c].house == house)
            ++n;
    }
    return n;
}

uint8_t Bushog_SiroKazu_Check(int16_t group) {
    uint8_t n = 0;
    for (int c = 0; c < SIRO_MAX && n < 2; ++c) {
        if (siro_table[c].group == group)
            ++n;
    }
    return n;
}

int Daimyouk_Kuni_Exists(int8_t house) {
    for (const kuni& k : kuni_table) {
        if (k.dominant_house == house)
            return 1;
    }
    return 0;
}

int16_t Daimyouk_Saikyou_Busyo_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Saikyou_Busyo_Get"))
        return BUSHO_NONE;
    const daimyouk& d = daimyouk_table[house];
    // The head starts as the best. A bad head is reported, and then an heir must beat a total of
    // 0. An heir whose total is 0 is not taken, and -1 comes back.
    int16_t best = d.head;
    uint32_t best_total = 0;
    if (Busho_Set_Check(d.head, "Daimyouk_Saikyou_Busyo_Get"))
        best_total = Busyo_NouryokuGoukei_Get(d.head);
    else
        best = BUSHO_NONE;
    for (int16_t heir : d.heirs) {
        if (heir == BUSHO_NONE)
            break;
        // A bad heir is reported and skipped. The walk goes on to the first -1.
        if (!Busho_Check(heir, "Daimyouk_Saikyou_Busyo_Get"))
            continue;
        const uint32_t total = Busyo_NouryokuGoukei_Get(heir);
        if (total > best_total) {
            best = heir;
            best_total = total;
        }
    }
    return best;
}

uint8_t Daimyouk_TibouMax_Get(int8_t house, int16_t excluded) {
    int16_t list[BUSHO_LIST_MAX];
    Daimyouk_BusyoList_Make(house, list);
    // The excluded general is taken out of the list before the greatest strategy is sought.
    if (excluded != BUSHO_NONE)
        List_Sakujo(list, excluded, BUSHO_LIST_MAX);
    // An empty list has no ablest general: 0, not a stale row of the ranking.
    return List_Max_Ability(list, BUSHO_LIST_MAX, NOURYOKU2_TIBOU);
}

uint8_t Siro_BuyuuMax_Get(int16_t general) {
    // A general who stands nowhere has nobody beside him; he is not taken to stand at castle 0.
    const int16_t castle = Busyo_Genzaiti_Raw(general);
    if (castle == SIRO_NONE)
        return 0;
    int16_t list[BUSHO_LIST_MAX];
    Siro_BusyoList_Make(castle, list);
    // The general himself is removed, so only the others at his castle count.
    List_Sakujo(list, general, BUSHO_LIST_MAX);
    return List_Max_Ability(list, BUSHO_LIST_MAX, NOURYOKU2_BUYUU);
}

uint8_t Siro_Buyuu2nd_Get(int16_t general) {
    const int16_t castle = Busyo_Genzaiti_Raw(general);
    if (castle == SIRO_NONE)
        return 0;
    int16_t list[BUSHO_LIST_MAX];
    Siro_BusyoList_Make(castle, list);
    List_Sakujo(list, general, BUSHO_LIST_MAX);
    // Two who are equally brave are the best and the second best alike.
    uint8_t best = 0;
    uint8_t second = 0;
    // Example: valours 70, 90 and 80 leave best 90 and second 80.
    for (int16_t i = 0; i < BUSHO_LIST_MAX && list[i] != BUSHO_NONE; ++i) {
        const uint8_t v = Busyo_Nouryoku_Kouka(list[i], NOURYOKU2_BUYUU);
        if (v > best) {
            second = best;
            best = v;
        } else if (v > second) {
            second = v;
        }
    }
    return second;
}

uint8_t Daimyouk_HonjouBuyuuMax_Get(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_HonjouBuyuuMax_Get"))
        return 0;
    const int16_t main_castle = daimyouk_table[house].main_castle;
    if (!Siro_Set_Check(main_castle, "Daimyouk_HonjouBuyuuMax_Get"))
        return 0;
    int16_t list[BUSHO_LIST_MAX];
    Siro_BusyoList_Make(main_castle, list);
    uint8_t best = 0;
    for (int16_t i = 0; i < BUSHO_LIST_MAX && list[i] != BUSHO_NONE; ++i) {
        // Generals for whom Daimyouk_Yotugi_Check holds are skipped, so the others at the main
        // castle give the greatest valour.
        if (Daimyouk_Yotugi_Check(house, list[i]))
            continue;
        const uint8_t v = Busyo_Nouryoku_Kouka(list[i], NOURYOKU2_BUYUU);
        if (v > best)
            best = v;
    }
    return best;
}

uint8_t Daimyouk_Top_Get() {
    uint8_t houses[DAIMYOUK_LIST_MAX];
    const uint8_t n = Daimyouk_KatudouList_Make(houses);
    uint8_t top = 255;
    uint32_t top_value = 0;
    // The loop is bounded both by the count returned and by the buffer's size.
    for (uint8_t i = 0; i < n && i < DAIMYOUK_LIST_MAX; ++i) {
        const uint32_t v = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, houses[i]);
        // The list is ascending, so a tie keeps the lower house.
        if (top == 255 || v > top_value) {
            top = houses[i];
            top_value = v;
        }
    }
    return top;
}

int16_t Bushog_Saidai_Find(bushog_view groups) {
    int16_t best = BUSHOG_NONE;
    uint32_t best_value = 0;
    for (const int16_t group : groups) {
        if (group == BUSHOG_NONE)
            break;
        const uint32_t v = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, group);
        // The first group in the view wins at value 0, and on a tie the earlier group is kept. The
        // first BUSHOG_NONE ends the view.
        if (best == BUSHOG_NONE || v > best_value) {
            best = group;
            best_value = v;
        }
    }
    return best;
}

uint8_t Busyo_Taisyu_Check(int16_t general) {
    // An inactive general gives 255 before any province is scanned.
    if (!Busyo_IsKatudou(general))
        return 255;
    for (const kuni& k : kuni_table) {
        if (k.governor == general)
            return 1;
    }
    return 0;
}

int Busyo_Jousyu_Check(int16_t general) {
    return Siro_Jousyu_Check(general);
}

uint8_t Busyo_Yakusyoku_Get(int16_t general) {
    // Any nonzero result, 255 for an inactive general included, yields 2.
    if (Busyo_Taisyu_Check(general) != 0)
        return 2;
    return Busyo_Jousyu_Check(general) ? 3 : 4;
}

uint8_t Busyo_Tousyu_Check(int16_t general) {
    if (!Busho_Check(general, "Busyo_Tousyu_Check"))
        return 0;
    const busho& b = busho_table[general];
    // A general in no group is measured against his house's head and heirs. One in a group is
    // measured against its leader and members.
    if (b.group == BUSHOG_NONE) {
        if (!Daimyouk_Set_Check(b.house, "Busyo_Tousyu_Check"))
            return 0;
        if (daimyouk_table[b.house].head == general)
            return 1;
        return Daimyouk_Yotugi_Check(b.house, general) ? 2 : 0;
    }
    if (!Bushog_Check(b.group, "Busyo_Tousyu_Check"))
        return 0;
    if (bushog_table[b.group].leader == general)
        return 1;
    return Bushog_Member_Check(b.group, general) ? 2 : 0;
}

int8_t Siro_Kuni_Get2(int16_t castle) {
    return Siro_Kuni_Get(castle);
}

int8_t Daimyouk_Kakaku_Check(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Kakaku_Check"))
        return 0;
    // k is the house's kokudaka in thousands, rounded down.
    const uint32_t k = Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, house) / 1000;
    const bool top = Daimyouk_Top_Get() == static_cast<uint8_t>(house);
    const bool p = Daimyouk_Kuni_Exists(house) != 0;
    const uint8_t c = Daimyouk_SiroKazu_Check(house);
    const uint8_t r = daimyouk_table[house].rank;
    uint8_t wanted;
    // The first rule that holds, from the top down, sets the wanted rank. Example: kokudaka
    // 120,000 gives k = 120. If the house is not at the top, the rule k >= 100 gives 4, so a house
    // of rank 2 returns 1.
    if (k >= 1000 && top && kuni_table[KUNI_SYUTO].dominant_house == house)
        wanted = 6;
    else if (k >= 500 && top)
        wanted = 5;
    else if (k >= 100 || r >= 4)
        wanted = 4;
    else if ((k >= 50 && p) || r >= 3)
        wanted = 3;
    else if (k >= 30 || p || r >= 2)
        wanted = 2;
    else if (k >= 10 || c == 2 || r >= 1)
        wanted = 1;
    else
        wanted = 0;
    if (wanted == r)
        return 0;
    return wanted > r ? 1 : -1;
}
