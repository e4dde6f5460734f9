/*
 * Raises a general group to a daimyo house in a chosen slot. Dokuritu_Exec drives the rise in a
 * fixed order: Dokuritu_Daimyouk_Set fills the house record first, so the head and heir list are
 * in place when the group's castles pass to the slot with their holder codes and when Busyo_Iten
 * sets each member's standing. Castle lords who are neither head nor heir get a hereditary group
 * of their own from Dokuritu_Bushog_Make, or lose their castles to the head through
 * Dokuritu_Jousyu_Kaijo when no group record is free. Dokuritu_Syoki_Exec draws the groups that
 * rise at a new game and raises them into consecutive slots.
 */
#include "commands/dokuritu.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "commands/gaikou_internal.h"
#include "commands/kessen_bushog.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kans_types.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "update_rules/katoku_souzoku.h"

namespace {

constexpr uint8_t kKankeiSyoki = 50;  // both relation values of every cell of a new house
// The heir list takes the group's whole member list in order, BUSHOG_MEMBER_MAX entries, so every
// entry of that list, the leader's included, is an heir of the new house; the heir entries past it
// are filled with BUSHO_NONE.
constexpr int kHeirFromGroup = BUSHOG_MEMBER_MAX;

// True when List_Kensaku answers 1 for the general in the heir list; BUSHO_NONE is ruled out first
// because the heir list is padded with it and would otherwise match.
bool Yotugi(const daimyouk& d, int16_t general) {
    return general != BUSHO_NONE && List_Kensaku(d.heirs, general, DAIMYOUK_YOTUGI_MAX) == 1;
}

// Puts one relation cell in the state a new house starts from: kind KANKEI_NASI, value and base
// value kKankeiSyoki, and every counter, mark and reserved byte 0.
void Cell_Syoki(daimyouk_kankei& c) {
    c.kind = KANKEI_NASI;
    c.truce = 0;
    c.value = kKankeiSyoki;
    c.base_value = kKankeiSyoki;
    c.act_counter = 0;
    c.friendship = 0;
    c.marriage = 0;
    c.reserved9 = 0;
    c.reserved10 = 0;
}

// The holder code of a castle of the new house by its lord.
int8_t Holder(const daimyouk& d, int16_t lord) {
    // A castle whose lord is BUSHO_NONE is never counted as the head's, even when the head field
    // is BUSHO_NONE too; Yotugi refuses it as well, so such a castle gets STANDING_SYUKUSYOU.
    if (lord != BUSHO_NONE && lord == d.head)
        return STANDING_TOUSYU;
    return Yotugi(d, lord) ? STANDING_YOTUGI : STANDING_SYUKUSYOU;
}

// Each general of the group in id order: the new house, and his standing in it.
void Busyo_Iten(int16_t group, int8_t slot) {
    const daimyouk& d = daimyouk_table[slot];
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        // Generals are matched by their own group field, not by the group's member list, which
        // Dokuritu_Exec has already emptied.
        if (b.group != group)
            continue;
        b.house = slot;
        b.group = BUSHOG_NONE;
        b.allegiance_house = slot;
        b.allegiance_group = BUSHOG_NONE;
        b.army_leader = 0;  // the in-law mark of the old house
        // The checks run head, heir, castle holder, other: a head who is also in the heir list
        // stays MIBUN_TOUSYU, and an heir who holds castles stays an heir with no group of his
        // own.
        if (id == d.head) {
            b.mibun = MIBUN_TOUSYU;
        } else if (Yotugi(d, id)) {
            b.mibun = MIBUN_YOTUGI;
            // A new heir is released from any general he was attached to.
            if (b.attached_to != BUSHO_NONE)
                Busyo_Yoriki_Kaihou(id);
        } else if (Busyo_JousyuKazu_Check(id, 0) >= 1) {
            b.mibun = MIBUN_SYUKUSYOU;
            if (Dokuritu_Bushog_Make(id) == 0)
                Dokuritu_Jousyu_Kaijo(id);
        } else {
            b.mibun = MIBUN_SAMURAI;
            // A samurai keeps his attachment only when he is attached to an heir of the new house;
            // any other attachment is released.
            if (b.attached_to != BUSHO_NONE && !Yotugi(d, b.attached_to))
                Busyo_Yoriki_Kaihou(id);
        }
    }
}

