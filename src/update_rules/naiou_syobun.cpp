// Treachery found out: what the house's answer does to the plotter, his group or clan, its castles
// and the two houses.
#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/bushog_kanri.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "platform/random.h"
#include "update_rules/bushog_tousyu.h"
#include "update_rules/naiou.h"

namespace {

constexpr uint8_t kValueMax = 255;

// The house that won the plotter over, for the whole resolution.
struct naiou_syobun_rec {
    int8_t house;    // the house that found him out
    int8_t plotter;  // the plotting house
    bool killed;
};

void Tyuusei_Kasan(uint8_t& loyalty, uint8_t& ceiling, uint8_t a, uint8_t b) {
    Atai_Kasan(&loyalty, a, kValueMax);
    Atai_Kasan(&ceiling, b, kValueMax);
}
void Busyo_Tyuusei_Kasan(int16_t general, uint8_t a, uint8_t b) {
    busho& x = busho_table[general];
    Tyuusei_Kasan(x.loyalty, x.loyalty_ceiling, a, b);
}
void Bushog_Tyuusei_Kasan(int16_t group, uint8_t a, uint8_t b) {
    bushog& g = bushog_table[group];
    Tyuusei_Kasan(g.loyalty, g.loyalty_ceiling, a, b);
}

void Tyuuryuu_Owari(busho& b) {
    b.stationed = 0;
    b.stationed_castle = SIRO_NONE;
}

int16_t Honjou(int8_t house) {
    return Daimyouk_Set_Check(house, "Naiou_Syobun_Exec") ? daimyouk_table[house].main_castle : SIRO_NONE;
}

// The generals of the group other than the plotter, active.
int16_t Hoka_Member(int16_t group, int16_t general, busho_span list) {
    Busyo_GroupList_Make(group, list);
    List_Sakujo(list.data(), general, BUSHO_LIST_MAX);
    return List_Kazu(list.data(), BUSHO_LIST_MAX);
}

// Both houses' cells: war, goodwill -20 and its baseline -5.
void Kousen_Set(int8_t a, int8_t b) {
    for (daimyouk_kankei* c : {&daimyouk_table[a].kankei[b], &daimyouk_table[b].kankei[a]}) {
        c->kind = KANKEI_KOUSEN;
        Atai_Gensan(&c->value, 20);
        Atai_Gensan(&c->base_value, 5);
    }
}

void Naiou_Busyo_Syobun(int16_t g, const naiou_syobun_rec& r) {
    busho& b = busho_table[g];
    if (r.killed) {
        b.house = DAIMYOUK_NONE;
        b.experience = 0;
        b.stay_province = KUNI_NONE;
        b.dead = 1;
    } else {
        b.house = r.plotter;
        Atai_Kasan_Word(&b.experience, 50, UINT16_MAX);
        Busyo_Tyuusei_Kasan(g, 100, 10);
        b.stay_province = Daimyouk_HonjouKuni_Get(r.plotter);
    }
    b.army_leader = 0;
    Tyuuryuu_Owari(b);
    b.allegiance_house = DAIMYOUK_NONE;
}

void Naiou_Busyo_Kyojou(int16_t g, const naiou_syobun_rec& r) {
    busho& b = busho_table[g];
    if (r.killed) {
        b.serving_castle = SIRO_NONE;
    } else {
        b.serving_castle = Honjou(r.plotter);
        b.mibun = MIBUN_SAMURAI;
    }
}

// A clan's plotter, member (role 3) or leader (role 4).
void Naiou_Itizoku_Syobun(int16_t g, const naiou_syobun_rec& r, bool leader) {
    busho& b = busho_table[g];
    if (r.killed) {
        b.house = DAIMYOUK_NONE;
        b.experience = 0;
        b.stay_province = KUNI_NONE;
        b.allegiance_group = BUSHOG_NONE;
        b.dead = 1;
        b.residence = SIRO_NONE;
        b.serving_castle = SIRO_NONE;
        if (leader)
            b.mibun = MIBUN_RONIN;
    } else {
        b.house = r.plotter;
        Atai_Kasan_Word(&b.experience, 50, UINT16_MAX);
        Busyo_Tyuusei_Kasan(g, 100, 10);
        if (b.mibun == MIBUN_SAMURAI && Bushog_Set_Check(b.group, "Naiou_Itizoku_Syobun"))
            b.serving_castle = bushog_table[b.group].main_castle;
    }
    Tyuuryuu_Owari(b);
    b.army_leader = 0;
}

// The small group's slots: slots 2 to 7 free, slot 0 its house, slot 1 the plotting house.
void Naiou_BushogSlot_Set(int16_t group, const naiou_syobun_rec& r, bool killed) {
    bushog& g = bushog_table[group];
    for (int i = 2; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
        g.house_slots[i] = {DAIMYOUK_NONE, 0, 0, 0};
    g.house_slots[0] = {g.house, 2, 0, static_cast<uint8_t>(killed ? 100 : 50)};
    g.house_slots[1] =
        killed ? bushog_kankei_daimyou{r.plotter, 0, 0, 20} : bushog_kankei_daimyou{r.plotter, 3, 50, 0};
}

// The other members of the small group go with the group to the plotting house, or, their
// leader killed, are scattered.
void Naiou_BushogMember_Syobun(int16_t g, const naiou_syobun_rec& r, bool killed) {
    int16_t others[BUSHO_LIST_MAX];
    const int16_t n = Hoka_Member(busho_table[g].group, g, others);
    for (int16_t i = 0; i < n; ++i) {
        busho& b = busho_table[others[i]];
        if (killed) {
            b.house = DAIMYOUK_NONE;
            b.mibun = MIBUN_RONIN;
            b.residence = SIRO_NONE;
            b.serving_castle = SIRO_NONE;
            b.group = BUSHOG_NONE;
        } else {
            b.house = r.plotter;
            b.mibun = MIBUN_SAMURAI;
            Atai_Kasan_Word(&b.experience, 50, UINT16_MAX);
            Busyo_Tyuusei_Kasan(others[i], 100, 10);
            b.serving_castle = Honjou(r.plotter);
            b.allegiance_house = DAIMYOUK_NONE;
            b.stay_province = Daimyouk_HonjouKuni_Get(r.plotter);
        }
    }
    busho& b = busho_table[g];
    b.army_leader = 0;
    Tyuuryuu_Owari(b);
}

// A group that lost its leader rests: as a remnant when it still has a claim on some castle, else
// dormant; 6 to 12 turns either way.
void Naiou_Bushog_Kyuusi(int16_t group) {
    bushog& g = bushog_table[group];
    const bool claim = std::any_of(std::begin(siro_table), std::end(siro_table),
                                   [group](const siro& s) { return s.former_group == group; });
    const auto turns = static_cast<uint8_t>(6 + plat::rand_next() % 7);
    if (claim) {
        g.state = BUSHOG_HOUSE;
        g.wait_count = static_cast<int8_t>(turns);
    } else {
        g.state = BUSHOG_UNUSED;
        g.wait_count2 = turns;
    }
}

void Member_Remove(int16_t group, int16_t general) {
    List_Sakujo(bushog_table[group].members, general, BUSHOG_MEMBER_MAX);
}

// Every active general of the clan back at his serving castle and no longer stationed.
void Bushog_Saihaiti(int16_t group) {
    int16_t list[BUSHO_LIST_MAX];
    const int16_t n = Busyo_GroupList_Make(group, list);
    for (int16_t i = 0; i < n; ++i) {
        Busyo_Zaijou_Set(list[i]);
        Tyuuryuu_Owari(busho_table[list[i]]);
    }
}

// The clan's slot toward the house that found the plot, and toward its own (new) house.
void Naiou_BushogKankei_Set(int16_t group, int8_t house) {
    const int8_t own = bushog_table[group].house;
    BushogSlot_Get(group, own);
    const uint8_t toward = BushogSlot_Get(group, house);
    if (toward < BUSHOG_HOUSE_SLOT_MAX)
        bushog_table[group].house_slots[toward] = {house, 2, 0, 150};
    const uint8_t serving = BushogSlot_Get(group, own);
    if (serving < BUSHOG_HOUSE_SLOT_MAX)
        bushog_table[group].house_slots[serving] = {own, 3, 50, 0};
}

// Role 3: the clan with its castles goes over to the plotting house as its outside vassals.
void Itizoku_Member_Syobun(int16_t g, int16_t group, const naiou_syobun_rec& r) {
    Bushog_Yoriki_Seiri(group);
    Bushog_Saihaiti(group);
    Naiou_Itizoku_Syobun(g, r, false);
    const bushog& clan = bushog_table[group];
    for (siro& s : siro_table) {
        if (s.group != group)
            continue;
        s.house = r.plotter;
        s.holder_code = STANDING_TOZAMA;
        s.support = static_cast<uint8_t>(s.support / 2);
        Atai_Gensan(&s.public_order, 10);
        if (r.killed && busho_table[g].mibun != MIBUN_SAMURAI && s.lord == g)
            s.lord = clan.leader;
    }
    bushog& c = bushog_table[group];
    c.state = BUSHOG_TOZAMA;
    c.house = r.plotter;
    Bushog_Tyuusei_Kasan(group, 100, 10);
    if (r.killed)
        Member_Remove(group, g);
    Naiou_BushogKankei_Set(group, r.house);
    int16_t others[BUSHO_LIST_MAX];
    const int16_t n = Hoka_Member(group, g, others);
    const int8_t province = Daimyouk_HonjouKuni_Get(r.plotter);
    for (int16_t i = 0; i < n; ++i) {
        busho& b = busho_table[others[i]];
        b.house = r.plotter;
        b.army_leader = 0;
        Tyuuryuu_Owari(b);
        Busyo_Tyuusei_Kasan(others[i], 50, 10);
        b.stay_province = province;
    }
}

// What is left of a clan whose leader was killed: 0 when an active general remains (it goes on as
// outside vassals), 1 when none does (a remnant while one lives, else gone).
uint8_t Naiou_Bushog_Zanson(int16_t g, int16_t group) {
    bool alive = false;
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        const busho& b = busho_table[id];
        if (id == g || b.group != group)
            continue;
        if (Busyo_IsKatudou(id) == 1) {
            bushog_table[group].state = BUSHOG_TOZAMA;
            return 0;
        }
        alive = alive || b.dead == 0;
    }
    if (alive)
        bushog_table[group].state = BUSHOG_HOUSE;
    else
        bushog_table[group].free = 1;
    return 1;
}

// Role 4: the clan's leader; returns whether the clan was left without an active general.
uint8_t Itizoku_Tousyu_Syobun(int16_t g, int16_t group, const naiou_syobun_rec& r) {
    Bushog_Yoriki_Seiri(group);
    uint8_t z = 0;
    if (r.killed) {
        z = Naiou_Bushog_Zanson(g, group);
        if (z == 0) {
            busho_table[g].dead = 1;
            BushoG_Tousyu_Kettei(group, nullptr);
        }
    } else {
        bushog_table[group].state = BUSHOG_TOZAMA;
    }
    bushog& c = bushog_table[group];
    if (c.state == BUSHOG_TOZAMA)
        Bushog_Saihaiti(group);
    if (c.free != 1) {
        if (c.state == BUSHOG_TOZAMA) {
            c.house = r.plotter;
            Bushog_Tyuusei_Kasan(group, 100, 10);
        } else if (c.state == BUSHOG_HOUSE) {
            c.house = DAIMYOUK_NONE;
            c.wait_count = 15;
        }
        Bushog_Tyuusei_Kasan(group, 100, 10);
        if (r.killed)
            Member_Remove(group, g);
    }
    Naiou_BushogKankei_Set(group, r.house);
    Naiou_Itizoku_Syobun(g, r, true);
    int16_t others[BUSHO_LIST_MAX];
    const int16_t n = Hoka_Member(group, g, others);
    const int8_t province = Daimyouk_HonjouKuni_Get(r.plotter);
    for (int16_t i = 0; i < n; ++i) {
        busho& b = busho_table[others[i]];
        b.house = r.plotter;
        b.army_leader = 0;
        Tyuuryuu_Owari(b);
        b.stay_province = province;
        if (others[i] == c.leader) {
            b.residence = c.main_castle;
            b.serving_castle = SIRO_NONE;
        } else {
            Busyo_Tyuusei_Kasan(others[i], 50, 10);
        }
    }
    const int16_t head = daimyouk_table[r.house].head;
    for (siro& s : siro_table) {
        if (s.group != group)
            continue;
        if (z == 1) {
            // Nobody is left to hold them: the castles come under the punishing house's head.
            s.group = BUSHOG_NONE;
            s.lord = head;
            s.holder_code = STANDING_TOUSYU;
            if (s.former_countdown < s.support / 2) {
                s.former_countdown = static_cast<int16_t>(s.support / 2);
                s.former_house = DAIMYOUK_NONE;
                s.former_group = group;
            }
        } else {
            s.house = r.plotter;
            s.holder_code = STANDING_TOZAMA;
            if (r.killed && Busho_Set_Check(c.leader, "Naiou_TousyuSiro_Seiri"))
                busho_table[c.leader].residence = c.main_castle;
        }
        s.support = static_cast<uint8_t>(s.support / 2);
        Atai_Gensan(&s.public_order, 10);
    }
    return z;
}

// Roles 1 and 2: the small group.
void Kumi_Syobun(int16_t g, int16_t group, bool leader, const naiou_syobun_rec& r) {
    int16_t members[BUSHO_LIST_MAX];
    const int16_t n = Busyo_GroupList_Make(group, members);
    for (int16_t i = 0; i < n; ++i)
        Busyo_Yoriki_Kaihou(members[i]);
    // A member's group goes over whatever became of him; a leader's only with him alive.
    const bool scattered = leader && r.killed;
    Naiou_BushogSlot_Set(group, r, scattered);
    Bushog_Tyuusei_Kasan(group, 100, 10);
    bushog_table[group].house = scattered ? DAIMYOUK_NONE : r.plotter;
    Naiou_Busyo_Syobun(g, r);
    Naiou_Busyo_Kyojou(g, r);
    Naiou_BushogMember_Syobun(g, r, scattered);
    if (!leader) {
        if (r.killed)
            Member_Remove(group, g);
        return;
    }
    if (!r.killed)
        return;
    if (BushoG_Mujin_Check(group) == 1) {
        bushog_table[group].free = 1;
        return;
    }
    busho_table[g].dead = 1;
    BushoG_Tousyu_Kettei(group, nullptr);
    Naiou_Bushog_Kyuusi(group);
}

}  // namespace

