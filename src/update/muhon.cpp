// The vassal rebellion: who rises, the two armies, the outcomes and the sub-step that shows them.
#include "update/muhon.h"

#include <algorithm>
#include <iterator>

#include "battle_ai/jidou_kassen.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/gamen_kirikae.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/namae_text.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/siro_route_walks.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "flow/mes_button.h"
#include "flow/mes_youkyuu.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "sound/ongaku.h"
#include "update/muhon_haiboku.h"
#include "update/player_kirikae.h"
#include "update/seiji_step.h"
#include "update_rules/muhon_junbi.h"

namespace {

// 255 stands for no house or no outcome in the uint8_t results and in muhon_joutai.outcome.
constexpr uint8_t kNone8 = 255;
// The size of each army.
constexpr int kArmy = JIKEN_KASSEN_BUSYO_MAX;
constexpr int8_t kPicture = 38;
constexpr int8_t kJingle = 12;
// What the clan's slot toward the house it rose against becomes.
constexpr uint8_t kSlotKind = 2;
constexpr uint8_t kSlotGrudge = 100;
// The wait given to the defeated clan when it becomes a BUSHOG_HOUSE group.
constexpr int8_t kRestoreWait = 20;

// DAIMYOUK_NONE never counts as the player's house.
bool Player_House(int8_t house) {
    return house != DAIMYOUK_NONE && house == sys_joutai.player_house;
}

// The heir list holds the general.
bool Yotugi(int8_t house, int16_t general) {
    // Every heir slot is searched. A BUSHO_NONE general never matches, so empty slots count for
    // nothing.
    const int16_t* heirs = daimyouk_table[house].heirs;
    return general != BUSHO_NONE &&
           std::find(heirs, heirs + DAIMYOUK_YOTUGI_MAX, general) != heirs + DAIMYOUK_YOTUGI_MAX;
}

// An exchange sort of the first n generals by a key, most first; equal keys never exchange.
template <typename Key>
void Busyo_Exchange_Sort(int16_t* list, int n, Key key) {
    // The key is called again for every comparison. For example, keys 3, 5, 5 end as 5, 5, 3:
    // first 5 over 3, then the second 5 over 3.
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (key(list[j]) > key(list[i]))
                std::swap(list[i], list[j]);
        }
    }
}

// The healthy active generals at the house's main castle who are attached to nobody.
int16_t Honjou_Busyo_List(int8_t house, busho_span list) {
    const int16_t castle = daimyouk_table[house].main_castle;
    // Without a valid main castle the list is cleared and no general is returned.
    if (!Siro_Set_Check(castle, "Muhon_BoueiGun_Make")) {
        std::fill(list.begin(), list.end(), BUSHO_NONE);
        return 0;
    }
    int16_t n = Siro_BusyoList_Make(castle, list);
    // The castle's list is narrowed twice: first by the flag filter, then to generals attached to
    // nobody.
    n = BusyoList_Flag64_Filter(list, n);
    return BusyoList_YorikiIgai_Filter(list, n);
}

// Copies up to 12 of the list into the army, -1 behind.
void Army_Set(int16_t (&army)[kArmy], const int16_t* list, int n) {
    std::fill(std::begin(army), std::end(army), BUSHO_NONE);
    // At most kArmy generals are copied; the slots after them keep BUSHO_NONE.
    std::copy_n(list, std::min(n, kArmy), army);
}

// Puts the general first, taken out of his place; when he was not listed and the army was full,
// the last one drops.
void Army_Lead(int16_t (&army)[kArmy], int16_t general) {
    // For example, army a, b, c, -1 led by c becomes c, a, b, -1. When the general is not listed,
    // the last slot drops out, and in an army that is not full that slot is an empty one.
    int16_t* end = std::find(std::begin(army), std::end(army), general);
    if (end == std::end(army))
        end = std::end(army) - 1;
    std::copy_backward(std::begin(army), end, end + 1);
    army[0] = general;
}

// The clan's slot toward the house after the rebellion.
void Slot_Teki(int16_t group, int8_t house) {
    const uint8_t slot = BushogSlot_Get(group, house);
    // A result of BUSHOG_HOUSE_SLOT_MAX or more means the clan has no slot for the house, and
    // nothing changes.
    if (slot >= BUSHOG_HOUSE_SLOT_MAX)
        return;
    bushog_kankei_daimyou& k = bushog_table[group].house_slots[slot];
    k.kind = kSlotKind;
    k.value1 = 0;
    k.value2 = kSlotGrudge;
}

