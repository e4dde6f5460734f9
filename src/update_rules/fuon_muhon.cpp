/*
 * Applies four kinds of turn unrest to the shared castle, clan, general and house tables. Each
 * kind pairs a deciding function with an executing one. The deciding function checks ids and makes
 * one random draw; the executing one rewrites the tables. The List functions walk every clan or
 * general once, deciding and executing in the same pass, and keep only the cases of the player's
 * house. Executing clears a clan's or general's house, so each pass reads the house first. A
 * general whose group left earlier in the pass no longer qualifies.
 */
#include "update_rules/fuon_muhon.h"

#include <algorithm>
#include <cstdint>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/sys_joutai.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/syuukei.h"
#include "platform/random.h"

namespace {

// Upper bound for a castle's max_level; the level itself is bounded by max_level.
constexpr uint8_t kSiroLevelMax = 99;
// A clan that breaks away keeps one slot toward its former house: a pact with goodwill 50.
constexpr uint8_t kWakareKind = 2;
constexpr uint8_t kWakareValue = 50;
constexpr uint8_t kMukouKankeiMax = 100;  // loyalty at which a clan or captain stays whatever happens
// Rank from which a house is too mighty to be left (覇者, 天下人).
constexpr uint8_t kRankSyuppon = 5;
// The wait counter a deserter gains: 5 to 10, at most 20.
constexpr int kTaikiKasan = 5;
constexpr int kTaikiHaba = 6;

// The house a clan serves, when it names one of the table.
int8_t Bushog_House(int16_t group) {
    // The group id is not checked here: both callers pass Bushog_Check first. A house that fails
    // Daimyouk_Set_Check comes back as DAIMYOUK_NONE, so the deciders treat the clan as having no
    // house.
    const int8_t house = bushog_table[group].house;
    return Daimyouk_Set_Check(house, "Fuon_Bushog_House") ? house : DAIMYOUK_NONE;
}

// The clan's slots toward houses after it breaks away: only its former house stays, at slot 0.
void Wakare_Slot_Set(int16_t group, int8_t former) {
    bushog& g = bushog_table[group];
    // Slot 0 is overwritten whole below, so clearing starts at 1. former is written as given, even
    // when it is DAIMYOUK_NONE.
    for (int i = 1; i < BUSHOG_HOUSE_SLOT_MAX; ++i)
        g.house_slots[i].house = DAIMYOUK_NONE;
    g.house_slots[0] = {former, kWakareKind, 0, kWakareValue};
}

uint8_t Taiki_Kasan(uint8_t wait) {
    // Example: a wait of 4 and a draw leaving 3 give 4 + 8 = 12. The sum is capped at
    // IDOU_TAIKI_MAX.
    const int add = kTaikiKasan + plat::rand_next() % kTaikiHaba;
    return static_cast<uint8_t>(std::min(wait + add, static_cast<int>(IDOU_TAIKI_MAX)));
}

// A deserter leaves his house, his post and his attachments.
void Syuppon_Busyo(int16_t general) {
    // The group is left untouched; the group path of Busyo_Syuppon_Exec clears it for each member
    // afterwards.
    busho& b = busho_table[general];
    b.house = DAIMYOUK_NONE;
    b.mibun = MIBUN_RONIN;
    b.absent = 1;
    b.wait_count = Taiki_Kasan(b.wait_count);
    b.serving_castle = SIRO_NONE;
    b.stationed_castle = SIRO_NONE;
    b.stationed = 0;
    Busyo_Yoriki_Kaihou(general);
}

bool Kuni_Sihai(int province, int8_t house) {
    return kuni_table[province].dominant_house == house;
}

template <typename Hantei, typename Exec>
void Bushog_Fuon_List(bushog_span list, Hantei hantei, Exec exec) {
    std::ranges::fill(list, BUSHOG_NONE);
    int n = 0;
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        const bushog& group = bushog_table[g];
        // Only clans in the BUSHOG_LORD state with loyalty below 100 are decided. hantei comes
        // last, so no draw is spent on a clan already ruled out.
        if (group.state != BUSHOG_LORD || group.loyalty >= kMukouKankeiMax || !hantei(g))
            continue;
        // Read before exec, because both executors passed here set the clan's house to
        // DAIMYOUK_NONE.
        const int8_t house = group.house;
        exec(g);
        // Every house's clans are executed, but only the player's are listed. Once BUSHOG_LIST_MAX
        // are listed, further risings still happen unlisted.
        if (house == sys_joutai.player_house && n < BUSHOG_LIST_MAX)
            list[n++] = g;
    }
}

}  // namespace

