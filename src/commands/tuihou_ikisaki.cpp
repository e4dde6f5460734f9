/*
 * Decides and carries out the fate of a banished general's castle-holding group.
 * Tuihou_Ikisaki_Kettei takes a candidate from Tuihou_IkisakiKouho_Select, which lists the houses
 * of one relation kind toward the old house, keeps those standing near the group through
 * Tuihou_Kinsetu_List and narrows them in Tuihou_Ikisaki_Select. An unrelated candidate must then
 * pass the bloc weighing of Tuihou_Juuzoku_Hantei. Each of the three outcome functions lists the
 * party before it changes anything, then rewrites the group's castles, the group record, its
 * relation slot toward the old house and each party member. All of them read and write the shared
 * busho, bushog, siro and daimyouk tables.
 */
#include "commands/tuihou_ikisaki.h"

#include <algorithm>
#include <array>

#include "commands/jinji_kouka.h"
#include "commands/tuihou.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/siro.h"
#include "data/atai.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/kakuritu.h"
#include "data/query_bushog_list.h"
#include "data/query_list.h"
#include "data/slot_list.h"
#include "data/syuukei.h"
#include "update_rules/bushog_kinsetu.h"

namespace {

// Invalid ids map to BUSHOG_NONE, so a caller can pass any general and test only the group id.
int16_t Group_Of(int16_t general) {
    return Busho_Id_Valid(general) ? busho_table[general].group : BUSHOG_NONE;
}

int8_t House_Of(int16_t general) {
    return Busho_Id_Valid(general) ? busho_table[general].house : DAIMYOUK_NONE;
}

// The kokudaka of every house, one pass over the castles.
std::array<int64_t, DAIMYOUK_MAX> Kokudaka_Ie() {
    // Castles whose house id is invalid add to no house; each castle's kokudaka is taken as an
    // unsigned 32-bit value and summed in 64 bits.
    std::array<int64_t, DAIMYOUK_MAX> k{};
    for (const siro& s : siro_table) {
        if (Daimyouk_Id_Valid(s.house))
            k[s.house] += static_cast<uint32_t>(s.kokudaka);
    }
    return k;
}

// The bloc of a house: its kokudaka with that of its allies and the houses under it, less that of
// its enemies and the houses under them.
int64_t Bloc(int8_t house, const std::array<int64_t, DAIMYOUK_MAX>& k) {
    int64_t sum = k[house];
    for (int x = 0; x < DAIMYOUK_MAX; ++x) {
        // The house's own relation toward each other house decides: alliance and the three kinds
        // listed with it add that house's kokudaka.
        switch (daimyouk_table[house].kankei[x].kind) {
            case KANKEI_DOUMEI:
            case KANKEI_JUUZOKU:
            case KANKEI_SINJUU:
            case KANKEI_SYUSUJI:
                sum += k[x];
                break;
            case KANKEI_KOUSEN:
            case KANKEI_SYUKUTEKI:
                sum -= k[x];
                // For each enemy, the houses standing in one of those three kinds toward it are
                // taken off as well, once per enemy, so a house tied to two enemies is taken off
                // twice and the bloc can fall below zero.
                for (int y = 0; y < DAIMYOUK_MAX; ++y) {
                    const int8_t kind = daimyouk_table[x].kankei[y].kind;
                    if (kind == KANKEI_JUUZOKU || kind == KANKEI_SINJUU || kind == KANKEI_SYUSUJI)
                        sum -= k[y];
                }
                break;
            default:
                break;
        }
    }
    return sum;
}

// The party gains 20 to 60 loyalty and 10 to 30 loyalty target (two draws each).
void Ikkou_Tyuusei(busho& b) {
    // Each gain is one draw plus 50, scaled: a draw of 50 gives 100 * 40 / 100 = 40 loyalty and
    // 100 * 20 / 100 = 20 loyalty target, both added through Jinji_Tyuusei_Kasan.
    Jinji_Tyuusei_Kasan(&b.loyalty, static_cast<uint64_t>(Ransuu(101) + 50) * 40 / 100);
    Jinji_Tyuusei_Kasan(&b.loyalty_ceiling, static_cast<uint64_t>(Ransuu(101) + 50) * 20 / 100);
}

// The group's slot toward the house (taken when missing) gets the kind and values; skipped when no
// slot can be had.
void Slot_Set(int16_t group, int8_t house, uint8_t kind, uint8_t value1, uint8_t value2) {
    // An index at or past BUSHOG_HOUSE_SLOT_MAX means no slot was had, and the write is skipped
    // instead of indexing past house_slots.
    const uint8_t i = BushogSlot_Get(group, house);
    if (i >= BUSHOG_HOUSE_SLOT_MAX)
        return;
    bushog_kankei_daimyou& slot = bushog_table[group].house_slots[i];
    slot.kind = kind;
    slot.value1 = value1;
    slot.value2 = value2;
}

// The castles the group holds, in id order.
template <typename Each>
void Group_Siro(int16_t group, Each each) {
    for (siro& s : siro_table) {
        if (s.group == group)
            each(s);
    }
}

void Siro_Yuragi(siro& s) {
    // Support and public order each fall by a separate small draw.
    Atai_Gensan(&s.support, static_cast<uint8_t>(Ransuu(5)));
    Atai_Gensan(&s.public_order, static_cast<uint8_t>(Ransuu(5)));
}

// The general's group when it can take an outcome.
bool Group_Ok(int16_t general, const char* where) {
    // The general is checked before his group is read, so an invalid id never indexes busho_table.
    return Busho_Check(general, where) && Bushog_Check(busho_table[general].group, where);
}

}  // namespace

