/*
 * Brings back a fallen house or a scattered group of generals: generals who have appeared but are
 * absent and alive return, take over castles and get posts, soldiers and guns.
 * OieSaikou_Siro_Kettei looks up castles for a key of either kind and, finding none, sets that
 * key's wait counter instead. Each Exec keeps a fixed order: find the head among absent heirs or
 * members, settle the main castle, list the returning generals, hand over the castles and name
 * their lords, then set up the generals. The list has to be built while the generals still count
 * as absent. A house's run ends by re-founding the clans its generals were pledged to, and
 * OieSaikou_Daimyouk_SiroSitei does the same from one given castle.
 */
#include "update_rules/oie_saikou.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/siro.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei_busho.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"
#include "update_rules/oie_saikou_kouho.h"
#include "update_rules/oie_saikou_seiri.h"

namespace {

// Random tie-break keys in OieSaikou_Honjou_Set run from 0 to 99.
constexpr int kKeyRange = 100;
// A candidate that found no castle waits 6 to 18 turns.
constexpr int kMatiMin = 6;
constexpr int kMatiRange = 13;
constexpr int32_t kHeisuuMax = 60000;
constexpr int32_t kTeppouMax = 9999;
constexpr int kClaimMax = 255;
constexpr uint8_t kJianSagari = 5;       // public order lost by a castle changing hands
constexpr uint8_t kSyuukakuSagari = 10;  // harvest rate lost
// The soldiers a returning general raises on top of his stipend's share: a local clan's, a house's.
constexpr int32_t kHeisuuKiso_Gouzoku = 100;
constexpr int32_t kHeisuuKiso_Daimyouk = 500;
// The stipend of a returning house general who holds no castle.
constexpr int32_t kHouroku_Kiso = 1000;
constexpr int8_t kHolderGouzoku = STANDING_GOUZOKU;
constexpr int8_t kHolderTousyu = STANDING_TOUSYU;
constexpr int8_t kHolderYotugi = STANDING_YOTUGI;
constexpr int8_t kHolderKumi = STANDING_SYUKUSYOU;

using siro_list = std::array<int16_t, SIRO_LIST_MAX>;
using busho_list = std::array<int16_t, BUSHO_LIST_MAX>;

// True only for a valid id that has appeared, is absent and is not dead; an id failing
// Busho_Id_Valid gives false without touching the table.
bool Fuzai(int16_t general) {
    if (!Busho_Id_Valid(general))
        return false;
    const busho& b = busho_table[general];
    return b.appeared == 1 && b.absent == 1 && b.dead == 0;
}

bool Yotugi(int8_t house, int16_t general) {
    return List_Kensaku(daimyouk_table[house].heirs, general, DAIMYOUK_YOTUGI_MAX) == 1;
}

// The castles' kokudaka total is clamped to INT32_MAX so that a large unsigned sum cannot wrap
// into a negative stipend.
int32_t Houroku(siro_view castles) {
    return static_cast<int32_t>(std::min<uint32_t>(SiroList_Kokudaka_Calc(castles), INT32_MAX));
}

// The soldiers and the soldier limit of a returning general by his stipend.
void Heisuu_Set(busho& b, int32_t base) {
    const int64_t stipend = std::max<int32_t>(b.stipend, 0);
    // Soldiers are 5 percent of the stipend plus the base, and the limit is 2.5 percent, both
    // capped at 60000. Example: a stipend of 20000 for a house general gives 1000 + 500 = 1500
    // soldiers and a limit of 500.
    b.soldiers = static_cast<uint16_t>(std::min<int64_t>(stipend * 500 / 10000 + base, kHeisuuMax));
    b.soldier_limit = static_cast<uint16_t>(std::min<int64_t>(stipend * 250 / 10000, kHeisuuMax));
}

uint16_t Teppou(siro_view castles) {
    return static_cast<uint16_t>(std::clamp<int32_t>(SiroList_TeppouSeisan_Calc(castles), 0, kTeppouMax));
}

// What every castle taken over goes through: the marks toward a house cleared, order and harvest
// shaken, and the former holder's claim (held to a byte) and the stability of rule trade places.
void Siro_Toritate(siro& s) {
    s.siege_fort_level = 0;
    s.siege_fort_house = DAIMYOUK_NONE;
    s.public_order = static_cast<uint8_t>(std::max(0, s.public_order - kJianSagari));
    s.harvest_rate = static_cast<uint8_t>(std::max(0, s.harvest_rate - kSyuukakuSagari));
    // The claim is read before support is overwritten, so the two values trade places. Example:
    // support 80 and countdown 300 become countdown 80 and support 255.
    const uint8_t claim = static_cast<uint8_t>(std::clamp<int>(s.former_countdown, 0, kClaimMax));
    s.former_countdown = s.support;
    s.support = claim;
}

void Siro_Juyo(int8_t house, int16_t castle, int16_t main_castle, int16_t head) {
    siro& s = siro_table[castle];
    s.house = house;
    s.group = BUSHOG_NONE;
    // Only the main castle gets a lord here; the other castles' lords are set by the caller
    // afterwards.
    if (castle == main_castle) {
        s.lord = head;
        s.holder_code = kHolderTousyu;
    }
    Siro_Toritate(s);
}

// The listed castles but `main_castle`, best by kokudaka and level first.
int16_t Siro_Narabe(siro_view castles, int16_t main_castle, siro_list& out) {
    // The output is prefilled with SIRO_NONE so the unused tail sorts as empty; the input stops at
    // its first SIRO_NONE, and invalid ids are left out.
    out.fill(SIRO_NONE);
    int16_t n = 0;
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (c != main_castle && Siro_Id_Valid(c))
            out[n++] = c;
    }
    Siro_KokudakaJoukaku_Sort(out);
    return n;
}

