/*
 * Carries out takeovers and succession coups. In a takeover, a vassal clan whose leader far
 * outclasses the house's best general overthrows its lord house and becomes a new house in a free
 * slot. Nottori_List picks the clans and calls Nottori_Exec. Nottori_Exec then moves, in order,
 * the castles, the diplomacy, the vassal clans and the generals, and last frees the old head's
 * followers. OieSoudou_Hantei decides when an heir may push out an aging head, and OieSoudou_Exec
 * carries out the coup and weakens the house's standing, support and loyalties.
 */
#include "update/nottori.h"

#include <algorithm>
#include <cstdint>

#include "commands/dokuritu.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/sort_pick.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update/player_kirikae.h"
#include "update_rules/busyo_taijou.h"
#include "update_rules/fuon_keisan.h"
#include "update_rules/gekokujou.h"
#include "update_rules/katoku_souzoku.h"

namespace {

constexpr uint8_t kTaikouKankei = 30;  // goodwill between the two houses of a takeover
// The act counter given to both cells of the sworn-enemy pair between the old and the new house.
constexpr uint8_t kTaikouUrami = 10;

// Gives 0 for a general that is not set, so a house with no strongest general compares as 0 in the
// draw.
int Nouryoku(int16_t general) {
    return Busho_Set_Check(general, "Fuon_Nouryoku") ? Busyo_NouryokuGoukei_Get(general) : 0;
}

// Castles of old house a pass to new house b, except two kinds: the main castle, and castles held
// by an heir who is not the head. Every castle of a has its support cut first, including the kept
// ones.
void Nottori_Siro_Exec(int8_t a, int8_t b, int16_t c) {
    const daimyouk& old = daimyouk_table[a];
    const int16_t leader = bushog_table[c].leader;
    for (int16_t id = 0; id < SIRO_MAX; ++id) {
        siro& s = siro_table[id];
        if (s.house != a)
            continue;
        const uint8_t support = s.support;
        s.support = Fuon_Wari_Hiku(support, 0.2);
        // A castle held by the old head, by no lord, or by an ordinary retainer is not kept and
        // goes to b.
        const bool kept =
            id == old.main_castle || (s.lord != old.head && s.lord != BUSHO_NONE &&
                                      List_Kensaku(old.heirs, s.lord, DAIMYOUK_YOTUGI_MAX) == 1);
        if (kept)
            continue;
        s.house = b;
        if (s.lord == old.head) {
            // This compares the support before the cut but stores the cut value. For example,
            // support 80 against a countdown of 50 records the reduced support, with a as the
            // former house.
            if (support > s.former_countdown) {
                s.former_countdown = s.support;
                s.former_house = a;
                s.former_group = BUSHOG_NONE;
            }
            s.lord = leader;
            s.group = BUSHOG_NONE;
        }
        // The rebel clan's own castles lose their clan tag and come straight under its leader as
        // head.
        if (s.group == c) {
            s.lord = leader;
            s.holder_code = STANDING_TOUSYU;
            s.group = BUSHOG_NONE;
        }
    }
}

// Dokuritu_Daimyouk_Set runs first, so the new house exists before its relations are written. Both
// sides of each copied pair take the old house's own value toward that third house, taken before
// the cut further down.
void Nottori_Daimyouk_Set(int8_t a, int8_t b, int16_t c) {
    Dokuritu_Daimyouk_Set(c, b);
    daimyouk& nd = daimyouk_table[b];
    daimyouk& od = daimyouk_table[a];
    nd.kankei[a].kind = KANKEI_SYUSUJI;
    nd.kankei[a].value = kTaikouKankei;
    nd.kankei[a].base_value = kTaikouKankei;
    nd.kankei[a].act_counter = kTaikouUrami;
    // The new house inherits the old house's standing with everybody else.
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        if (i == a || i == b)
            continue;
        nd.kankei[i].value = od.kankei[i].value;
        daimyouk_table[i].kankei[b].value = od.kankei[i].value;
    }
    bushog_table[c].free = 1;
    // Both houses' truces are passed through Fuon_Hanbun_Kiriage. Every other live house loses its
    // alliance kind with the old house, in both directions, and its goodwill is cut. The cell
    // toward the new house becomes the sworn-enemy pair instead.
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        daimyouk& other = daimyouk_table[i];
        if (i == a || other.extinct == 1)
            continue;
        daimyouk_kankei& mine = od.kankei[i];
        daimyouk_kankei& theirs = other.kankei[a];
        mine.truce = Fuon_Hanbun_Kiriage(mine.truce);
        theirs.truce = Fuon_Hanbun_Kiriage(theirs.truce);
        if (i == b) {
            mine.kind = KANKEI_MEISYU;
            mine.value = kTaikouKankei;
            mine.base_value = kTaikouKankei;
            mine.act_counter = kTaikouUrami;
            continue;
        }
        for (daimyouk_kankei* cell : {&mine, &theirs}) {
            cell->kind = KANKEI_NASI;
            Atai_Gensan(&cell->base_value, 5);
            cell->value = Fuon_Wari_Hiku(cell->value, 0.3);
        }
    }
}

