// Overthrow from below: the outcome of its battle, the usurper's new house or the clan's banishment.
#include <algorithm>
#include <cstdint>

#include "commands/dokuritu.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/bushog_kanri.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update/kousin_daimyouk.h"
#include "update_rules/fuon_keisan.h"
#include "update_rules/gekokujou.h"
#include "update_rules/kousin_turn.h"

namespace {

// Upper bound used by Tyuusei_Kasan, so a loyalty or ceiling raise stops at 255 instead of
// wrapping the byte.
constexpr uint8_t kValueMax = 255;
constexpr uint8_t kSyukutekiUrami = 100;  // the grudge between the usurper and the house he drove out
constexpr uint8_t kFukkouMati = 20;       // turns before a banished clan or a driven-out house may rise
constexpr int32_t kTuihouHouroku = 1000;  // the stipend of a banished clan's generals

// Raises loyalty by a and its ceiling by b, each capped at kValueMax; Tyuusei_Gensan lowers the
// same pair through Atai_Gensan.
void Tyuusei_Kasan(uint8_t& loyalty, uint8_t& ceiling, uint8_t a, uint8_t b) {
    Atai_Kasan(&loyalty, a, kValueMax);
    Atai_Kasan(&ceiling, b, kValueMax);
}
void Tyuusei_Gensan(uint8_t& loyalty, uint8_t& ceiling, uint8_t a, uint8_t b) {
    Atai_Gensan(&loyalty, a);
    Atai_Gensan(&ceiling, b);
}

// The wait counter of a general sent away, 5 to 20 turns.
uint8_t Taiki() {
    // rand_next() % 16 yields 0 to 15, so a draw of 37 gives 37 % 16 = 5 and a wait of 10 turns.
    return static_cast<uint8_t>(5 + plat::rand_next() % 16);
}

// Both cells between the two houses become sworn enmity.
void Syukuteki_Set(int8_t a, int8_t b) {
    // Both directions are written so each house sees the same enmity; value and base_value are
    // zeroed and act_counter takes the grudge of 100.
    for (daimyouk_kankei* c : {&daimyouk_table[a].kankei[b], &daimyouk_table[b].kankei[a]}) {
        c->kind = KANKEI_SYUKUTEKI;
        c->value = 0;
        c->base_value = 0;
        c->act_counter = kSyukutekiUrami;
    }
}

// A slot index at or above BUSHOG_HOUSE_SLOT_MAX means the group has no slot for that house, and
// then nothing is written; otherwise all four fields of the slot are overwritten.
void Slot_Set(int16_t group, int8_t house, uint8_t kind, uint8_t v1, uint8_t v2) {
    const uint8_t i = BushogSlot_Get(group, house);
    if (i < BUSHOG_HOUSE_SLOT_MAX)
        bushog_table[group].house_slots[i] = {house, kind, v1, v2};
}
// Changes only the kind of the group's slot for the house and keeps its two values; a missing slot
// is skipped.
void Slot_Kind_Set(int16_t group, int8_t house, uint8_t kind) {
    const uint8_t i = BushogSlot_Get(group, house);
    if (i < BUSHOG_HOUSE_SLOT_MAX)
        bushog_table[group].house_slots[i].kind = kind;
}

// Every general whose allegiance_group is the rebel group c loses it and now owes allegiance to
// the new house b if active or an heir of b, else to none. A non-heir who already named b as his
// allegiance house loses that tie.
void Gekokujou_Syussin_Seiri(int8_t b, int16_t c) {
    const daimyouk& d = daimyouk_table[b];
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& x = busho_table[id];
        const bool heir = List_Kensaku(d.heirs, id, DAIMYOUK_YOTUGI_MAX) == 1;
        if (x.allegiance_group == c) {
            x.allegiance_group = BUSHOG_NONE;
            x.allegiance_house = Busyo_IsKatudou(id) == 1 || heir ? b : DAIMYOUK_NONE;
        } else if (x.allegiance_house == b && !heir) {
            x.allegiance_house = DAIMYOUK_NONE;
        }
    }
}

