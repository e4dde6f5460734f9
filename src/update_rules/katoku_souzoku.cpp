/*
 * Hands a house to a new head and settles what follows. Daimyouk_Katoku_Souzoku first shifts the
 * loyalty of the house's clans and samurai, and every relation cell of the house and its mirrors,
 * by how the successor's ability total compares with the old head's. It then acts by kind: 0
 * installs him; 1 also gives his group full loyalty when his origin is a vassal clan; 2 renames
 * the house and rebuilds its heirs from his origin before installing him. Daimyouk_Tousyu_Set
 * places the old head through Katoku_ZenTousyu_Haiti and passes on his directly held castles.
 * Under kind 2, a successor from a vassal clan dissolves that clan into the house.
 */
#include "update_rules/katoku_souzoku.h"

#include <algorithm>
#include <cstring>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/debug_hook.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/busho_rules.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"
#include "update_rules/bushog_tousyu.h"

namespace {

constexpr int32_t kZenTousyuHouroku = 1000;  // the stipend of a former head who steps down
constexpr uint8_t kKankeiJougen = 200;       // the cap of the relation value a new head raises
constexpr uint8_t kUrami = 10;               // the act counter forgotten under a new head

// Searches every heir cell, not only those before the first free one.
bool Heir_Listed(const daimyouk& d, int16_t general) {
    return std::find(std::begin(d.heirs), std::end(d.heirs), general) != std::end(d.heirs);
}

// The group of the general when it is a vassal clan (state 2), else -1.
int16_t Kasin_Clan(int16_t general) {
    // An id that fails the set check, or a group in any other state, gives BUSHOG_NONE.
    const int16_t g = busho_table[general].group;
    if (!Bushog_Set_Check(g, "Kasin_Clan") || bushog_table[g].state != BUSHOG_LORD)
        return BUSHOG_NONE;
    return g;
}

// The old head, when the house has one to compare the new head with.
int16_t Old_Head(int8_t house) {
    // Reads the current head, so it must run before Daimyouk_Tousyu_Set replaces him; this is why
    // Daimyouk_Katoku_Souzoku runs both comparisons first.
    const int16_t head = daimyouk_table[house].head;
    return Busho_Set_Check(head, "Daimyouk_Katoku_Souzoku") ? head : BUSHO_NONE;
}

// The new relation of a pact or alliance under a new head.
void Kankei_Kind_Set(daimyouk_kankei& cell, bool toward_sect) {
    // KANKEI_FUSEN falls to KANKEI_NASI. KANKEI_DOUMEI falls to KANKEI_FUSEN, or to KANKEI_NASI
    // when either side is DAIMYOUK_JISYA. Every other kind stays.
    if (cell.kind == KANKEI_FUSEN)
        cell.kind = KANKEI_NASI;
    else if (cell.kind == KANKEI_DOUMEI)
        cell.kind = toward_sect ? KANKEI_NASI : KANKEI_FUSEN;
}

void Kankei_Cell_Set(daimyouk_kankei& cell, bool toward_sect, int m, uint8_t further) {
    Kankei_Kind_Set(cell, toward_sect);
    // Kept on purpose: "raised with a cap of 200" also brings a value above 200 down to 200.
    if (m > 0)
        Atai_Kasan(&cell.value, static_cast<uint8_t>(m), kKankeiJougen);
    else
        Atai_Gensan(&cell.value, static_cast<uint8_t>(-m));
    // The kind-2 draw is taken off after the shift by m, and every cell forgets 10 points of
    // grudge whatever m is.
    Atai_Gensan(&cell.value, further);
    Atai_Gensan(&cell.act_counter, kUrami);
}

// A draw of 5 to 15.
uint8_t Draw_5_15() {
    // rand % 11 gives 0 to 10, so the result is 5 to 15.
    return static_cast<uint8_t>(5 + plat::rand_next() % 11);
}

// The list ends after its first n cells.
void Heirs_Set(daimyouk& d, const int16_t* generals, int n) {
    // Every cell is cleared first and at most DAIMYOUK_YOTUGI_MAX generals are copied; any beyond
    // that are dropped.
    std::fill(std::begin(d.heirs), std::end(d.heirs), BUSHO_NONE);
    for (int i = 0; i < n && i < DAIMYOUK_YOTUGI_MAX; ++i)
        d.heirs[i] = generals[i];
}

}  // namespace