// BushogSlot_Get may return BUSHOG_HOUSE_SLOT_MAX or more when no slot fits. Nothing is written
// then.
void Slot_Set(int16_t group, int8_t house, uint8_t kind, uint8_t v1, uint8_t v2) {
    const uint8_t i = BushogSlot_Get(group, house);
    if (i < BUSHOG_HOUSE_SLOT_MAX)
        bushog_table[group].house_slots[i] = {house, kind, v1, v2};
}
void Slot_Kind_Set(int16_t group, int8_t house, uint8_t kind) {
    const uint8_t i = BushogSlot_Get(group, house);
    if (i < BUSHOG_HOUSE_SLOT_MAX)
        bushog_table[group].house_slots[i].kind = kind;
}

// Each vassal clan in lord state that the old house still holds goes to the new house with its
// generals. Each one loses loyalty and its ceiling drops by 5. Its slot for the new house records
// service at 50, and its slot for the old house has its kind cleared.
void Nottori_Bushog_Exec(int8_t a, int8_t b) {
    int16_t clans[BUSHOG_LIST_MAX];
    const int16_t n = Daimyouk_BushogJoutaiList_Make(a, BUSHOG_LORD, clans);
    for (int16_t i = 0; i < n; ++i) {
        const int16_t clan = clans[i];
        bushog& g = bushog_table[clan];
        g.loyalty = Fuon_Wari_Hiku(g.loyalty, 0.3);
        Atai_Gensan(&g.loyalty_ceiling, 5);
        g.house = b;
        Slot_Set(clan, b, BUSHOG_KANKEI_SERVED, 50, 0);
        Slot_Kind_Set(clan, a, 0);
        for (int16_t id = 0; id < BUSHO_MAX; ++id) {
            if (busho_table[id].group != clan)
                continue;
            busho_table[id].house = b;
            Busyo_TagroupYoriki_Seiri(id);
        }
    }
}

// The rebel clan is dissolved into the new house. Its leader becomes head and lives at the new
// main castle. Clan members listed in `members` become heirs, and every other follower becomes a
// samurai serving there.
void Nottori_Busyo_Exec(int8_t a, int8_t b, int16_t c) {
    const bushog& clan = bushog_table[c];
    const int16_t main_castle = daimyouk_table[b].main_castle;
    int16_t members[BUSHO_LIST_MAX];
    const int16_t n = Busyo_GroupList_Make(c, members);
    // Followers from other groups leave while the clan still tells who belongs to it.
    for (int16_t i = 0; i < n; ++i)
        Busyo_TagroupYoriki_Seiri(members[i]);
    for (int16_t i = 0; i < n; ++i) {
        const int16_t id = members[i];
        busho& x = busho_table[id];
        x.house = b;
        x.group = BUSHOG_NONE;
        x.army_leader = 0;
        x.allegiance_house = b;
        x.allegiance_group = BUSHOG_NONE;
        if (id == clan.leader) {
            x.mibun = MIBUN_TOUSYU;
            x.residence = main_castle;
            x.serving_castle = SIRO_NONE;
            continue;
        }
        x.mibun = List_Kensaku(clan.members, id, BUSHOG_MEMBER_MAX) == 1 ? MIBUN_YOTUGI : MIBUN_SAMURAI;
        x.residence = SIRO_NONE;
        x.serving_castle = main_castle;
    }
    // The old house's remaining samurai lose loyalty. Each is sent to the main castle that
    // Busyo_Honjou_Get gives, because their castles may just have changed hands.
    int16_t kasin[BUSHO_LIST_MAX];
    const int16_t k = Daimyouk_BusyoList_Make(a, kasin);
    for (int16_t i = 0; i < k; ++i) {
        busho& x = busho_table[kasin[i]];
        if (x.mibun != MIBUN_SAMURAI)
            continue;
        x.loyalty = Fuon_Wari_Hiku(x.loyalty, 0.3);
        Atai_Gensan(&x.loyalty_ceiling, 5);
        x.serving_castle = Busyo_Honjou_Get(kasin[i]);
    }
}