// Dokuritu_Exec runs first so that b's head and heirs exist before allegiances and the court title
// are read from them. A head court title of -1 leaves b's title as it is. Each active general of b
// is unstationed and gains 10 experience, capped at UINT16_MAX; heirs also become army leaders
// with +10 loyalty and +5 ceiling.
void Gekokujou_Dokuritu(int8_t h, int8_t b, int16_t c) {
    Dokuritu_Exec(c, b);
    Gekokujou_Syussin_Seiri(b, c);
    daimyouk& d = daimyouk_table[b];
    if (Busho_Set_Check(d.head, "Gekokujou_Dokuritu") && busho_table[d.head].court_title != -1)
        d.court_title = busho_table[d.head].court_title;
    Syukuteki_Set(h, b);
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& x = busho_table[id];
        if (x.allegiance_house != b || Busyo_IsKatudou(id) != 1)
            continue;
        x.stationed = 0;
        x.stationed_castle = SIRO_NONE;
        Atai_Kasan_Word(&x.experience, 10, UINT16_MAX);
        if (List_Kensaku(d.heirs, id, DAIMYOUK_YOTUGI_MAX) == 1) {
            x.army_leader = 1;
            Tyuusei_Kasan(x.loyalty, x.loyalty_ceiling, 10, 5);
        }
    }
}

// True for outside-vassal and lord groups; the retainer pass skips these because the
// outside-vassal and clan passes move them. A group failing the check counts as neither.
bool Tozama_Or_Itizoku(int16_t group) {
    if (!Bushog_Set_Check(group, "Gekokujou_Kasin_Kizoku"))
        return false;
    const uint8_t state = bushog_table[group].state;
    return state == BUSHOG_TOZAMA || state == BUSHOG_LORD;
}

// Each samurai of the old house h moves to b and loses army leadership. Ungrouped ones lose 10
// loyalty and 5 ceiling, and unattached ones serve b's main castle. When the general leads an
// inside group, that group also moves to b, loses loyalty, gets a served slot of 50 under b, and
// its slot for h is set to kind 0.
void Gekokujou_Kasin_Kizoku(int8_t h, int8_t b) {
    int16_t list[BUSHO_LIST_MAX];
    const int16_t n = Daimyouk_BusyoList_Make(h, list);
    for (int16_t i = 0; i < n; ++i) {
        busho& x = busho_table[list[i]];
        if (x.mibun != MIBUN_SAMURAI || Tozama_Or_Itizoku(x.group))
            continue;
        x.house = b;
        x.army_leader = 0;
        if (x.group == BUSHOG_NONE)
            Tyuusei_Gensan(x.loyalty, x.loyalty_ceiling, 10, 5);
        if (x.attached_to == BUSHO_NONE)
            x.serving_castle = daimyouk_table[b].main_castle;
        if (!Bushog_Set_Check(x.group, "Gekokujou_Kasin_Kizoku"))
            continue;
        bushog& g = bushog_table[x.group];
        if (g.state != BUSHOG_INSIDE || g.leader != list[i])
            continue;
        g.house = b;
        Tyuusei_Gensan(g.loyalty, g.loyalty_ceiling, 10, 5);
        Slot_Set(x.group, b, BUSHOG_KANKEI_SERVED, 50, 0);
        Slot_Kind_Set(x.group, h, 0);
    }
}