// The general leaves every post: masterless, unstationed, without castles or attachments.
void Busyo_Ronin(busho& b, int16_t id) {
    b.house = DAIMYOUK_NONE;
    b.group = BUSHOG_NONE;
    b.mibun = MIBUN_RONIN;
    b.army_leader = 0;
    b.residence = SIRO_NONE;
    b.serving_castle = SIRO_NONE;
    b.stationed = 0;
    b.stationed_castle = SIRO_NONE;
    // The stipend and wait are fixed values for every general made masterless here.
    b.stipend = 1000;
    b.wait_count = 15;
    // Attachments are released after his own posts are cleared.
    Busyo_Yoriki_Kaijo2(id);
}

}  // namespace

// ---- Who rises ----

uint8_t Muhon_Daimyouk_Select() {
    // Houses are checked in id order, and only the first that qualifies is returned. If its clans
    // then fail the later tests, no other house is tried.
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (house == DAIMYOUK_SYOUGUN || house == DAIMYOUK_JISYA || !Daimyouk_InPlay(house))
            continue;
        const daimyouk& h = daimyouk_table[house];
        // The house must be of at least MUHON_RANK_MIN rank, be the dominant house of the capital
        // province, and hold less than MUHON_TYOUTEI_MAX court favour.
        if (h.rank < MUHON_RANK_MIN || kuni_table[MUHON_SYUTO_KUNI].dominant_house != house ||
            h.court_favour >= MUHON_TYOUTEI_MAX)
            continue;
        // The head must be valid, at the main castle and on the heir list.
        if (!Busho_Id_Valid(h.head) || h.main_castle == SIRO_NONE ||
            Busyo_Genzaiti_Get(h.head) != h.main_castle || !Yotugi(house, h.head))
            continue;
        // A house with no clan in the BUSHOG_LORD state is passed over.
        const bool has_clan =
            std::any_of(std::begin(bushog_table), std::end(bushog_table),
                        [house](const bushog& g) { return g.state == BUSHOG_LORD && g.house == house; });
        if (has_clan)
            return static_cast<uint8_t>(house);
    }
    return kNone8;
}

int16_t Muhon_Bushog_Select(int8_t house) {
    if (!Daimyouk_Check(house, "Muhon_Bushog_Select"))
        return BUSHOG_NONE;
    const int8_t province = Daimyouk_HonjouKuni_Get(house);
    int16_t candidates[BUSHOG_LIST_MAX];
    int n = 0;
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        const bushog& b = bushog_table[g];
        // A candidate is a lord clan of the house whose loyalty is at most MUHON_TYUUSEI_MAX. Its
        // leader must be valid and free of illness, and it must hold at least two castles.
        if (b.state != BUSHOG_LORD || b.house != house || b.loyalty > MUHON_TYUUSEI_MAX)
            continue;
        if (!Busho_Id_Valid(b.leader) || busho_table[b.leader].illness != 0 || Bushog_SiroKazu_Check(g) < 2)
            continue;
        int16_t castles[SIRO_LIST_MAX];
        const int16_t count = Bushog_SiroList_Make(g, castles);
        // The clan's castles must pass SiroList_KuniKinkou_Check against the house's main-castle
        // province.
        if (province == KUNI_NONE || SiroList_KuniKinkou_Check(province, castles, count) != 1)
            continue;
        candidates[n++] = g;
    }
    if (n == 0)
        return BUSHOG_NONE;
    // A single candidate is taken without drawing any numbers.
    if (n == 1)
        return candidates[0];
    int16_t best = BUSHOG_NONE;
    int best1 = -1;
    int best2 = -1;
    // Each candidate draws two numbers; the higher first draw wins and the second breaks ties.
    // When both draws are equal, the earlier candidate stays. Exactly 2n draws are used.
    for (int i = 0; i < n; ++i) {
        const int k1 = plat::rand_next() % 1000;
        const int k2 = plat::rand_next() % 1000;
        if (k1 > best1 || (k1 == best1 && k2 > best2)) {
            best = candidates[i];
            best1 = k1;
            best2 = k2;
        }
    }
    return best;
}