uint8_t Tuihou_Ikisaki_Kettei(int16_t general) {
    const uint8_t t = Tuihou_IkisakiKouho_Select(general);
    const int8_t h = House_Of(general);
    // Any invalid side yields LIST8_AKI, meaning no new house.
    if (t == LIST8_AKI || !Daimyouk_Id_Valid(t) || !Daimyouk_Id_Valid(h))
        return LIST8_AKI;
    // The relation is read from the candidate's side toward the old house; a candidate at war
    // takes the group at once.
    switch (daimyouk_table[t].kankei[h].kind) {
        case KANKEI_KOUSEN:
        case KANKEI_SYUKUTEKI:
            return t;
        case KANKEI_NASI:
            // An unrelated house that holds any KANKEI_MEISYU relation of its own is refused
            // outright; otherwise the bloc weighing decides.
            if (Daimyouk_Kankei_Check(static_cast<int8_t>(t), KANKEI_MEISYU) == 1)
                return LIST8_AKI;
            return Tuihou_Juuzoku_Hantei(general, static_cast<int8_t>(t)) == 1 ? t : LIST8_AKI;
        // Every other kind, such as an alliance, gives no new house.
        default:
            return LIST8_AKI;
    }
}

uint8_t Tuihou_IkisakiKouho_Select(int16_t general) {
    const int8_t h = House_Of(general);
    if (!Group_Ok(general, "Tuihou_IkisakiKouho_Select") || !Daimyouk_Check(h, "Tuihou_IkisakiKouho_Select"))
        return LIST8_AKI;
    // Pass 0 searches the houses of kind KANKEI_SENTAKU_TEKITAI toward the old house, and only
    // when it has at least one; pass 1 searches the unrelated ones. The first pass that yields a
    // house wins.
    for (int pass = 0; pass < 2; ++pass) {
        const int kind = pass == 0 ? KANKEI_SENTAKU_TEKITAI : KANKEI_NASI;
        if (pass == 0 && Daimyouk_Kankei_Check(h, KANKEI_SENTAKU_TEKITAI) != 1)
            continue;
        uint8_t houses[DAIMYOUK_LIST_MAX];
        Daimyouk_KankeiList_Make(h, kind, houses);
        // The old house is struck from its own list before nearness is tested.
        List8_Sakujo(houses, h, DAIMYOUK_LIST_MAX);
        // An empty list, or one with no near house, moves on to the next pass.
        if (houses[0] == LIST8_AKI)
            continue;
        std::array<tuihou_pair, TUIHOU_PAIR_MAX> pairs;
        if (Tuihou_Kinsetu_List(general, houses, pairs) != 1)
            continue;
        const uint8_t t = Tuihou_Ikisaki_Select(general, pairs);
        if (t != LIST8_AKI)
            return t;
    }
    return LIST8_AKI;
}

