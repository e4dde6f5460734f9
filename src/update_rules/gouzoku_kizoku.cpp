// Independent local clans in the outside-vassal step.
#include "update_rules/gouzoku_kizoku.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/id_check.h"
#include "core/id_list_types.h"
#include "core/mes_joutai.h"
#include "core/siro.h"
#include "data/busho_rules.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/slot_list.h"
#include "data/syuukei.h"
#include "data/syuukei_sort.h"
#include "platform/random.h"

namespace {

constexpr uint8_t kNone8 = LIST8_AKI;
// A clan offers itself only to a house worth more than this many times itself ...
constexpr double kKizokuBairitu = 20;
// ... and never with a chance above this, in percent.
constexpr int kKizokuKakurituMax = 10;

// Kinds of a group's relation slots: toward a house wary (1) or hostile (2); toward another
// group hostile (2).
constexpr uint8_t kKeikai = 1;
constexpr uint8_t kTekitai = 2;

// A group's and a house's castle values: from `sums` when given, else summed now.
uint64_t Group_Kati(int16_t group, const kati_ichiran* sums) {
    return sums != nullptr ? sums->Group(group) : Siro_KatiGoukei_Calc(SYUUKEI_BUSHOG, group);
}

uint64_t House_Kati(int8_t house, const kati_ichiran* sums) {
    return sums != nullptr ? sums->House(house) : Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, house);
}

bool Tekitai(uint8_t kind) {
    return kind == kKeikai || kind == kTekitai;
}

bool Gouzoku(const bushog& g) {
    return g.free != 1 && g.state == BUSHOG_GOUZOKU;
}

// The goodwill and the grudge of the group's slot toward the house; 0 and 0 without one.
int Koukan(const bushog& g, int8_t house) {
    const uint8_t slot = Slot_Kensaku(g.house_slots, house);
    if (slot >= BUSHOG_HOUSE_SLOT_MAX)
        return 0;
    return g.house_slots[slot].value1 - g.house_slots[slot].value2;
}

}  // namespace

void Gouzoku_BushogKankei_Kousin() {
    for (int16_t group = 0; group < BUSHOG_MAX; ++group) {
        bushog& g = bushog_table[group];
        if (!Gouzoku(g))
            continue;
        int8_t wary[BUSHOG_HOUSE_SLOT_MAX];
        if (BushoG_TekitaiDaimyouk_List(group, wary) == 0)
            continue;
        for (bushog_kankei_bushog& slot : g.group_slots) {
            if (slot.group == BUSHOG_NONE)
                break;
            if (!Bushog_Check(slot.group, "Gouzoku_BushogKankei_Kousin"))
                continue;
            int8_t theirs[BUSHOG_HOUSE_SLOT_MAX];
            const int n = BushoG_TekitaiDaimyouk_List(slot.group, theirs);
            const bool shared = std::any_of(theirs, theirs + n, [&](int8_t h) {
                return std::find(std::begin(wary), std::end(wary), h) != std::end(wary);
            });
            if (shared)
                slot.value1 = kTekitai;
        }
    }
}

int BushoG_TekitaiDaimyouk_List(int16_t group, std::span<int8_t, BUSHOG_HOUSE_SLOT_MAX> out) {
    std::ranges::fill(out, DAIMYOUK_NONE);
    if (!Bushog_Check(group, "BushoG_TekitaiDaimyouk_List"))
        return 0;
    int n = 0;
    for (const bushog_kankei_daimyou& slot : bushog_table[group].house_slots) {
        if (slot.house == DAIMYOUK_NONE)
            break;
        if (Tekitai(slot.kind))
            out[n++] = slot.house;
    }
    return n;
}