uint8_t Muhon_Hantei(int16_t* group) {
    if (group != nullptr)
        *group = BUSHOG_NONE;
    // No rebellion while a one-time event is set, which Muhon_Kekka_Exec does, or in the final
    // battle mode.
    if (sys.one_time_event == 1 || sys_joutai.final_battle_mode == 1)
        return kNone8;
    const uint8_t house = Muhon_Daimyouk_Select();
    if (house == kNone8)
        return kNone8;
    const int16_t g = Muhon_Bushog_Select(static_cast<int8_t>(house));
    if (g == BUSHOG_NONE)
        return kNone8;
    const bushog& clan = bushog_table[g];
    const uint64_t v = Siro_KatiGoukei_Calc(SYUUKEI_HITOZAMA, house);
    const uint64_t w = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, g);
    // A clan with no castle worth anything has nothing to rise with.
    if (w == 0)
        return kNone8;
    const int64_t politics = Busho_Id_Valid(clan.leader) ? busho_table[clan.leader].politics : 0;
    // Calm grows with the house's value against the clan's and with loyalty, and shrinks with the
    // leader's politics. For example, v/w = 3 gives 300, politics 80 gives -800 and loyalty 40
    // gives +200, so calm is -300 and the rebellion is certain. A ratio of 20 alone gives 2000,
    // and then there is never a rebellion.
    const int64_t calm = static_cast<int64_t>(v * 100 / w) - 10 * politics + 5 * int64_t{clan.loyalty};
    if (calm >= plat::rand_next() % 2000)
        return kNone8;
    // The group is written only when a house rises; otherwise it stays BUSHOG_NONE from the start.
    if (group != nullptr)
        *group = g;
    return house;
}

// ---- The two armies ----

bool Muhon_Gunzei_Make(int8_t house, int16_t group) {
    // The defenders are built first. When the house has none, the rebels are not built and the
    // clan is not prepared.
    if (!Muhon_BoueiGun_Make(house))
        return false;
    Bushog_Dokuritu_Junbi(group);
    Muhon_Hangun_Make(group);
    return true;
}

bool Muhon_BoueiGun_Make(int8_t house) {
    // The defenders are cleared first, so a false result leaves every slot at BUSHO_NONE.
    std::fill(std::begin(muhon_joutai.defenders), std::end(muhon_joutai.defenders), BUSHO_NONE);
    if (!Daimyouk_Check(house, "Muhon_BoueiGun_Make"))
        return false;
    int16_t list[BUSHO_LIST_MAX];
    int16_t n = Honjou_Busyo_List(house, list);
    if (n == 0)
        return false;
    // A list larger than an army is trimmed to kArmy by Muhon_BoueiBusyo_Select.
    if (n > kArmy) {
        Muhon_BoueiBusyo_Select(house, list, n);
        n = kArmy;
    }
    const int16_t head = daimyouk_table[house].head;
    // The head commands when he is among the listed generals. Otherwise Busyo_Soudaisyou_Select
    // chooses, and with no commander the house has no defence.
    int16_t commander = std::find(list, list + n, head) != list + n ? head : BUSHO_NONE;
    if (commander == BUSHO_NONE)
        commander = BusyoList_Soudaisyou_Select(house, list, n);
    if (commander == BUSHO_NONE)
        return false;
    Army_Set(muhon_joutai.defenders, list, n);
    Army_Lead(muhon_joutai.defenders, commander);
    return true;
}

// For example, 15 generals with 2 listed heirs give those 2 heirs in heir order, followed by the
// 10 others with most soldiers (Busyo_HeiGoukei_Get with 1). The list is cleared over all count
// slots and the chosen are written at its front.
void Muhon_BoueiBusyo_Select(int8_t house, int16_t* list, int count) {
    if (!Daimyouk_Check(house, "Muhon_BoueiBusyo_Select"))
        return;
    int16_t kept[BUSHO_LIST_MAX];
    int n = 0;
    for (int16_t heir : daimyouk_table[house].heirs) {
        if (n < kArmy && heir != BUSHO_NONE && std::find(list, list + count, heir) != list + count)
            kept[n++] = heir;
    }
    int16_t rest[BUSHO_LIST_MAX];
    int m = 0;
    for (int i = 0; i < count; ++i) {
        if (std::find(kept, kept + n, list[i]) == kept + n)
            rest[m++] = list[i];
    }
    Busyo_Exchange_Sort(rest, m, [](int16_t g) { return Busyo_HeiGoukei_Get(g, 1); });
    for (int i = 0; i < m && n < kArmy; ++i)
        kept[n++] = rest[i];
    std::fill(list, list + count, BUSHO_NONE);
    std::copy_n(kept, n, list);
}