// The generals of other houses living at the new house's castles join it, with their groups.
void Zaijou_Toriire(int8_t slot) {
    int16_t castles[SIRO_LIST_MAX];
    // Both lists end at the first NONE entry or at their full length; the living list is rebuilt
    // for each castle.
    Daimyouk_SiroList_Make(slot, castles);
    int16_t living[BUSHO_LIST_MAX];
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != SIRO_NONE; ++i) {
        Siro_ZaijouBusyoList_Make(castles[i], living);
        for (int j = 0; j < BUSHO_LIST_MAX && living[j] != BUSHO_NONE; ++j) {
            const busho& b = busho_table[living[j]];
            // Generals with no valid house, and those already in the new house, are left where
            // they are.
            if (!Daimyouk_Id_Valid(b.house) || b.house == slot)
                continue;
            // A general in a valid group moves into the slot with his whole group; one outside any
            // group moves alone.
            if (Bushog_Id_Valid(b.group))
                BushoG_Syozoku_Henkou(b.group, 1, slot, 0);
            else
                Busyo_Syozoku_Henkou(living[j], 1, slot, 0);
        }
    }
}

}  // namespace

void Dokuritu_Daimyouk_Set(int16_t group, int8_t slot) {
    // An id outside either table goes to the debug hook and leaves every record unchanged.
    if (!Bushog_Check(group, "Dokuritu_Daimyouk_Set") || !Daimyouk_Check(slot, "Dokuritu_Daimyouk_Set"))
        return;
    const bushog& g = bushog_table[group];
    daimyouk& d = daimyouk_table[slot];
    d.id = static_cast<uint8_t>(slot);
    std::memcpy(d.name, g.name, DAIMYOUK_NAME_LEN);
    d.head = g.leader;
    d.main_castle = g.main_castle;
    d.rank = RANK_JITOU;
    d.court_title = KANS_NONE;
    d.shogunate_office = -1;
    // Starting money is a twentieth of the value sum of the castles the leader holds, rounded
    // down: a sum of 12,345 gives 617; a leader id that is not valid gives 0.
    const uint32_t value = Busho_Id_Valid(g.leader) ? Siro_KatiGoukei_Calc(SYUUKEI_JOUSYU, g.leader) : 0;
    d.money = static_cast<int32_t>(value / 20);
    d.character = 5;
    d.standing = 10;
    d.marriages = 3;
    List_Copy(d.heirs, g.members, kHeirFromGroup);
    std::fill(std::begin(d.heirs) + kHeirFromGroup, std::end(d.heirs), BUSHO_NONE);
    // Both the new house's own row and every house's cell toward the slot are reset, so no
    // relation of the slot's earlier occupant survives; the cell toward itself is then marked
    // KANKEI_JIBUN.
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        Cell_Syoki(d.kankei[i]);
        Cell_Syoki(daimyouk_table[i].kankei[slot]);
        if (i == slot)
            d.kankei[slot].kind = KANKEI_JIBUN;
    }
    d.court_favour = 0;
    d.shogunate_favour = 0;
    for (daimyouk_naiou& n : d.naiou) {
        n.general = BUSHO_NONE;
        n.turns = 0;
    }
    d.fall_count = 0;
    d.extinct = 0;
    for (daimyouk_taikou& t : d.taikou) {
        t.hegemon = DAIMYOUK_NONE;
        t.member = 0;
    }
    Dokuritu_Tuuji_Set(slot, d.head);
    d.fief_change_count = 0;
    // guard_pool itself is not written here: its cap takes whatever value the slot's record
    // already holds.
    d.keikaku.guard_pool_max = d.keikaku.guard_pool;
    // A group without a main castle has no province to take its recruits' quality from.
    const int8_t p = Daimyouk_HonjouKuni_Get(slot);
    d.keikaku.guard_quality = Kuni_Id_Valid(p) ? kuni_table[p].recruit_quality : 0;
    d.keikaku.approached = 0;
}

