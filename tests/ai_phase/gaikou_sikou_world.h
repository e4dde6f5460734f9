// The diplomacy tests' world: the house-diplomacy world (house 1 acting with its envoy 101, house 2
// beside it) with the planning blocks emptied, generous diplomacy shares, and the executors and
// judgements behind recorders.
#pragma once

#include <algorithm>
#include <iterator>
#include <map>
#include <vector>

#include "ai_phase/sikou_calls.h"
#include "commands/gaikou_world.h"
#include "core/sikou_gaikou_joutai.h"

struct Sikou_Kiroku {
    int command;
    int8_t acting;
    int8_t target;
    int16_t envoy;
    int16_t group;
    int16_t answer;
    bool operator==(const Sikou_Kiroku&) const = default;
};

inline std::vector<Sikou_Kiroku> sikou_kiroku;
// The judgement each command answers (1 when not named).
inline std::map<int, int> sikou_hantei;

inline void Sikou_Kiroku_Exec(int command) {
    sikou_kiroku.push_back({command, sys_joutai.acting_house, siji_sagyou.target_house,
                            siji_sagyou.busyo_list[siji_sagyou.chosen_row],
                            siji_sagyou.castle_list2[siji_sagyou.chosen_castle2], siji_sagyou.target2});
}
inline int Sikou_Kiroku_Hantei(int command, int8_t, int16_t) {
    const auto it = sikou_hantei.find(command);
    return it == sikou_hantei.end() ? 1 : it->second;
}
inline std::vector<int> Sikou_Kiroku_Commands() {
    std::vector<int> out;
    for (const Sikou_Kiroku& k : sikou_kiroku)
        out.push_back(k.command);
    return out;
}

// Every list and target of the house's planning block empty; the shares given.
inline void Sikou_Keikaku_Empty(int8_t h, uint8_t cp = 200, uint32_t money = 1000000) {
    daimyouk_keikaku& k = daimyouk_table[h].keikaku;
    for (uint8_t* list :
         {k.ally_targets, k.pact_targets, k.vassal_targets, k.neutral_targets, k.border_targets})
        std::fill(list, list + 2, KEIKAKU_HOUSE_NONE);
    std::fill(std::begin(k.tozama_targets), std::end(k.tozama_targets), int16_t{-1});
    std::fill(std::begin(k.group_targets), std::end(k.group_targets), int16_t{-1});
    std::fill(std::begin(k.bloc_leader), std::end(k.bloc_leader), KEIKAKU_HOUSE_NONE);
    k.bloc_target1 = k.bloc_target2 = KEIKAKU_HOUSE_NONE;
    k.gouzoku_target = -1;
    k.temple_step = 0;
    k.shogun_step = 0;
    k.military_plan = 0;
    k.target_house = KEIKAKU_HOUSE_NONE;
    for (uint8_t* p : {&k.propose_vassal, &k.propose_subordinate2, &k.propose_subordinate, &k.propose_pact,
                       &k.propose_alliance, &k.propose_lord_line})
        *p = KEIKAKU_HOUSE_NONE;
    k.cp_diplomacy = cp;
    k.armaments_budget = money;
}

// The world described above; the player plays house 9, which is not in play, unless told.
inline void Sikou_Gaikou_World(int8_t player = 9) {
    Gaikou_World();
    Sikou_Keikaku_Empty(kA);
    Sikou_Keikaku_Empty(kB);
    sys_joutai.player_house = player;
    sys_joutai.acting_house = kA;
    siji_sagyou.target_house = DAIMYOUK_NONE;
    siji_sagyou.castle_count2 = 0;
    sikou_kiroku.clear();
    sikou_hantei.clear();
    sikou_calls.gaikou_exec = Sikou_Kiroku_Exec;
    sikou_calls.gaikou_hantei = Sikou_Kiroku_Hantei;
}