void Muhon_Hangun_Make(int16_t group) {
    std::fill(std::begin(muhon_joutai.rebels), std::end(muhon_joutai.rebels), BUSHO_NONE);
    if (!Bushog_Check(group, "Muhon_Hangun_Make"))
        return;
    int16_t list[BUSHO_LIST_MAX];
    int16_t n = Busyo_GroupList_Make(group, list);
    n = BusyoList_Flag64_Filter(list, n);
    const bushog& g = bushog_table[group];
    int16_t army[BUSHO_LIST_MAX];
    int k = 0;
    // Members come first, in the group's member order, but only those left by the flag filter. The
    // rest follow, sorted by soldiers counted with 0, and the leader is then moved to the front.
    for (int16_t member : g.members) {
        if (member != BUSHO_NONE && k < kArmy && std::find(list, list + n, member) != list + n)
            army[k++] = member;
    }
    int16_t rest[BUSHO_LIST_MAX];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (std::find(army, army + k, list[i]) == army + k)
            rest[m++] = list[i];
    }
    Busyo_Exchange_Sort(rest, m, [](int16_t b) { return Busyo_HeiGoukei_Get(b, 0); });
    for (int i = 0; i < m && k < kArmy; ++i)
        army[k++] = rest[i];
    Army_Set(muhon_joutai.rebels, army, k);
    if (g.leader != BUSHO_NONE)
        Army_Lead(muhon_joutai.rebels, g.leader);
}

int16_t Muhon_SyutujinSiro_Select(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Muhon_SyutujinSiro_Select") ||
        !Bushog_Check(group, "Muhon_SyutujinSiro_Select"))
        return SIRO_NONE;
    const int16_t honjou = daimyouk_table[house].main_castle;
    const int8_t province = Daimyouk_HonjouKuni_Get(house);
    int16_t castles[SIRO_LIST_MAX];
    // The castle list ends at the first SIRO_NONE.
    Bushog_SiroList_Make(group, castles);
    int16_t near[SIRO_LIST_MAX];
    int n = 0;
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        const int8_t p = siro_table[c].province;
        // A castle counts as near when its province is the house's main-castle province, or when
        // that province appears in its neighbours2.
        const bool listed = Kuni_Id_Valid(p) && std::find(std::begin(kuni_table[p].neighbours2),
                                                          std::end(kuni_table[p].neighbours2),
                                                          province) != std::end(kuni_table[p].neighbours2);
        if (province != KUNI_NONE && (p == province || listed))
            near[n++] = c;
    }
    // With no near castle, the clan marches from its own main castle.
    if (n == 0)
        return bushog_table[group].main_castle;
    if (n == 1)
        return near[0];
    int16_t best = near[0];
    int best_days = -1;
    // The castle with the fewest route days from the house's main castle wins; equal days keep the
    // earlier castle.
    for (int i = 0; i < n; ++i) {
        const int days = Siro_Route_Search(honjou, near[i], bushog_table[group].leader);
        if (best_days < 0 || days < best_days) {
            best = near[i];
            best_days = days;
        }
    }
    return best;
}

// ---- Outcomes ----

uint8_t Muhon_Kekka_Seiri(uint8_t outcome) {
    // A loss, or a castle without defenders, turns into a draw when Muhon_Slot_Get returns
    // DAIMYOUK_NONE.
    if ((outcome == MUHON_MAKE || outcome == MUHON_MUTEIKOU) && Muhon_Slot_Get() == DAIMYOUK_NONE)
        return MUHON_HIKIWAKE;
    return outcome;
}