// The group list ends at the first BUSHOG_NONE or at BUSHOG_LIST_MAX. A group the loyalty draw
// keeps becomes b's outside vassal with slot values 50 and 0. A group the draw marks loyal to the
// old order is released and records a kind-1 slot of 25 and 25 for b. BusyoHaichi_Syuusei then
// corrects placements once, after every group has changed.
void Gekokujou_Tozama_Kizoku(int8_t h, int8_t b) {
    int16_t groups[BUSHOG_LIST_MAX];
    Daimyouk_TozamaList_Make(h, groups);
    const int16_t head = daimyouk_table[b].head;
    for (int i = 0; i < BUSHOG_LIST_MAX && groups[i] != BUSHOG_NONE; ++i) {
        const int16_t g = groups[i];
        if (!Gekokujou_Tyuusei_Hantei(head, g)) {
            BushoG_Kizoku_Henkou(KIZOKU_TOZAMA, g, b);
            const uint8_t slot = BushogSlot_Get(g, b);
            if (slot < BUSHOG_HOUSE_SLOT_MAX) {
                bushog_table[g].house_slots[slot].value1 = 50;
                bushog_table[g].house_slots[slot].value2 = 0;
            }
        } else {
            BushoG_Kaihou(g);
            Slot_Set(g, b, 1, 25, 25);
        }
    }
    BusyoHaichi_Syuusei();
}

void Gekokujou_Bushog_Kizoku(int8_t h, int8_t b) {
    int16_t clans[BUSHOG_LIST_MAX];
    // This runs after the outside-vassal pass, so lord groups it turns outside vassals are not
    // drawn a second time.
    const int16_t n = Daimyouk_BushogJoutaiList_Make(h, BUSHOG_LORD, clans);
    const int16_t head = daimyouk_table[b].head;
    for (int16_t i = 0; i < n; ++i) {
        const int16_t c = clans[i];
        bushog& g = bushog_table[c];
        // The draw is made before g.house changes, against b's head.
        const bool loyal = Gekokujou_Tyuusei_Hantei(head, c);
        g.house = b;
        Slot_Kind_Set(c, h, 0);
        Slot_Set(c, b, BUSHOG_KANKEI_SERVED, 50, 0);
        if (loyal) {
            // Loyal to the old order, it serves the usurper only as outside vassals.
            g.state = BUSHOG_TOZAMA;
            g.loyalty = 0;
            g.loyalty_ceiling = 0;
        } else {
            Tyuusei_Gensan(g.loyalty, g.loyalty_ceiling, 10, 5);
        }
        // Every general and castle of the group moves to b. A loyal group's members also have
        // their yoriki ties sorted, and its castles get the outside-vassal holding code. Each
        // castle loses 5 public order.
        for (int16_t id = 0; id < BUSHO_MAX; ++id) {
            if (busho_table[id].group != c)
                continue;
            busho_table[id].house = b;
            busho_table[id].army_leader = 0;
            if (loyal)
                Busyo_TagroupYoriki_Seiri(id);
        }
        for (siro& s : siro_table) {
            if (s.group != c)
                continue;
            s.house = b;
            if (loyal)
                s.holder_code = STANDING_TOZAMA;
            Atai_Gensan(&s.public_order, 5);
        }
    }
}

// The castles still belonging to h after the clan pass go straight to b's head with no group. The
// old support is kept before Fuon_Wari_Hiku lowers it. Only when that old support exceeds the
// castle's countdown does the countdown take the lowered support, with h recorded as the former
// house.
void Gekokujou_Siro_Kizoku(int8_t h, int8_t b) {
    const int16_t head = daimyouk_table[b].head;
    for (siro& s : siro_table) {
        if (s.house != h)
            continue;
        s.lord = head;
        s.group = BUSHOG_NONE;
        s.holder_code = STANDING_TOUSYU;
        s.house = b;
        Atai_Gensan(&s.public_order, 5);
        const uint8_t support = s.support;
        s.support = Fuon_Wari_Hiku(support, 0.3);
        if (s.former_countdown < support) {
            s.former_countdown = s.support;
            s.former_house = h;
            s.former_group = BUSHOG_NONE;
        }
    }
}

