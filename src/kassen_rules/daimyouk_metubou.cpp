/*
 * Winds up a fallen house in one pass over the global castle, house, group and general tables.
 * Daimyouk_Metubou_Run first releases the house's castles through Daimyouk_Siro_Release and resets
 * its diplomacy. It then scatters the unposted retainers, takes the head off the map, turns the
 * lord-state and tozama-state vassal groups into local clans, disbands its inner groups, and lets
 * groupless senior generals keep their castles on their own. Tizu_Kara_Saru and Saru_Ato share the
 * steps of leaving, and Mati draws a wait of 1 to 6 turns.
 */
#include "kassen_rules/daimyouk_metubou.h"

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "kassen_rules/koujousen_gawa.h"
#include "kassen_rules/taikyaku_kiso.h"
#include "platform/random.h"
#include "update_rules/bushog_kankei.h"

namespace {

constexpr uint8_t kKakakuGen = 3;   // standing lost by the ruined house
constexpr int kMetubouYasumi = 15;  // rest 6 + r % 15 turns
constexpr int kMetubouYasumiKiso = 6;
constexpr int kMatiKaisuu = 6;           // waits 1 + r % 6 turns
constexpr int32_t kKyuuryouTani = 1000;  // stipend per level of a general leaving the map
constexpr int8_t kJousyuDokuritu = 7;    // holder code of a senior general holding on his own
constexpr int8_t kHolderTyokkatu = 6;    // holder codes of released castles
constexpr int8_t kHolderKyuuTyokkatu = 8;
constexpr int8_t kHolderKyuuGroup = 5;

uint8_t Mati() {
    // For example, a draw of 17 gives 17 % 6 = 5, so the wait is 6.
    return static_cast<uint8_t>(1 + plat::rand_next() % kMatiKaisuu);
}

// The group's relation slot marking that it serves the house, null when it has none.
bushog_kankei_daimyou* Tukae_Slot(bushog& g, int8_t house) {
    // Returns the first matching slot; a slot toward the house of any other kind does not count.
    for (bushog_kankei_daimyou& k : g.house_slots)
        if (k.house == house && k.kind == BUSHOG_KANKEI_SERVED)
            return &k;
    return nullptr;
}

// He leaves the map: no standing, castle or residence, stationing ended, gone, no house or group,
// a stipend by his level.
void Tizu_Kara_Saru(int16_t general) {
    busho& b = busho_table[general];
    b.mibun = MIBUN_RONIN;
    b.residence = SIRO_NONE;
    b.serving_castle = SIRO_NONE;
    Busyo_Tyuuryuu_Clear(general);
}

void Saru_Ato(busho& b) {
    b.house = DAIMYOUK_NONE;
    b.group = BUSHOG_NONE;
    // The stipend comes from the rank alone, whatever he earned before: rank 3 gives 3000.
    b.stipend = static_cast<int32_t>(b.rank) * kKyuuryouTani;
}

}  // namespace

// An invalid house releases nothing. A castle without a group keeps its holder code unless that
// code is 6, which becomes 8. A castle of a valid group gets 5 only when that group is in lord or
// tozama state; otherwise its code stays.
void Daimyouk_Siro_Release(int8_t house, int16_t kept_castle) {
    if (!Daimyouk_Id_Valid(house))
        return;
    for (int16_t id = 0; id < SIRO_MAX; ++id) {
        siro& c = siro_table[id];
        if (c.house != house || id == kept_castle)
            continue;
        c.house = DAIMYOUK_NONE;
        if (c.group == BUSHOG_NONE) {
            if (c.holder_code == kHolderTyokkatu)
                c.holder_code = kHolderKyuuTyokkatu;
        } else if (Bushog_Id_Valid(c.group)) {
            const uint8_t state = bushog_table[c.group].state;
            if (state == BUSHOG_LORD || state == BUSHOG_TOZAMA)
                c.holder_code = kHolderKyuuGroup;
        }
    }
}

