/*
 * Works out the house-diplomacy menu of the acting house. Gaikou_DaimyoukMenu_Set first stores the
 * approachable houses in gaikou_sagyou.taisyou, then lights or greys each submenu by testing its
 * items; with a submenu already open it writes only that submenu's items. An item's test passes
 * through Koumoku_Test, which checks the house, its leader, the cost, the targets of the item's
 * relation kind and the envoys before a final reach test. The target lists read the stored
 * approachable list, so that list must be built before the item tests can give current answers.
 * The tests write the target house and costs into the work records as they run.
 */
#include "commands/gaikou_menu.h"

#include <algorithm>
#include <array>

#include "commands/gaikou_internal.h"
#include "commands/gaikou_jikkou.h"
#include "commands/gaikou_list.h"
#include "commands/kunigae.h"
#include "commands/meirei_hiyou.h"
#include "core/busho.h"
#include "core/daimyouk.h"
#include "core/gaikou_sagyou.h"
#include "core/id_check.h"
#include "core/siji_sagyou.h"
#include "core/siji_sentaku.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/syuukei.h"

namespace {

// The nine submenus, by their byte offset 9 to 17: the relation kind of the targets and the items.
struct submenu_def {
    // The relation the acting house must hold toward some house for Gaikou_MenuKankei_Check to
    // light the submenu.
    int8_t kind;
    // First and last item numbers, both inclusive. The open submenu's items go to the offsets
    // starting at GAIKOU_KOUMOKU_OFFSET in this order, so the widest range, items 8 to 13, fills
    // offsets 19 to 24.
    int first;
    int last;
};
// Indexed by the submenu offset minus 9. Offset 9 is the war submenu with items 1 and 2; offset 17
// is the last one, with items 33 and 34.
constexpr submenu_def kSubmenu[GAIKOU_SUBMENU_LAST - GAIKOU_SUBMENU_FIRST + 1] = {
    {KANKEI_KOUSEN, 1, 2},   {KANKEI_NASI, 3, 7},      {KANKEI_FUSEN, 8, 13},
    {KANKEI_DOUMEI, 14, 18}, {KANKEI_MEISYU, 19, 21},  {KANKEI_JUUZOKU, 22, 25},
    {KANKEI_SINJUU, 26, 29}, {KANKEI_SYUSUJI, 30, 32}, {GAIKOU_KANKEI_TASYA, 33, 34},
};

bool Submenu_Valid(int submenu) {
    return submenu >= GAIKOU_SUBMENU_FIRST && submenu <= GAIKOU_SUBMENU_LAST;
}

const submenu_def& Submenu(int submenu) {
    return kSubmenu[submenu - GAIKOU_SUBMENU_FIRST];
}

// Converts a byte offset within siji_sentaku_rec into an index of item_state. That lets the
// callers pass the record-wide offsets 9 to 17 and 19 onward directly.
int8_t& Menu_Byte(int offset) {
    return siji_sentaku.item_state[offset - static_cast<int>(offsetof(siji_sentaku_rec, item_state))];
}

// A house counts only if the last Gaikou_DaimyoukTaisyou_List build stored it in
// gaikou_sagyou.taisyou. An open submenu reuses that stored list and does not rebuild it.
bool Approachable(uint8_t house) {
    return List8_Kensaku(gaikou_sagyou.taisyou, static_cast<int8_t>(house), DAIMYOUK_LIST_MAX) == 1;
}

// Siro_KatiGoukei_Calc takes the kind first and the house second.
uint32_t Kati(int8_t house, int kind) {
    return Siro_KatiGoukei_Calc(kind, house);
}

// The last step of an availability test.
enum class Saigo { kTaisyouSisya, kTouchaku, kKunigae };

// The steps every availability test runs, stopping at the first that fails.
int Koumoku_Test(int number, int kind, bool no_leader, bool money, Saigo last) {
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_DaimyoukKoumoku_Check"))
        return 0;
    // Items tested with no_leader stay greyed while the acting house follows a leader.
    if (no_leader && Gaikou_Meisyu_Get(a) != DAIMYOUK_NONE)
        return 0;
    // The cost must be written before the CP and money checks below, because they read it from the
    // work records.
    Gaikou_DaimyoukCost_Set(number);
    // A general peace's CP depends on its target and is tested with each target.
    if (number != GAIKOU_SOUWAGI && !Meirei_Cp_Check(a))
        return 0;
    if (money && !Meirei_Kane_Check(a))
        return 0;
    // The approachable houses that hold the item's relation kind. The list stays empty when the
    // kind is out of range.
    std::array<uint8_t, DAIMYOUK_LIST_MAX> targets;
    Gaikou_KankeiTaisyou_List(a, targets, kind);
    if (targets[0] == LIST8_AKI)
        return 0;
    std::array<int16_t, BUSHO_MAX> envoys;
    Gaikou_TaisyouList_Make(a, envoys);
    if (envoys[0] == BUSHO_NONE)
        return 0;
    // kTaisyouSisya also applies each target's own condition. kTouchaku needs only an envoy's
    // reach. kKunigae hands the decision to the fief-change test.
    switch (last) {
        case Saigo::kTaisyouSisya:
            return Gaikou_TaisyouSisya_Check(a, targets, envoys, number);
        case Saigo::kTouchaku:
            return Gaikou_TaisyouSisya_Check2(a, targets, envoys);
        case Saigo::kKunigae:
            return Gaikou_KunigaeTaisyou_Check(a, targets, envoys);
    }
    return 0;
}

// The owners of the castles of a range [first, end) marked in the set.
void Owners_Mark(int16_t first, int16_t end, std::array<bool, DAIMYOUK_MAX>& set) {
    // Clamps the region's range to the castle table, so a negative first or an end beyond SIRO_MAX
    // reads no row outside it.
    for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c) {
        if (Daimyouk_Id_Valid(siro_table[c].house))
            set[siro_table[c].house] = true;
    }
}