void Daimyouk_Katoku_Souzoku(int8_t house, int16_t general, uint8_t kind) {
    if (!Daimyouk_Check(house, "Daimyouk_Katoku_Souzoku") || !Busho_Check(general, "Daimyouk_Katoku_Souzoku"))
        return;
    // Handing the house to its own head changes nothing, not even loyalty or relations.
    if (daimyouk_table[house].head == general)
        return;
    // Both shifts compare the new head with the old one, so they run while the old head is still
    // recorded.
    Katoku_Tyuusei_Hendou(house, general, kind);
    Katoku_Kankei_Hendou(house, general, kind);
    switch (kind) {
        case 0:
            Daimyouk_Tousyu_Set(house, general);
            return;
        case 1: {
            // The loyalty goes to the group in the successor's record; for other origins no group
            // is touched.
            const uint8_t code = Katoku_Syussin_Get(house, general);
            if (code == SYUSSIN_KASIN_TOUSYU || code == SYUSSIN_KASIN_MEMBER || code == SYUSSIN_TOUSYU) {
                bushog& clan = bushog_table[busho_table[general].group];
                clan.loyalty = 255;
                clan.loyalty_ceiling = 255;
            }
            Daimyouk_Tousyu_Set(house, general);
            return;
        }
        case 2:
            // The origin is read before the head changes. The house is renamed and its heirs
            // rebuilt before he is installed, so Katoku_ZenTousyu_Haiti sees the new heir list
            // when placing the old head.
            Katoku_IeMei_Set(house, general, Katoku_Syussin_Get(house, general));
            Daimyouk_Tousyu_Set(house, general);
            return;
        // Any other kind returns after the shifts without installing a head.
        default:
            return;
    }
}

void Katoku_Tyuusei_Hendou(int8_t house, int16_t general, uint8_t kind) {
    if (!Daimyouk_Check(house, "Katoku_Tyuusei_Hendou") || !Busho_Check(general, "Katoku_Tyuusei_Hendou"))
        return;
    const int16_t old = Old_Head(house);
    if (old == BUSHO_NONE)
        return;
    const uint32_t t_old = Busyo_NouryokuGoukei_Get(old);
    const uint32_t t_new = Busyo_NouryokuGoukei_Get(general);
    // An old head of ability total 0 would divide by 0: any successor counts as far abler.
    const uint32_t r = t_old == 0 ? 201 : 100 * t_new / t_old;
    static constexpr uint32_t kAbove[6] = {200, 150, 120, 90, 70, 50};
    static constexpr int kHeir[7] = {30, 20, 10, 0, -10, -20, -30};
    static constexpr int kOther[7] = {20, 10, 0, -10, -20, -30, -40};
    int step = 6;
    // The first threshold that r exceeds picks the step. 133 first exceeds 120, giving step 2: +10
    // for kind 0 and 0, so no change, otherwise. An r of 50 or less falls through to step 6,
    // giving -30 or -40.
    for (int i = 0; i < 6; ++i) {
        if (r > kAbove[i]) {
            step = i;
            break;
        }
    }
    const int m = kind == 0 ? kHeir[step] : kOther[step];
    if (m == 0)
        return;
    auto shift = [m](uint8_t& loyalty) {
        const int l = loyalty;
        // The new loyalty is l + l x m / 100, truncated and held within 0 to 255: 100 with m = 20
        // becomes 120.
        loyalty = static_cast<uint8_t>(std::clamp(static_cast<int>(l + l * m * 0.01), 0, 255));
    };
    // Only clans of the house in state BUSHOG_LORD, and the house's generals of standing
    // MIBUN_SAMURAI, are shifted.
    for (bushog& clan : bushog_table) {
        if (clan.house == house && clan.state == BUSHOG_LORD)
            shift(clan.loyalty);
    }
    for (busho& b : busho_table) {
        if (b.house == house && b.mibun == MIBUN_SAMURAI)
            shift(b.loyalty);
    }
}