int Tuihou_Kinsetu_List(int16_t general, daimyouk_view houses, tuihou_pair_span pairs) {
    // Every slot starts as the 255 pair, so the unfilled tail ends the list for
    // Tuihou_Ikisaki_Select and Tuihou_SaidaiKati_Select.
    std::ranges::fill(pairs, tuihou_pair{LIST8_AKI, LIST8_AKI});
    int n = 0;
    // Houses that stand nowhere near are dropped and the rest packed forward in list order; houses
    // and pairs share the length DAIMYOUK_LIST_MAX, so n cannot pass the end.
    for (uint8_t x : houses) {
        if (x == LIST8_AKI)
            break;
        const uint8_t near = Tuihou_Kinsetu_Get(general, static_cast<int8_t>(x));
        if (near != TUIHOU_KINSETU_NASI)
            pairs[n++] = {x, near};
    }
    return n > 0 ? 1 : 0;
}

uint8_t Tuihou_Kinsetu_Get(int16_t general, int8_t house) {
    const int16_t group = Group_Of(general);
    if (!Bushog_Id_Valid(group) || !Daimyouk_Id_Valid(house))
        return TUIHOU_KINSETU_NASI;
    // The tests run nearest first, so a house that is both a road neighbour and in the same
    // province gets 1.
    if (BushoG_Rinsetu_Check(group, house) == 1)
        return 1;
    if (BushoG_DouKuni_Check(group, house) == 1)
        return 2;
    if (BushoG_RinKuni_Check(group, house) == 1)
        return 3;
    return TUIHOU_KINSETU_NASI;
}

uint8_t Tuihou_Ikisaki_Select(int16_t /*general*/, tuihou_pair_span pairs) {
    // The list ends at the first 255 house; the count is taken again after each removal because
    // removals shift pairs down.
    auto count = [&] {
        int n = 0;
        while (n < TUIHOU_PAIR_MAX && pairs[n].house != LIST8_AKI)
            ++n;
        return n;
    };
    auto any = [&](uint8_t near) {
        const int n = count();
        return std::any_of(pairs.begin(), pairs.begin() + n,
                           [near](const tuihou_pair& p) { return p.kinsetu == near; });
    };
    auto remove_all = [&](uint8_t near) {
        // Walking from the end keeps the indices still to be visited valid while
        // Tuihou_KouhoPair_Sakujo shifts the later pairs down.
        for (int i = count() - 1; i >= 0; --i) {
            if (pairs[i].kinsetu == near)
                Tuihou_KouhoPair_Sakujo(pairs, pairs[i].house, TUIHOU_PAIR_MAX);
        }
    };
    if (count() == 1)
        return pairs[0].house;
    // Worked: with pairs {A,3},{B,2},{C,1}, A goes since a 1 or 2 exists; two remain and one is a
    // 1, so B goes; C alone is returned. With {A,2},{B,2} both stay and castle value decides.
    if (any(1) || any(2))
        remove_all(3);
    if (count() > 1 && any(1))
        remove_all(2);
    if (count() == 1)
        return pairs[0].house;
    // Also reached with no pairs at all, where Tuihou_SaidaiKati_Select returns LIST8_AKI.
    return Tuihou_SaidaiKati_Select(pairs);
}

void Tuihou_KouhoPair_Sakujo(tuihou_pair_span pairs, uint8_t house, int capacity) {
    // Capacity is clamped to the span length; only the first pair of the house is removed, and the
    // freed last slot becomes an end marker.
    const int n = std::clamp(capacity, 0, TUIHOU_PAIR_MAX);
    for (int i = 0; i < n; ++i) {
        if (pairs[i].house != house)
            continue;
        std::copy(pairs.begin() + i + 1, pairs.begin() + n, pairs.begin() + i);
        pairs[n - 1] = {LIST8_AKI, LIST8_AKI};
        return;
    }
}

uint8_t Tuihou_SaidaiKati_Select(tuihou_pair_span pairs) {
    uint8_t best = LIST8_AKI;
    uint32_t best_value = 0;
    for (const tuihou_pair& p : pairs) {
        if (p.house == LIST8_AKI)
            break;
        if (!Daimyouk_Id_Valid(p.house))
            continue;
        const uint32_t v = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, p.house);
        // The first valid house is taken even at value 0; later ones need a strictly greater
        // value, or the same value and a lower id.
        if (best == LIST8_AKI || v > best_value || (v == best_value && p.house < best)) {
            best = p.house;
            best_value = v;
        }
    }
    return best;
}

