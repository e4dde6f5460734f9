#include "data/busyo_haichi.h"

#include <algorithm>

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
#include "data/query_siro_list.h"
#include "data/slot_list.h"
#include "platform/random.h"

namespace {

void Tyuuryuu_Owari(busho& b) {
    b.stationed = 0;
    b.stationed_castle = -1;
}

// A general sent into absence waits 5 to 10 turns more, at most 20, before he may come back.
void Taiki_Kasan(busho& b) {
    Atai_Kasan(&b.wait_count, static_cast<uint8_t>(5 + plat::rand_next() % 6), IDOU_TAIKI_MAX);
}

// The stationing ends when the castle where he stands is held by a group other than the one given.
void Tyuuryuu_Hantei(int16_t general, int16_t holding_group) {
    const int16_t at = Busyo_Genzaiti_Raw(general);
    if (at != -1 && siro_table[at].group != holding_group)
        Tyuuryuu_Owari(busho_table[general]);
}

// A group that ends: dormant, without castle or house, its house slots freed.
void Bushog_Kyuusi(bushog& g) {
    g.state = BUSHOG_UNUSED;
    g.main_castle = -1;
    g.house = -1;
    g.wait_count2 =
        static_cast<uint8_t>(std::min(5 + plat::rand_next() % 16, static_cast<int>(IDOU_TAIKI_MAX)));
    for (bushog_kankei_daimyou& slot : g.house_slots) {
        slot.house = -1;
        slot.kind = 0;
    }
}

// A group that ends but may come back: its castles are released by its state (outsiders moved out
// first for outside vassals and local clans), then it lies dormant.
void Bushog_Owari(int16_t group) {
    bushog& g = bushog_table[group];
    if (g.state != BUSHOG_INSIDE) {
        if (g.state == BUSHOG_TOZAMA || g.state == BUSHOG_GOUZOKU)
            BushoG_SiroBusyo_Taikyo(group);
        BushoG_SiroKubun_Set(group);
    }
    Bushog_Kyuusi(g);
}

// Masterless and absent: no house, standing -1, waiting, no castle and no stationing. Ties are
// dissolved by the caller in the way its case asks.
void Ronin_Ka(busho& b) {
    b.house = -1;
    b.mibun = MIBUN_RONIN;
    b.absent = 1;
    Taiki_Kasan(b);
}

// He serves at a castle held for an outside group (codes 4 or 5, or the one code given) while in no
// group or in a group of state 1.
uint8_t GaibuSiro_Hantei(int16_t general, bool gouzoku_only, const char* where) {
    if (!Busho_Check(general, where))
        return 0;
    const busho& b = busho_table[general];
    if (!Siro_Set_Check(b.serving_castle, where))
        return 0;
    const int8_t code = siro_table[b.serving_castle].holder_code;
    if (code != STANDING_GOUZOKU && (gouzoku_only || code != STANDING_TOZAMA))
        return 0;
    if (b.group == -1)
        return 1;
    return Bushog_Check(b.group, where) && bushog_table[b.group].state == BUSHOG_INSIDE;
}

}  // namespace

uint8_t Busyo_GaibuSiro_Check(int16_t general) {
    return GaibuSiro_Hantei(general, false, "Busyo_GaibuSiro_Check");
}

uint8_t Busyo_GouzokuSiro_Check(int16_t general) {
    return GaibuSiro_Hantei(general, true, "Busyo_GouzokuSiro_Check");
}

namespace {

void Haichi_Syuusei(int16_t id) {
    if (!Busyo_IsKatudou(id) || Busyo_GaibuSiro_Check(id) != 1)
        return;
    const busho& b = busho_table[id];
    const int8_t side = b.group != -1 ? bushog_table[b.group].house : b.house;
    const siro& castle = siro_table[b.serving_castle];
    if (castle.house == side)
        return;
    if (b.group != -1) {
        const uint8_t free = bushog_table[b.group].house == -1 ? 1 : BushoG_Jiyuu_Check(b.group);
        BushoG_Syozoku_Henkou(b.group, free, castle.house, castle.group);
    } else {
        const uint8_t free = b.house == -1 ? 1 : Busyo_Jiyuu_Check(id);
        Busyo_Syozoku_Henkou(id, free, castle.house, castle.group);
    }
}

}  // namespace

void BusyoHaichi_Syuusei() {
    for (int g = 0; g < BUSHO_MAX; ++g)
        Haichi_Syuusei(static_cast<int16_t>(g));
}

void BusyoHaichi_Syuusei(std::span<const int16_t> generals) {
    for (const int16_t g : generals)
        Haichi_Syuusei(g);
}

uint8_t BushoG_Jiyuu_Check(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Jiyuu_Check"))
        return 0;
    const int8_t house = bushog_table[group].house;
    if (house == -1)
        return 1;
    for (int g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.group != group || !Busyo_IsKatudou(static_cast<int16_t>(g)))
            continue;
        // Kin of the house, or a general attached to one of the house's generals, holds it there.
        if (b.army_leader == 1)
            return 0;
        if (Busho_Set_Check(b.attached_to, "BushoG_Jiyuu_Check") && busho_table[b.attached_to].house == house)
            return 0;
    }
    return 1;
}