// Must run last because the earlier passes list h's generals, groups and castles by house. Here h
// loses its main castle, nine tenths of its money (2345 becomes 234), and 2 standing, and waits 20
// turns.
void Gekokujou_Kyuuke(int8_t h, int8_t b) {
    daimyouk& d = daimyouk_table[h];
    d.main_castle = SIRO_NONE;
    d.money /= 10;
    Atai_Gensan(&d.standing, 2);
    d.fall_count = kFukkouMati;
    // Each cell is rebuilt with enmity and the grudge count, keeping only its two unused fields
    // from before.
    for (daimyouk_kankei* c : {&d.kankei[b], &daimyouk_table[b].kankei[h]}) {
        *c = {KANKEI_SYUKUTEKI, 0, 0, 0, kSyukutekiUrami, c->unused5, 0, 0, 0, 0, c->unused11};
    }
    for (int8_t i = 0; i < DAIMYOUK_MAX; ++i) {
        if (i == h || i == b || !Daimyouk_InPlay(i))
            continue;
        // For every other house in play, in both directions, a relation that is neither war nor
        // enmity becomes none, and truce, friendship and the reserved fields are cleared.
        for (daimyouk_kankei* c : {&d.kankei[i], &daimyouk_table[i].kankei[h]}) {
            if (c->kind != KANKEI_KOUSEN && c->kind != KANKEI_SYUKUTEKI)
                c->kind = KANKEI_NASI;
            c->truce = 0;
            c->friendship = 0;
            c->reserved9 = 0;
            c->reserved10 = 0;
        }
    }
    // Every active general of h becomes a ronin with no house or castle and gains 10 experience.
    // He is away for 5 to 20 turns and has his yoriki released.
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& x = busho_table[id];
        if (x.house != h || Busyo_IsKatudou(id) != 1)
            continue;
        x.mibun = MIBUN_RONIN;
        x.house = DAIMYOUK_NONE;
        x.residence = SIRO_NONE;
        x.serving_castle = SIRO_NONE;
        x.stationed_castle = SIRO_NONE;
        x.stationed = 0;
        Atai_Kasan_Word(&x.experience, 10, UINT16_MAX);
        x.absent = 1;
        x.wait_count = Taiki();
        Busyo_Yoriki_Kaihou(id);
    }
    // With no successor left the house is marked extinct and its head and heirs cleared; otherwise
    // the list of castleless houses is rebuilt.
    if (Daimyouk_KoukeisyaZenmetu_Check(h) == 1) {
        d.extinct = 1;
        d.head = BUSHO_NONE;
        std::fill(std::begin(d.heirs), std::end(d.heirs), BUSHO_NONE);
    } else {
        Daimyouk_SiroNasi_List(kousin_sinkou.siro_nasi_list);
    }
}

}  // namespace

// True means the group stays with the old order. With a lord total d of 100 and a leader total e
// of 150, the draw is rand % 249 in 0 to 248 and is true for 101 to 248, 148 of 249 cases; a
// stronger leader makes it likelier.
bool Gekokujou_Tyuusei_Hantei(int16_t lord, int16_t group) {
    if (!Bushog_Check(group, "Gekokujou_Tyuusei_Hantei"))
        return false;
    const int d = Busho_Set_Check(lord, "Gekokujou_Tyuusei_Hantei") ? Busyo_NouryokuGoukei_Get(lord) : 0;
    const int16_t leader = bushog_table[group].leader;
    const int e = Busho_Set_Check(leader, "Gekokujou_Tyuusei_Hantei") ? Busyo_NouryokuGoukei_Get(leader) : 0;
    // With nothing to weigh there is no draw: the group keeps its place under the new lord.
    if (d + e - 1 <= 0)
        return false;
    return d < plat::rand_next() % (d + e - 1);
}

// Returns 255 for an invalid house or group, or when Daimyouk_Aki_Find has no free house slot;
// otherwise it returns the new house's slot.
uint8_t Gekokujou_Seikou(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Gekokujou_Seikou") || !Bushog_Check(group, "Gekokujou_Seikou"))
        return 255;
    const uint8_t slot = Daimyouk_Aki_Find();
    if (slot == 255)
        return 255;
    const auto b = static_cast<int8_t>(slot);
    // The order holds: the new house is formed, then retainers, outside vassals, clans and castles
    // pass over, and Gekokujou_Kyuuke strips h last.
    Gekokujou_Dokuritu(house, b, group);
    Gekokujou_Kasin_Kizoku(house, b);
    Gekokujou_Tozama_Kizoku(house, b);
    Gekokujou_Bushog_Kizoku(house, b);
    Gekokujou_Siro_Kizoku(house, b);
    Gekokujou_Kyuuke(house, b);
    return slot;
}

