/*
 * Plans a computer house's covert work on other houses' generals: keeping its list of generals
 * already worked on, choosing whom to work on, choosing one of its own generals as agent, and
 * running the command. Targets come from walking every general at castles it does not own in the
 * provinces Sikou_Bouryaku_Kuni_Mark marks, and each target is scored by ability, by the house's
 * relation to his house and by his post. The agent is the house's own free general with the
 * highest NOURYOKU_TIBOU value in the target's province or its neighbours2. Before each command
 * the target is put in siji_sagyou.value_word2 and the agent is set through
 * Sikou_SentakuBusyo2_Set. The call then goes through sikou_calls, and Sikou_Gunbi_Siharai charges
 * money and points afterward. A check of counted generals against castles decides whether a
 * samurai is worth taking at all.
 */
#include "ai_phase/sikou_naiou.h"

#include <algorithm>
#include <array>

#include "ai_phase/sikou_calls.h"
#include "ai_phase/sikou_gunbi.h"
#include "ai_phase/sikou_phase.h"
#include "commands/bouryaku_hiyou.h"
#include "commands/siro_senryoku.h"
#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/syuukei_busho.h"

namespace {

constexpr uint8_t kNaiouTimou = 70;  // someone of this intellect must serve before any work
// The NOURYOKU_TIBOU bar for an agent in Sikou_Naiou; it is also checked with Sikou_TimouBusyo_Ari
// before each command.
constexpr uint8_t kNaiouAgent = 90;
// Gate of Sikou_Tyouryaku, and the agent's bar when a samurai is the target.
constexpr uint8_t kSamuraiTimou = 110;
// The agent's bar, and an extra gate, when a castle lord is the target.
constexpr uint8_t kJousyuTimou = 120;
// Candidates beyond 30 are ignored, in the order that Tasya_Busyo_Each meets them.
constexpr int kNaiouKouhoMax = 30;
// A house is short of generals when its counted generals number fewer than castles / 3 + 3.
// Example: 12 castles give 7, so 6 generals is short and 7 is not.
constexpr int kBusyoFusokuWari = 3;
constexpr int kBusyoFusokuKasan = 3;

// The castle a general is worked on at: stationed, else second, else residence.
int16_t Taisyou_Siro(const busho& b) {
    // When both stationed and serving castles are empty, the residence is used; if that is
    // SIRO_NONE too, Siro_Kuni gives KUNI_NONE and the agent search returns BUSHO_NONE.
    return b.stationed_castle != SIRO_NONE ? b.stationed_castle
           : b.serving_castle != SIRO_NONE ? b.serving_castle
                                           : b.residence;
}

int8_t Siro_Kuni(int16_t castle) {
    return Siro_Id_Valid(castle) ? siro_table[castle].province : KUNI_NONE;
}

// Calls f for every general standing at a castle the house does not own in the marked provinces,
// province by province, castle by castle, general by general.
template <typename F>
void Tasya_Busyo_Each(int8_t house, F f) {
    uint8_t marks[KUNI_MAX];
    // Provinces marked 0 are skipped; f also sees the house's own generals standing at these
    // castles, so every caller filters by house.
    Sikou_Bouryaku_Kuni_Mark(house, marks);
    const Sikou_Siro_Busyo at;
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        if (marks[p] == 0)
            continue;
        int16_t first = 0;
        int16_t end = 0;
        Sikou_KuniSiro_Range(p, &first, &end);
        for (int16_t c = first; c < end; ++c)
            if (siro_table[c].province == p && siro_table[c].house != house)
                at.Each(c, f);
    }
}

bool Group_Counted(int16_t group) {
    // Invalid groups and BUSHOG_TOZAMA groups are not counted.
    return Bushog_Id_Valid(group) && bushog_table[group].state != BUSHOG_TOZAMA;
}

// The generals and castles of the house held in its groups (outside vassals left out).
void Group_Counts(int8_t house, int* generals, int* castles, uint32_t* ability) {
    *generals = 0;
    *castles = 0;
    *ability = 0;
    for (int16_t g = 0; g < BUSHO_MAX; ++g) {
        if (busho_table[g].house == house && Group_Counted(busho_table[g].group)) {
            ++*generals;
            *ability += Busyo_NouryokuGoukei_Get(g);
        }
    }
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        if (siro_table[c].house == house && Group_Counted(siro_table[c].group))
            ++*castles;
}