// The houses a house of rank 0 to 2 reaches by its neighbourhood tests, each test worked out once
// for every house: castles in or next to its provinces; joined by a road to one of its castles;
// in a region of division 2 where it owns castles.
struct kinrin_sets {
    // Houses owning a castle in a province of the house's surrounding list.
    std::array<bool, DAIMYOUK_MAX> kuni{};
    // Houses owning a castle joined by a road link to one of the house's castles. Filled only at
    // RANK_KOKUJIN and above.
    std::array<bool, DAIMYOUK_MAX> rinsetu{};
    // Owners of castles in the house's regions of division 2. Filled only at RANK_SYUGODAI and
    // above.
    std::array<bool, DAIMYOUK_MAX> tihou{};
};
kinrin_sets Kinrin_Make(int8_t a, uint8_t rank) {
    kinrin_sets k;
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Daimyouk_SyuuhenKuni_List(a, provinces);
    std::array<bool, KUNI_MAX> near{};
    // The province list ends at the first LIST8_AKI. The p < KUNI_MAX guard keeps other values
    // from indexing near.
    for (uint8_t p : provinces) {
        if (p == LIST8_AKI)
            break;
        if (p < KUNI_MAX)
            near[p] = true;
    }
    for (const siro& s : siro_table) {
        if (Daimyouk_Id_Valid(s.house) && Kuni_Id_Valid(s.province) && near[s.province])
            k.kuni[s.house] = true;
    }
    if (rank >= RANK_KOKUJIN) {
        for (const siro& s : siro_table) {
            if (s.house != a)
                continue;
            // Each castle's link list ends at the first SIRO_NONE.
            for (const siro_rinsetu& l : s.rinsetu) {
                if (l.neighbour == SIRO_NONE)
                    break;
                if (Siro_Check(l.neighbour, "Gaikou_DaimyoukTaisyou_List") &&
                    Daimyouk_Id_Valid(siro_table[l.neighbour].house))
                    k.rinsetu[siro_table[l.neighbour].house] = true;
            }
        }
    }
    if (rank >= RANK_SYUGODAI) {
        std::array<uint8_t, TIHOU_LIST_MAX> regions;
        Daimyouk_TihouList_Make(a, 2, regions);
        for (uint8_t r : regions) {
            if (r == LIST8_AKI)
                break;
            int16_t first;
            int16_t end;
            Tihou_SiroRange_Get(r, 2, &first, &end);
            Owners_Mark(first, end, k.tihou);
        }
    }
    return k;
}

}  // namespace