namespace {

// The castles of one clan shared among its captains; members lists the clans' generals when a
// pass over every clan listed them once.
void SiroHaibun(int16_t group, const busyo_group_ichiran* members) {
    if (!Bushog_Check(group, "Gouzoku_SiroHaibun_Exec"))
        return;
    const bushog& g = bushog_table[group];
    int16_t castles[SIRO_LIST_MAX] = {};
    int16_t captains[BUSHO_LIST_MAX] = {};
    Bushog_SiroList_Make(group, castles);
    int16_t n_castles = 0;
    for (const int16_t c : castles) {
        if (c == SIRO_NONE)
            break;
        if (c != g.main_castle && siro_table[c].lord == g.leader)
            castles[n_castles++] = c;
    }
    std::fill(castles + n_castles, castles + SIRO_LIST_MAX, SIRO_NONE);
    if (members != nullptr)
        members->List(group, captains);
    else
        Busyo_GroupList_Make(group, captains);
    int16_t n_captains = 0;
    for (const int16_t b : captains) {
        if (b == BUSHO_NONE)
            break;
        if (busho_table[b].mibun == MIBUN_SAMURAI)
            captains[n_captains++] = b;
    }
    std::fill(captains + n_captains, captains + BUSHO_LIST_MAX, BUSHO_NONE);
    if (n_castles == 0 || n_captains == 0)
        return;
    // The captains are ranked before the castles: both rankings draw for their ties.
    Busyo_Nouryoku_Sort(captains, 0);
    Siro_KatiRandom_Sort(castles);
    for (int i = 0; i < n_castles; ++i) {
        siro& s = siro_table[castles[i]];
        s.holder_code = STANDING_GOUZOKU;
        if (i >= n_captains)
            continue;
        const int16_t m = captains[i];
        busho& b = busho_table[m];
        s.lord = m;
        b.mibun = MIBUN_SYUKUSYOU;
        b.residence = castles[i];
        b.serving_castle = SIRO_NONE;
        b.stationed = 0;
        b.stationed_castle = SIRO_NONE;
        Busyo_Yoriki_Kaijo2(m);
    }
}

}  // namespace

// Giving a clan's castles to its captains moves no general between clans and ends no one's
// activity: the clans' members are listed once for the whole pass.
void Gouzoku_SiroHaibun_Run() {
    const auto members = std::make_unique<busyo_group_ichiran>();
    members->Make();
    for (int16_t g = 0; g < BUSHOG_MAX; ++g) {
        if (Gouzoku(bushog_table[g]))
            SiroHaibun(g, members.get());
    }
}

void Gouzoku_SiroHaibun_Exec(int16_t group) {
    SiroHaibun(group, nullptr);
}

int Gouzoku_Kizoku_List(gouzoku_kizoku_span out) {
    std::ranges::fill(out, gouzoku_kizoku{});
    // Listing the offers changes no castle: the values by house and by group are summed once.
    const auto sums = std::make_unique<kati_ichiran>();
    sums->Make();
    int n = 0;
    for (int16_t group = 0; group < BUSHOG_MAX; ++group) {
        const bushog& g = bushog_table[group];
        if (!Gouzoku(g))
            continue;
        if (Busho_Id_Valid(g.leader) && busho_table[g.leader].illness != 0)
            continue;
        const uint8_t house = Gouzoku_KizokuSaki_Get(group, sums.get());
        if (house == kNone8)
            continue;
        if (Gouzoku_Kizoku_Check(group, static_cast<int8_t>(house), sums.get()) == 1)
            out[n++] = {group, static_cast<int8_t>(house)};
    }
    return n;
}

uint8_t Gouzoku_KizokuSaki_Get(int16_t group, const kati_ichiran* sums) {
    if (!Bushog_Check(group, "Gouzoku_KizokuSaki_Get"))
        return kNone8;
    int16_t castles[SIRO_LIST_MAX];
    if (Bushog_SiroList_Make(group, castles) == 0)
        return kNone8;
    uint8_t houses[DAIMYOUK_LIST_MAX];
    const uint8_t n = Siro_RinsetuDaimyouk_List(castles, houses);
    if (n == 0)
        return kNone8;
    if (n == 1)
        return houses[0];
    return Gouzoku_KizokuSaki_Select(group, houses, sums);
}