uint8_t Muhon_Kekka_Exec(int8_t house, int16_t group, uint8_t outcome) {
    if (!Daimyouk_Check(house, "Muhon_Kekka_Exec") || !Bushog_Check(group, "Muhon_Kekka_Exec"))
        return 0;
    // The flag set here makes Muhon_Hantei report no rebellion while it stays 1.
    sys.one_time_event = 1;
    // The outcome is normalized again, so callers that pass an outcome not yet normalized still
    // take the same branch.
    outcome = Muhon_Kekka_Seiri(outcome);
    Muhon_Tyuuryuu_Kaijo(house, outcome);
    switch (outcome) {
        case MUHON_KATI:
            Muhon_Tinatsu_Exec(house, group);
            return 0;
        case MUHON_HIKIWAKE:
            Muhon_Dokuritu_Exec(house, group);
            return 0;
        case MUHON_MAKE:
        case MUHON_MUTEIKOU:
            // Only a loss can return non-zero. That value becomes muhon_joutai.ruined.
            return Muhon_Haiboku_Exec(house, group);
        default:
            return 0;
    }
}

// Only active, stationed generals of the house are touched.
void Muhon_Tyuuryuu_Kaijo(int8_t house, uint8_t outcome) {
    if (!Daimyouk_Check(house, "Muhon_Tyuuryuu_Kaijo"))
        return;
    const int16_t honjou = daimyouk_table[house].main_castle;
    const bool lost = outcome == MUHON_MAKE || outcome == MUHON_MUTEIKOU;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.house != house || b.stationed != 1 || Busyo_IsKatudou(g) != 1)
            continue;
        // After a loss, generals serving at the main castle are moved by Busyo_Idou. Every other
        // general just loses his stationing.
        if (lost && b.serving_castle == honjou) {
            Busyo_Idou(g);
        } else {
            b.stationed = 0;
            b.stationed_castle = SIRO_NONE;
        }
    }
}

void Muhon_Tinatsu_Exec(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Muhon_Tinatsu_Exec") || !Bushog_Check(group, "Muhon_Tinatsu_Exec"))
        return;
    int16_t list[BUSHO_LIST_MAX];
    const int16_t n = Busyo_GroupYorikiList_Make(group, list);
    for (int i = 0; i < n; ++i) {
        const int16_t id = list[i];
        busho& b = busho_table[id];
        // A general of the clan or attached to it may die. Every one of them becomes absent.
        if (Muhon_Sibou_Hantei(id, house))
            b.dead = 1;
        b.absent = 1;
        // A general from another group is checked with BushoG_Kaisan_Hantei before Busyo_Ronin
        // clears his group.
        if (b.group != group && b.group != BUSHOG_NONE)
            BushoG_Kaisan_Hantei(id);
        Busyo_Ronin(b, id);
    }
    Muhon_Gaikou_Kouka(house);
    int16_t castles[SIRO_LIST_MAX];
    const int16_t count = Bushog_SiroList_Make(group, castles);
    // The clan's castles pass to the house's direct control.
    SiroList_Tyokkatu_Set(house, castles, count);
    Slot_Teki(group, house);
    bushog& g = bushog_table[group];
    g.house = DAIMYOUK_NONE;
    g.state = BUSHOG_HOUSE;
    g.wait_count = kRestoreWait;
    Daimyouk_Bushog2_Gensan(house, 20, 5);
}

void Muhon_Dokuritu_Exec(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Muhon_Dokuritu_Exec") || !Bushog_Check(group, "Muhon_Dokuritu_Exec"))
        return;
    // The clan keeps its castles, but they belong to no house and are held as a local clan's.
    for (siro& s : siro_table) {
        if (s.group != group)
            continue;
        s.house = DAIMYOUK_NONE;
        s.holder_code = STANDING_GOUZOKU;
    }
    Muhon_Gaikou_Kouka(house);
    // The house's standing drops by 2.
    Atai_Gensan(&daimyouk_table[house].standing, 2);
    Slot_Teki(group, house);
    bushog& g = bushog_table[group];
    g.house = DAIMYOUK_NONE;
    g.state = BUSHOG_GOUZOKU;
    Daimyouk_Bushog2_Gensan(house, 20, 5);
    int16_t list[BUSHO_LIST_MAX];
    const int16_t n = Busyo_GroupYorikiList_Make(group, list);
    for (int i = 0; i < n; ++i) {
        // The generals keep their group; only their house and army lead are cleared.
        busho& b = busho_table[list[i]];
        b.house = DAIMYOUK_NONE;
        b.army_leader = 0;
    }
}