// ---- The menu ----

void Gaikou_DaimyoukMenu_Set() {
    // When a submenu is open, the approachable list and the submenu states are left as they are.
    const int open = Gaikou_HirakiMenu_Get();
    if (open != -1) {
        Gaikou_MenuKoumoku_Set(open);
        return;
    }
    // This list must be built before Gaikou_SubMenu_Set, because every item test reads it through
    // Approachable.
    Gaikou_DaimyoukTaisyou_List(sys_joutai.acting_house, gaikou_sagyou.taisyou);
    Gaikou_SubMenu_Set();
}

int Gaikou_HirakiMenu_Get() {
    for (int m = GAIKOU_SUBMENU_FIRST; m <= GAIKOU_SUBMENU_LAST; ++m) {
        // If several submenu bytes read 1, the lowest offset wins.
        if (Menu_Byte(m) == 1)
            return m;
    }
    return -1;
}

int Gaikou_MenuKankei_Check(int submenu) {
    if (!Submenu_Valid(submenu))
        return 0;
    // The last submenu answers 1 before the acting house is even checked.
    if (submenu == GAIKOU_SUBMENU_LAST)
        return 1;
    const int8_t a = sys_joutai.acting_house;
    if (!Daimyouk_Check(a, "Gaikou_MenuKankei_Check"))
        return 0;
    return Daimyouk_Kankei_Find(a, Submenu(submenu).kind) != LIST8_AKI ? 1 : 0;
}

void Gaikou_SubMenu_Set() {
    for (int m = GAIKOU_SUBMENU_FIRST; m <= GAIKOU_SUBMENU_LAST; ++m) {
        // A submenu stays greyed unless at least one of its items passes.
        int8_t state = MENU_FUKANOU;
        if (Gaikou_MenuKankei_Check(m) == 1) {
            // Every item is tested, so each test leaves the work records as the menu always has.
            for (int item = Submenu(m).first; item <= Submenu(m).last; ++item) {
                if (Gaikou_DaimyoukKoumoku_Check(item) == 1)
                    state = MENU_KANOU;
            }
        }
        Menu_Byte(m) = state;
    }
}

void Gaikou_MenuKoumoku_Set(int submenu) {
    if (!Submenu_Valid(submenu))
        return;
    // Worked out once per call. Because of the && below, a submenu without the relation greys
    // every item without running any item test.
    const bool kankei = Gaikou_MenuKankei_Check(submenu) == 1;
    const submenu_def& d = Submenu(submenu);
    for (int item = d.first; item <= d.last; ++item) {
        const bool ok = kankei && Gaikou_DaimyoukKoumoku_Check(item) == 1;
        // Example for submenu offset 11 (items 8 to 13): item 8 goes to offset 19 and item 13 to
        // offset 24.
        Menu_Byte(GAIKOU_KOUMOKU_OFFSET + item - d.first) = ok ? MENU_KANOU : MENU_FUKANOU;
    }
}

// ---- Approachable houses and targets ----