void Daimyouk_Tikujou_Sinpo(int8_t house) {
    if (!Daimyouk_Check(house, "Daimyouk_Tikujou_Sinpo"))
        return;
    for (siro& s : siro_table) {
        if (s.house != house || s.abandoned != 0)
            continue;
        // Raised against the old max_level, before the next line grows it, so a castle at its
        // maximum stays there this turn.
        s.level = std::min<uint8_t>(static_cast<uint8_t>(s.level + 1), s.max_level);
        // rand_next() % 100 / 20 is 0 to 4, so the maximum grows by 1 to 5. Example: a draw of 57
        // gives 2, raising a max of 40 to 43.
        const int raised = s.max_level + (plat::rand_next() % 100) / 20 + 1;
        s.max_level = static_cast<uint8_t>(std::min<int>(raised, kSiroLevelMax));
    }
}

bool BushoG_Muhon_Hantei(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Muhon_Hantei"))
        return false;
    const int8_t house = Bushog_House(group);
    if (house == DAIMYOUK_NONE)
        return false;
    // v sums the clan's own castle values and w sums the house's under SYUUKEI_HITOZAMA; the
    // formula treats w - v as the rest of the house.
    const int64_t v = Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, group);
    const int64_t w = Siro_KatiGoukei_Calc(SYUUKEI_HITOZAMA, house);
    // Worked out signed and wide: a clan that outweighs the rest of its house (or equals it) has
    // nothing to rise against, where an unsigned product would wrap to a huge divisor.
    const int64_t d = (w - v) * (daimyouk_table[house].keikaku.discipline + 15) / 20;
    if (d <= 0)
        return false;
    // Example: w 1000, v 200, discipline 5, loyalty 60. Then d = 800 × 20 / 20 = 800 and limit =
    // 140 × 200 / 800 + 1 = 36, a 36 in 100 chance. A limit of 100 or more always rises.
    const double limit = static_cast<double>(200 - bushog_table[group].loyalty) * static_cast<double>(v) /
                             static_cast<double>(d) +
                         1.0;
    return plat::rand_next() % 100 < static_cast<int64_t>(limit);
}

void BushoG_Muhon_Exec(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Muhon_Exec"))
        return;
    // Read first: the clan's house is cleared below, and Wakare_Slot_Set needs the former house.
    const int8_t former = bushog_table[group].house;
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        siro& s = siro_table[c];
        if (s.group != group)
            continue;
        // The castle keeps its group, so it stays with the clan as a local clan. Support is
        // halved, and the generals posted there are cleared through Busyo_Tyuuryuu_SiroClear.
        s.house = DAIMYOUK_NONE;
        s.holder_code = STANDING_GOUZOKU;
        s.support = static_cast<uint8_t>(s.support / 2);
        Atai_Gensan(&s.public_order, 10);
        Busyo_Tyuuryuu_SiroClear(c);
    }
    if (Daimyouk_Set_Check(former, "BushoG_Muhon_Exec"))
        Atai_Gensan(&daimyouk_table[former].standing, 1);
    bushog& g = bushog_table[group];
    g.state = BUSHOG_GOUZOKU;
    g.house = DAIMYOUK_NONE;
    Wakare_Slot_Set(group, former);
    // Members keep their group and rank, so they stay with the clan; only their house, posting and
    // attachments go.
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (b.group != group)
            continue;
        b.house = DAIMYOUK_NONE;
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
        Busyo_Yoriki_Kaihou(id);
    }
}

void BushoG_Muhon_List(bushog_span list) {
    Bushog_Fuon_List(list, BushoG_Muhon_Hantei, BushoG_Muhon_Exec);
}

bool BushoG_Taikyo_Hantei(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Taikyo_Hantei"))
        return false;
    const int8_t house = Bushog_House(group);
    if (house == DAIMYOUK_NONE || daimyouk_table[house].rank >= kRankSyuppon)
        return false;
    // One draw in 10000 below 200 - loyalty. Example: loyalty 60 gives 140, a 1.4% chance. For the
    // loyalties 0 to 99 that the list lets through, the chance runs from 2% down to 1.01%.
    return plat::rand_next() % 10000 < 200 - bushog_table[group].loyalty;
}

void BushoG_Taikyo_Exec(int16_t group) {
    if (!Bushog_Check(group, "BushoG_Taikyo_Exec"))
        return;
    const int8_t house = bushog_table[group].house;
    // The head is looked up while the clan's house is still set; an invalid house leaves the
    // castles with BUSHO_NONE as lord.
    const int16_t head =
        Daimyouk_Set_Check(house, "BushoG_Taikyo_Exec") ? daimyouk_table[house].head : BUSHO_NONE;
    for (siro& s : siro_table) {
        if (s.group != group)
            continue;
        s.group = BUSHOG_NONE;
        s.lord = head;
        s.holder_code = STANDING_TOUSYU;
        // The clan keeps its claim to a castle whose former holder was weaker than half its hold.
        if (s.former_countdown < s.support / 2.0 + 0.9) {
            s.former_house = DAIMYOUK_NONE;
            s.former_group = group;
        }
        // Cut only after the comparison above, which must see the support as it was.
        Atai_Gensan(&s.support, 10);
        Atai_Gensan(&s.public_order, 10);
    }
    bushog& g = bushog_table[group];
    // The clan ends here. Its castles stay with the house, since s.house is not changed above.
    g.state = BUSHOG_UNUSED;
    g.house = DAIMYOUK_NONE;
    Wakare_Slot_Set(group, house);
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        busho& b = busho_table[id];
        if (b.group != group)
            continue;
        b.house = DAIMYOUK_NONE;
        b.mibun = MIBUN_RONIN;
        b.absent = 1;
        b.residence = SIRO_NONE;
        b.serving_castle = SIRO_NONE;
        Busyo_Yoriki_Kaihou(id);
        // The group is cleared last, after Busyo_Yoriki_Kaihou has run with the general still in
        // it.
        b.group = BUSHOG_NONE;
    }
}