int Tuihou_Juuzoku_Hantei(int16_t general, int8_t house) {
    const int8_t h = House_Of(general);
    const int16_t group = Group_Of(general);
    if (!Daimyouk_Check(h, "Tuihou_Juuzoku_Hantei") || !Daimyouk_Check(house, "Tuihou_Juuzoku_Hantei"))
        return 0;
    const std::array<int64_t, DAIMYOUK_MAX> k = Kokudaka_Ie();
    // Without a valid group its kokudaka counts as 0 on both sides.
    const int64_t k_group = Bushog_Id_Valid(group) ? Siro_KokudakaGoukei_Calc(SYUUKEI_BUSHOG, group) : 0;
    // The group's kokudaka leaves the old house's bloc, and joins the new house's only when his
    // residence has a road link to that house.
    const int64_t s_h = Bloc(h, k) - k_group;
    const int64_t r = Ransuu(101);
    int64_t s_t = Bloc(house, k);
    if (Tuihou_Rinsetu_Check(general, house) == 1)
        s_t += k_group;
    // Worked: relation value 100 and a draw of 50 give m = 50 + 3 * 10 = 80; a bloc of 1000 then
    // weighs 800, so an old bloc of 700 yields 1 and one of 900 yields 0. The lower the old
    // house's value toward the candidate, the larger m.
    const int64_t m = r + (103 - static_cast<int64_t>(daimyouk_table[h].kankei[house].value)) * 10;
    const int64_t weighed = s_t * m / 100;
    // A bloc pushed to zero or below by its enemies never takes the group in.
    if (weighed <= 0)
        return 0;
    return s_h < weighed ? 1 : 0;
}

int Tuihou_Rinsetu_Check(int16_t general, int8_t house) {
    if (!Busho_Check(general, "Tuihou_Rinsetu_Check"))
        return 0;
    const int16_t residence = busho_table[general].residence;
    if (!Siro_Id_Valid(residence))
        return 0;
    for (const siro_rinsetu& link : siro_table[residence].rinsetu) {
        // The link list ends at the first SIRO_NONE; invalid ids before it are skipped.
        if (link.neighbour == SIRO_NONE)
            break;
        if (!Siro_Id_Valid(link.neighbour))
            continue;
        const siro& s = siro_table[link.neighbour];
        if (s.house != house)
            continue;
        // A castle of the house counts when it is held by no group, by an invalid group or by a
        // group that is not BUSHOG_TOZAMA.
        if (s.group == BUSHOG_NONE || !Bushog_Id_Valid(s.group) ||
            bushog_table[s.group].state != BUSHOG_TOZAMA)
            return 1;
    }
    return 0;
}

int Tuihou_Dokuritu_Hantei(int16_t general) {
    const int8_t h = House_Of(general);
    const int16_t group = Group_Of(general);
    if (!Daimyouk_Check(h, "Tuihou_Dokuritu_Hantei") || !Bushog_Check(group, "Tuihou_Dokuritu_Hantei"))
        return 0;
    const int64_t r = Ransuu(101);
    const int64_t k_h = Siro_KokudakaGoukei_Calc(SYUUKEI_DAIMYOUK, h);
    const int64_t k_g = Siro_KokudakaGoukei_Calc(SYUUKEI_BUSHOG, group);
    // Worked: old house kokudaka 10000 gives 1000; a group of 1500 with a draw of 20 gives 1500 *
    // 70 / 100 = 1050, so it stands alone, while a draw of 0 gives 750 and it does not.
    return k_h / 10 < k_g * (r + 50) / 100 ? 1 : 0;
}

void Tuihou_Tozama_Exec(int16_t general, int8_t house) {
    if (!Group_Ok(general, "Tuihou_Tozama_Exec") || !Daimyouk_Check(house, "Tuihou_Tozama_Exec"))
        return;
    const int8_t h = busho_table[general].house;
    const int16_t group = busho_table[general].group;
    int16_t party[BUSHO_LIST_MAX];
    // The party is listed first, while the group still belongs to the old house.
    const int16_t n = Tuihou_Ikkou_List(general, party);
    Bushog_Tyuuryuu_Clear(group);
    // Every castle of the group goes to the new house under STANDING_TOZAMA.
    Group_Siro(group, [house](siro& s) {
        s.house = house;
        s.holder_code = STANDING_TOZAMA;
    });
    bushog& g = bushog_table[group];
    g.house = house;
    g.state = BUSHOG_TOZAMA;
    // The slot toward the old house becomes kind 2 with values 0 and 200; the new house's slot is
    // marked served with 200 and 0.
    if (Daimyouk_Id_Valid(h))
        Slot_Set(group, h, 2, 0, 200);
    Slot_Set(group, house, BUSHOG_KANKEI_SERVED, 200, 0);
    for (int16_t i = 0; i < n; ++i) {
        busho& b = busho_table[party[i]];
        b.house = house;
        // Stationing and allegiance are cleared for each party member before the loyalty gain.
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
        b.allegiance_house = DAIMYOUK_NONE;
        Ikkou_Tyuusei(b);
    }
}