struct naiou_kouho {
    int16_t general;
    uint8_t code;
    int16_t score;
};

}  // namespace

void Daimyouk_Gun_Seiri(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Gun_Seiri"))
        return;
    auto& list = daimyouk_table[house].naiou;
    // A copy is taken first because the list is cleared and rebuilt in place; each slot keeps its
    // own unused3.
    const auto copy = std::to_array(list);
    for (daimyouk_naiou& e : list)
        e = daimyouk_naiou{BUSHO_NONE, 0, e.unused3};
    int n = 0;
    for (const daimyouk_naiou& e : copy) {
        // An id outside the general table is dropped with the generals who came over.
        if (!Busho_Id_Valid(e.general) || busho_table[e.general].house == house)
            continue;
        // Surviving entries keep their order and turns. Example: [12 (2 turns), 40 (now of the
        // house), 7 (1 turn)] becomes [12, 7] with the rest empty.
        list[n].general = e.general;
        list[n].turns = e.turns;
        ++n;
    }
}

int Sikou_NaiouBusyo_Check(int8_t house, int16_t general) {
    if (!Daimyouk_Id_Valid(house))
        return 0;
    // Returns 1 when the general is in any slot; an invalid house gives 0 without a debug message.
    for (const daimyouk_naiou& e : daimyouk_table[house].naiou)
        if (e.general == general)
            return 1;
    return 0;
}

void Sikou_NaiouTaisyou_Select(int8_t house, int16_t (&slots)[2]) {
    slots[0] = BUSHO_NONE;
    slots[1] = BUSHO_NONE;
    if (!Daimyouk_Check(house, "Sikou_NaiouTaisyou_Select"))
        return;
    const daimyouk& d = daimyouk_table[house];
    const uint32_t own = Daimyouk_Siro_Senryoku(house);
    std::array<naiou_kouho, kNaiouKouhoMax> kouho{};
    int n = 0;
    Tasya_Busyo_Each(house, [&](int16_t g) {
        const busho& b = busho_table[g];
        // Generals already plotted on, generals of the house itself and generals failing
        // Sikou_Busyo_Genzon are passed over; once 30 are listed, the rest are ignored.
        if (n >= kNaiouKouhoMax || b.plot_mark != 0 || b.house == house || !Sikou_Busyo_Genzon(g))
            return;
        const uint8_t code = Busyo_Syozoku_Get(0, g);
        if (code != SYOZOKU_TAISYU && code != SYOZOKU_KYOJOU && code != SYOZOKU_SONOTA)
            return;
        const uint32_t t = Daimyouk_Id_Valid(b.house) ? Daimyouk_Siro_Senryoku(b.house) : 0;
        // Kept as the rules have it: this window holds the strength term of the executor's roll
        // below 200, and twice an intellect adds at most 510, so a computer house's work on a
        // general of a house never passes its bar of 750; only masterless generals ever enter its
        // list, and the work again on a listed general follows only from them.
        const uint32_t q_max = code == SYOZOKU_TAISYU ? 5 : code == SYOZOKU_KYOJOU ? 3 : 1;
        // The strengths are compared as an integer ratio, and a target house of strength 0 or a
        // masterless target is never turned away here. Example: 900 against 200 gives 4, which is
        // within 5 for SYOZOKU_TAISYU but over 3 for SYOZOKU_KYOJOU.
        if (t != 0 && own / t > q_max)
            return;
        // A general already worked on for NAIOU_SINTEN_JOUGEN turns or more is not chosen again.
        for (const daimyouk_naiou& e : d.naiou)
            if (e.general == g && e.turns >= NAIOU_SINTEN_JOUGEN)
                return;
        int factor = 0;
        // factor is 3 with no relation, 4 when his house is in the hostile camp and 0 otherwise; a
        // masterless general also gets 0, so his score is 0.
        if (Daimyouk_Id_Valid(b.house))
            factor = d.kankei[b.house].kind == KANKEI_NASI   ? 3
                     : Sikou_TekiJinei_Check(house, b.house) ? 4
                                                             : 0;
        const int weight = code == SYOZOKU_TAISYU ? 4 : code == SYOZOKU_KYOJOU ? 3 : 2;
        // Example: total ability 150, factor 4 and SYOZOKU_TAISYU weight 4 give a score of 2400.
        kouho[n++] = {g, code, static_cast<int16_t>(Busyo_NouryokuGoukei_Get(g) * factor * weight)};
    });
    int placed = 0;
    for (int i = 0; i < n && placed < 2; ++i) {
        int rank = 0;
        // rank counts the candidates ahead of this one: those with a higher score, or with the
        // same score and a lower code. Only ranks 0 and 1 fill a slot, and the loop stops once two
        // are placed.
        for (int j = 0; j < n; ++j)
            if (j != i && (kouho[j].score > kouho[i].score ||
                           (kouho[j].score == kouho[i].score && kouho[j].code < kouho[i].code)))
                ++rank;
        // Kept on purpose: a later candidate of the same rank takes the slot over, so of two tied
        // best candidates only the second is worked on.
        if (rank <= 1) {
            slots[rank] = kouho[i].general;
            ++placed;
        }
    }
}

