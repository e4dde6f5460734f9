// The group ties the retreats and relocations after a battle undo, and that a group leaving its
// house through an exposed plot loses.
#pragma once

#include <cstdint>

// Every relation slot of the group that marks the house it serves (kind 3) becomes no relation
// (kind 0); nothing for -1.
void Bushog_Kankei_Clear(int16_t group);
// The group serves the house: its serving marks cleared, then its relation slot of the house (made
// when missing) gets kind 3; nothing more when no slot can be had.
void Bushog_Kankei_Set(int8_t house, int16_t group);