uint8_t Naiou_Syobun_Exec(uint8_t answer, int8_t house, const naiou_hakken& entry) {
    const int16_t g = entry.general;
    const auto plotter = static_cast<int8_t>(entry.house);
    if (!Busho_Check(g, "Naiou_Syobun_Exec") || !Daimyouk_Check(house, "Naiou_Syobun_Exec") ||
        !Daimyouk_Check(plotter, "Naiou_Syobun_Exec"))
        return NAIOU_KEKKA_YURUSI;
    Kousen_Set(house, plotter);
    Naiou_Plot_Remove(g);
    const uint8_t role = Naiou_Tachiba_Get(g);
    const int16_t group = busho_table[g].group;
    if (answer != NAIOU_TOUBATU) {
        Busyo_Tyuusei_Kasan(g, 10, 5);
        if (role != NAIOU_TACHIBA_NASI)
            Bushog_Tyuusei_Kasan(group, 10, 5);
        return NAIOU_KEKKA_YURUSI;
    }
    const naiou_syobun_rec r{house, plotter, Naiou_Tousou_Hantei(g, house)};
    uint8_t result = r.killed ? NAIOU_KEKKA_UTITORI : NAIOU_KEKKA_TOUSOU;
    switch (role) {
        case NAIOU_TACHIBA_KUMI_MEMBER:
        case NAIOU_TACHIBA_KUMI_TOUSYU:
            Kumi_Syobun(g, group, role == NAIOU_TACHIBA_KUMI_TOUSYU, r);
            break;
        case NAIOU_TACHIBA_ITIZOKU_MEMBER:
            Itizoku_Member_Syobun(g, group, r);
            break;
        case NAIOU_TACHIBA_ITIZOKU_TOUSYU:
            if (Itizoku_Tousyu_Syobun(g, group, r) == 1)
                result = NAIOU_KEKKA_SANSAN;
            break;
        default:
            Busyo_Yoriki_Kaihou(g);
            Naiou_Busyo_Syobun(g, r);
            Naiou_Busyo_Kyojou(g, r);
            break;
    }
    return result;
}