void Gaikou_DaimyoukTaisyou_List(int8_t house, daimyouk_span out) {
    // The list is cleared first, so an invalid house leaves it empty.
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Gaikou_DaimyoukTaisyou_List"))
        return;
    const uint8_t rank = daimyouk_table[house].rank;
    // Marks the houses already added, so a house taken as an ally is not added again as a
    // neighbour.
    std::array<bool, DAIMYOUK_MAX> listed{};
    size_t n = 0;
    const auto add = [&](int h) {
        listed[h] = true;
        out[n++] = static_cast<uint8_t>(h);
    };
    // From RANK_SYUGO upward, every house in play is approachable regardless of distance.
    if (rank >= RANK_SYUGO) {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (Daimyouk_InPlay(static_cast<int8_t>(h)))
                add(h);
        }
    } else {
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            const int8_t kind = Gaikou_Cell(house, static_cast<int8_t>(h)).kind;
            // Houses whose relation kind lies from KANKEI_DOUMEI to KANKEI_SYUSUJI in enum order
            // are listed first, ahead of the neighbours.
            if (kind >= KANKEI_DOUMEI && kind <= KANKEI_SYUSUJI && Daimyouk_InPlay(static_cast<int8_t>(h)))
                add(h);
        }
        const kinrin_sets k = Kinrin_Make(house, rank);
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (listed[h] || !Daimyouk_InPlay(static_cast<int8_t>(h)))
                continue;
            // The rank tests repeat the gating in Kinrin_Make, so a set counts only at the rank
            // that fills it.
            if (k.kuni[h] || (rank >= RANK_KOKUJIN && k.rinsetu[h]) || (rank >= RANK_SYUGODAI && k.tihou[h]))
                add(h);
        }
    }
    // The second pass keeps the order but drops the house itself, which the loops above add when
    // it is in play, and drops every house already approached this turn.
    std::array<uint8_t, DAIMYOUK_LIST_MAX> kept;
    kept.fill(LIST8_AKI);
    size_t m = 0;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t h = out[i];
        if (h != static_cast<uint8_t>(house) && daimyouk_table[h].keikaku.approached == 0)
            kept[m++] = h;
    }
    std::ranges::copy(kept, out.begin());
}

daimyouk_view Gaikou_TaisyouList_Get() {
    return gaikou_sagyou.taisyou;
}

void Gaikou_KankeiTaisyou_List(int8_t house, daimyouk_span out, int kind) {
    std::ranges::fill(out, LIST8_AKI);
    if (!Daimyouk_Check(house, "Gaikou_KankeiTaisyou_List"))
        return;
    if (kind < KANKEI_NASI || (kind > KANKEI_SYUSUJI && kind != GAIKOU_KANKEI_TASYA))
        return;
    size_t n = 0;
    for (int j = 0; j < DAIMYOUK_MAX; ++j) {
        const auto h = static_cast<int8_t>(j);
        // The shogunate, the temple house, the asking house itself and houses out of play are
        // never targets.
        if (j == DAIMYOUK_SYOUGUN || j == DAIMYOUK_JISYA || h == house || !Daimyouk_InPlay(h))
            continue;
        const int8_t cell = Gaikou_Cell(house, h).kind;
        bool take = false;
        // For kinds up to KANKEI_DOUMEI, a matching target must follow no leader; above it, any
        // holder is taken. Example: a war target that follows a leader is skipped.
        if (cell == kind)
            take = kind > KANKEI_DOUMEI || Gaikou_Meisyu_Get(h) == DAIMYOUK_NONE;
        else if (kind == GAIKOU_KANKEI_TASYA)
            take = cell == KANKEI_NASI && Gaikou_Meisyu_Get(h) != DAIMYOUK_NONE;
        // A target must also be in the stored approachable list.
        if (take && Approachable(static_cast<uint8_t>(j)))
            out[n++] = static_cast<uint8_t>(j);
    }
}

void Gaikou_KankeiTaisyou_Filter(int8_t house, daimyouk_span out, int kind, int number) {
    Gaikou_KankeiTaisyou_List(house, out, kind);
    Gaikou_TaisyouJouken_Filter(house, out, number);
}