// The old head's followers of vassal clans leave him.
void Tousyu_Yoriki_Kaihou(int16_t head) {
    if (!Busho_Set_Check(head, "Nottori_Exec"))
        return;
    // The list is copied before the loop because List_Sakujo edits the original while it is
    // walked. The walk stops at the first BUSHO_NONE.
    int16_t followers[BUSHO_ATTACHED_MAX];
    std::copy(std::begin(busho_table[head].attached), std::end(busho_table[head].attached), followers);
    for (const int16_t f : followers) {
        if (f == BUSHO_NONE)
            break;
        if (!Busho_Check(f, "Nottori_Exec"))
            continue;
        const int16_t group = busho_table[f].group;
        if (!Bushog_Set_Check(group, "Nottori_Exec") || bushog_table[group].state != BUSHOG_LORD)
            continue;
        busho_table[f].attached_to = BUSHO_NONE;
        List_Sakujo(busho_table[head].attached, f, BUSHO_ATTACHED_MAX);
        busho_table[f].serving_castle = Busyo_Honjou_Get(f);
    }
}

}  // namespace

// The strongest general's ability is taken once. Each lord-state clan then qualifies when its
// leader's ability, scaled by a draw from 0.5 to 1.5, beats three times that value. For example,
// with a best of 100 the threshold is 300, and a leader of 250 passes only on draws above 70.
int16_t Nottori_BushoG_Sentaku(int8_t house) {
    if (!Daimyouk_Check(house, "Nottori_BushoG_Sentaku"))
        return BUSHOG_NONE;
    const int best = Nouryoku(Daimyouk_Saikyou_Busyo_Get(house));
    int16_t clans[BUSHOG_LIST_MAX];
    const int16_t n = Daimyouk_BushogJoutaiList_Make(house, BUSHOG_LORD, clans);
    int16_t candidates[BUSHOG_LIST_MAX];
    std::fill(std::begin(candidates), std::end(candidates), BUSHOG_NONE);
    int16_t m = 0;
    for (int16_t i = 0; i < n; ++i) {
        const int r = plat::rand_next() % 101;
        if (3 * best < Nouryoku(bushog_table[clans[i]].leader) * (r + 50) / 100)
            candidates[m++] = clans[i];
    }
    if (m == 0)
        return BUSHOG_NONE;
    // Sort_Pick chooses one candidate by its castle value total. That clan still has to pass two
    // more checks: its own castle value must outweigh the house's main castle, and
    // Gekokujou_Kakuritu must agree.
    const int16_t clan =
        Sort_Pick(candidates, m, true, [](int16_t g) { return Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, g); });
    const uint64_t p = Siro_KatiGoukei_Calc(SYUUKEI_HONJOU, house);
    const uint64_t q = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, clan);
    const auto r = static_cast<uint64_t>(plat::rand_next() % 101);
    // Integer division happens before the times-10. With q = 100 and r = 50, the house's main
    // castle total must be below 1000 for the takeover to go on.
    if (p >= q * (r + 50) / 100 * 10)
        return BUSHOG_NONE;
    return Gekokujou_Kakuritu(clan, house) ? clan : BUSHOG_NONE;
}

void Nottori_Exec(int8_t old_house, int8_t new_house, int16_t group) {
    if (!Daimyouk_Check(old_house, "Nottori_Exec") || !Daimyouk_Check(new_house, "Nottori_Exec") ||
        !Bushog_Check(group, "Nottori_Exec"))
        return;
    Daimyouk_Bushog3_Kaihou(old_house);
    Daimyouk_Tyuuryuu_Clear(old_house);
    // The order matters. Castles move before Nottori_Daimyouk_Set reads the new main castle
    // through the clan, and Nottori_Busyo_Exec uses that main castle. The old head's followers are
    // released last, once their clans already serve the new house.
    Nottori_Siro_Exec(old_house, new_house, group);
    Nottori_Daimyouk_Set(old_house, new_house, group);
    Nottori_Bushog_Exec(old_house, new_house);
    Nottori_Busyo_Exec(old_house, new_house, group);
    Busho_Sansyou_Kaijo(new_house, group);
    if (old_house == sys_joutai.player_house)
        Player_Daimyouk_Kirikae(new_house);
    Tousyu_Yoriki_Kaihou(daimyouk_table[old_house].head);
}

// 255 pairs mark the unused end of the list. A free slot is looked up again for each house, since
// each takeover fills one. The first time none is free, the whole scan ends.
void Nottori_List(nottori_span list) {
    std::ranges::fill(list, nottori_pair{255, 255});
    int n = 0;
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house))
            continue;
        const uint8_t slot = Daimyouk_Aki_Find();
        if (slot == 255)
            return;
        // A house that already has a sworn enemy is passed over.
        if (Daimyouk_Kankei_Find(house, KANKEI_SYUSUJI) != 255)
            continue;
        const int16_t clan = Nottori_BushoG_Sentaku(house);
        if (clan == BUSHOG_NONE)
            continue;
        Nottori_Exec(house, static_cast<int8_t>(slot), clan);
        list[n++] = {slot, static_cast<uint8_t>(house)};
    }
}

