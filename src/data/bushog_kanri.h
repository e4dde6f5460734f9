// Operations on general groups that other subsystems call: releasing a group's castles by its
// state, and releasing a group as an independent local clan.
#pragma once

#include <cstdint>

// For every castle the group holds: states 2 and 3 give it back to the house head (holder code
// 0); state 4 leaves it ownerless (holder code 7); any other state ownerless (holder code 255).
void BushoG_SiroKubun_Set(int16_t group);
// The group leaves its house and becomes an independent local clan with its castles and generals.
void BushoG_Kaihou(int16_t group);