int Gaikou_TaisyouJouken_Check(int8_t a, int8_t b, int number) {
    // The number is folded before any use. All the cases below compare against the folded value.
    Gaikou_CommandNo_Get(&number);
    if (!Gaikou_Pair_Check(a, b, "Gaikou_TaisyouJouken_Check"))
        return 0;
    // The target is written before the cost so the cost can depend on it. It stays written even
    // when a later test fails.
    siji_sagyou.target_house = b;
    Gaikou_DaimyoukCost_Set(number);
    if (!Meirei_Kane_Check(a))
        return 0;
    switch (number) {
        case GAIKOU_SOUWAGI:
            // General peace needs a or b to hold some alliance, and CP is tested only here, once
            // this target's cost is known.
            return (Daimyouk_Kankei_Find(a, KANKEI_DOUMEI) != LIST8_AKI ||
                    Daimyouk_Kankei_Find(b, KANKEI_DOUMEI) != LIST8_AKI) &&
                           Meirei_Cp_Check(a)
                       ? 1
                       : 0;
        case GAIKOU_SINJUU_YOUKYUU: {
            const uint32_t ta = Kati(a, SYUUKEI_HITOZAMA);
            const uint32_t tb = std::max<uint32_t>(1, Kati(b, SYUUKEI_HITOZAMA));
            // Uses integer division, and tb is at least 1. Example: ta 600 and tb 100 give 6,
            // which passes; ta 599 gives 5, which fails. So a needs at least six times b's total.
            return ta / tb > 5 ? 1 : 0;
        }
        case GAIKOU_MEISYU_HENKOU: {
            if (Daimyouk_Rinsetu_Check(a, b) != 1)
                return 0;
            const int8_t leader = Gaikou_Meisyu_Get(b);
            if (leader == DAIMYOUK_NONE)
                return 0;
            // a needs a strictly greater total than b's leader, with the leader's total raised to
            // at least 1, so an a with a total of 0 or 1 never passes.
            return Kati(a, SYUUKEI_DAIMYOUK) > std::max<uint32_t>(1, Kati(leader, SYUUKEI_DAIMYOUK)) ? 1 : 0;
        }
        case GAIKOU_KONIN:
            return Gaikou_Cell(a, b).marriage == 0 ? 1 : 0;
        case GAIKOU_JUUZOKU_YOUKYUU:
            return Daimyouk_Kasin_Exists(b) != 1 && Daimyouk_Rinsetu_Check(a, b) == 1 ? 1 : 0;
        case GAIKOU_HIJUUZOKU: {
            if (Daimyouk_Rinsetu_Check(a, b) != 1)
                return 0;
            const int8_t leader = Gaikou_Meisyu_Get(a);
            // A house with no leader of its own passes once it is a neighbour.
            if (leader == DAIMYOUK_NONE)
                return 1;
            const int8_t kind = Gaikou_Cell(leader, b).kind;
            // Otherwise a's leader must not be allied with b or under a non-aggression pact with
            // it.
            return kind != KANKEI_FUSEN && kind != KANKEI_DOUMEI ? 1 : 0;
        }
        default:
            return 1;
    }
}

void Gaikou_TaisyouJouken_Filter(int8_t house, daimyouk_span list, int number) {
    size_t n = 0;
    // Compacts the list in place, stopping at the first LIST8_AKI. Each check overwrites the
    // target house and cost, so the last house tested leaves its values behind.
    for (size_t i = 0; i < list.size() && list[i] != LIST8_AKI; ++i) {
        if (Gaikou_TaisyouJouken_Check(house, static_cast<int8_t>(list[i]), number) == 1)
            list[n++] = list[i];
    }
    std::fill(list.begin() + static_cast<std::ptrdiff_t>(n), list.end(), LIST8_AKI);
}

// ---- Availability ----