void Katoku_Kankei_Hendou(int8_t house, int16_t general, uint8_t kind) {
    if (!Daimyouk_Check(house, "Katoku_Kankei_Hendou") || !Busho_Check(general, "Katoku_Kankei_Hendou"))
        return;
    const int16_t old = Old_Head(house);
    if (old == BUSHO_NONE)
        return;
    // Compared in tenths: O > 2.0 N is 10 O > 20 N.
    const int64_t o = 10 * static_cast<int64_t>(Busyo_NouryokuGoukei_Get(old));
    const int64_t n = Busyo_NouryokuGoukei_Get(general);
    int m = 30;
    // Example: old 300 and new 200 give o = 3000 against 4000, 3000 and 2400, so 12 n is the first
    // test passed and m = -10. A new head with at least twice the old total keeps m = 30.
    if (o > 20 * n)
        m = -30;
    else if (o > 15 * n)
        m = -20;
    else if (o > 12 * n)
        m = -10;
    else if (o > 9 * n)
        m = 0;
    else if (o > 7 * n)
        m = 10;
    else if (o > 5 * n)
        m = 20;
    daimyouk& d = daimyouk_table[house];
    for (int other = 0; other < DAIMYOUK_MAX; ++other) {
        // A fresh draw for each other house, used for both of its cells; it is 0 unless kind is 2.
        const uint8_t further = kind == 2 ? Draw_5_15() : uint8_t{0};
        // The sect flag holds for every pair when the house itself is DAIMYOUK_JISYA.
        const bool sect = other == DAIMYOUK_JISYA || house == DAIMYOUK_JISYA;
        Kankei_Cell_Set(d.kankei[other], sect, m, further);
        // The house's own cell is its own mirror.
        if (other != house)
            Kankei_Cell_Set(daimyouk_table[other].kankei[house], sect, m, further);
    }
    if (kind == 2) {
        Atai_Gensan_Short(&d.court_favour, Draw_5_15());
        Atai_Gensan_Short(&d.shogunate_favour, Draw_5_15());
    }
}

void Daimyouk_Tousyu_Set(int8_t house, int16_t general) {
    if (!Daimyouk_Check(house, "Daimyouk_Tousyu_Set") || !Busho_Check(general, "Daimyouk_Tousyu_Set"))
        return;
    daimyouk& d = daimyouk_table[house];
    // The old head is moved out only while alive, but castles he held directly pass to the new
    // head even when he is dead.
    const int16_t old = Busho_Set_Check(d.head, "Daimyouk_Tousyu_Set") ? d.head : BUSHO_NONE;
    if (old != BUSHO_NONE && busho_table[old].dead == 0)
        Katoku_ZenTousyu_Haiti(house, old);
    d.head = general;
    for (siro& s : siro_table) {
        if (s.house != house)
            continue;
        // Castles he held through a group keep their lord; castles the new head already held get
        // the head's standing code.
        if (old != BUSHO_NONE && s.lord == old && s.group == BUSHOG_NONE) {
            s.lord = general;
            s.holder_code = STANDING_TOUSYU;
        } else if (s.lord == general) {
            s.holder_code = STANDING_TOUSYU;
        }
    }
    busho& b = busho_table[general];
    b.residence = d.main_castle;
    b.serving_castle = SIRO_NONE;
    b.mibun = MIBUN_TOUSYU;
    if (b.attached[0] != BUSHO_NONE)
        Busyo_YorikiZaijou_Set(general);
    else if (b.attached_to != BUSHO_NONE)
        Busyo_Yoriki_Kaijo2(general);
}