void Tuihou_Dokuritu_Exec(int16_t general) {
    if (!Group_Ok(general, "Tuihou_Dokuritu_Exec"))
        return;
    const int8_t h = busho_table[general].house;
    const int16_t group = busho_table[general].group;
    int16_t party[BUSHO_LIST_MAX];
    const int16_t n = Tuihou_Ikkou_List(general, party);
    Bushog_Tyuuryuu_Clear(group);
    // The castles belong to no house, and each loses some support and order.
    Group_Siro(group, [](siro& s) {
        s.house = DAIMYOUK_NONE;
        s.holder_code = STANDING_GOUZOKU;
        Siro_Yuragi(s);
    });
    bushog& g = bushog_table[group];
    g.state = BUSHOG_GOUZOKU;
    g.house = DAIMYOUK_NONE;
    g.free = 0;
    if (Daimyouk_Id_Valid(h))
        Slot_Set(group, h, 2, 0, 200);
    // Every group-to-group slot is emptied.
    for (bushog_kankei_bushog& s : g.group_slots)
        s = {BUSHOG_NONE, 0, 0};
    for (int16_t i = 0; i < n; ++i) {
        busho& b = busho_table[party[i]];
        b.house = DAIMYOUK_NONE;
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
        b.allegiance_house = DAIMYOUK_NONE;
        Ikkou_Tyuusei(b);
    }
}

void Tuihou_Kaisan_Exec(int16_t general) {
    if (!Group_Ok(general, "Tuihou_Kaisan_Exec"))
        return;
    const int8_t h = busho_table[general].house;
    const int16_t group = busho_table[general].group;
    // The head is read before the party is made masterless, and becomes the lord of each castle.
    const int16_t head = Daimyouk_Id_Valid(h) ? daimyouk_table[h].head : BUSHO_NONE;
    int16_t party[BUSHO_LIST_MAX];
    const int16_t n = Tuihou_Ikkou_List(general, party);
    Group_Siro(group, [head](siro& s) {
        s.group = BUSHOG_NONE;
        s.lord = head;
        s.holder_code = STANDING_TOUSYU;
        Siro_Yuragi(s);
    });
    bushog& g = bushog_table[group];
    g.state = BUSHOG_UNUSED;
    g.house = DAIMYOUK_NONE;
    // The wait is 5 plus a draw, capped at 20.
    g.wait_count2 = static_cast<uint8_t>(std::min(5 + Ransuu(15), 20));
    if (Daimyouk_Id_Valid(h))
        Slot_Set(group, h, 2, 0, 200);
    // Other groups of party members are gathered once each, read from his record before
    // Tuihou_Rounin_Set runs for that member.
    std::array<int16_t, BUSHOG_MAX> noted;
    int noted_n = 0;
    for (int16_t i = 0; i < n; ++i) {
        const int16_t fg = busho_table[party[i]].group;
        if (fg != BUSHOG_NONE && fg != group && Bushog_Id_Valid(fg) &&
            std::find(noted.begin(), noted.begin() + noted_n, fg) == noted.begin() + noted_n)
            noted[noted_n++] = fg;
        Tuihou_Rounin_Set(party[i]);
    }
    for (int i = 0; i < noted_n; ++i) {
        // Each such group is also made unused and loses the kind of its slot toward the old house;
        // a missing slot is skipped.
        bushog& f = bushog_table[noted[i]];
        f.state = BUSHOG_UNUSED;
        f.house = DAIMYOUK_NONE;
        if (!Daimyouk_Id_Valid(h))
            continue;
        const uint8_t slot = Slot_Kensaku(f.house_slots, h);
        if (slot < BUSHOG_HOUSE_SLOT_MAX)
            f.house_slots[slot].kind = 0;
    }
}