// A coup needs a living head within 10 years of his decline age and at least two heirs. The chosen
// heir must not be the head and must outscore him.
bool OieSoudou_Hantei(int8_t house) {
    if (!Daimyouk_Check(house, "OieSoudou_Hantei"))
        return false;
    const int16_t head = daimyouk_table[house].head;
    if (!Busho_Set_Check(head, "OieSoudou_Hantei") || busho_table[head].dead == 1)
        return false;
    const int age = Busyo_Nenrei_Get(head);
    const int decline = busho_table[head].decline_age;
    if (Daimyouk_YotugiKazu_Get(house) < 2 || decline >= age + 10)
        return false;
    const int16_t heir = Daimyouk_Yotugi_Get(house);
    if (heir == BUSHO_NONE || heir == head)
        return false;
    // Each year before the decline age adds 20 to the head's score, and each year past it takes 20
    // away. For example, at 55 with a decline age of 50 the head loses 100, so an evaluation of
    // 120 falls to 20.
    const int head_score = Busyo_NouryokuHyouka_Get(head) + 20 * (decline - age);
    return head_score < Busyo_NouryokuHyouka_Get(heir);
}

int16_t OieSoudou_Exec(int8_t house) {
    if (!Daimyouk_Check(house, "OieSoudou_Exec"))
        return BUSHO_NONE;
    daimyouk& d = daimyouk_table[house];
    const int16_t former = d.head;
    // The deposed head has no successor whatever the options say; the saved options stay as they are.
    Busyo_Taijou_Exec2(former, KEISYOU_NASI);
    const int16_t heir = Daimyouk_Yotugi_Get(house);
    if (heir != BUSHO_NONE) {
        busho& h = busho_table[heir];
        h.residence = d.main_castle;
        h.serving_castle = SIRO_NONE;
        h.mibun = MIBUN_TOUSYU;
    }
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        siro& s = siro_table[c];
        if (s.lord == former && former != BUSHO_NONE)
            s.lord = heir;
        if (s.house == house && Siro_Tozama_Check(c) == 0)
            s.support = Fuon_Wari_Hiku(s.support, 0.1, -0.9);
    }
    d.head = heir;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        if (i == house)
            continue;
        // Each cell drops one step: an alliance becomes non-aggression, or nothing toward
        // DAIMYOUK_JISYA, and non-aggression becomes nothing. Truce, goodwill and base value all
        // shrink, in both directions.
        for (daimyouk_kankei* c : {&d.kankei[i], &daimyouk_table[i].kankei[house]}) {
            if (c->kind == KANKEI_DOUMEI)
                c->kind = i == DAIMYOUK_JISYA ? KANKEI_NASI : KANKEI_FUSEN;
            else if (c->kind == KANKEI_FUSEN)
                c->kind = KANKEI_NASI;
            c->truce = Fuon_Hanbun_Kiriage(c->truce);
            c->value = Fuon_Wari_Hiku(c->value, 0.2, -0.9);
            Atai_Gensan(&c->base_value, 5);
        }
    }
    int16_t clans[BUSHOG_LIST_MAX];
    const int16_t n = Daimyouk_BushogJoutaiList_Make(house, BUSHOG_LORD, clans);
    for (int16_t i = 0; i < n; ++i) {
        bushog& g = bushog_table[clans[i]];
        g.loyalty = Fuon_Wari_Hiku(g.loyalty, 0.2, -0.9);
        Atai_Gensan(&g.loyalty_ceiling, 5);
    }
    int16_t generals[BUSHO_LIST_MAX];
    const int16_t m = Daimyouk_BusyoList_Make(house, generals);
    // Only samurai and heirs lose loyalty; the new head and other ranks are left alone.
    for (int16_t i = 0; i < m; ++i) {
        busho& b = busho_table[generals[i]];
        if (b.mibun != MIBUN_SAMURAI && b.mibun != MIBUN_YOTUGI)
            continue;
        b.loyalty = Fuon_Wari_Hiku(b.loyalty, 0.2, -0.9);
        Atai_Gensan(&b.loyalty_ceiling, 5);
    }
    return former;
}

void OieSoudou_List(soudou_span list) {
    std::ranges::fill(list, soudou_pair{.house = 255, .former_head = BUSHO_NONE});
    int n = 0;
    for (int8_t house = 0; house < DAIMYOUK_MAX; ++house) {
        if (!Daimyouk_InPlay(house) || !OieSoudou_Hantei(house))
            continue;
        // Signed: a house of discipline above 10 never sees a coup.
        if (plat::rand_next() % 100 > 10 - daimyouk_table[house].keikaku.discipline)
            continue;
        list[n++] = {.house = static_cast<uint8_t>(house), .former_head = OieSoudou_Exec(house)};
    }
}