void Katoku_ZenTousyu_Haiti(int8_t house, int16_t former) {
    if (!Daimyouk_Check(house, "Katoku_ZenTousyu_Haiti") || !Busho_Check(former, "Katoku_ZenTousyu_Haiti"))
        return;
    const daimyouk& d = daimyouk_table[house];
    busho& b = busho_table[former];
    auto step_down = [&](int8_t standing, int16_t home) {
        Busyo_Yoriki_Kaihou(former);
        b.mibun = standing;
        b.residence = SIRO_NONE;
        b.serving_castle = home;
        b.stipend = kZenTousyuHouroku;
    };
    // A listed heir becomes MIBUN_YOTUGI serving the main castle, and a former head outside any
    // BUSHOG_LORD clan becomes a samurai there. Both get the stipend of 1000.
    if (Heir_Listed(d, former)) {
        step_down(MIBUN_YOTUGI, d.main_castle);
        return;
    }
    const int16_t clan = Kasin_Clan(former);
    if (clan == BUSHOG_NONE) {
        step_down(MIBUN_SAMURAI, d.main_castle);
        return;
    }
    bushog& c = bushog_table[clan];
    int16_t led[SIRO_MAX];
    std::fill(std::begin(led), std::end(led), SIRO_NONE);
    int count = 0;
    for (int16_t s = 0; s < SIRO_MAX; ++s) {
        // Castles he holds for the clan take the SYUKUSYOU code. led collects them, with SIRO_NONE
        // after the last.
        if (siro_table[s].lord == former && siro_table[s].group == clan) {
            siro_table[s].holder_code = STANDING_SYUKUSYOU;
            led[count++] = s;
        }
    }
    // A clan leader resides at the clan's main castle. A member with no castle of the clan serves
    // there as a samurai. Otherwise he resides at his only castle, or at the one
    // SiroList_KokudakaMax_Get picks from led.
    if (c.leader == former) {
        b.mibun = MIBUN_SYUKUSYOU;
        b.residence = c.main_castle;
        b.serving_castle = SIRO_NONE;
    } else if (count == 0) {
        step_down(MIBUN_SAMURAI, c.main_castle);
    } else {
        b.mibun = MIBUN_SYUKUSYOU;
        b.residence = count == 1 ? led[0] : SiroList_KokudakaMax_Get(led);
        b.serving_castle = SIRO_NONE;
    }
    // The clan's loyalty is its leader's.
    if (Busho_Set_Check(c.leader, "Katoku_ZenTousyu_Haiti")) {
        c.loyalty = busho_table[c.leader].loyalty;
        c.loyalty_ceiling = busho_table[c.leader].loyalty_ceiling;
    }
    Busyo_YorikiZaijou_Set(former);
}

uint8_t Katoku_Syussin_Get(int8_t house, int16_t general) {
    if (!Busho_Check(general, "Katoku_Syussin_Get"))
        return SYUSSIN_NASI;
    const busho& b = busho_table[general];
    const int16_t clan = Kasin_Clan(general);
    const bool leads = clan != BUSHOG_NONE && bushog_table[clan].leader == general;
    // For kin: the house's own kin is SYUSSIN_IE, others go by clan standing to KASIN_TOUSYU,
    // KASIN_MEMBER or KETUEN. For non-kin: a clan leader is TOUSYU, a samurai is SAMURAI, anyone
    // else NASI.
    if (b.army_leader == 1) {  // the kin mark
        if (b.allegiance_house == house)
            return SYUSSIN_IE;
        if (leads)
            return SYUSSIN_KASIN_TOUSYU;
        return clan != BUSHOG_NONE ? SYUSSIN_KASIN_MEMBER : SYUSSIN_KETUEN;
    }
    if (leads)
        return SYUSSIN_TOUSYU;
    return b.mibun == MIBUN_SAMURAI ? SYUSSIN_SAMURAI : SYUSSIN_NASI;
}

