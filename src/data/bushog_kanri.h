// Operations on general groups that other subsystems call: releasing a group's castles by its
// state, releasing a group as an independent local clan, its passing to another house, and the
// deletion of a group without living generals.
#pragma once

#include <cstdint>

// For every castle the group holds: states 2 and 3 give it back to the house head (holder code
// 0); state 4 leaves it ownerless (holder code 7); any other state ownerless (holder code 255).
void BushoG_SiroKubun_Set(int16_t group);
// The group leaves its house and becomes an independent local clan with its castles and generals.
void BushoG_Kaihou(int16_t group);
// Mode 0: the group with its castles and generals passes to the house as its outside vassals
// (state and holder codes unchanged); mode 1: released as BushoG_Kaihou (the house not read).
void BushoG_Kizoku_Henkou(int8_t mode, int16_t group, int8_t house);
// 1 when the group is not deleted and no general who is not dead belongs to it or is pledged to it
// (clan of origin).
uint8_t BushoG_Mujin_Check(int16_t group);
// Deletes the group: a group holding castles (states 2 to 4) first moves outsiders out of them and
// releases them by its state; then state 0 and no members. Leader, house and main castle stay.
void BushoG_Sakujo_Exec(int16_t group);

constexpr int8_t KIZOKU_TOZAMA = 0;  // BushoG_Kizoku_Henkou: to the house as its outside vassals
constexpr int8_t KIZOKU_KAIHOU = 1;  // released as a local clan
