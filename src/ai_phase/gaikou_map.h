// The map highlight of a diplomatic act between two houses, which the update phase's diplomatic
// events use too; and the posting of a computer house's act to the diplomacy screen.
#pragma once

#include <cstdint>

// The map view's highlight list holds the province of A's main castle and that of B's, and
// nothing else (a house without a main castle leaves its entry free).
void Map_Honjou_Kuni_Set(int8_t house_a, int8_t house_b);
// The same with the group's main castle as the second entry.
void Map_HonjouBushog_Kuni_Set(int8_t house, int16_t group);
// No province highlighted.
void Map_Highlight_Clear();

// Posts the proposer's act to the diplomacy screen: the proposer is remembered as the proposing
// house, the shown house becomes the target when a house is the target (the work record counts
// the castles given, not 0), else none; the turn is held and the dialog opened at step 0 until
// the screen ends the announcement. The caller sets the proposal kind and the fields its act
// needs first.
void Gaikou_TeianHyouji_Set(int8_t proposer, int8_t target);
