#include "siege_rules/taikyaku_siro.h"

#include <initializer_list>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kassen.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "kassen_rules/taikyaku_kiso.h"

namespace {

// Calls f(c) for the castles a picker looks at: the lost castle's road links in link order (empty
// links skipped, all eight read), or every other castle in id order.
template <typename F>
void Kouho_Each(bool near, int16_t castle, F&& f) {
    if (near) {
        if (!Siro_Check(castle, "TaikyakuSiro"))
            return;
        for (const siro_rinsetu& r : siro_table[castle].rinsetu) {
            if (r.neighbour != SIRO_NONE && Siro_Check(r.neighbour, "TaikyakuSiro"))
                f(r.neighbour);
        }
        return;
    }
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        if (c != castle)
            f(c);
    }
}

// The best castle by level among those passing the test: a later one replaces the kept one only
// when strictly higher, so ties go to the earlier and level 0 is never taken.
template <typename Test>
int16_t Best_Get(bool near, int16_t castle, Test&& test) {
    int16_t best = SIRO_NONE;
    int level = 0;
    Kouho_Each(near, castle, [&](int16_t c) {
        if (siro_table[c].level > level && test(siro_table[c])) {
            best = c;
            level = siro_table[c].level;
        }
    });
    return best;
}

// The one main castle m when it passes: among the road links (near), or any castle but the lost
// one (far).
template <typename Test>
int16_t Exact_Get(bool near, int16_t castle, int16_t m, Test&& test) {
    if (!Siro_Set_Check(m, "TaikyakuSiro") || m == castle || !test(siro_table[m]))
        return SIRO_NONE;
    if (!near)
        return m;
    bool linked = false;
    Kouho_Each(true, castle, [&](int16_t c) { linked = linked || c == m; });
    return linked ? m : SIRO_NONE;
}

bool House_Ok(int8_t house) {
    return Daimyouk_Set_Check(house, "TaikyakuSiro");
}

int16_t Honjou_Get(bool near, int8_t house, int16_t castle) {
    if (!House_Ok(house))
        return SIRO_NONE;
    return Exact_Get(near, castle, daimyouk_table[house].main_castle,
                     [house](const siro& s) { return s.house == house; });
}

int16_t Tousyu_Get(bool near, int8_t house, int16_t castle) {
    if (!House_Ok(house))
        return SIRO_NONE;
    const int16_t head = daimyouk_table[house].head;
    // A house without a head has no castle of its head (a lordless castle is not his).
    if (head == BUSHO_NONE)
        return SIRO_NONE;
    return Best_Get(near, castle, [head](const siro& s) { return s.lord == head; });
}

int16_t Jousyu_Get(bool near, int16_t general, int16_t castle, bool own_group) {
    if (!Busho_Set_Check(general, "TaikyakuSiro"))
        return SIRO_NONE;
    const int16_t group = busho_table[general].group;
    if (own_group && group == BUSHOG_NONE)
        return SIRO_NONE;
    return Best_Get(near, castle,
                    [=](const siro& s) { return s.lord == general && (!own_group || s.group == group); });
}

int16_t GroupHonjou_Get(bool near, int16_t group, int16_t castle) {
    if (!Bushog_Set_Check(group, "TaikyakuSiro"))
        return SIRO_NONE;
    return Exact_Get(near, castle, bushog_table[group].main_castle,
                     [group](const siro& s) { return s.group == group; });
}

int16_t Group_Get(bool near, int16_t group, int16_t castle) {
    if (!Bushog_Set_Check(group, "TaikyakuSiro"))
        return SIRO_NONE;
    return Best_Get(near, castle,
                    [group](const siro& s) { return s.group == group && s.lord != BUSHO_NONE; });
}

uint8_t Floor_Sub(uint8_t v, uint8_t d) {
    return v > d ? static_cast<uint8_t>(v - d) : uint8_t{0};
}