uint8_t Busyo_Jiyuu_Check(int16_t general) {
    if (!Busho_Check(general, "Busyo_Jiyuu_Check"))
        return 0;
    const busho& b = busho_table[general];
    if (b.house == -1)
        return 1;
    if (b.army_leader == 1)
        return 0;
    if (!Busho_Set_Check(b.attached_to, "Busyo_Jiyuu_Check"))
        return 1;
    return busho_table[b.attached_to].house != b.house;
}

void BushoG_Syozoku_Henkou(int16_t group, uint8_t free, int8_t house, int16_t holding_group) {
    if (!Bushog_Check(group, "BushoG_Syozoku_Henkou"))
        return;
    int16_t members[BUSHO_LIST_MAX];
    Busyo_GroupList_Make(group, members);
    if (free == 0) {
        BusyoList_Zaijou_Set(members);
        return;
    }
    bushog& g = bushog_table[group];
    if (g.house != -1) {
        const uint8_t old = Slot_Kensaku(g.house_slots, g.house);
        if (old != LIST_INDEX_NONE8)
            g.house_slots[old].kind = 0;
    }
    if (house != -1) {
        const uint8_t slot = BushogSlot_Get(group, house);
        if (slot != LIST_INDEX_NONE8)
            g.house_slots[slot].kind = BUSHOG_KANKEI_SERVED;
    }
    g.house = house;
    for (int i = 0; i < BUSHO_LIST_MAX && members[i] != -1; ++i) {
        busho_table[members[i]].house = house;
        busho_table[members[i]].army_leader = 0;
        Tyuuryuu_Hantei(members[i], holding_group);
    }
}

void Busyo_Syozoku_Henkou(int16_t general, uint8_t free, int8_t house, int16_t holding_group) {
    if (!Busho_Check(general, "Busyo_Syozoku_Henkou"))
        return;
    if (free == 0) {
        Busyo_Zaijou_Set(general);
        return;
    }
    busho_table[general].house = house;
    busho_table[general].army_leader = 0;
    Tyuuryuu_Hantei(general, holding_group);
}

void BushoG_SiroBusyo_Taikyo(int16_t group) {
    if (!Bushog_Check(group, "BushoG_SiroBusyo_Taikyo"))
        return;
    int16_t castles[SIRO_LIST_MAX];
    if (Bushog_SiroList_Make(group, castles) == 0)
        return;
    const int8_t house = bushog_table[group].house;
    const bool housed = Daimyouk_Set_Check(house, "BushoG_SiroBusyo_Taikyo");
    for (int g = 0; g < BUSHO_MAX; ++g) {
        busho& b = busho_table[g];
        if (b.serving_castle == -1 || b.group == group || !Busyo_IsKatudou(static_cast<int16_t>(g)) ||
            List_Kensaku(castles, b.serving_castle, SIRO_LIST_MAX) != 1)
            continue;
        b.residence = -1;
        Tyuuryuu_Owari(b);
        if (housed) {
            b.serving_castle = daimyouk_table[house].main_castle;
            continue;
        }
        b.serving_castle = -1;
        b.absent = 1;
        b.mibun = MIBUN_RONIN;
        Taiki_Kasan(b);
        if (Bushog_Set_Check(b.group, "BushoG_SiroBusyo_Taikyo")) {
            bushog_table[b.group].state = BUSHOG_UNUSED;
            b.group = -1;
        }
    }
}

void Busyo_Idou(int16_t general) {
    if (!Busho_Check(general, "Busyo_Idou"))
        return;
    busho& b = busho_table[general];
    const int16_t group = Bushog_Set_Check(b.group, "Busyo_Idou") ? b.group : int16_t{-1};
    if (group != -1 && bushog_table[group].leader == general) {
        // The group ends with its leader: its castles are released by its state, then it lies
        // dormant and every general of it goes into absence.
        Bushog_Owari(group);
        for (int m = 0; m < BUSHO_MAX; ++m) {
            busho& member = busho_table[m];
            if (member.group != group)
                continue;
            Ronin_Ka(member);
            member.group = -1;
            member.residence = -1;
            member.serving_castle = -1;
            Busyo_Yoriki_Kaihou(static_cast<int16_t>(m));
            Tyuuryuu_Owari(member);
        }
        return;
    }
    Ronin_Ka(b);
    b.group = -1;
    b.serving_castle = -1;
    Tyuuryuu_Owari(b);
    Busyo_Yoriki_Kaijo2(general);
    b.residence = -1;
}

void BushoG_Kaisan_Hantei(int16_t general) {
    if (!Busho_Check(general, "BushoG_Kaisan_Hantei"))
        return;
    const int16_t group = busho_table[general].group;
    if (!Bushog_Set_Check(group, "BushoG_Kaisan_Hantei"))
        return;
    bool pledged = false;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        const busho& b = busho_table[g];
        if (b.group == group && Busyo_IsKatudou(g) == 1)
            return;
        pledged = pledged || (b.allegiance_group == group && b.dead == 0);
    }
    // A living general who may still come back through the group keeps it dormant.
    if (pledged)
        Bushog_Owari(group);
    else
        BushoG_Sakujo_Exec(group);
}