void BushoG_Taikyo_List(bushog_span list) {
    Bushog_Fuon_List(list, BushoG_Taikyo_Hantei, BushoG_Taikyo_Exec);
}

bool Busyo_Syuppon_Hantei(int16_t general) {
    if (!Busho_Check(general, "Busyo_Syuppon_Hantei"))
        return false;
    const busho& b = busho_table[general];
    if (!Daimyouk_Set_Check(b.house, "Busyo_Syuppon_Hantei"))
        return false;
    const daimyouk& d = daimyouk_table[b.house];
    if (d.rank >= kRankSyuppon)
        return false;
    // One draw in 1000 below discipline × 5 - loyalty + 175. Example: discipline 4 and loyalty 80
    // give 115, an 11.5% chance.
    return plat::rand_next() % 1000 < d.keikaku.discipline * 5 - b.loyalty + 175;
}

uint8_t Busyo_Syuppon_Exec(int16_t general) {
    if (!Busho_Check(general, "Busyo_Syuppon_Exec"))
        return 0;
    // Read before Syuppon_Busyo clears the house; both paths need the former house.
    const int8_t house = busho_table[general].house;
    const int16_t group = busho_table[general].group;
    // Only a valid group in the BUSHOG_INSIDE state leaves as a whole. Its members get no
    // destination province, and none of them can be lost.
    if (Bushog_Set_Check(group, "Busyo_Syuppon_Exec") && bushog_table[group].state == BUSHOG_INSIDE) {
        bushog& g = bushog_table[group];
        g.state = BUSHOG_UNUSED;
        g.house = DAIMYOUK_NONE;
        Wakare_Slot_Set(group, house);
        int16_t members[BUSHO_LIST_MAX];
        const int16_t n = Busyo_GroupList_Make(group, members);
        for (int16_t i = 0; i < n; ++i) {
            Syuppon_Busyo(members[i]);
            busho_table[members[i]].group = BUSHOG_NONE;
        }
        // n counts the members Busyo_GroupList_Make listed; more than one means others went too.
        return n > 1 ? 1 : 0;
    }
    Syuppon_Busyo(general);
    // He makes for a province his former house does not rule; with two tries failing he is lost.
    int province = plat::rand_next() % KUNI_MAX;
    if (Kuni_Sihai(province, house)) {
        province = plat::rand_next() % KUNI_MAX;
        if (Kuni_Sihai(province, house)) {
            busho_table[general].dead = 1;
            return 0;
        }
    }
    busho_table[general].stay_province = static_cast<int8_t>(province);
    return 0;
}

void Busyo_Syuppon_List(busho_span generals, std::span<uint8_t, BUSHO_MAX> whole_group) {
    std::ranges::fill(generals, BUSHO_NONE);
    std::ranges::fill(whole_group, uint8_t{0});
    int n = 0;
    for (int16_t id = 0; id < BUSHO_MAX; ++id) {
        const busho& b = busho_table[id];
        // Only active samurai of a house with loyalty below 100 are decided. A general whose group
        // left with an earlier member has no house by then, so a group leaves at most once per
        // pass.
        if (Busyo_IsKatudou(id) != 1 || b.house == DAIMYOUK_NONE || b.mibun != MIBUN_SAMURAI ||
            b.loyalty >= kMukouKankeiMax)
            continue;
        if (b.group != BUSHOG_NONE &&
            (!Bushog_Check(b.group, "Busyo_Syuppon_List") || bushog_table[b.group].state != BUSHOG_INSIDE))
            continue;
        if (Busyo_GaibuSiro_Check(id) == 1 || !Busyo_Syuppon_Hantei(id))
            continue;
        const int8_t house = b.house;
        const uint8_t whole = Busyo_Syuppon_Exec(id);
        // generals and whole_group are filled side by side at index n, up to BUSHO_LIST_MAX.
        // Further deserters of the player still leave, unlisted.
        if (house == sys_joutai.player_house && n < BUSHO_LIST_MAX) {
            generals[n] = id;
            whole_group[n] = whole;
            ++n;
        }
    }
}