// Banishment: the member list is taken once, before the loop clears each member's group. Each
// member becomes a ronin away for 5 to 20 turns, on a stipend of 1000.
void Gekokujou_Sippai(int8_t house, int16_t group) {
    if (!Daimyouk_Check(house, "Gekokujou_Sippai") || !Bushog_Check(group, "Gekokujou_Sippai"))
        return;
    int16_t members[BUSHO_LIST_MAX];
    const int16_t n = Busyo_GroupList_Make(group, members);
    for (int16_t i = 0; i < n; ++i) {
        busho& x = busho_table[members[i]];
        x.absent = 1;
        x.house = DAIMYOUK_NONE;
        x.group = BUSHOG_NONE;
        Atai_Kasan_Word(&x.experience, 10, UINT16_MAX);
        x.residence = SIRO_NONE;
        x.serving_castle = SIRO_NONE;
        x.stationed_castle = SIRO_NONE;
        x.stationed = 0;
        x.mibun = MIBUN_RONIN;
        x.wait_count = Taiki();
        Busyo_Yoriki_Kaihou(members[i]);
        x.army_leader = 0;
        x.stipend = kTuihouHouroku;
    }
    daimyouk& d = daimyouk_table[house];
    Atai_Gensan(&d.standing, 1);
    // The old house loses 5 relation value with every other house in play, in both directions.
    for (int8_t i = 0; i < DAIMYOUK_MAX; ++i) {
        if (i == house || !Daimyouk_InPlay(i))
            continue;
        Atai_Gensan(&d.kankei[i].value, 5);
        Atai_Gensan(&daimyouk_table[i].kankei[house].value, 5);
    }
    // The castles are listed while the group still holds them, and they pass to direct rule by the
    // house before the group's own fields are cleared.
    int16_t castles[SIRO_LIST_MAX];
    const int16_t count = Bushog_SiroList_Make(group, castles);
    SiroList_Tyokkatu_Set(house, castles, count);
    Slot_Set(group, house, 0, 0, 0);
    bushog& g = bushog_table[group];
    g.house = DAIMYOUK_NONE;
    g.main_castle = SIRO_NONE;
    g.state = BUSHOG_HOUSE;
    g.wait_count = kFukkouMati;
    g.wait_count2 = Taiki();
    // Every other non-free group of the house feels the failure: inside and lord groups lose 5
    // loyalty, and outside vassals lose 5 from their slot value for the house.
    for (int16_t other = 0; other < BUSHOG_MAX; ++other) {
        bushog& o = bushog_table[other];
        if (other == group || o.house != house || o.free == 1)
            continue;
        if (o.state == BUSHOG_INSIDE || o.state == BUSHOG_LORD) {
            Atai_Gensan(&o.loyalty, 5);
        } else if (o.state == BUSHOG_TOZAMA) {
            const uint8_t s = BushogSlot_Get(other, house);
            if (s < BUSHOG_HOUSE_SLOT_MAX)
                Atai_Gensan(&o.house_slots[s].value1, 5);
        }
    }
}

// Defeat and successful defence both banish the group and return 255. Victory and an undefended
// takeover return the new house slot, or 255 if none could be made. Any other result changes
// nothing and returns 255.
uint8_t Gekokujou_Kekka_Exec(int8_t house, int16_t group, uint8_t result) {
    switch (result) {
        case GEKOKUJOU_HAIBOKU:
        case GEKOKUJOU_BOUEI:
            Gekokujou_Sippai(house, group);
            return 255;
        case GEKOKUJOU_SYOURI:
        case GEKOKUJOU_MUBOUBI:
            return Gekokujou_Seikou(house, group);
        default:
            return 255;
    }
}