// Steps 1 to 3 of a head's move: p his castle and the main castle, prestige -2, and the loyalty of
// the groups serving the house (once per serving slot; state-3 groups in a second pass, loyalty
// only). The main castle is the head's own: a clan castle he held after its lord fell leaves the
// clan, which would otherwise take the seat with it when it leaves the house.
void Honjou_Utusu(int8_t house, int16_t head, int16_t p) {
    siro_table[p].lord = head;
    siro_table[p].holder_code = MIBUN_TOUSYU;
    siro_table[p].group = BUSHOG_NONE;
    daimyouk& d = daimyouk_table[house];
    d.main_castle = p;
    d.standing = Floor_Sub(d.standing, 2);
    for (const uint8_t state : {uint8_t{BUSHOG_LORD}, uint8_t{BUSHOG_TOZAMA}}) {
        for (bushog& g : bushog_table) {
            if (g.state != state)
                continue;
            for (const bushog_kankei_daimyou& slot : g.house_slots) {
                if (slot.house != house || slot.kind != BUSHOG_KANKEI_SERVED)
                    continue;
                g.loyalty = Floor_Sub(g.loyalty, 20);
                if (state == BUSHOG_LORD)
                    g.loyalty_ceiling = Floor_Sub(g.loyalty_ceiling, 5);
            }
        }
    }
}

// The last step of a head's move: every other active general of the house loses loyalty.
void Kasin_Tyuusei_Gensan(int8_t house, int16_t head) {
    for (busho& b : busho_table) {
        if (b.id == head || b.house != house || b.appeared != 1 || b.dead == 1 || b.absent == 1)
            continue;
        b.loyalty = Floor_Sub(b.loyalty, 20);
        b.loyalty_ceiling = Floor_Sub(b.loyalty_ceiling, 5);
    }
}

// A general moves into castle p he now holds: unit withdrawn, no residence, stationing ended,
// attached generals follow.
void Siro_Hairu(uint8_t s, int16_t general, int16_t p) {
    Busyo_Butai_Withdraw(s, general);
    busho_table[general].residence = p;
    busho_table[general].serving_castle = SIRO_NONE;
    Busyo_Tyuuryuu_Clear(general);
    Busyo_Yoriki_Follow(general);
}

// A general who lost castle p to his superior moves to another castle he holds, or else lives in p
// (as a captain when `taisyou`) without his attached generals.
void Tasiro_Utusu(int16_t general, int16_t castle, int16_t p, bool taisyou) {
    const int16_t q = TaikyakuSiro_ZenJousyu_Get(general, castle);
    busho& b = busho_table[general];
    b.residence = q;
    b.serving_castle = q == SIRO_NONE ? p : SIRO_NONE;
    if (q == SIRO_NONE && taisyou)
        b.mibun = MIBUN_SAMURAI;
    Busyo_Tyuuryuu_Clear(general);
    Busyo_Yoriki_Follow(general);
    if (q == SIRO_NONE)
        Busyo_YorikiAll_Release(general);
}

bool Move_Check(int8_t house, int16_t head, int16_t p, const char* where) {
    return Daimyouk_Check(house, where) && Busho_Check(head, where) && Siro_Check(p, where);
}

}  // namespace

int16_t TaikyakuSiro_RinHonjou_Get(int8_t house, int16_t castle) {
    return Honjou_Get(true, house, castle);
}
int16_t TaikyakuSiro_ZenHonjou_Get(int8_t house, int16_t castle) {
    return Honjou_Get(false, house, castle);
}
int16_t TaikyakuSiro_RinTousyu_Get(int8_t house, int16_t castle) {
    return Tousyu_Get(true, house, castle);
}
int16_t TaikyakuSiro_ZenTousyu_Get(int8_t house, int16_t castle) {
    return Tousyu_Get(false, house, castle);
}

int16_t TaikyakuSiro_RinYotugi_Get(int8_t house, int16_t castle, int* slot) {
    *slot = -1;
    if (!House_Ok(house))
        return SIRO_NONE;
    const int16_t* heirs = daimyouk_table[house].heirs;
    int16_t best = SIRO_NONE;
    int level = 0;
    // Road links outside, heir slots inside.
    Kouho_Each(true, castle, [&](int16_t c) {
        for (int k = 0; k < DAIMYOUK_YOTUGI_MAX; ++k) {
            if (heirs[k] != BUSHO_NONE && siro_table[c].lord == heirs[k] && siro_table[c].level > level) {
                best = c;
                level = siro_table[c].level;
                *slot = k;
            }
        }
    });
    return best;
}

int16_t TaikyakuSiro_ZenYotugi_Get(int8_t house, int16_t castle, int* slot) {
    *slot = -1;
    if (!House_Ok(house))
        return SIRO_NONE;
    const int16_t* heirs = daimyouk_table[house].heirs;
    int16_t best = SIRO_NONE;
    int level = 0;
    // Heir slots outside, castles inside.
    for (int k = 0; k < DAIMYOUK_YOTUGI_MAX; ++k) {
        if (heirs[k] == BUSHO_NONE)
            continue;
        Kouho_Each(false, castle, [&](int16_t c) {
            if (siro_table[c].lord == heirs[k] && siro_table[c].level > level) {
                best = c;
                level = siro_table[c].level;
                *slot = k;
            }
        });
    }
    return best;
}

