/*
 * Builds the small world for the castle-lord and personnel tests and records the personnel
 * commands the decisions issue. Haiti_World resets the fixture tables and stores the acting house
 * in haiti_ie, which every builder below reads, so it must run before them. Haiti_Recorder_Install
 * swaps the personnel executors in sikou_calls for Record instances, which push a snapshot of
 * siji_sagyou onto haiti_kiroku_list. Haiti_Commands reads the command numbers back, and
 * Haiti_World_End restores the tables and the executors.
 */
#include "support/sikou_haiti_world.h"

#include <algorithm>
#include <utility>

#include "ai_phase/sikou_calls.h"
#include "core/query_list_types.h"
#include "core/siji_sagyou.h"
#include "core/sys_joutai.h"
#include "support/fixture_world.h"

std::vector<haiti_kiroku> haiti_kiroku_list;

namespace {

bool haiti_acts = true;
int8_t haiti_ie = HAITI_IE;

// Each instance is a separate function with no captured state, so every executor slot gets its
// own, carrying its command number N.
template <int N>
bool Record() {
    haiti_kiroku k{N, siji_sagyou.busyo_list[siji_sagyou.chosen_row], {}, {}, siji_sagyou.value_word};
    // The counts are capped at SIRO_LIST_MAX, so a count above the array size copies only the
    // first SIRO_LIST_MAX castles.
    for (int i = 0; i < siji_sagyou.castle_count && i < SIRO_LIST_MAX; ++i)
        k.list1.push_back(siji_sagyou.castle_list[i]);
    for (int i = 0; i < siji_sagyou.castle_count2 && i < SIRO_LIST_MAX; ++i)
        k.list2.push_back(siji_sagyou.castle_list2[i]);
    haiti_kiroku_list.push_back(k);
    // Every executor answers the same value, the one Haiti_Recorder_Install last set.
    return haiti_acts;
}

}  // namespace

void Haiti_World(uint8_t rank, uint8_t cp_personnel, uint32_t money, int8_t house) {
    // Set first, since Haiti_Siro below places castles for haiti_ie.
    haiti_ie = house;
    Fixture_World_Reset();
    Fixture_Kaiiki_Begin();
    // Province p is given the bounds 10p and 10p + 10, so province 9, the target province, gets 90
    // and 100.
    for (int8_t p = 0; p <= HAITI_MOKUHYOU_KUNI; ++p)
        Fixture_Province(p, static_cast<int16_t>(10 * p), static_cast<int16_t>(10 * p + 10));
    daimyouk& d = Fixture_House(haiti_ie, HAITI_TOUSYU, HAITI_HONJOU);
    d.rank = rank;
    Fixture_General(HAITI_TOUSYU, haiti_ie, BUSHOG_NONE, MIBUN_TOUSYU).politics = 50;
    Fixture_Keikaku(haiti_ie, 0, cp_personnel, 0, 0, money);
    Haiti_Siro(HAITI_HONJOU);
    // House 2 starts with head 200 and no main castle; Haiti_Mokuhyou later gives it castles.
    Fixture_House(HAITI_TEKI, 200, -1);
    Fixture_General(200, HAITI_TEKI, BUSHOG_NONE, MIBUN_TOUSYU);
    sys_joutai.acting_house = haiti_ie;
}

void Haiti_World_End() {
    Fixture_Tables_Restore();
    Sikou_Calls_Reset();
}

siro& Haiti_Siro(int16_t castle, int16_t lord, int32_t kokudaka) {
    siro& s = Fixture_Castle(castle, siro_table[castle].province, haiti_ie, lord);
    Fixture_Strength(castle, kokudaka);
    return s;
}

void Haiti_Mokuhyou(std::initializer_list<int16_t> targets) {
    daimyouk_keikaku& k = daimyouk_table[haiti_ie].keikaku;
    // Every slot is cleared first, so slots past the given targets stay SIRO_NONE.
    std::ranges::fill(k.target_castles, SIRO_NONE);
    int slot = 0;
    for (int16_t t : targets) {
        Fixture_Castle(t, siro_table[t].province, HAITI_TEKI, 200);
        k.target_castles[slot++] = t;
    }
}

void Haiti_Kyori(int16_t a, int16_t b, uint8_t cost) {
    bool linked = false;
    // Both directions are searched, so an existing link counts in either direction, and every
    // matching entry takes the cost. A new link is added only when neither direction has one.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        for (siro_rinsetu& l : siro_table[from].rinsetu) {
            if (l.neighbour == to) {
                l.travel_cost = cost;
                linked = true;
            }
        }
    }
    if (!linked)
        Fixture_Link(a, b, cost);
}

busho& Haiti_Busyo(int16_t general, int8_t mibun, int8_t role, uint8_t ability) {
    busho& b = Fixture_General(general, haiti_ie, BUSHOG_NONE, mibun);
    b.valour = b.leadership = b.strategy = b.politics = ability;
    b.sikou_busyo_kubun = role;
    b.stipend = 1000;
    return b;
}

void Haiti_Ryouchi(int16_t general, std::initializer_list<int16_t> castles) {
    bool first = true;
    for (int16_t c : castles) {
        siro_table[c].lord = general;
        // Every listed castle gets him as lord; only the first becomes his residence.
        if (first)
            busho_table[general].residence = c;
        first = false;
    }
}

void Haiti_Recorder_Install(bool acts) {
    // Cleared here so each install starts an empty record.
    haiti_kiroku_list.clear();
    haiti_acts = acts;
    sikou_calls.jinji_jousyu = Record<10>;
    sikou_calls.jinji_taisyu = Record<11>;
    sikou_calls.jinji_kyojou = Record<12>;
    sikou_calls.jinji_tenpu = Record<13>;
    sikou_calls.jinji_konin = Record<14>;
    sikou_calls.jinji_kazou = Record<15>;
    sikou_calls.jinji_kansyoku = Record<16>;
    sikou_calls.jinji_yoriki = Record<17>;
    sikou_calls.jinji_inkyo = Record<19>;
}

// The numbers come back in call order, so a castle-lord appointment followed by a retirement gives
// {10, 19}.
std::vector<int> Haiti_Commands() {
    std::vector<int> out;
    out.reserve(haiti_kiroku_list.size());
    for (const haiti_kiroku& k : haiti_kiroku_list)
        out.push_back(k.command);
    return out;
}