// The returning generals but `head`, ablest first (a draw breaks a tie).
int16_t Busyo_Narabe(busho_view generals, int16_t head, busho_list& out) {
    out.fill(BUSHO_NONE);
    int16_t n = 0;
    for (int16_t g : generals) {
        if (g == BUSHO_NONE)
            break;
        if (g != head)
            out[n++] = g;
    }
    Busyo_Nouryoku_Sort(out, 0);
    return n;
}

// Each listed castle passes the check once; the work sees the castle id.
template <typename Work>
void Siro_Each(siro_view castles, const char* where, Work work) {
    for (int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (Siro_Check(c, where))
            work(c);
    }
}

void Kisan_Kihon(busho& b) {
    b.appeared = 1;
    // Clearing absent makes Fuzai false, which is why the returning list must be built before any
    // general passes through here.
    b.absent = 0;
    b.stationed_castle = SIRO_NONE;
    b.stationed = 0;
}

// The returning generals of a house: posts by the castles they now hold, back into the house, and
// the clans they are pledged to noted for re-founding (each once).
int16_t Daimyouk_Busyo_Set(int8_t house, busho_view generals, std::array<int16_t, BUSHOG_MAX>& clans) {
    const daimyouk& d = daimyouk_table[house];
    siro_list held;
    // The castle list and gun count are taken once, after the castles were handed to the house,
    // and every returning general gets the same gun count.
    Daimyouk_SiroList_Make(house, held);
    const uint16_t guns = Teppou(held);
    int16_t clan_count = 0;
    siro_list own;
    for (int16_t g : generals) {
        if (g == BUSHO_NONE)
            break;
        if (!Busho_Check(g, "OieSaikou_DaimyoukBusyo_Set"))
            continue;
        busho& b = busho_table[g];
        const bool heir = Yotugi(house, g);
        // A general who is lord of no castle serves at the main castle on a stipend of 1000; one
        // with castles is paid by their kokudaka and lives at the main castle if he is head, else
        // at his first own castle.
        if (Busyo_JousyuSiroList_Make(g, own) == 0) {
            b.serving_castle = d.main_castle;
            b.residence = SIRO_NONE;
            b.stipend = kHouroku_Kiso;
            b.mibun = heir ? MIBUN_YOTUGI : MIBUN_SAMURAI;
        } else {
            b.stipend = Houroku(own);
            b.serving_castle = SIRO_NONE;
            b.mibun = g == d.head ? MIBUN_TOUSYU : heir ? MIBUN_YOTUGI : MIBUN_SYUKUSYOU;
            b.residence = g == d.head ? d.main_castle : own[0];
        }
        Kisan_Kihon(b);
        b.group = BUSHOG_NONE;
        b.house = house;
        // A general pledged to a valid clan rejoins it; each clan id enters the clans array once,
        // found by a linear search of the ids recorded so far.
        if (Bushog_Set_Check(b.allegiance_group, "OieSaikou_DaimyoukBusyo_Set")) {
            b.group = b.allegiance_group;
            b.allegiance_house = DAIMYOUK_NONE;
            if (std::find(clans.begin(), clans.begin() + clan_count, b.group) == clans.begin() + clan_count)
                clans[clan_count++] = b.group;
        }
        Heisuu_Set(b, kHeisuuKiso_Daimyouk);
        b.guns = guns;
    }
    return clan_count;
}