int16_t TaikyakuSiro_RinSyoyuu_Get(int8_t house, int16_t castle) {
    if (!House_Ok(house))
        return SIRO_NONE;
    return Best_Get(true, castle, [house](const siro& s) { return s.house == house; });
}

int16_t TaikyakuSiro_RinJousyu_Get(int16_t general, int16_t castle) {
    return Jousyu_Get(true, general, castle, false);
}
int16_t TaikyakuSiro_ZenJousyu_Get(int16_t general, int16_t castle) {
    return Jousyu_Get(false, general, castle, false);
}
int16_t TaikyakuSiro_RinJousyuGroup_Get(int16_t general, int16_t castle) {
    return Jousyu_Get(true, general, castle, true);
}
int16_t TaikyakuSiro_ZenJousyuGroup_Get(int16_t general, int16_t castle) {
    return Jousyu_Get(false, general, castle, true);
}
int16_t TaikyakuSiro_RinGroupHonjou_Get(int16_t group, int16_t castle) {
    return GroupHonjou_Get(true, group, castle);
}
int16_t TaikyakuSiro_ZenGroupHonjou_Get(int16_t group, int16_t castle) {
    return GroupHonjou_Get(false, group, castle);
}
int16_t TaikyakuSiro_RinGroup_Get(int16_t group, int16_t castle) {
    return Group_Get(true, group, castle);
}
int16_t TaikyakuSiro_ZenGroup_Get(int16_t group, int16_t castle) {
    return Group_Get(false, group, castle);
}

void Tousyu_Honjou_Move(uint8_t s, int8_t house, int16_t head, int16_t /*castle*/, int16_t p) {
    if (!Move_Check(house, head, p, "Tousyu_Honjou_Move"))
        return;
    Honjou_Utusu(house, head, p);
    // The head keeps whatever residence he had; the retreat clears the heads' residences after.
    Busyo_Butai_Withdraw(s, head);
    busho_table[head].residence = p;
    Busyo_Tyuuryuu_Clear(head);
    Busyo_Yoriki_Follow(head);
    Kasin_Tyuusei_Gensan(house, head);
}

void Tousyu_YotugiSiro_Move(uint8_t s, int8_t house, int16_t head, int16_t castle, int16_t p, int slot) {
    if (!Move_Check(house, head, p, "Tousyu_YotugiSiro_Move"))
        return;
    const int16_t heir =
        slot >= 0 && slot < DAIMYOUK_YOTUGI_MAX ? daimyouk_table[house].heirs[slot] : BUSHO_NONE;
    Honjou_Utusu(house, head, p);
    Siro_Hairu(s, head, p);
    if (Busho_Set_Check(heir, "Tousyu_YotugiSiro_Move") && heir != head)
        Tasiro_Utusu(heir, castle, p, false);
    Kasin_Tyuusei_Gensan(house, head);
}

void Bushog_TouryouSiro_Take(uint8_t s, int8_t /*house*/, int16_t leader, int16_t castle, int16_t p) {
    if (!Busho_Check(leader, "Bushog_TouryouSiro_Take") || !Siro_Check(p, "Bushog_TouryouSiro_Take"))
        return;
    const int16_t lord = siro_table[p].lord;
    siro_table[p].lord = leader;
    siro_table[p].holder_code = static_cast<int8_t>(Busyo_Mibun_Get(leader));
    if (Bushog_Set_Check(busho_table[leader].group, "Bushog_TouryouSiro_Take"))
        bushog_table[busho_table[leader].group].main_castle = p;
    Siro_Hairu(s, leader, p);
    // A castle he already held himself displaces nobody.
    if (!Busho_Set_Check(lord, "Bushog_TouryouSiro_Take") || lord == leader)
        return;
    if (Busyo_BougyoButai_Get(s, lord) >= 0) {
        // The displaced lord leaves the battle's bookings once as a unit of his holding no
        // soldiers: an empty unit naming him stands in for the defenders' first unit meanwhile,
        // and his own unit stays in the battle.
        kassen_butai& first = kassen.side[s == 0 ? 1 : 0].butai[0];
        const kassen_butai kept = first;
        first = kassen_butai{};
        first.busyo = lord;
        Busyo_Butai_Withdraw(s, lord);
        first = kept;
    }
    Tasiro_Utusu(lord, castle, p, true);
}