void Muhon_Gaikou_Kouka(int8_t house) {
    if (!Daimyouk_Check(house, "Muhon_Gaikou_Kouka"))
        return;
    for (int8_t x = 0; x < DAIMYOUK_MAX; ++x) {
        if (x == house || !Daimyouk_InPlay(x))
            continue;
        daimyouk_kankei& hx = daimyouk_table[house].kankei[x];
        daimyouk_kankei& xh = daimyouk_table[x].kankei[house];
        // Both cells take their new values from the house's own cell.
        const bool cools = hx.kind == KANKEI_DOUMEI || hx.kind == KANKEI_FUSEN;
        const int8_t kind = hx.kind == KANKEI_DOUMEI ? KANKEI_FUSEN : KANKEI_NASI;
        const uint8_t truce = static_cast<uint8_t>((hx.truce + 1) / 2);
        const uint8_t value = static_cast<uint8_t>(hx.value * 80 / 100);
        for (daimyouk_kankei* cell : {&hx, &xh}) {
            if (cools)
                cell->kind = kind;
            cell->truce = truce;
            cell->value = value;
            Atai_Gensan(&cell->base_value, 5);
        }
    }
}

bool Muhon_Sibou_Hantei(int16_t general, int8_t house) {
    if (!Busho_Check(general, "Muhon_Sibou_Hantei") || !Daimyouk_Check(house, "Muhon_Sibou_Hantei"))
        return false;
    const busho& b = busho_table[general];
    // The sum is taken in int64_t. For example, stats 70, 60, 50 and 40 give 2200.
    const int64_t strength = (int64_t{b.valour} + b.leadership + b.strategy + b.politics) * 10;
    // In the example, a house value of 4,000,000 subtracts 2000, leaving a threshold of 200. A
    // draw of 200 or more then kills the general, a 98 percent chance.
    const int64_t threshold = strength - int64_t{Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house)} / 2000;
    return plat::rand_next() % 10'000 >= threshold;
}

// ---- Messages ----

bool Muhon_Mes_Make(int which, uint8_t kind, int8_t house, int16_t group) {
    if (!Daimyouk_Id_Valid(house) || !Bushog_Id_Valid(group))
        return false;
    const daimyouk& h = daimyouk_table[house];
    const kousin_mes_namae leader = Kousin_Mes_Namae(NAMAE_BUSHO, bushog_table[group].leader);
    const kousin_mes_namae head = Kousin_Mes_Namae(NAMAE_BUSHO, h.head);
    const kousin_mes_namae castle = Kousin_Mes_Namae(NAMAE_SIRO, h.main_castle);
    const bool player = Player_House(house);
    // A which of 0 builds the outbreak message, and any other value builds the outcome message for
    // kind. Either way, the player's house is addressed in its own wording.
    if (which == 0) {
        const kousin_mes_namae clan = Kousin_Mes_Namae(NAMAE_BUSHOG, group);
        const kousin_mes_namae kuni = Kousin_Mes_Namae(NAMAE_KUNI, Daimyouk_HonjouKuni_Get(house));
        Kousin_Mes_Format(player ? "%sが謀反を起こしました　%s軍が、%sの%s城に攻撃をかけてきました"
                                 : "%sが謀反を起こしました　%s軍は、%sの%s城に攻撃をかけました",
                          leader.text, clan.text, kuni.text, castle.text);
        return true;
    }
    // The defenders' commander is named only after a battle: an undefended castle has none to look up.
    const kousin_mes_namae commander = kind == MUHON_MUTEIKOU
                                           ? kousin_mes_namae{}
                                           : Kousin_Mes_Namae(NAMAE_BUSHO, muhon_joutai.defenders[0]);
    switch (kind) {
        case MUHON_KATI:
            if (player)
                Kousin_Mes_Format("%sとの合戦に勝ちました　%sを討ち取りました", leader.text, leader.text);
            else
                Kousin_Mes_Format("%sが迎え撃ち、合戦に勝ちました　%sは敗れ、討ち取られたもようです",
                                  commander.text, leader.text);
            return true;
        case MUHON_MAKE:
            if (player)
                Kousin_Mes_Format("%sに敗れ、%sは討ち取られました　%sは大名になりました", leader.text,
                                  head.text, leader.text);
            else
                Kousin_Mes_Format("%sが迎え撃ちましたが、討ち取られたもようです　%sは大名になりました",
                                  commander.text, leader.text);
            return true;
        case MUHON_HIKIWAKE:
            if (player)
                Kousin_Mes_Format("%sとの合戦は、勝負が付きませんでした　%sは居城で独立しました", leader.text,
                                  leader.text);
            else
                Kousin_Mes_Format("%sが迎え撃ち、合戦は勝敗が付きませんでした　%sは居城で独立したもようです",
                                  commander.text, leader.text);
            return true;
        case MUHON_MUTEIKOU:
            if (player)
                Kousin_Mes_Format("迎え撃てる武将がいないため、%sは討ち取られました　%sは大名になりました",
                                  head.text, leader.text);
            else
                Kousin_Mes_Format(
                    "%s城には、迎え撃てる武将がおらず$%sは討ち取られたもようです　%sは大名になりました",
                    castle.text, head.text, leader.text);
            return true;
        // An unknown outcome builds no message and returns false.
        default:
            return false;
    }
}