// A clan of the house founded again around its members: with a castle among them as the house's
// vassal clan (state 2) led by the lord of the best of their residences, else as a group inside the
// house (state 1) led by its ablest member.
void Bushog_Saikessei(int8_t house, int16_t group) {
    bushog& grp = bushog_table[group];
    busho_list members;
    members.fill(BUSHO_NONE);
    int16_t n = 0;
    // Members are the active generals whose group field names this clan; with none, the record is
    // left as it was.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].group == group && Busyo_IsKatudou(g) == 1)
            members[n++] = g;
    }
    if (n == 0)
        return;
    int16_t leader = BUSHO_NONE;
    // The leader is the member whose residence ranks highest by level, then kokudaka; between
    // equal castles the earlier member by id keeps it, since only a strictly greater pair replaces
    // him.
    for (int i = 0; i < n; ++i) {
        const int16_t r = busho_table[members[i]].residence;
        if (!Siro_Id_Valid(r))
            continue;
        if (leader == BUSHO_NONE) {
            leader = members[i];
            continue;
        }
        const siro& best = siro_table[busho_table[leader].residence];
        const siro& s = siro_table[r];
        if (std::pair{s.level, static_cast<uint32_t>(s.kokudaka)} >
            std::pair{best.level, static_cast<uint32_t>(best.kokudaka)})
            leader = members[i];
    }
    const bool jousyu = leader != BUSHO_NONE;
    if (jousyu) {
        busho& l = busho_table[leader];
        grp.state = BUSHOG_LORD;
        grp.house = house;
        grp.main_castle = l.residence;
        grp.leader = leader;
        // When the chosen leader is not already in the member list, the record is rebuilt around
        // him alone: his family name, his loyalty values, and every member slot blanked but slot
        // 0.
        if (List_Kensaku(grp.members, leader, BUSHOG_MEMBER_MAX) != 1) {
            std::memset(grp.name, 0, sizeof grp.name);
            std::memcpy(grp.name, l.family_name, std::min(sizeof grp.name, sizeof l.family_name));
            std::fill(std::begin(grp.members), std::end(grp.members), BUSHO_NONE);
            grp.members[0] = leader;
            grp.loyalty = l.loyalty;
            grp.loyalty_ceiling = l.loyalty_ceiling;
            grp.free = 0;
            grp.outside_step_mark = 1;
            l.allegiance_group = BUSHOG_NONE;
        }
    } else {
        grp.state = BUSHOG_INSIDE;
        grp.house = house;
        grp.main_castle = SIRO_NONE;
        // Without a castle lord, the old leader stays if he is still an active member; otherwise
        // the member with the highest ability total leads, the first one on a tie.
        if (std::find(members.begin(), members.begin() + n, grp.leader) == members.begin() + n) {
            int16_t ablest = members[0];
            for (int i = 1; i < n; ++i) {
                if (Busyo_NouryokuGoukei_Get(members[i]) > Busyo_NouryokuGoukei_Get(ablest))
                    ablest = members[i];
            }
            grp.leader = ablest;
        }
    }
    // Alliance slots are cleared and the slot toward the house, if one is found, is marked as
    // served; a castle-holding clan then drops every other slot.
    BushogSlot_Doumei_Clear(group);
    const uint8_t slot = BushogSlot_Get(group, house);
    if (slot < BUSHOG_HOUSE_SLOT_MAX)
        grp.house_slots[slot].kind = BUSHOG_KANKEI_SERVED;
    if (!jousyu)
        return;
    for (int i = 0; i < BUSHOG_HOUSE_SLOT_MAX; ++i) {
        if (i != slot)
            grp.house_slots[i].house = DAIMYOUK_NONE;
    }
    // Members serving at some castle move to the clan's main castle; members with no serving
    // castle, such as castle lords, are left as they are.
    for (int i = 0; i < n; ++i) {
        busho& m = busho_table[members[i]];
        if (m.serving_castle != SIRO_NONE)
            m.serving_castle = grp.main_castle;
    }
}

