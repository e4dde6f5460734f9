// An uprising that besieges the player's castle in the first update phase of a new game, for the
// tests that play its siege on the screen. Scenario 1 played by house 37: its castle 526 is one of
// the demo world's restless castles (support of rule 5, so its peasants may rise and raise a force
// against it), whose first test for an uprising the demo world puts on the fourth turn. Its
// countdown is set to 0, so the first update phase tests it; under random seed 2 (the driver's
// clock seed 2 gives the same draws) the peasants rise and besiege it, the one siege of that phase
// on the player's screen. The garrison holds the castle as drawn; at level 1 it is wiped out by
// the peasants' assaults in the second turn and the castle falls.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "core/siro.h"

constexpr int kIkkiScenario = 1;
constexpr int8_t kIkkiHouse = 37;
constexpr int16_t kIkkiSiro = 526;
constexpr uint32_t kIkkiSeed = 2;

// The castle tested for an uprising in the coming update phase; `weak`: it stands at level 1.
inline void Ikki_Siro_Set(bool weak) {
    siro& c = siro_table[kIkkiSiro];
    ASSERT_EQ(c.house, kIkkiHouse);
    ASSERT_LT(c.support, 50) << "not a restless castle";
    c.uprising_turns = 0;
    if (weak)
        c.level = 1;
}