void Daimyouk_Metubou_Run(uint8_t s, int8_t house, int16_t head, int16_t lost_castle) {
    if (!Daimyouk_Id_Valid(house))
        return;
    daimyouk& d = daimyouk_table[house];
    Daimyouk_Siro_Release(house, lost_castle);
    // Floored at zero instead of wrapping: standing 2 becomes 0, standing 10 becomes 7.
    d.standing = d.standing > kKakakuGen ? static_cast<uint8_t>(d.standing - kKakakuGen) : uint8_t{0};
    const int8_t attacker = Kassen_KougekiKe_Get();
    // When the fallen house is the shogun's, these KOUSEN cells are set before the reset loop
    // below, which spares KOUSEN, so they survive it.
    if (Kassen_BougyoKe_Get() == DAIMYOUK_SYOUGUN && attacker != DAIMYOUK_NONE) {
        daimyouk_table[DAIMYOUK_SYOUGUN].kankei[attacker].kind = KANKEI_KOUSEN;
        daimyouk_table[attacker].kankei[DAIMYOUK_SYOUGUN].kind = KANKEI_KOUSEN;
    }
    for (int k = 0; k < DAIMYOUK_MAX; ++k) {
        const int8_t kind = d.kankei[k].kind;
        // Reset in both directions so the pair stays symmetric; deep enmity, war and the house's
        // own cell are kept.
        if (kind != KANKEI_SYUKUTEKI && kind != KANKEI_JIBUN && kind != KANKEI_KOUSEN) {
            d.kankei[k].kind = KANKEI_NASI;
            daimyouk_table[k].kankei[house].kind = KANKEI_NASI;
        }
    }
    d.fall_count = static_cast<uint8_t>(kMetubouYasumiKiso + plat::rand_next() % kMetubouYasumi);
    // Drawn before the retainer loop, because a leader of such a group takes this same wait there.
    for (bushog& g : bushog_table)
        if (g.state == BUSHOG_INSIDE && Tukae_Slot(g, house) != nullptr)
            g.wait_count2 = Mati();

    // The retainers without post or castle scatter or go their own way.
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (b.house != house || Busyo_Syozoku_Get(0, id) != SYOZOKU_SONOTA)
            continue;
        const bushog* g = Bushog_Id_Valid(b.group) ? &bushog_table[b.group] : nullptr;
        const bool no_ties = b.group == BUSHOG_NONE && b.allegiance_house == DAIMYOUK_NONE &&
                             b.allegiance_group == BUSHOG_NONE && b.related_general == BUSHO_NONE;
        const bool leads_free = g != nullptr && g->state == BUSHOG_INSIDE && g->leader == id;
        // A retainer with no ties, or one attached to the head who leads no inner group, leaves
        // with his own wait. An inner group's leader leaves with the group's wait. A follower of
        // the leader of this house's lord-state group moves into that leader's group with no
        // house.
        if (no_ties || (!leads_free && Busho_Id_Valid(head) && b.attached_to == head)) {
            Tizu_Kara_Saru(id);
            Busyo_Yoriki_Leave(id);
            b.absent = 1;
            b.wait_count = Mati();
            Saru_Ato(b);
        } else if (leads_free) {
            Tizu_Kara_Saru(id);
            Busyo_Yoriki_Leave(id);
            b.absent = 1;
            b.wait_count = g->wait_count2;
            Saru_Ato(b);
        } else if (g != nullptr && g->house == house && g->state == BUSHOG_LORD &&
                   Busho_Id_Valid(b.attached_to) && b.attached_to == g->leader) {
            b.house = DAIMYOUK_NONE;
            b.group = busho_table[b.attached_to].group;
        }
    }

    if (Busho_Id_Valid(head)) {
        Busyo_Butai_Withdraw(s, head);
        Tizu_Kara_Saru(head);
        busho_table[head].absent = 1;
        Busyo_YorikiAll_Release(head);
        Saru_Ato(busho_table[head]);
    }

    // Its vassal groups holding castles become local clans; those without castles dissolve.
    for (int16_t id = 0; id < BUSHOG_MAX; ++id) {
        bushog& g = bushog_table[id];
        bushog_kankei_daimyou* slot = Tukae_Slot(g, house);
        if (slot == nullptr || (g.state != BUSHOG_LORD && g.state != BUSHOG_TOZAMA))
            continue;
        g.state = BUSHOG_GOUZOKU;
        g.house = DAIMYOUK_NONE;
        slot->value1 = 0;
        Bushog_Kankei_Clear(id);
        for (busho& b : busho_table)
            if (b.group == id)
                b.house = DAIMYOUK_NONE;
    }
    for (int16_t id = 0; id < BUSHOG_MAX; ++id) {
        bushog& g = bushog_table[id];
        bushog_kankei_daimyou* slot = Tukae_Slot(g, house);
        if (slot == nullptr || g.state != BUSHOG_INSIDE)
            continue;
        g.state = BUSHOG_UNUSED;
        g.house = DAIMYOUK_NONE;
        slot->value1 = 0;
        // This fresh draw replaces the one made above; the leader takes the new value, while every
        // other member draws his own.
        g.wait_count2 = Mati();
        for (int16_t m = 0; m < BUSHO_MAX; ++m) {
            busho& b = busho_table[m];
            if (b.group != id)
                continue;
            Tizu_Kara_Saru(m);
            b.absent = 1;
            b.wait_count = g.leader == m ? g.wait_count2 : Mati();
            Saru_Ato(b);
        }
    }

    // Senior generals without a group keep their castles as holders on their own.
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        // Only appeared, present, living senior generals still in the house and in no group
        // qualify. Those scattered or made clan members above have already lost the house.
        if (b.mibun != MIBUN_SYUKUSYOU || b.house != house || b.group != BUSHOG_NONE || b.dead != 0 ||
            b.appeared != 1 || b.absent != 0)
            continue;
        b.house = DAIMYOUK_NONE;
        for (int16_t c = 0; c < SIRO_MAX; ++c) {
            siro& x = siro_table[c];
            // The lost castle, kept out of the release above, is left alone here as well.
            if (x.lord != id || c == lost_castle)
                continue;
            x.house = DAIMYOUK_NONE;
            x.group = BUSHOG_NONE;
            x.holder_code = kJousyuDokuritu;
        }
    }

    // Kept as the game does it: the castle-less pass covers every general of the table.
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (b.appeared == 1 && b.absent == 0 && b.dead == 0 && Busyo_Siro_Get(id) == SIRO_NONE)
            b.absent = 1;
    }
}