void Dokuritu_Tuuji_Set(int8_t slot, int16_t head) {
    // A slot or head that fails its check, or a head of naming kind 1, leaves the name characters
    // as they were.
    if (!Daimyouk_Check(slot, "Dokuritu_Tuuji_Set") || !Busho_Set_Check(head, "Dokuritu_Tuuji_Set"))
        return;
    const busho& h = busho_table[head];
    if (h.naming_kind == 1)
        return;
    daimyouk& d = daimyouk_table[slot];
    // Each name character is two bytes: a given name of two characters fills both, while one whose
    // third byte is 0 fills only the first and leaves the second unchanged.
    std::memcpy(d.name_chars[0].character, h.given_name, 2);
    if (h.given_name[2] == 0)
        return;
    std::memcpy(d.name_chars[1].character, h.given_name + 2, 2);
}

void Dokuritu_Exec(int16_t group, int8_t slot) {
    if (!Bushog_Check(group, "Dokuritu_Exec") || !Daimyouk_Check(slot, "Dokuritu_Exec"))
        return;
    // The house record is filled before the castles move because Holder and Busyo_Iten read its
    // head and heir list.
    Dokuritu_Daimyouk_Set(group, slot);
    bushog& g = bushog_table[group];
    g.house = DAIMYOUK_NONE;
    g.state = BUSHOG_HOUSE;
    g.leader = BUSHO_NONE;
    std::fill(std::begin(g.members), std::end(g.members), BUSHO_NONE);
    const daimyouk& d = daimyouk_table[slot];
    // Castles move and lose their group before Busyo_Iten runs, so Dokuritu_Bushog_Make can hand a
    // lord's castles to his new group and Dokuritu_Jousyu_Kaijo can give them to the head.
    for (siro& s : siro_table) {
        if (s.group != group)
            continue;
        s.house = slot;
        s.group = BUSHOG_NONE;
        s.holder_code = Holder(d, s.lord);
    }
    Busyo_Iten(group, slot);
    // The record is given up only now: a castle lord's new group never takes the record of the
    // group that rose, which generals not yet in play may still name as their group of origin.
    g.free = 1;
    // In units of 10,000 koku, a half rounded up.
    const uint64_t kokudaka = Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, slot);
    // A sum of 124,999 shows 12; one of 125,000 shows 13.
    daimyouk_table[slot].kokudaka_shown = static_cast<int32_t>((kokudaka + 5000) / 10000);
    // Living generals are taken in only once the house is complete, and the planning block is
    // cleared last.
    Zaijou_Toriire(slot);
    Daimyouk_Keikaku_Syokika(slot);
}

