/*
 * Answers two succession questions about a house by reading the general, group and house tables,
 * without changing them. Daimyouk_Busho_Sagasu walks the heir list in order.
 * Daimyouk_Atotugi_Sentaku gathers the house's active generals and keeps the first tier (kin, then
 * lord-group leaders, then captains) that yields anyone. It hands that tier to
 * Atotugi_Kouho_Sentaku, which ranks them by stipend, age, weighted ability and a random key.
 * Every call with two or more candidates draws one random number per candidate, so the order of
 * calls changes later draws.
 */
#include "data/atotugi.h"

#include <initializer_list>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kousin_sinkou.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei_busho.h"
#include "platform/random.h"

namespace {

constexpr int16_t ATOTUGI_KEY_MAX = 100;

// Kin tier: a general whose army_leader byte is exactly 1.
bool Kin(int16_t general) {
    return busho_table[general].army_leader == 1;
}

// Group tier: a general who leads a valid group in lord state. A bad group id goes to the debug
// hook and fails the tier.
bool Lord_Group_Leader(int16_t general) {
    const int16_t group = busho_table[general].group;
    if (!Bushog_Set_Check(group, "Daimyouk_Atotugi_Sentaku"))
        return false;
    const bushog& g = bushog_table[group];
    return g.state == BUSHOG_LORD && g.leader == general;
}

// Captain tier: samurai standing and a zero answer from Busyo_TozamaSyozoku_Check.
bool Captain(int16_t general) {
    return busho_table[general].mibun == MIBUN_SAMURAI && Busyo_TozamaSyozoku_Check(general) == 0;
}

}  // namespace

int16_t Daimyouk_Busho_Sagasu(int8_t house, uint8_t* kind) {
    *kind = ATOTUGI_NASI;
    if (!Daimyouk_Check(house, "Daimyouk_Busho_Sagasu"))
        return -1;
    // A dead entry is skipped and leaves the kind as it is. A waiting entry sets waiting, and a
    // later free slot keeps waiting rather than writing the free-slot kind. An entry that has not
    // appeared but is absent changes nothing.
    for (int16_t id : daimyouk_table[house].heirs) {
        // An id outside the table counts as a free slot.
        if (id == -1 || !Busho_Check(id, "Daimyouk_Busho_Sagasu")) {
            if (*kind == ATOTUGI_NASI)
                *kind = ATOTUGI_TAYURU;
            return -1;
        }
        const busho& b = busho_table[id];
        if (b.dead == 1)
            continue;
        if (b.appeared == 1 && b.absent == 0 && b.dead == 0) {
            *kind = ATOTUGI_YOTUGI;
            return id;
        }
        if ((b.appeared == 0 && b.absent == 0) || (b.appeared == 1 && b.absent == 1))
            *kind = ATOTUGI_TAIKI;
    }
    return -1;
}

uint16_t Atotugi_Nouryoku_Get(int16_t general) {
    return static_cast<uint16_t>(Busyo_Nouryoku_Kouka(general, NOURYOKU2_BUYUU) +
                                 2 * Busyo_Nouryoku_Kouka(general, NOURYOKU2_TOUSOTU) +
                                 2 * Busyo_Nouryoku_Kouka(general, NOURYOKU2_TIBOU) +
                                 3 * Busyo_Nouryoku_Kouka(general, NOURYOKU2_SEIJI));
}

int16_t Atotugi_Kouho_Sentaku(busho_view candidates, int16_t n) {
    if (n <= 0 || n > BUSHO_LIST_MAX)
        return -1;
    for (int16_t i = 0; i < n; ++i) {
        if (!Busho_Check(candidates[i], "Atotugi_Kouho_Sentaku"))
            return -1;
    }
    if (n == 1)
        return candidates[0];
    // The random keys are drawn first, one per candidate in candidate order, whatever the other
    // keys decide, so the draws that follow do not depend on the ties.
    int16_t keys[BUSHO_LIST_MAX];
    // Each key is 1 to 100. For example, a draw of 257 gives 257 % 100 + 1 = 58.
    for (int16_t i = 0; i < n; ++i)
        keys[i] = static_cast<int16_t>(1 + plat::rand_next() % ATOTUGI_KEY_MAX);
    int16_t best = 0;
    // Each candidate is compared only with the current best, and every test is strict, so the
    // earlier candidate stays on an equal value.
    for (int16_t i = 1; i < n; ++i) {
        const busho& a = busho_table[candidates[i]];
        const busho& b = busho_table[candidates[best]];
        if (a.stipend != b.stipend) {
            if (a.stipend > b.stipend)
                best = i;
            continue;
        }
        const uint8_t age_a = Busyo_Nenrei_Get(candidates[i]);
        const uint8_t age_b = Busyo_Nenrei_Get(candidates[best]);
        if (age_a != age_b) {
            if (age_a > age_b)
                best = i;
            continue;
        }
        // The abilities are asked only on a tie: asking puts a general's attached slots in order.
        const uint16_t ability_a = Atotugi_Nouryoku_Get(candidates[i]);
        const uint16_t ability_b = Atotugi_Nouryoku_Get(candidates[best]);
        if (ability_a != ability_b) {
            if (ability_a > ability_b)
                best = i;
            continue;
        }
        if (keys[i] > keys[best])
            best = i;
    }
    return candidates[best];
}

int16_t Daimyouk_Atotugi_Sentaku(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Atotugi_Sentaku"))
        return -1;
    int16_t generals[BUSHO_LIST_MAX];
    const int16_t count = Daimyouk_BusyoList_Make(house, generals);
    int16_t candidates[BUSHO_LIST_MAX];
    int16_t n = 0;
    // The tiers are tried in this order, and the first one that yields at least one general ends
    // the search.
    for (bool (*tier)(int16_t) : {Kin, Lord_Group_Leader, Captain}) {
        for (int16_t i = 0; i < count; ++i) {
            if (tier(generals[i]))
                candidates[n++] = generals[i];
        }
        if (n > 0)
            break;
    }
    const int16_t pick = Atotugi_Kouho_Sentaku(candidates, n);
    // With no candidate in any tier n is 0, and the picker answers -1. A pick who is the head
    // himself is kept only when the house's entry in tousyu_keisyou_list is not -1.
    if (pick != -1 && pick == daimyouk_table[house].head && kousin_sinkou.tousyu_keisyou_list[house] == -1)
        return -1;
    return pick;
}
