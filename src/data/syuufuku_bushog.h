// Repair passes 4 to 7: the states of groups against their castles and members, their leaders,
// main castles and houses, and the house of each member against his group's.
#pragma once

#include <cstdint>
#include <span>

int DataSyuufuku_BushogJoutai_Seiri(uint8_t unused);  // 4: group states; the run passes 0, others 1
// The same, the members counted over the listed generals in ascending order: the list holds at
// least every general active now (the holdings tidy keeps one, and no one turns active in it).
int DataSyuufuku_BushogJoutai_Seiri(uint8_t unused, std::span<const int16_t> generals);
int DataSyuufuku_Bushog_Seiri();         // 5: group leaders, main castles, the leader's residence
int DataSyuufuku_BushogSiro_Seiri();     // 6: a group's house by its state
int DataSyuufuku_BushogSyozoku_Seiri();  // 7: a member's house against his group's
// Main castle -1, house -1, and no relation slot of kind 3.
void Bushog_Siro_Clear(int16_t group);
// The castle a group should take as its main castle; -1 when it has none.
int16_t Bushog_HonjouKouho_Get(int16_t group);