// Steps 4 and 5 of a house's restoration: its generals, then its clans.
void Daimyouk_Kisan(int8_t house, busho_view generals) {
    std::array<int16_t, BUSHOG_MAX> clans;
    // Clans are gathered while the generals are set up and re-founded only afterwards, because
    // re-founding reads the group fields that step wrote.
    const int16_t n = Daimyouk_Busyo_Set(house, generals, clans);
    for (int i = 0; i < n; ++i)
        Bushog_Saikessei(house, clans[i]);
}

}  // namespace

// Returns 1 as soon as OieSaikou_SiroKouho_List, or failing it OieSaikou_SiroKakuritu_List,
// reports a count above 0; only when both report none is a wait drawn, into the group's wait_count
// or the house's fall_count.
int OieSaikou_Siro_Kettei(int16_t key, int kind, siro_span out) {
    siro_list castles;
    OieSaikou_Siro_List(castles);
    if (OieSaikou_SiroKouho_List(key, out, castles, kind) > 0)
        return 1;
    if (OieSaikou_SiroKakuritu_List(key, out, castles, kind) > 0)
        return 1;
    const auto wait = static_cast<uint8_t>(kMatiMin + plat::rand_next() % kMatiRange);
    if (kind == SAIKOU_KIND_BUSHOG) {
        if (Bushog_Check(key, "OieSaikou_Siro_Kettei"))
            bushog_table[key].wait_count = static_cast<int8_t>(wait);
    } else if (Daimyouk_Check(key, "OieSaikou_Siro_Kettei")) {
        daimyouk_table[key].fall_count = wait;
    }
    return 0;
}

void OieSaikou_Honjou_Set(int kind, int16_t key, siro_view castles) {
    int16_t* main_castle = nullptr;
    if (kind == SAIKOU_KIND_DAIMYOUK) {
        if (!Daimyouk_Check(key, "OieSaikou_Honjou_Set"))
            return;
        main_castle = &daimyouk_table[key].main_castle;
    } else {
        if (!Bushog_Check(key, "OieSaikou_Honjou_Set"))
            return;
        main_castle = &bushog_table[key].main_castle;
    }
    siro_list list;
    list.fill(SIRO_NONE);
    int n = 0;
    Siro_Each(castles, "OieSaikou_Honjou_Set", [&](int16_t c) { list[n++] = c; });
    // No valid castle leaves the main castle untouched; a single castle becomes it, and a current
    // main castle that is among the list is kept.
    if (n == 0)
        return;
    if (n == 1 || std::find(list.begin(), list.begin() + n, *main_castle) != list.begin() + n) {
        if (n == 1)
            *main_castle = list[0];
        return;
    }
    uint8_t top = 0;
    int tied = 0;
    for (int i = 0; i < n; ++i) {
        const uint8_t level = siro_table[list[i]].level;
        if (level > top || tied == 0) {
            top = level;
            tied = 1;
        } else if (level == top) {
            ++tied;
        }
    }
    std::array<int, SIRO_LIST_MAX> keys{};
    // Random keys are drawn only for a tie at the top level; otherwise every key stays 0 and the
    // one top castle wins.
    if (tied > 1) {
        for (int i = 0; i < n; ++i)
            keys[i] = plat::rand_next() % kKeyRange;
    }
    int16_t chosen = SIRO_NONE;
    int chosen_key = -1;
    for (int i = 0; i < n; ++i) {
        if (siro_table[list[i]].level != top)
            continue;
        // The highest key wins, and a smaller castle id breaks equal keys. Example: levels 3, 5
        // and 5 with keys 12, 40 and 40 go to the lower id of the two level-5 castles.
        if (keys[i] > chosen_key || (keys[i] == chosen_key && list[i] < chosen)) {
            chosen = list[i];
            chosen_key = keys[i];
        }
    }
    *main_castle = chosen;
}

