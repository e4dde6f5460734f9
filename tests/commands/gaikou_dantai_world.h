// The small world of the tests of the commands toward groups, the temple sect, the court and the
// shogunate: the house-diplomacy world (A = house 1 acting and the player's, rank 2, head 100 and
// envoy 101 of politics 80 at castle 10, standing bytes 5 and 10; B = house 2 of rank 4 at castle
// 20) with a group G = 5: a local clan ruling castle 11 in A's province 1, led by general 500, with
// a relation slot toward A of value 100 and act counter 0, chosen in the dialogue (the second castle
// list's only row).
#pragma once

#include <cstdint>

#include "commands/gaikou_world.h"
#include "commands/meirei_hiyou.h"
#include "core/bushog.h"
#include "core/gaikou_meirei_types.h"
#include "core/siji_sentaku.h"
#include "data/query_list.h"

constexpr int16_t kG = 5;
constexpr int16_t kGCastle = 11;
constexpr int16_t kGLeader = 500;

// The group at the chosen row of the dialogue.
inline void Choose_Group(int16_t g) {
    siji_sagyou.castle_list2[0] = g;
    siji_sagyou.castle_list2[1] = -1;
    siji_sagyou.castle_count2 = 1;
    siji_sagyou.chosen_castle2 = 0;
}

// The base world described above.
inline void Dantai_World() {
    Gaikou_World();
    Fixture_Castle(kGCastle, Province_Of(kA), DAIMYOUK_NONE);
    Fixture_Strength(kGCastle, 100, 100);
    Fixture_RulingGroup(kG, BUSHOG_GOUZOKU, DAIMYOUK_NONE, kGLeader, kGCastle, 5);
    Fixture_GroupSlot(kG, kA, KANKEI_NASI, 100, 0);
    Choose_Group(kG);
}

// The item byte of the command in its menu (offset 9 + command - first).
inline int8_t Koumoku(int first, int command) {
    return siji_sentaku.item_state[command - first];
}

// The group's slot for the house, or nullptr.
inline bushog_kankei_daimyou* Slot(int16_t g, int8_t house) {
    for (bushog_kankei_daimyou& s : bushog_table[g].house_slots) {
        if (s.house == house)
            return &s;
    }
    return nullptr;
}