// ---- The sub-step ----

namespace {

// The sub-step's entries.
enum muhon_entry : int16_t {
    MUHON_ENTRY_HASSEI = 0,  // the outbreak
    MUHON_ENTRY_KASSEN = 1,  // the battle
    MUHON_ENTRY_KEKKA = 2,   // its outcome
    MUHON_ENTRY_TOU = 3,     // the player's choice after a lost rebellion
};

// A battle handed to the battle screen plays the battles' music from the update phase on.
void Kassen_Bgm() {
    // Only when gamen_kirikae.pending is 1.
    if (gamen_kirikae.pending == 1)
        Ongaku_Bgm_Select(sys_joutai.scene, GAME_STATE_YASEN, sys_joutai.player_house);
}

uint8_t Muhon_Entry(int index) {
    muhon_joutai_rec& m = muhon_joutai;
    const bool player = Player_House(m.house);
    switch (seiji_joutai.list[index]) {
        case MUHON_ENTRY_HASSEI:
            // The stamp starts the half-second wait that Muhon_Matsu checks.
            m.stamp = plat::ms_now();
            return KOUSIN_ENTRY_MES;
        case MUHON_ENTRY_KASSEN:
            m.fought = 0;
            // Without defenders the outcome becomes no resistance and the battle entry is skipped.
            if (!Muhon_Gunzei_Make(m.house, m.group)) {
                m.outcome = MUHON_MUTEIKOU;
                return KOUSIN_ENTRY_TOBASU;
            }
            m.castle = Muhon_SyutujinSiro_Select(m.house, m.group);
            // The player's battle is fought on its screen: it starts with the entry's first frame
            // and the show resumes at the outcome.
            if (player)
                return KOUSIN_ENTRY_MES;
            // A computer house's battle is decided at once and its result is stored as the
            // outcome.
            m.outcome = Yasen_Jiken_Kaisi(m.house, m.defenders, m.rebels, daimyouk_table[m.house].main_castle,
                                          m.castle);
            return KOUSIN_ENTRY_TOBASU;
        case MUHON_ENTRY_KEKKA:
            // After a battle on the battle screen, the outcome is taken from kassen.kassen_kigen,
            // which is then cleared.
            if (m.fought == 1) {
                m.outcome = kassen.kassen_kigen;
                kassen.kassen_kigen = 0;
            }
            m.outcome = Muhon_Kekka_Seiri(m.outcome);
            m.stamp = plat::ms_now();
            return KOUSIN_ENTRY_MES;
        case MUHON_ENTRY_TOU:
            // The choice is asked only of the player's house, and only after a loss or no
            // resistance.
            return player && (m.outcome == MUHON_MAKE || m.outcome == MUHON_MUTEIKOU) ? KOUSIN_ENTRY_TOU
                                                                                      : KOUSIN_ENTRY_TOBASU;
        default:
            return KOUSIN_ENTRY_TOBASU;
    }
}

// The player's messages stay until the button is released after the first half second.
uint8_t Muhon_Matsu(uint8_t shown) {
    // Computer houses' messages pass through unchanged.
    if (!Player_House(muhon_joutai.house))
        return shown;
    // The stamp is set at the outbreak and at the outcome. Until MUHON_MATI_MS has passed, any
    // button press is cleared.
    if (plat::ms_now() - muhon_joutai.stamp < MUHON_MATI_MS)
        sys_joutai.news_pause = 0;
    return shown == 1 && sys_joutai.news_pause == 1 ? 1 : 0;
}

uint8_t Muhon_Message(int index, uint8_t /*answer*/, uint8_t first) {
    muhon_joutai_rec& m = muhon_joutai;
    switch (seiji_joutai.list[index]) {
        case MUHON_ENTRY_HASSEI:
            return Muhon_Matsu(Seiji_Mes_Disp(SEIJI_MES_MUHON, 0, first, m.group, m.house, nullptr));
        case MUHON_ENTRY_KASSEN:
            // On the first frame the battle starts on the battle screen and the entry returns 0.
            // The next frame returns 1 and the show moves on to the outcome.
            if (first == 1) {
                m.fought = 1;
                Yasen_Jiken_Kaisi(m.house, m.defenders, m.rebels, daimyouk_table[m.house].main_castle,
                                  m.castle);
                Kassen_Bgm();
                return 0;
            }
            return 1;
        case MUHON_ENTRY_KEKKA:
            return Muhon_Matsu(
                Seiji_Mes_Disp(SEIJI_MES_MUHON_KEKKA, m.outcome, first, m.group, m.house, nullptr));
        default:
            return 1;
    }
}

void Muhon_Apply(int index, uint8_t answer) {
    muhon_joutai_rec& m = muhon_joutai;
    switch (seiji_joutai.list[index]) {
        case MUHON_ENTRY_KEKKA:
            // ruined comes from Muhon_Kekka_Exec and is then read by the question and the button
            // form.
            m.ruined = Muhon_Kekka_Exec(m.house, m.group, m.outcome);
            break;
        case MUHON_ENTRY_TOU:
            // Yes switches the player to muhon_haiboku.new_house. The third button, or no when the
            // house is ruined, ends the game; no in any other case changes nothing.
            if (answer == MES_KOTAE_HAI) {
                Player_Daimyouk_Kirikae(muhon_haiboku.new_house);
            } else if (answer == MES_KOTAE_DAI3 || (answer == MES_KOTAE_IIE && m.ruined == 1)) {
                kousin_sinkou.game_over = 1;
            }
            break;
        default:
            break;
    }
}

}  // namespace