int16_t OieSaikou_Tousyu_Get(int kind, int16_t key) {
    const int16_t* list = nullptr;
    int count = 0;
    if (kind == SAIKOU_KIND_DAIMYOUK) {
        if (Daimyouk_Check(key, "OieSaikou_Tousyu_Get")) {
            list = daimyouk_table[key].heirs;
            count = DAIMYOUK_YOTUGI_MAX;
        }
    } else if (Bushog_Check(key, "OieSaikou_Tousyu_Get")) {
        list = bushog_table[key].members;
        count = BUSHOG_MEMBER_MAX;
    }
    // The first heir or member who is Fuzai becomes head; a key failing its check leaves count 0,
    // so the loop is skipped and the debug message and BUSHO_NONE follow.
    for (int i = 0; i < count; ++i) {
        if (Fuzai(list[i]))
            return list[i];
    }
    Debug_Mes_Out("御家再興の基本条件を満たしていません！");
    return BUSHO_NONE;
}

int16_t OieSaikou_Kisan_List(int kind, int16_t key, busho_span out) {
    std::ranges::fill(out, BUSHO_NONE);
    int16_t n = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (!Fuzai(g))
            continue;
        const busho& b = busho_table[g];
        bool pledged = false;
        // For a house: pledged to it and either in no clan or in a clan whose state is unused or
        // house. For a group: pledged to it, or already carrying it as group.
        if (kind == SAIKOU_KIND_DAIMYOUK) {
            if (b.allegiance_house == key) {
                const int16_t clan = b.allegiance_group;
                pledged =
                    clan == BUSHOG_NONE ||
                    (Bushog_Set_Check(clan, "OieSaikou_Kisan_List") &&
                     (bushog_table[clan].state == BUSHOG_UNUSED || bushog_table[clan].state == BUSHOG_HOUSE));
            }
        } else {
            pledged = b.allegiance_group == key || b.group == key;
        }
        if (pledged)
            out[n++] = g;
    }
    return n;
}

void OieSaikou_BushoG_Exec(int16_t group, siro_view castles) {
    if (!Bushog_Check(group, "OieSaikou_BushoG_Exec"))
        return;
    const int16_t leader = OieSaikou_Tousyu_Get(SAIKOU_KIND_BUSHOG, group);
    if (leader == BUSHO_NONE)
        return;
    OieSaikou_Honjou_Set(SAIKOU_KIND_BUSHOG, group, castles);
    busho_list back;
    OieSaikou_Kisan_List(SAIKOU_KIND_BUSHOG, group, back);
    bushog& grp = bushog_table[group];
    const int16_t main_castle = grp.main_castle;

    // The castles pass to the group as a local clan's; its leader holds the main castle, the others
    // are shared out ablest to richest, and what is left over stays with the leader.
    Siro_Each(castles, "OieSaikou_BushoGSiro_Hikiwatasi", [&](int16_t c) {
        siro& s = siro_table[c];
        s.house = DAIMYOUK_NONE;
        s.group = group;
        s.holder_code = kHolderGouzoku;
        Siro_Toritate(s);
    });
    if (Siro_Id_Valid(main_castle))
        siro_table[main_castle].lord = leader;
    siro_list rest;
    busho_list ablest;
    const int16_t n_castles = Siro_Narabe(castles, main_castle, rest);
    const int16_t n_generals = Busyo_Narabe(back, leader, ablest);
    // Example: three other castles and two generals give the first two castles to the two ablest
    // generals and the third to the leader.
    for (int i = 0; i < n_castles; ++i)
        siro_table[rest[i]].lord = i < n_generals ? ablest[i] : leader;

    grp.state = BUSHOG_GOUZOKU;
    grp.house = DAIMYOUK_NONE;
    grp.wait_count = 0;
    grp.outside_step_mark = 1;

    siro_list held;
    Bushog_SiroList_Make(group, held);
    const uint16_t guns = Teppou(held);
    siro_list own;
    for (int16_t g : back) {
        if (g == BUSHO_NONE)
            break;
        busho& b = busho_table[g];
        // A general with no castle keeps his stipend here, unlike a house's return, and serves at
        // the main castle.
        if (Busyo_JousyuSiroList_Make(g, own) == 0) {
            b.serving_castle = main_castle;
            b.residence = SIRO_NONE;
            b.mibun = MIBUN_SAMURAI;
        } else {
            b.stipend = Houroku(own);
            b.serving_castle = SIRO_NONE;
            b.mibun = MIBUN_SYUKUSYOU;
            b.residence = g == leader ? main_castle : own[0];
        }
        Kisan_Kihon(b);
        b.group = group;
        Heisuu_Set(b, kHeisuuKiso_Gouzoku);
        b.guns = guns;
    }
    OieSaikou_Busyo_Seiri(castles, back);
}