int16_t Sikou_BouryakuBusyo_Select(int8_t house, int8_t province, uint8_t threshold) {
    if (!Daimyouk_Id_Valid(house) || !Kuni_Id_Valid(province))
        return BUSHO_NONE;
    int8_t provinces[1 + KUNI_RINGOKU_MAX];
    int np = 0;
    provinces[np++] = province;
    // The province itself is searched first, then its valid neighbours2 entries.
    for (int8_t p : kuni_table[province].neighbours2)
        if (Kuni_Id_Valid(p))
            provinces[np++] = p;
    const Sikou_Siro_Busyo at;
    int16_t best = BUSHO_NONE;
    int best_value = -1;
    for (int i = 0; i < np; ++i) {
        int16_t first = 0;
        int16_t end = 0;
        Sikou_KuniSiro_Range(provinces[i], &first, &end);
        for (int16_t c = first; c < end; ++c) {
            if (siro_table[c].province != provinces[i] || siro_table[c].house != house)
                continue;
            at.Each(c, [&](int16_t g) {
                const busho& b = busho_table[g];
                // Only the house's own free generals without exclusions may act as agent, and
                // never a SYOZOKU_TAISYU.
                if (b.house != house || !Sikou_Busyo_Jiyuu(g) || b.exclusion_count != 0)
                    return;
                const uint8_t code = Busyo_Syozoku_Get(0, g);
                if (code != SYOZOKU_KYOJOU && code != SYOZOKU_SONOTA)
                    return;
                // The threshold is tested with Busyo_NouryokuYoriki_Get, while the ranking below
                // uses Busyo_Nouryoku_Keisan; among equal values the lower id wins.
                if (Busyo_NouryokuYoriki_Get(NOURYOKU_TIBOU, g) < threshold)
                    return;
                const int v = Busyo_Nouryoku_Keisan(NOURYOKU_TIBOU, g);
                if (v > best_value || (v == best_value && g < best)) {
                    best_value = v;
                    best = g;
                }
            });
        }
    }
    return best;
}