uint8_t Gouzoku_KizokuSaki_Select(int16_t group, daimyouk_view houses, const kati_ichiran* sums) {
    if (!Bushog_Check(group, "Gouzoku_KizokuSaki_Select"))
        return kNone8;
    const bushog& g = bushog_table[group];
    const uint64_t w = Group_Kati(group, sums);
    uint8_t best = kNone8;
    int64_t best_score = 0;
    for (const uint8_t h : houses) {
        if (h == kNone8)
            break;
        if (!Daimyouk_Check(h, "Gouzoku_KizokuSaki_Select"))
            continue;
        const uint64_t v = House_Kati(static_cast<int8_t>(h), sums);
        const int64_t d = static_cast<int64_t>(daimyouk_table[h].character) + daimyouk_table[h].standing;
        const int64_t r = plat::rand_next() % 101;
        // A clan of no value measures nobody by it: the strength term counts 0.
        const int64_t strength = w == 0 ? 0 : static_cast<int64_t>(10 * v / w);
        const int64_t score = (Koukan(g, static_cast<int8_t>(h)) + strength) * (d + 75) * (r + 50) / 100;
        if (best == kNone8 || score > best_score) {
            best = h;
            best_score = score;
        }
    }
    return best;
}

uint8_t Gouzoku_Kizoku_Check(int16_t group, int8_t house, const kati_ichiran* sums) {
    if (!Bushog_Check(group, "Gouzoku_Kizoku_Check") || !Daimyouk_Check(house, "Gouzoku_Kizoku_Check"))
        return 0;
    const uint64_t w = Group_Kati(group, sums);
    const uint64_t v = House_Kati(house, sums);
    // A clan of no value has no measure to offer itself by.
    if (w == 0 || v <= 20 * w)
        return 0;
    const double times = static_cast<double>(v) / static_cast<double>(w) - kKizokuBairitu;
    const int chance = static_cast<int>(std::min<double>(std::trunc(times), kKizokuKakurituMax));
    return plat::rand_next() % 100 < chance ? 1 : 0;
}

void Gouzoku_Kizoku_Exec(gouzoku_kizoku offer) {
    const uint8_t answer = mes_joutai.answer;
    if (answer != MES_KOTAE_HAI && answer != MES_KOTAE_IIE)
        return;
    if (!Bushog_Check(offer.group, "Gouzoku_Kizoku_Exec") ||
        !Daimyouk_Check(offer.house, "Gouzoku_Kizoku_Exec"))
        return;
    bushog& g = bushog_table[offer.group];
    const uint8_t slot = BushogSlot_Get(offer.group, offer.house);
    bushog_kankei_daimyou* s = slot < BUSHOG_HOUSE_SLOT_MAX ? &g.house_slots[slot] : nullptr;
    if (answer == MES_KOTAE_IIE) {
        // Sent away: the clan turns hostile to the house.
        if (s != nullptr) {
            s->kind = kTekitai;
            s->value1 = static_cast<uint8_t>(std::max(s->value1 - 50, 0));
            s->value2 = static_cast<uint8_t>(std::min<int>(s->value2 + 50, KANKEI_VALUE_MAX));
        }
        return;
    }
    g.state = BUSHOG_TOZAMA;
    g.house = offer.house;
    g.outside_step_mark = 1;
    if (s != nullptr) {
        s->kind = BUSHOG_KANKEI_SERVED;
        s->value1 = static_cast<uint8_t>(std::min<int>(s->value1 + 10, KANKEI_VALUE_MAX));
        s->value2 = static_cast<uint8_t>(std::max(s->value2 - 5, 0));
    }
    for (siro& c : siro_table) {
        if (c.group == offer.group) {
            c.house = offer.house;
            c.holder_code = STANDING_TOZAMA;
        }
    }
    for (busho& b : busho_table) {
        if (b.group == offer.group)
            b.house = offer.house;
    }
    BusyoHaichi_Syuusei();
    Bushog_SiroJinei_Clear(offer.house, offer.group);
}