int Gaikou_DaimyoukKoumoku_Check(int item) {
    int number = item;
    Gaikou_CommandNo_Get(&number);
    // The relation kind comes from the item itself, not the folded number, so the kind-taking
    // tests work under whichever submenu holds the item.
    const int kind = Gaikou_MeireiKankei_Get(item);
    switch (number) {
        case GAIKOU_WAGI:
            return Gaikou_Wagi_Check();
        case GAIKOU_SOUWAGI:
            return Gaikou_SouWagi_Check();
        case GAIKOU_HUSEN:
            return Gaikou_Husen_Check();
        case GAIKOU_DOUMEI:
            return Gaikou_Doumei_Check();
        case GAIKOU_DOKURITU:
            return Gaikou_Dokuritu_Check();
        case GAIKOU_SINJUU_YOUKYUU:
            return Gaikou_SinjuuYoukyuu_Check();
        case GAIKOU_KUNIGAE:
            return Gaikou_Kunigae_Check();
        case GAIKOU_MEISYU_HENKOU:
            return Gaikou_MeisyuHenkou_Check();
        case GAIKOU_SISYA:
            return Gaikou_Sisya_Check(kind);
        case GAIKOU_KONIN:
            return Gaikou_Konin_Check(kind);
        case GAIKOU_DOUMEI_KAISYOU:
            return Gaikou_DoumeiKaisyou_Check(kind);
        case GAIKOU_JUUZOKU_YOUKYUU:
            return Gaikou_JuuzokuYoukyuu_Check(kind);
        case GAIKOU_HIJUUZOKU:
            return Gaikou_HiJuuzoku_Check(kind);
        case GAIKOU_JUUZOKU_KAISYOU:
            return Gaikou_JuuzokuKaisyou_Check(kind);
        default:
            return 0;
    }
}

int Gaikou_Wagi_Check() {
    return Koumoku_Test(GAIKOU_WAGI, KANKEI_KOUSEN, true, false, Saigo::kTaisyouSisya);
}
int Gaikou_SouWagi_Check() {
    return Koumoku_Test(GAIKOU_SOUWAGI, KANKEI_KOUSEN, true, false, Saigo::kTaisyouSisya);
}
int Gaikou_Husen_Check() {
    return Koumoku_Test(GAIKOU_HUSEN, KANKEI_NASI, true, false, Saigo::kTaisyouSisya);
}
int Gaikou_Doumei_Check() {
    return Koumoku_Test(GAIKOU_DOUMEI, KANKEI_FUSEN, true, false, Saigo::kTaisyouSisya);
}
// Independence, ending an alliance and ending vassalage are the items that test money up front and
// finish with the reach test alone, without the target's own condition.
int Gaikou_Dokuritu_Check() {
    return Koumoku_Test(GAIKOU_DOKURITU, KANKEI_MEISYU, false, true, Saigo::kTouchaku);
}
int Gaikou_SinjuuYoukyuu_Check() {
    return Koumoku_Test(GAIKOU_SINJUU_YOUKYUU, KANKEI_JUUZOKU, false, false, Saigo::kTaisyouSisya);
}
int Gaikou_Kunigae_Check() {
    return Koumoku_Test(GAIKOU_KUNIGAE, KANKEI_SINJUU, false, false, Saigo::kKunigae);
}
int Gaikou_MeisyuHenkou_Check() {
    return Koumoku_Test(GAIKOU_MEISYU_HENKOU, GAIKOU_KANKEI_TASYA, true, false, Saigo::kTaisyouSisya);
}
int Gaikou_Sisya_Check(int kind) {
    return Koumoku_Test(GAIKOU_SISYA, kind, false, false, Saigo::kTaisyouSisya);
}
int Gaikou_Konin_Check(int kind) {
    return Koumoku_Test(GAIKOU_KONIN, kind, false, false, Saigo::kTaisyouSisya);
}
int Gaikou_DoumeiKaisyou_Check(int kind) {
    return Koumoku_Test(GAIKOU_DOUMEI_KAISYOU, kind, false, true, Saigo::kTouchaku);
}
int Gaikou_JuuzokuYoukyuu_Check(int kind) {
    return Koumoku_Test(GAIKOU_JUUZOKU_YOUKYUU, kind, true, false, Saigo::kTaisyouSisya);
}
int Gaikou_HiJuuzoku_Check(int kind) {
    return Koumoku_Test(GAIKOU_HIJUUZOKU, kind, false, false, Saigo::kTaisyouSisya);
}
int Gaikou_JuuzokuKaisyou_Check(int kind) {
    return Koumoku_Test(GAIKOU_JUUZOKU_KAISYOU, kind, false, true, Saigo::kTouchaku);
}