void Sikou_Naiou(int8_t house) {
    // No work is done without armaments points or without a serving general of at least 70.
    if (Sikou_GunbiCp_Get(house) == 0 || !Sikou_TimouBusyo_Ari(kNaiouTimou))
        return;
    int16_t slots[2];
    Sikou_NaiouTaisyou_Select(house, slots);
    if (slots[0] == BUSHO_NONE)
        return;
    Sikou_Sagyou_Hozon hozon;
    for (int16_t t : slots) {
        if (!Busho_Id_Valid(t))
            continue;
        const uint8_t cp = Gunbi_NaiouCp_Calc(t);
        // Each slot is checked against the points and money left after the previous slot was paid
        // for.
        if (Sikou_GunbiCp_Get(house) < cp)
            continue;
        const bool listed = Sikou_NaiouBusyo_Check(house, t) == 1;
        // A general already listed costs the continuing price and a new one costs the first price;
        // money must exceed the cost, and an equal amount is not enough.
        const uint16_t cost = listed ? Gunbi_NaiouKeizokuCost_Calc(t) : Gunbi_NaiouCost_Calc(t);
        if (Sikou_GunbiKane_Get(house) <= cost)
            continue;
        const int16_t agent =
            Sikou_BouryakuBusyo_Select(house, Siro_Kuni(Taisyou_Siro(busho_table[t])), kNaiouAgent);
        if (agent == BUSHO_NONE)
            continue;
        // A failed check here ends the whole phase, not just this slot.
        if (!Sikou_TimouBusyo_Ari(kNaiouAgent))
            return;
        // Target and agent are both set before the call through sikou_calls.
        siji_sagyou.value_word2 = t;
        Sikou_SentakuBusyo2_Set(agent);
        if (listed)
            sikou_calls.gunbi_naiou_keizoku();
        else
            sikou_calls.gunbi_naiou();
        // Charged after the call, whatever its outcome.
        Sikou_Gunbi_Siharai(house, cost, cp);
    }
}

int Sikou_BusyoFusoku_Check(int8_t house) {
    int a = 0;
    int b = 0;
    uint32_t ability = 0;
    Group_Counts(house, &a, &b, &ability);
    return a < b / kBusyoFusokuWari + kBusyoFusokuKasan ? 1 : 0;
}

int Sikou_Busyo_Kakae_Hantei(int8_t house, int16_t general) {
    if (!Busho_Check(general, "Sikou_Busyo_Kakae_Hantei"))
        return 0;
    int a = 0;
    int b = 0;
    uint32_t ability = 0;
    Group_Counts(house, &a, &b, &ability);
    // Example: 5 counted generals with total ability 600 average 120, so for a short house a
    // target of 130 is wanted and one of 120 is not.
    if (a >= b / kBusyoFusokuWari + kBusyoFusokuKasan)
        return 0;
    // A house without a counted general has no average to weigh him by: it wants him.
    if (a == 0)
        return 1;
    return Busyo_NouryokuGoukei_Get(general) > ability / static_cast<uint32_t>(a) ? 1 : 0;
}

uint32_t Bushog_SiroKati_Goukei(int16_t group) {
    uint32_t sum = 0;
    // An invalid group matches no castle and sums to 0.
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        if (siro_table[c].group == group)
            sum += Sikou_Siro_Kati(c);
    return sum;
}

int16_t Sikou_JousyuTaisyou_Select(int8_t house) {
    int16_t best = BUSHO_NONE;
    uint32_t best_value = 0;
    Tasya_Busyo_Each(house, [&](int16_t g) {
        const busho& b = busho_table[g];
        if (b.house == house || b.plot_mark != 0 || !Bushog_Id_Valid(b.group) ||
            bushog_table[b.group].state != BUSHOG_LORD)
            return;
        const uint8_t code = Busyo_Syozoku_Get(0, g);
        if (code != SYOZOKU_TAISYU && code != SYOZOKU_KYOJOU)
            return;
        if (b.dead != 0 || b.appeared != 1 || b.absent != 0)
            return;
        if (Bushog_DaimyoukRinsetu_Check(house, b.group) != 1)
            return;
        // Groups are weighed by their castles' total value, and only a strictly greater total
        // replaces the best, so a total of 0 never wins and ties keep the first general met.
        const uint32_t v = Bushog_SiroKati_Goukei(b.group);
        if (v > best_value) {
            best_value = v;
            best = g;
        }
    });
    return best;
}

// Kept as the rules have it: only a general whose class byte is 0 is a target. Ordinary generals
// carry 255 there, so the commanders subverted are generals of class 0 alone.
int16_t Sikou_SamuraiTaisyou_Select(int8_t house) {
    int16_t best = BUSHO_NONE;
    uint32_t best_value = 0;
    Tasya_Busyo_Each(house, [&](int16_t g) {
        const busho& b = busho_table[g];
        if (b.house == house || Busyo_Syozoku_Get(0, g) != SYOZOKU_SONOTA || b.attached_to != BUSHO_NONE ||
            !Sikou_Busyo_Genzon(g) || b.fixed_class != 0)
            return;
        // Only strictly greater ability wins, so ties keep the first general that Tasya_Busyo_Each
        // meets.
        const uint32_t v = Busyo_NouryokuGoukei_Get(g);
        if (v > best_value) {
            best_value = v;
            best = g;
        }
    });
    return best;
}