void OieSaikou_Daimyouk_Exec(int8_t house, siro_view castles) {
    if (!Daimyouk_Check(house, "OieSaikou_Daimyouk_Exec"))
        return;
    const int16_t head = OieSaikou_Tousyu_Get(SAIKOU_KIND_DAIMYOUK, house);
    if (head == BUSHO_NONE)
        return;
    daimyouk& d = daimyouk_table[house];
    OieSaikou_Honjou_Set(SAIKOU_KIND_DAIMYOUK, house, castles);
    // The head is set before the generals are set up, since Daimyouk_Busyo_Set reads d.head for
    // rank and residence.
    d.head = head;
    busho_list back;
    OieSaikou_Kisan_List(SAIKOU_KIND_DAIMYOUK, house, back);
    const int16_t main_castle = d.main_castle;

    Siro_Each(castles, "OieSaikou_DaimyoukSiro_Hikiwatasi",
              [&](int16_t c) { Siro_Juyo(house, c, main_castle, head); });
    // The other castles go to the ablest who may hold one: an heir, or anyone while a group record
    // is free for the new clan that non-heirs without a clan of their own then form together.
    siro_list rest;
    busho_list ablest;
    const int16_t n_castles = Siro_Narabe(castles, main_castle, rest);
    const int16_t n_generals = Busyo_Narabe(back, head, ablest);
    for (int i = 0; i < n_castles; ++i) {
        siro& s = siro_table[rest[i]];
        const int16_t g = i < n_generals ? ablest[i] : BUSHO_NONE;
        const bool heir = g != BUSHO_NONE && Yotugi(house, g);
        if (g == BUSHO_NONE || (!heir && Bushog_Aki_Find() == BUSHOG_NONE)) {
            s.lord = head;
            s.holder_code = kHolderTousyu;
            continue;
        }
        busho& b = busho_table[g];
        s.lord = g;
        // A non-heir keeps a clan he is already pledged to; only one without a clan is given the
        // free group id.
        if (!heir && b.allegiance_group == BUSHOG_NONE)
            b.allegiance_group = Bushog_Aki_Find();
        if (Bushog_Set_Check(b.allegiance_group, "OieSaikou_DaimyoukSiro_Hikiwatasi"))
            s.group = b.allegiance_group;
        s.holder_code = heir ? kHolderYotugi : kHolderKumi;
    }
    d.fall_count = 0;
    Daimyouk_Kisan(house, back);
    OieSaikou_Busyo_Seiri(castles, back);
}

void OieSaikou_Daimyouk_SiroSitei(int8_t house, int16_t castle) {
    if (!Daimyouk_Check(house, "OieSaikou_Daimyouk_SiroSitei") ||
        !Siro_Check(castle, "OieSaikou_Daimyouk_SiroSitei"))
        return;
    daimyouk& d = daimyouk_table[house];
    d.main_castle = castle;
    // The head is replaced only when an absent heir is found; otherwise the recorded head is kept
    // and receives the castle.
    const int16_t head = OieSaikou_Tousyu_Get(SAIKOU_KIND_DAIMYOUK, house);
    if (head != BUSHO_NONE)
        d.head = head;
    busho_list back;
    OieSaikou_Kisan_List(SAIKOU_KIND_DAIMYOUK, house, back);
    Siro_Juyo(house, castle, castle, d.head);
    d.fall_count = 0;
    Daimyouk_Kisan(house, back);
}

void SiroList_ZaijouBusyo_Kiroku(siro_view castles, std::span<int16_t, BUSHO_MAX> castle_of,
                                 std::span<uint8_t, BUSHO_MAX> stationed) {
    std::array<bool, SIRO_MAX> listed{};
    Siro_Each(castles, "SiroList_ZaijouBusyo_Kiroku", [&](int16_t c) { listed[c] = true; });
    // Only active generals standing at a listed castle are written; the entries of other generals
    // are left as they were, and stationed is never reset to 0.
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (Busyo_IsKatudou(g) == 0)
            continue;
        const int16_t at = Busyo_Genzaiti_Raw(g);
        if (!Siro_Id_Valid(at) || !listed[at])
            continue;
        castle_of[g] = at;
        if (busho_table[g].stationed == 1)
            stationed[g] = 1;
    }
}