int Gaikou_TaisyouSisya_Check(int8_t house, daimyouk_view targets, busho_view envoys, int number) {
    // The envoys' provinces are gathered before the empty-list check. An empty envoy list then
    // answers 0.
    const gaikou_sisya_kuni where = Gaikou_SisyaKuni_Make(envoys);
    if (envoys[0] == BUSHO_NONE)
        return 0;
    for (size_t i = 0; i < targets.size() && targets[i] != LIST8_AKI; ++i) {
        const auto b = static_cast<int8_t>(targets[i]);
        // Each call rewrites the target house and cost. On a 1 the records therefore hold the
        // first target that both passes its condition and is reached.
        if (Gaikou_TaisyouJouken_Check(house, b, number) != 1)
            continue;
        if (Gaikou_SisyaKuni_Touchaku(where, Gaikou_TouchakuKuni_Make(b)))
            return 1;
    }
    return 0;
}

int Gaikou_TaisyouSisya_Check2(int8_t /*house*/, daimyouk_view targets, busho_view envoys) {
    const gaikou_sisya_kuni where = Gaikou_SisyaKuni_Make(envoys);
    if (envoys[0] == BUSHO_NONE)
        return 0;
    for (size_t i = 0; i < targets.size() && targets[i] != LIST8_AKI; ++i) {
        const auto b = static_cast<int8_t>(targets[i]);
        if (Daimyouk_Check(b, "Gaikou_TaisyouSisya_Check2") &&
            Gaikou_SisyaKuni_Touchaku(where, Gaikou_TouchakuKuni_Make(b)))
            return 1;
    }
    return 0;
}

// ---- Neighbourhood ----

int Gaikou_KuniSiro_Check(int8_t a, int8_t b) {
    if (!Daimyouk_Check(a, "Gaikou_KuniSiro_Check") || !Daimyouk_Check(b, "Gaikou_KuniSiro_Check"))
        return 0;
    std::array<uint8_t, KUNI_LIST_MAX> provinces;
    Daimyouk_SyuuhenKuni_List(a, provinces);
    for (const siro& s : siro_table) {
        // b counts as near when it owns any castle in a province of a's surrounding list.
        if (s.house == b && List8_Kensaku(provinces.data(), s.province, KUNI_LIST_MAX) == 1)
            return 1;
    }
    return 0;
}

int Gaikou_TihouSiro_Check(int8_t a, int8_t b) {
    if (!Daimyouk_Check(a, "Gaikou_TihouSiro_Check") || !Daimyouk_Check(b, "Gaikou_TihouSiro_Check"))
        return 0;
    std::array<uint8_t, TIHOU_LIST_MAX> regions;
    Daimyouk_TihouList_Make(a, 2, regions);
    for (uint8_t r : regions) {
        if (r == LIST8_AKI)
            break;
        int16_t first;
        int16_t end;
        Tihou_SiroRange_Get(r, 2, &first, &end);
        // Same clamping as Owners_Mark. The search stops at b's first castle found in any of a's
        // regions.
        for (int16_t c = std::max<int16_t>(first, 0); c < end && c < SIRO_MAX; ++c) {
            if (siro_table[c].house == b)
                return 1;
        }
    }
    return 0;
}