int32_t Sikou_Tyouryaku_Houroku(int16_t general) {
    if (!Busho_Check(general, "Sikou_Tyouryaku_Houroku"))
        return 0;
    const int32_t k = busho_table[general].stipend / 1000;
    // The stipend is taken in whole thousands. Example: 5,400 gives 5, then 7, so 7,000; any
    // stipend under 2,000 gives 2,000.
    return (k <= 1 ? 2 : k * 3 / 2) * 1000;
}

void Sikou_Tyouryaku(int8_t house) {
    if (Sikou_GunbiCp_Get(house) == 0 || !Sikou_TimouBusyo_Ari(kSamuraiTimou) ||
        Sikou_BusyoFusoku_Check(house) == 0)
        return;
    Sikou_Sagyou_Hozon hozon;
    // A lord target takes precedence: once one is found, this call never falls back to a samurai,
    // even when a later check stops it.
    const int16_t lord = Sikou_JousyuTaisyou_Select(house);
    if (lord != BUSHO_NONE) {
        if (!Sikou_TimouBusyo_Ari(kJousyuTimou))
            return;
        const uint32_t soldiers = busho_table[lord].soldiers;
        const bool governor = Busyo_Syozoku_Get(0, lord) == SYOZOKU_TAISYU;
        // Example: 3,000 soldiers under SYOZOKU_TAISYU cost 2,500 and 4 points; under another post
        // they cost 3,000 and 3 points. Money and points must both exceed these.
        const uint16_t cost = static_cast<uint16_t>((soldiers + (governor ? 2000 : 3000)) / 2);
        const int cp = governor ? 4 : 3;
        if (Sikou_GunbiKane_Get(house) <= cost || Sikou_GunbiCp_Get(house) <= cp)
            return;
        const int16_t agent =
            Sikou_BouryakuBusyo_Select(house, Siro_Kuni(Busyo_Siro_Get(lord)), kJousyuTimou);
        if (agent == BUSHO_NONE)
            return;
        siji_sagyou.value_word2 = lord;
        Sikou_SentakuBusyo2_Set(agent);
        sikou_calls.gunbi_jousyu_tyouryaku();
        Sikou_Gunbi_Siharai(house, cost, cp);
        return;
    }
    const int16_t target = Sikou_SamuraiTaisyou_Select(house);
    if (target == BUSHO_NONE || Sikou_Busyo_Kakae_Hantei(house, target) != 1)
        return;
    busho& b = busho_table[target];
    // Example: 2,000 soldiers cost 1,500; the points must exceed 1, and 2 are charged.
    const uint16_t cost = static_cast<uint16_t>((b.soldiers + 1000u) / 2);
    if (Sikou_GunbiKane_Get(house) <= cost || Sikou_GunbiCp_Get(house) <= 1)
        return;
    const int16_t agent = Sikou_BouryakuBusyo_Select(house, Siro_Kuni(Taisyou_Siro(b)), kSamuraiTimou);
    if (agent == BUSHO_NONE)
        return;
    const int32_t offer = Sikou_Tyouryaku_Houroku(target);
    // Both slider values are filled before the call, so the call finds the offered stipend in
    // gamen_work.
    gamen_work.slider_max = static_cast<uint32_t>(offer);
    gamen_work.slider_amount = static_cast<uint32_t>(offer);
    // House and group are recorded before the call, and the offered stipend is written to him only
    // when one of them changed afterward.
    const int8_t house_before = b.house;
    const int16_t group_before = b.group;
    siji_sagyou.value_word2 = target;
    Sikou_SentakuBusyo2_Set(agent);
    sikou_calls.gunbi_samurai_tyouryaku();
    if (b.house != house_before || b.group != group_before)
        b.stipend = offer;
    // The cost and 2 points are charged whether or not he changed sides.
    Sikou_Gunbi_Siharai(house, cost, 2);
}