uint8_t Seiji_Muhon_Step() {
    kousin_jiken_rec& j = seiji_joutai;
    muhon_joutai_rec& m = muhon_joutai;
    if (Kousin_Jiken_Junbi()) {
        j.count = 0;
        int16_t group = BUSHOG_NONE;
        // kNone8 becomes DAIMYOUK_NONE. With no house, no entries are added and the step finishes
        // empty.
        const uint8_t house = Muhon_Hantei(&group);
        m.house = house == kNone8 ? DAIMYOUK_NONE : static_cast<int8_t>(house);
        m.group = group;
        m.outcome = kNone8;
        m.ruined = 0;
        m.fought = 0;
        if (m.house != DAIMYOUK_NONE) {
            // All four entries are always added; Muhon_Entry skips the ones that do not apply.
            for (int16_t e : {MUHON_ENTRY_HASSEI, MUHON_ENTRY_KASSEN, MUHON_ENTRY_KEKKA, MUHON_ENTRY_TOU})
                Kousin_Jiken_Tuika(j, e);
            // The player's wait starts with the button released.
            if (Player_House(m.house))
                sys_joutai.news_pause = 0;
        }
    }
    kousin_show s;
    s.jingle = kJingle;
    s.picture = kPicture;
    s.prompt = KOUSIN_PROMPT_BUTTON3;
    // Normally 3, and 2 once the house is ruined. It is set again every frame, so the question
    // after the outcome sees the new ruined value.
    s.button_form = 3 - muhon_joutai.ruined;
    s.entry = Muhon_Entry;
    // The main-castle province of the house that was risen against, or -1.
    s.province = [](int) -> int {
        return Daimyouk_Id_Valid(muhon_joutai.house) ? Daimyouk_HonjouKuni_Get(muhon_joutai.house) : -1;
    };
    s.question = [](int) {
        // A ruined house cannot be played on: its button is blank and locked.
        mes_joutai.button_lock = muhon_joutai.ruined;
        Mes_Youkyuu_Disp(YOUKYUU_BUTTON3, BUSHO_NONE, 0);
    };
    s.message = Muhon_Message;
    s.apply = Muhon_Apply;
    return Kousin_Jiken_Show(j, s);
}