int Dokuritu_Bushog_Make(int16_t general) {
    if (!Busho_Check(general, "Dokuritu_Bushog_Make"))
        return 0;
    // With no free record the general and every table stay as they were, and the 0 sends the
    // caller to Dokuritu_Jousyu_Kaijo.
    const int16_t id = Bushog_Aki_Find();
    if (id == BUSHOG_NONE)
        return 0;
    busho& b = busho_table[general];
    b.group = id;
    bushog& n = bushog_table[id];
    n.state = BUSHOG_LORD;
    n.id = id;
    // The whole name field: a reused record keeps none of an old group's name.
    std::memset(n.name, 0, sizeof n.name);
    std::memcpy(n.name, b.family_name, BUSHO_NAME_LEN);
    n.leader = general;
    n.members[0] = general;
    std::fill(std::begin(n.members) + 1, std::end(n.members), BUSHO_NONE);
    // The group's main castle is the lord's residence, and its loyalty and ceiling are copied from
    // him.
    n.main_castle = b.residence;
    n.house = b.house;
    n.loyalty_ceiling = b.loyalty_ceiling;
    n.loyalty = b.loyalty;
    n.free = 0;
    n.outside_step_mark = 1;
    // Only slot 0 holds a relation, toward the lord's house as BUSHOG_KANKEI_SERVED with value
    // kKankeiSyoki; every other slot is emptied.
    for (int i = 1; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
        n.house_slots[i].house = DAIMYOUK_NONE;
    n.house_slots[0] = {b.house, BUSHOG_KANKEI_SERVED, kKankeiSyoki, 0};
    int16_t castles[SIRO_LIST_MAX];
    Busyo_JousyuSiroList_Make(general, castles);
    // The castles keep their house and lord; only their group becomes the new one.
    for (int i = 0; i < SIRO_LIST_MAX && castles[i] != SIRO_NONE; ++i)
        siro_table[castles[i]].group = id;
    b.allegiance_house = DAIMYOUK_NONE;
    b.allegiance_group = id;
    return 1;
}

void Dokuritu_Jousyu_Kaijo(int16_t general) {
    if (!Busho_Check(general, "Dokuritu_Jousyu_Kaijo"))
        return;
    busho& b = busho_table[general];
    b.mibun = MIBUN_SAMURAI;
    // When the general's house fails its check he serves at no castle, and his castles get
    // BUSHO_NONE as lord.
    const bool housed = Daimyouk_Set_Check(b.house, "Dokuritu_Jousyu_Kaijo");
    b.serving_castle = housed ? daimyouk_table[b.house].main_castle : SIRO_NONE;
    const int16_t head = housed ? daimyouk_table[b.house].head : BUSHO_NONE;
    for (siro& s : siro_table) {
        if (s.lord != general)
            continue;
        s.lord = head;
        s.holder_code = STANDING_TOUSYU;
    }
}

void Daimyouk_Keikaku_Syokika(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Keikaku_Syokika"))
        return;
    daimyouk_keikaku& k = daimyouk_table[house].keikaku;
    // Empty marks by kind: kNone for house fields, BUSHOG_NONE for group targets, SIRO_NONE for
    // castle lists, and -1 for place, relative power and the bloc ratios.
    constexpr uint8_t kNone = KEIKAKU_HOUSE_NONE;
    const auto fill = [](auto& cells, auto value) { std::fill(std::begin(cells), std::end(cells), value); };
    k.approached = 0;
    k.target_hold = 0;
    k.place = -1;
    k.relative_power = -1;
    k.enclosed = 0;
    k.friendship_mode = 0;
    k.military_plan = 0;
    fill(k.ally_targets, kNone);
    fill(k.pact_targets, kNone);
    fill(k.vassal_targets, kNone);
    fill(k.border_targets, kNone);
    fill(k.neutral_targets, kNone);
    fill(k.tozama_targets, BUSHOG_NONE);
    fill(k.group_targets, BUSHOG_NONE);
    k.bloc_target1 = kNone;
    k.bloc_target2 = kNone;
    k.gouzoku_target = BUSHOG_NONE;
    k.temple_step = 0;
    k.shogun_step = 0;
    k.slot0_province = kNone;
    fill(k.target_castles, SIRO_NONE);
    fill(k.rally_castles, SIRO_NONE);
    // The camp marks and the exposed-province marks are set with 1: 0 is their empty value.
    fill(k.camp, uint8_t{0});
    k.camp_power = 0;
    fill(k.bloc_leader, kNone);
    fill(k.bloc_power, uint32_t{0});
    fill(k.bloc_other_power, uint32_t{0});
    fill(k.bloc_ratio, int16_t{-1});
    k.situation = 0;
    // Every row of both province tables, KEIKAKU_PROVINCE_MAX each, is set to kNone with zeros.
    for (keikaku_kuni_hyouka* rows : {k.importance, k.target_provinces}) {
        for (int p = 0; p < KEIKAKU_PROVINCE_MAX; ++p)
            rows[p] = {kNone, {0, 0, 0}, 0};
    }
    k.target_house = kNone;
    k.propose_vassal = kNone;
    k.propose_subordinate2 = kNone;
    k.propose_subordinate = kNone;
    k.propose_pact = kNone;
    k.propose_alliance = kNone;
    k.propose_lord_line = kNone;
    k.enemy_house = kNone;
    k.enemy_slots_turned = 0;
    k.inconstancy = 0;
    fill(k.exposed, uint8_t{0});
    k.command_points = 0;
    k.reserved_cp = 0;
    fill(k.naisei7_castles, SIRO_NONE);
    fill(k.naisei8_castles, SIRO_NONE);
    fill(k.gun_castles, SIRO_NONE);
    k.move_castle = SIRO_NONE;
    k.unused3998 = 0;
    k.cp_development = 0;
    k.cp_personnel = 0;
    k.cp_diplomacy = 0;
    k.cp_armaments = 0;
    k.war_budget = 0;
    k.sortie_budget = 0;
    k.armaments_budget = 0;
    k.guard_pool_work = 0;
    k.guard_allotted = 0;
    k.reinforced = 0;
    k.reserved1457 = 0;
    // The bytes the block leaves unnamed belong to the layout: written 0.
    k.unused1461 = 0;
    k.unused1485 = 0;
    k.unused1509 = 0;
    fill(k.unused1746, uint8_t{0});
    fill(k.unused2773, uint8_t{0});
    fill(k.unused3296, uint8_t{0});
    fill(k.unused3856, uint8_t{0});
    k.unused3973 = 0;
    k.unused4003 = 0;
}

void Dokuritu_Syoki_Exec() {
    std::array<int16_t, BUSHOG_MAX> candidates;
    int n = 0;
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        const bushog& b = bushog_table[g];
        // Candidates are the group records in use (free not 1) whose state is BUSHOG_GOUZOKU,
        // BUSHOG_LORD or BUSHOG_TOZAMA, taken in id order.
        if (b.free != 1 && (b.state == BUSHOG_GOUZOKU || b.state == BUSHOG_LORD || b.state == BUSHOG_TOZAMA))
            candidates[n++] = g;
    }
    if (n == 0)
        return;
    std::array<int16_t, DOKURITU_SYOKI_KAZU> taken;
    taken.fill(BUSHOG_NONE);
    std::array<bool, BUSHOG_MAX> used{};
    int k = 0;
    // Draws repeat until min(DOKURITU_SYOKI_KAZU, n) different candidates are taken, and a
    // repeated index is simply drawn again. With 3 candidates all 3 rise, and the rest of taken
    // stays BUSHOG_NONE, which ends the next loop.
    while (k < DOKURITU_SYOKI_KAZU && k < n) {
        const int r = Ransuu(n);
        if (used[r])
            continue;
        used[r] = true;
        taken[k++] = candidates[r];
    }
    for (int i = 0; i < DOKURITU_SYOKI_KAZU && taken[i] != BUSHOG_NONE; ++i) {
        const int16_t g = taken[i];
        // The state is read before Dokuritu_Exec turns it into BUSHOG_HOUSE: LORD groups get
        // Bushog_BusyoKyojou_Set, and LORD and TOZAMA groups get Bushog_Tyuuryuu_Clear, before
        // they rise.
        const uint8_t state = bushog_table[g].state;
        if (state == BUSHOG_LORD)
            Bushog_BusyoKyojou_Set(g);
        if (state == BUSHOG_LORD || state == BUSHOG_TOZAMA)
            Bushog_Tyuuryuu_Clear(g);
        // The i-th group drawn takes slot DOKURITU_SYOKI_FIRST + i: 94, 95 and so on.
        const auto slot = static_cast<int8_t>(DOKURITU_SYOKI_FIRST + i);
        Dokuritu_Exec(g, slot);
        Busho_Sansyou_Kaijo(slot, g);
        daimyouk& d = daimyouk_table[slot];
        // The new house takes its head's court title when he has one; otherwise it keeps the
        // KANS_NONE that Dokuritu_Daimyouk_Set wrote.
        if (Busho_Id_Valid(d.head) && busho_table[d.head].court_title != KANS_NONE)
            d.court_title = busho_table[d.head].court_title;
    }
}