void Katoku_IeMei_Set(int8_t house, int16_t general, uint8_t code) {
    if (!Daimyouk_Check(house, "Katoku_IeMei_Set") || !Busho_Check(general, "Katoku_IeMei_Set"))
        return;
    daimyouk& d = daimyouk_table[house];
    busho& b = busho_table[general];
    // These origins rename the house after his family name and make him its only heir. He is also
    // taken out of any group he was in.
    if (code == SYUSSIN_IE || code == SYUSSIN_KETUEN || code == SYUSSIN_SAMURAI) {
        std::memset(d.name, 0, DAIMYOUK_NAME_LEN);
        std::memcpy(d.name, b.family_name, BUSHO_NAME_LEN);
        Heirs_Set(d, &general, 1);
        const int16_t group = b.group;
        if (Bushog_Set_Check(group, "Katoku_IeMei_Set")) {
            bushog& g = bushog_table[group];
            List_Sakujo(g.members, general, BUSHOG_MEMBER_MAX);
            b.group = BUSHOG_NONE;
            b.mibun = MIBUN_TOUSYU;
            b.army_leader = 0;
            Busho_Sansyou_Kaijo(house, group);
            // A group he led is not left with a leader outside its members.
            if (g.leader == general)
                BushoG_Tousyu_Kettei(group, nullptr);
        }
        b.allegiance_house = house;
        b.allegiance_group = BUSHOG_NONE;
        return;
    }
    // Other origins, SYUSSIN_NASI among them, leave the house untouched.
    if (code != SYUSSIN_KASIN_TOUSYU && code != SYUSSIN_KASIN_MEMBER && code != SYUSSIN_TOUSYU)
        return;
    const int16_t clan = Kasin_Clan(general);
    if (clan == BUSHOG_NONE)
        return;
    bushog& c = bushog_table[clan];
    // The clan's name becomes the house's. Its members, in order up to the first free cell, become
    // the heir list, with a member successor placed in the first cell.
    Busho_Sansyou_Kaijo(house, clan);
    std::memcpy(d.name, c.name, DAIMYOUK_NAME_LEN);
    if (code == SYUSSIN_KASIN_MEMBER) {
        List_Sakujo(c.members, general, BUSHOG_MEMBER_MAX);
        List_IndexSakujo(c.members, 0, BUSHOG_MEMBER_MAX);
        c.members[0] = general;
    }
    int16_t members[BUSHOG_MEMBER_MAX];
    int n = 0;
    for (int16_t m : c.members) {
        if (m == BUSHO_NONE)
            break;
        members[n++] = m;
    }
    Heirs_Set(d, members, n);
    for (int i = 0; i < n; ++i) {
        if (!Busho_Check(members[i], "Katoku_IeMei_Set"))
            continue;
        busho_table[members[i]].allegiance_house = house;
        busho_table[members[i]].allegiance_group = BUSHOG_NONE;
    }
    // The clan record is emptied and freed here, but its generals and castles still carry its id
    // in group, which the two tidy-ups below search for; the tidy-ups also see the new heir list.
    std::fill(std::begin(c.members), std::end(c.members), BUSHO_NONE);
    c.house = DAIMYOUK_NONE;
    c.leader = BUSHO_NONE;
    c.state = BUSHOG_UNUSED;
    c.free = 1;
    Katoku_BushogSiro_Seiri(house, clan, general);
    Katoku_BushogBusyo_Seiri(house, clan, general);
}

void Katoku_BushogSiro_Seiri(int8_t house, int16_t clan, int16_t general) {
    if (!Daimyouk_Check(house, "Katoku_BushogSiro_Seiri") || !Bushog_Check(clan, "Katoku_BushogSiro_Seiri"))
        return;
    const daimyouk& d = daimyouk_table[house];
    for (siro& s : siro_table) {
        if (s.group != clan)
            continue;
        s.group = BUSHOG_NONE;
        // The successor's castles get TOUSYU and an heir's get YOTUGI; all others, castles with no
        // lord included, get SYUKUSYOU.
        if (s.lord == general)
            s.holder_code = STANDING_TOUSYU;
        else if (s.lord != BUSHO_NONE && Heir_Listed(d, s.lord))
            s.holder_code = STANDING_YOTUGI;
        else
            s.holder_code = STANDING_SYUKUSYOU;
    }
}

void Katoku_BushogBusyo_Seiri(int8_t house, int16_t clan, int16_t general) {
    if (!Daimyouk_Check(house, "Katoku_BushogBusyo_Seiri") || !Bushog_Check(clan, "Katoku_BushogBusyo_Seiri"))
        return;
    const daimyouk& d = daimyouk_table[house];
    for (int16_t x = 0; x < BUSHO_MAX; ++x) {
        busho& b = busho_table[x];
        // Only active generals are tidied; inactive ones keep the clan's id in group.
        if (b.group != clan || !Busyo_IsKatudou(x))
            continue;
        b.group = BUSHOG_NONE;
        b.army_leader = 0;
        if (x == general) {
            b.mibun = MIBUN_TOUSYU;
        } else if (Heir_Listed(d, x)) {
            b.mibun = MIBUN_YOTUGI;
            Busyo_Yoriki_Sakujo(b.attached_to, x);
        } else {
            b.mibun = Busyo_JousyuKazu_Check(x, 0) >= 1 ? MIBUN_SYUKUSYOU : MIBUN_SAMURAI;
        }
    }
}

void Busho_Sansyou_Kaijo(int8_t house, int16_t group) {
    // A group of BUSHOG_NONE is ignored, so generals with no group are not pulled to the house.
    if (group == BUSHOG_NONE)
        return;
    for (busho& b : busho_table) {
        // Only the allegiance fields change; group itself is left for the tidy-ups.
        if (b.group == group || b.allegiance_group == group) {
            b.allegiance_group = BUSHOG_NONE;
            b.allegiance_house = house;
        }
    }
}
